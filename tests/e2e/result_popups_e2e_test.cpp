// A story battle's ways out, headless at the fixed step: the bot wins the first level, the win popup
// pays it, "no thanks" leads to the won hero card, the stars fly into the star-reward bar, and home
// returns to the main scene with the level stored as completed. A lost fight offers the revive,
// whose decline ends it on the lose popup, and its replay opens the booster dialog for a rematch.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "combat/base_character.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/popup_lose.hpp"
#include "flow/popup_revive.hpp"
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
    // The condition is tested before each step, so one that already holds costs no frame. With
    // maxFrames 2 the order is test, step, test, step, test: the last test sees the effect of the
    // last step.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

// Taps a widget as a finger would; a miss names what took the tap instead.
::testing::AssertionResult Tap(engine::GameObject* widget) {
    if (engine::UI::Click(widget)) return ::testing::AssertionSuccess();
    // Looks up what lies on top at the widget's centre, so a failure can name the popup or overlay
    // that covers it.
    engine::GameObject* top = widget ? engine::UI::Raycast(engine::UI::ScreenCenterOf(widget)) : nullptr;
    std::string path;
    // Climbs from the hit object to its root and puts each parent's name in front, giving a path
    // such as Root/Popup/Button.
    for (engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return ::testing::AssertionFailure() << "the tap went to " << (top ? path : std::string("nothing"));
}

// Gives each test a reset engine, in-memory preferences and a fixed seed, with the bot playing the
// player unless the test turns it off.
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
        // The won battle relies on this seed. A change in how many random numbers are drawn before
        // or during the fight can turn the win into a loss.
        engine::Random::SeedAll(20260);
        // The first battle has been played on this device.
        engine::Prefs::SetInt("Zerrant.first", 1);
        FlowScenes::bootReady = nullptr;
        InGameManager::botPlaysPlayer = true;
        app::RegisterScenes();
    }
    // These flags are static and would carry over into later tests in the same process.
    void TearDown() override {
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
    }
    std::filesystem::path dir_;
};

// Boots, taps to play and waits for the main menu.
void BootToMenu() {
    // An ASSERT in here leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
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
            // The scene being active isn't enough: the menu view must exist and the loading screen
            // must be gone before a test goes on.
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                   engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
        },
        60 * 5));
}

TEST_F(ResultRoad, AWonStoryBattlePaysShowsTheCardFliesTheStarsAndGoesHome) {
    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(10);
    gm.SetPlayer3(14);
    gm.npc = 0;
    gm.npc2 = 1;
    gm.npc3 = 2;
    gm.gameMode = GameMode::VERSUS;
    gm.SetDif(0);
    // Names the level being played; the completed-level check at the end asks for the same zeros.
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    DataManager& dm = DataManager::I();
    const int goldBefore = dm.gold();
    GlobalGUI::I().loadBattle->EnterBattle(nullptr);
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            // The manager can be found before the fight begins, so the flag is awaited too.
            return match && match->isFighting;
        },
        60 * 10));
    // Up to 18000 steps for the fight itself.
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
    // The wait for the hero card needs a won hero; a negative id stops the test here, not after
    // the wait has run out.
    ASSERT_GE(win->idHero, 0);
    PopupShowCardHero* card = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The cast gives null while there is no dialog or another one is current, so the wait
            // goes on until the card itself is up and may be closed.
            card = dynamic_cast<PopupShowCardHero*>(DialogManager::CurrentDialog());
            return card && card->isReadyClose;
        },
        60 * 8));
    card->OnBack();
    ASSERT_TRUE(StepUntil([&] { return win->starsDone(); }, 60 * 10));
    // Counts the stars won, so true, true, false gives 2. The profile started empty, so the bar
    // must hold exactly this number.
    int earned = 0;
    for (bool s : win->isStars) earned += s ? 1 : 0;
    EXPECT_EQ(dm.StarReward(), earned);
    win->OnHome();
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 60 * 10));
    EXPECT_TRUE(dm.GetCompletedLevel(0, 0, 0));
    // Back home the cached win must be cleared, while the progress it brought stays: the current
    // level has moved from 0 to 1.
    EXPECT_FALSE(dm.GetCacheLevelWin().isWin);
    EXPECT_EQ(dm.LevelCurrent(), 1);
}

TEST_F(ResultRoad, ALostStoryBattleOffersTheReviveThenTheLosePopupWhoseReplayOpensTheBoosterDialog) {
    // SetUp turned the bot on, so this has to come after it and before the battle starts.
    InGameManager::botPlaysPlayer = false;  // the player's hero stands still and goes down
    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    // -1 leaves a slot empty. With no teammates, the first hero to fall brings up the revive at
    // once.
    gm.SetPlayer2(-1);
    gm.SetPlayer3(-1);
    gm.npc = 69;
    gm.npc2 = 68;
    gm.npc3 = 67;
    gm.gameMode = GameMode::VERSUS;
    gm.SetDif(0);
    SelectMapView::MapSelected = 0;
    // A level other than 0, so that the checks below can tell it from a default: the replay must
    // hand on level 3 of map 0.
    SelectMapView::LevelSelected = 3;
    DataManager& dm = DataManager::I();
    const int gold = dm.gold();
    const int diamond = dm.diamond();
    GlobalGUI::I().loadBattle->EnterBattle(nullptr);
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return match && match->isFighting;
        },
        60 * 10));

    // The hero goes down: the fight freezes under the revive popup.
    PopupRevive* revive = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            revive = engine::FindObjectOfType<PopupRevive>();
            return revive && revive->isInit;
        },
        60 * 60 * 5))
        << "the hero never went down";
    // Frames still step while game time stands still, so the decline button awaited below has to
    // appear without scaled time passing.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // A fallen hero alone doesn't end the battle; it ends once the revive is declined, and game
    // time runs again from then on.
    EXPECT_FALSE(match->battleEnded());
    ASSERT_TRUE(StepUntil([&] { return revive->btnNoThank->gameObject()->activeInHierarchy(); }, 60 * 4));
    ASSERT_TRUE(Tap(revive->btnNoThank->gameObject()));
    test::Step(1);
    EXPECT_FALSE(revive->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(match->battleEnded());
    EXPECT_FALSE(match->battleWon());

    PopupLose* lose = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            lose = engine::FindObjectOfType<PopupLose>();
            return lose && lose->gameObject()->activeInHierarchy();
        },
        60 * 10));
    EXPECT_EQ(dm.gold(), gold) << "a lost fight pays nothing";
    EXPECT_EQ(dm.diamond(), diamond) << "a declined revive spends nothing";
    EXPECT_FALSE(dm.GetCacheLevelWin().isWin);
    EXPECT_FALSE(dm.GetCompletedLevel(3, 0, 0));
    // Found by its path below the popup, so renaming or moving the button in the layout breaks
    // this step.
    engine::Transform* replay = lose->transform()->Find("Content/BtnReplay");
    ASSERT_TRUE(replay);
    test::Step(30);  // let the popup walk in and any guide settle
    // A dialog still open here could lie over the replay button and take the tap, so it is hidden
    // first.
    if (DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow) DialogManager::Hide();
    ASSERT_TRUE(Tap(replay->gameObject()));
    test::Step(2);
    auto* booster = dynamic_cast<BoosterDialog*>(DialogManager::CurrentDialog());
    ASSERT_TRUE(booster) << "the replay opens the booster dialog";
    // Stops here on missing parameters, because the checks below dereference them.
    ASSERT_TRUE(booster->_params);
    EXPECT_EQ(booster->_params->eType, BoosterDialogParams::EType::REPLAY);
    EXPECT_EQ(booster->_params->PrevLevel, 3);
    EXPECT_EQ(booster->_params->PrevMap, 0);
    // The dialog holds on to the lose popup it was opened from, which is already on its way out by
    // now.
    EXPECT_EQ(booster->_params->objDestroy.Get(), lose->gameObject());
    EXPECT_TRUE(lose->leaving());
}

}  // namespace
}  // namespace kf
