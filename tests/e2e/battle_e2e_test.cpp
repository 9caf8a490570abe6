// The whole road from a cold start into a battle and out of it, headless at the fixed step: the boot
// scene comes up, tap-to-play reaches the main scene, a battle is set up the way the versus intro
// does it, and the bot fights the AI until one side is down.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "combat/base_character.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "flow/battle_hud.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "menus/menu_view.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;

// Steps frames until pred holds or the frame budget runs out; returns whether it held.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

class BattleRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_battle";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(20260);
        // The first battle has been played on this device.
        engine::Prefs::SetInt("Zerrant.first", 1);
        FlowScenes::bootReady = nullptr;
        InGameManager::botPlaysPlayer = true;
        app::RegisterScenes();
    }
    void TearDown() override {
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
    }
    std::filesystem::path dir_;
};

TEST_F(BattleRoad, BootMenuBattleToAKnockOut) {
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    BootGameManager* boot = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            boot = engine::FindObjectOfType<BootGameManager>();
            return boot && boot->isReady();
        },
        60 * 8));
    ASSERT_TRUE(engine::UI::Click("BtnPlay"));
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                   engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
        },
        60 * 5));

    // What the versus intro does: the teams in the game state, then the battle's loading cover.
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(10);
    gm.SetPlayer3(14);
    gm.npc = 3;
    gm.npc2 = 4;
    gm.npc3 = 5;
    gm.gameMode = GameMode::VERSUS;
    GlobalGUI::I().loadBattle->EnterBattle(nullptr);
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return match && match->isFighting;
        },
        60 * 10));
    EXPECT_FALSE(GlobalGUI::I().loadBattle->isShown());
    ASSERT_TRUE(match->Player() && match->NPC());

    const int startFrame = engine::Time::frameCount();
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5)) << "no side went down";
    const float liveSeconds = static_cast<float>(engine::Time::frameCount() - startFrame) / 60.0f;
    BaseCharacter* p = match->Player().Get();
    BaseCharacter* e = match->NPC().Get();
    ASSERT_TRUE(p && e);
    EXPECT_EQ(match->battleWon(), !p->AllRight() ? false : true);
    EXPECT_EQ(match->battleWon() ? e->AllRight() : p->AllRight(), false);
    EXPECT_GT(match->fightTime, 1.0f);
    EXPECT_LE(match->fightTime, liveSeconds + 0.02f);
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);

    // The end sequence: knock-out cue and image, two camera shots, then the story result popup.
    auto* hud = engine::FindObjectOfType<BattleHud>();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(StepUntil([&] { return hud->lastRoute() != EndRoute::None; }, 60 * 8));
    EXPECT_EQ(hud->lastRoute(), match->battleWon() ? EndRoute::Win : EndRoute::Lose);
    EXPECT_TRUE((match->battleWon() ? hud->winImg : hud->loseImg).Get()->activeSelf());
    if (match->battleWon()) {
        EXPECT_TRUE(DataManager::I().GetCacheLevelWin().isWin);
        EXPECT_TRUE(hud->lastStars()[0]);
    }
}

}  // namespace
}  // namespace kf
