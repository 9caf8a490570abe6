// The game state's routing between the menus and the battle, its enemy and AI choice, its mode
// rewards and the weighted draw behind every picker.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "flow/game_manager.hpp"
#include "flow_test_scene.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {
namespace {

// Checks GameManager's decisions by calling its methods directly, without running a battle. The
// two plain tests cover the pure functions for the weighted draw and the AI level. The
// GameManagerScene tests share the GameManager singleton and the loaded config tables, so they set
// the mode, the hero and the list of beaten enemies they depend on before asking for a result.
TEST(WeightedIndex, WalksTheWeightsInOrder) {
    struct Case {
        std::vector<float> weights;
        float v;
        int expected;
    } cases[] = {
        {{60, 30, 10}, 0.0f, 0},    {{60, 30, 10}, 0.59f, 0},  {{60, 30, 10}, 0.6f, 1}, {{60, 30, 10}, 0.95f, 2},
        {{60, 30, 10}, 1.0f, 2},    {{0, 10, 0}, 0.0f, 1},     {{0, 10, 0}, 1.0f, 2},   {{0, 0, 0}, 0.3f, 2},
        {{0, 0, 0, 0, 0}, 0.0f, 4}, {{500, 10, 500}, 0.5f, 1},
    };
    // The value scales to the sum of the weights, and the first running total above it wins. With
    // 60, 30, 10, 0.59 gives 59 and index 0, while 0.6 gives 60 and already index 1. When no total
    // is above it, as at 1.0 or with all weights zero, the last index is the answer, even if its
    // weight is 0.
    for (const Case& c : cases) EXPECT_EQ(WeightedIndex(c.weights, c.v), c.expected) << c.v;
}

TEST(GameManagerRouting, EnemyAILevelFromMapAndDifficulty) {
    struct Case {
        int map, dif, expected;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 4}, {3, 0, 6}, {4, 0, 8}, {4, 1, 9}, {5, 0, 9}, {5, 1, 9}, {0, 1, 1}};
    // Difficulty 1 adds one level, so map 4 goes from 8 to 9, but 9 is the ceiling: map 5 gives 9
    // at both difficulties.
    for (const Case& c : cases) EXPECT_EQ(GameManager::EnemyAIFor(c.map, c.dif), c.expected) << c.map << "," << c.dif;
}

class GameManagerScene : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        // The enemy and reward tests read these tables. A fatal failure in SetUp keeps the test
        // body from running without them.
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    }
    void TearDown() override { engine::Engine::I().Reset(); }
};

TEST_F(GameManagerScene, WaysBackFromABattleResetTheRunAndNameTheView) {
    auto& gm = GameManager::I();
    struct Case {
        int way;  // 0 ClearToMenu(), 1 ClearToMenu(view), 2 ResetNewMatch, 3 ResetVernusMatch
        ViewIndex view;
    } cases[] = {{0, ViewIndex::SelectMapView},
                 {1, ViewIndex::TournamentView},
                 {2, ViewIndex::PrepareFightView},
                 {3, ViewIndex::PrepareFightView}};
    for (const Case& c : cases) {
        // The singleton carries over from case to case, so the fields are dirtied again each time;
        // otherwise a reset that does nothing could pass.
        gm.currentHP = 120;
        gm.totalBonus = 9;
        gm.arcadeLastEnemy = {1, 2};
        auto params = std::make_shared<ViewParams>();
        switch (c.way) {
            case 0:
                gm.ClearToMenu();
                break;
            case 1:
                gm.ClearToMenu(c.view, params);
                break;
            case 2:
                gm.ResetNewMatch();
                break;
            default:
                gm.ResetVernusMatch();
                break;
        }
        EXPECT_EQ(gm.currentHP, 0) << c.way;
        EXPECT_TRUE(gm.arcadeLastEnemy.empty()) << c.way;
        EXPECT_EQ(gm.defaultViewIndex, static_cast<int>(c.view)) << c.way;
        // The bonus is checked for the two ClearToMenu ways alone; the match resets make no
        // promise about it here.
        if (c.way < 2) {
            EXPECT_EQ(gm.totalBonus, 0);
        }
        if (c.way == 1) {
            EXPECT_EQ(gm.viewParams, params);
        }
    }
}

TEST_F(GameManagerScene, NewEnemiesAreNeitherThePlayersHeroNorBeatenOnes) {
    auto& gm = GameManager::I();
    gm.SetPlayer(2);
    gm.arcadeLastEnemy = {0, 1, 3};
    // The pick is random, so the rule is tried on 200 draws; indices 0 to 3 are all ruled out by
    // the hero and the beaten list.
    for (int i = 0; i < 200; ++i) {
        gm.RandomNewEnemy();
        EXPECT_NE(gm.npc, 2);
        for (int beaten : gm.arcadeLastEnemy) EXPECT_NE(gm.npc, beaten);
        EXPECT_LT(gm.npc, static_cast<int>(ConfigDataManager::configFighterNPC->records.size()));
    }
    gm.arcadeLastEnemy.clear();
    // The run must not be over with 0, 1, 2 or 3 enemies passed, and must be over after the fourth
    // NextEnemy.
    for (int beaten = 0; beaten < 4; ++beaten) {
        EXPECT_FALSE(gm.CheckEndSurvivalMode());
        gm.NextEnemy();
    }
    EXPECT_TRUE(gm.CheckEndSurvivalMode());  // the fifth enemy is the last
}

TEST_F(GameManagerScene, SurvivalRewardGrowsWithTheEnemiesBeaten) {
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::SURVIVAL;
    gm.arcadeLastEnemy.clear();
    EXPECT_EQ(gm.GetGoldReward(), 0);
    gm.arcadeLastEnemy = {1};
    const int r1 = gm.GetGoldReward();
    gm.arcadeLastEnemy = {1, 2};
    const int r2 = gm.GetGoldReward();
    gm.arcadeLastEnemy = {1, 2, 3};
    const int r3 = gm.GetGoldReward();
    gm.gameMode = GameMode::ARCADE;
    EXPECT_GE(gm.GetGoldReward(), 0);
    // With a zero reward the two ratios below would hold trivially and prove nothing.
    ASSERT_GT(r2, 0) << "the survival row of the game-mode table has no reward";
    // Two beaten enemies earn the base amount, one a quarter in whole numbers, three the double: a
    // base of 50 gives 12, 50 and 100.
    EXPECT_EQ(r1, r2 / 4);
    EXPECT_EQ(r3, r2 * 2);
}

TEST_F(GameManagerScene, OnlyTheMainSceneConsumesTheViewParameters) {
    auto& gm = GameManager::I();
    auto params = std::make_shared<ViewParams>();
    gm.ClearToMenu(ViewIndex::MenuView, params);
    // The load callback is called by hand. The parameters have to outlast the battle and tutorial
    // scenes to reach the view they were meant for.
    gm.OnLevelFinishedLoading(SceneIndex::Battle);
    EXPECT_EQ(gm.viewParams, params);
    gm.OnLevelFinishedLoading(SceneIndex::Tutorial);
    EXPECT_EQ(gm.viewParams, params);
    gm.OnLevelFinishedLoading(SceneIndex::MainScene);
    EXPECT_EQ(gm.viewParams, nullptr);
}

}  // namespace
}  // namespace kf
