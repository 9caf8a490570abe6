/*
 * Checks the rules GameManager keeps for a battle: the stored team and difficulty, the enemy AI
 * level, boss levels and the total level, the end of survival mode, and the bonus heroes get from
 * level features. The fixture gives each test an in-memory preference store and the loaded config
 * tables. GameManager and DataManager are shared through I(), so a test sets the mode, round or
 * map it depends on before it asks for a result.
 */
#include "flow/game_manager.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Prefs;

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        // The flag is static and outlives the fixture, so it is cleared on both sides of a test.
        TutorialScene::isTutorial = false;
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    }
    void TearDown() override { TutorialScene::isTutorial = false; }
};

TEST_F(GameManagerTest, DefaultTeamAndDifficultyLiveInThePreferenceStore) {
    auto& gm = GameManager::I();
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_EQ(gm.dif(), 0);
    gm.SetPlayer(10);
    gm.SetPlayer2(0);
    gm.SetDif(1);
    EXPECT_EQ(Prefs::GetInt("player.current"), 10);
    EXPECT_EQ(Prefs::GetInt("player.current2"), 0);
    EXPECT_EQ(Prefs::GetInt("dif.current"), 1);
    int calls = 0;
    // Init has to run its callback before it returns, since the count is read on the next line.
    gm.Init([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gm.defaultViewIndex, GameManager::kMenuView);
}

TEST_F(GameManagerTest, EnemyAILevelByTutorialTournamentRoundOrChoice) {
    auto& gm = GameManager::I();
    auto& dm = DataManager::I();
    dm.Init(nullptr);
    gm.enemyAILv = 2;
    // The tutorial wins over the mode: row one expects 3 where the same round 0 otherwise gives 5.
    // Rounds 0 to 3 give 5, 6, 6, 9; rounds 5 and -1 fall back to enemyAILv, here 2, as versus
    // mode does.
    struct Case {
        bool tutorial;
        GameMode mode;
        int round;
        int expected;
    } cases[] = {
        {true, GameMode::TOURNAMENT, 0, 3},  {false, GameMode::VERSUS, 0, 2},      {false, GameMode::TOURNAMENT, 0, 5},
        {false, GameMode::TOURNAMENT, 1, 6}, {false, GameMode::TOURNAMENT, 2, 6},  {false, GameMode::TOURNAMENT, 3, 9},
        {false, GameMode::TOURNAMENT, 5, 2}, {false, GameMode::TOURNAMENT, -1, 2},
    };
    for (auto c : cases) {
        TutorialScene::isTutorial = c.tutorial;
        gm.gameMode = c.mode;
        dm.tournamentData.roundCurrent = c.round;
        int lv = gm.GetEnemyAILevel();
        EXPECT_EQ(lv, c.expected) << c.round;
        // Keeps the level a valid index into the shipped AI table.
        EXPECT_LT(lv, static_cast<int>(ConfigDataManager::configAI->records.size()));
    }
}

TEST_F(GameManagerTest, BossLevelsAndTotalLevel) {
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::VERSUS;
    for (int level = 0; level < 15; ++level) {
        EXPECT_EQ(gm.isLevelBoss(level), level == 4 || level == 9 || level == 14) << level;
        EXPECT_EQ(gm.isFinalBoss(level), level == 14) << level;
    }
    // In a tournament even level 0 counts as a boss and as the final one, though versus mode says
    // neither.
    gm.gameMode = GameMode::TOURNAMENT;
    EXPECT_TRUE(gm.isLevelBoss(0));
    EXPECT_TRUE(gm.isFinalBoss(0));
    DataManager::I().SetMapCurrent(2);
    DataManager::I().SetLevelCurrent(7);
    // Fifteen levels to a map: 2 * 15 + 7 = 37.
    EXPECT_EQ(gm.GetTotalLevel(), 37);
    gm.arcadeLastEnemy = {1, 2, 3};
    EXPECT_FALSE(gm.CheckEndSurvivalMode());
    gm.arcadeLastEnemy.push_back(4);
    EXPECT_TRUE(gm.CheckEndSurvivalMode());
}

TEST_F(GameManagerTest, LevelFeaturesAddTheirShareUpToTheFirstUnreachedOne) {
    // Our own small hero table: two heroes with known features.
    auto table = std::make_shared<ConfigHeroData>();
    HeroDataRecord a, b;
    a.saveKey = "ta_";
    b.saveKey = "tb_";
    using O = HeroDataRecord::Option;
    // The flag marks a team-wide share and the last number is the level that opens it. The HP
    // entry must not leak into a damage bonus.
    a.feature_atlevel = {{"", O::Damge, 0.1f, false, 1},
                         {"", O::HP, 0.5f, false, 2},
                         {"", O::Damge, 0.2f, false, 5},
                         {"", O::Damge, 0.9f, false, 9}};
    b.feature_atlevel = {{"", O::Damge, 0.05f, true, 3}, {"", O::Damge, 0.4f, false, 3}};
    table->records = {a, b};
    auto shipped = ConfigDataManager::configHeroData;
    ConfigDataManager::configHeroData = table;
    auto& gm = GameManager::I();
    // Stored levels count from 0, so 4 means level 5. Row {4, 2}: hero 0 has 0.1 + 0.2, hero 1 at
    // level 3 lends its team-wide 0.05 but not its own 0.4, giving 35. Row {8, 9} also reaches
    // 0.9: 120 + 5 = 125.
    struct Case {
        int levelA, levelB;
        float expected;  // for hero 0, base 100
    } cases[] = {{0, 0, 10}, {4, 0, 30}, {4, 2, 35}, {7, 9, 35}, {8, 9, 125}};
    for (auto c : cases) {
        Prefs::SetInt("ta_level", c.levelA);
        Prefs::SetInt("tb_level", c.levelB);
        EXPECT_FLOAT_EQ(gm.GetValueBonus(0, 100, O::Damge), c.expected) << c.levelA << "," << c.levelB;
    }
    EXPECT_FLOAT_EQ(gm.GetValueBonus(7, 100, O::Damge), 5);  // an unknown hero adds only team-wide features
    ConfigDataManager::configHeroData = shipped;
}

}  // namespace
}  // namespace kf
