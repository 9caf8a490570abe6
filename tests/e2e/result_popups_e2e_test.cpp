// A story battle's way out, headless at the fixed step: the bot wins the first level, the win popup
// pays it, "no thanks" leads to the won hero card, the stars fly into the star-reward bar, and home
// returns to the main scene with the level stored as completed.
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
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/popup_win.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_map_view.hpp"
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

class ResultRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_result_popups";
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

TEST_F(ResultRoad, AWonStoryBattlePaysShowsTheCardFliesTheStarsAndGoesHome) {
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
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(10);
    gm.SetPlayer3(14);
    gm.npc = 0;
    gm.npc2 = 1;
    gm.npc3 = 2;
    gm.gameMode = GameMode::VERSUS;
    gm.SetDif(0);
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    DataManager& dm = DataManager::I();
    const int goldBefore = dm.gold();
    GlobalGUI::I().loadBattle->EnterBattle(nullptr);
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return match && match->isFighting;
        },
        60 * 10));
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5)) << "no side went down";
    ASSERT_TRUE(match->battleWon()) << "the bot lost this seed";

    PopupWin* win = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            win = engine::FindObjectOfType<PopupWin>();
            return win && win->shown();
        },
        60 * 10));
    EXPECT_GT(dm.gold(), goldBefore);  // paid as it shows
    ASSERT_TRUE(win->btnNoThank->Press());
    ASSERT_GE(win->idHero, 0);
    PopupShowCardHero* card = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            card = dynamic_cast<PopupShowCardHero*>(DialogManager::CurrentDialog());
            return card && card->isReadyClose;
        },
        60 * 8));
    card->OnBack();
    ASSERT_TRUE(StepUntil([&] { return win->starsDone(); }, 60 * 10));
    int earned = 0;
    for (bool s : win->isStars) earned += s ? 1 : 0;
    EXPECT_EQ(dm.StarReward(), earned);
    win->OnHome();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 60 * 10));
    EXPECT_TRUE(dm.GetCompletedLevel(0, 0, 0));
    EXPECT_FALSE(dm.GetCacheLevelWin().isWin);
    EXPECT_EQ(dm.LevelCurrent(), 1);
}

}  // namespace
}  // namespace kf
