// A new player's first launch and a tournament fight, headless at the fixed step: the first battle
// played lesson by lesson through the controls to the main menu with the menus' guides due, and a
// tournament fight from the main menu for a ticket, won by the bot, paid and stored at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/scenes.hpp"
#include "combat/base_character.hpp"
#include "combat/fighter_bot.hpp"
#include "combat/player_control.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/popup_win.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_level_node.hpp"
#include "menus/select_level_view.hpp"
#include "menus/select_map_view.hpp"
#include "menus/tounament_view.hpp"
#include "progression/popup_win_tournament.hpp"
#include "services/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using engine::Input;

// Asks the predicate before each step, so a condition that already holds costs no frame, and once
// more after the last step. With maxFrames 10 that is up to 11 checks and 10 steps. Limits are
// written as 60 times a number of seconds, 60 steps to the second.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

// Finding a V is not enough, since the object can exist while another view is current. It counts
// as shown when it is also the view manager's current one and the loading cover is absent or
// inactive.
template <class V>
bool ShownView() {
    auto* v = engine::FindObjectOfType<V>();
    LoadUIView* cover = GlobalGUI::I().loadUIView.Get();
    return v && ViewManager::I().currentView.Get() == v && !(cover && cover->gameObject()->activeSelf());
}

// The main menu's own loading screen is separate from the cover that ShownView looks at, so it has
// to be gone as well.
bool InMainMenu() {
    return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene && ShownView<MenuView>() &&
           !GlobalGUI::I().loadMainMenu->isShown();
}

class NewPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // Scenes are registered last, after the engine and the scene manager have been reset and
        // the preferences switched to memory.
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        Input::Reset();
        Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_tutorial_tournament";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        // A fixed seed keeps the fights repeatable, which matters because the tests demand a win.
        engine::Random::SeedAll(777);
        AdsManager::SetMode(engine::AdsMode::Never);
        FlowScenes::bootReady = nullptr;
        app::RegisterScenes();
    }
    void TearDown() override {
        // These flags are statics and outlive the engine reset, so they are put back here. The bot
        // flag is switched on by the tournament fixture below, which inherits this teardown.
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        TutorialScene::isTutorialUI = false;
        Input::Reset();
        Engine::I().Reset();
    }
    // Waits up to 480 frames for the boot manager to report ready before pressing play. A failed
    // ASSERT leaves just this function, so a caller that must stop too has to ask HasFatalFailure,
    // as WinAFight does.
    void Boot() {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        ASSERT_TRUE(StepUntil(
            [] {
                auto* boot = engine::FindObjectOfType<BootGameManager>();
                return boot && boot->isReady();
            },
            60 * 8));
        ASSERT_TRUE(engine::UI::Click("BtnPlay"));
    }
    static bool In(TutorialScene* tut, const char* lesson) { return tut->lessonKey() == lesson; }
    // The step after the tap gives the game a frame to act on it, so the next line can check the
    // lesson at once.
    static void Tap(const char* button) {
        Input::TapButton(button);
        test::Step(1);
    }
    std::filesystem::path dir_;
};

TEST_F(NewPlayer, TheFirstLaunchTeachesTheFirstBattleAndEndsOnTheMainMenuWithItsGuidesDue) {
    Boot();
    TutorialScene* tut = nullptr;
    // The pointer is looked up again on each check and is null outside the tutorial scene, so it
    // is set only once that scene runs its first lesson.
    ASSERT_TRUE(StepUntil(
        [&] {
            tut = engine::SceneManager::activeSceneIndex() == SceneIndex::Tutorial ? TutorialScene::Find() : nullptr;
            return tut && In(tut, "Tutorial.Move");
        },
        60 * 20));
    auto* match = engine::FindObjectOfType<InGameManager>();
    ASSERT_TRUE(match);
    auto* player = dynamic_cast<PlayerControl*>(match->Player().Get());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->baseCharInfos[0].charId, 0);
    EXPECT_EQ(match->NPC().Get()->baseCharInfos[0].charId, 34);

    // Walk up, three blows, guard once, switch, and then the skills one by one.
    Input::SetAxis("Horizontal", 1.0f);
    // The axis stays pushed until the lesson changes and is then cleared, so that the walk does
    // not run on into the blows.
    ASSERT_TRUE(StepUntil([&] { return !In(tut, "Tutorial.Move"); }, 60 * 8));
    Input::ClearAxis("Horizontal");
    // Each blow gets its own step, and the third must bring the guard lesson with no further wait.
    for (int i = 0; i < 3; ++i) Tap("ATK");
    ASSERT_TRUE(In(tut, "Tutorial.Block"));
    // Guard is held for the whole wait, because the lesson has to end while the button is down.
    Input::PressButton("BLOCK");
    ASSERT_TRUE(StepUntil([&] { return !In(tut, "Tutorial.Block"); }, 60 * 20));
    Input::ReleaseButton("BLOCK");
    // The key goes down for exactly one step and then up, which makes it a single press.
    Input::FeedKey(engine::Key::E, true);
    test::Step(1);
    Input::FeedKey(engine::Key::E, false);
    ASSERT_TRUE(StepUntil([&] { return In(tut, "Tutorial.Ki"); }, 60));
    Tap("KI");
    ASSERT_TRUE(StepUntil([&] { return In(tut, "Tutorial.Teleport"); }, 60 * 20));  // energy charges up
    Tap("TELEPORT");
    ASSERT_TRUE(In(tut, "Tutorial.Charge"));
    Input::PressButton("CHARGE");
    test::Step(30);
    Input::ReleaseButton("CHARGE");
    ASSERT_TRUE(StepUntil([&] { return In(tut, "Tutorial.Ultimate"); }, 120));
    Tap("ULTIMATE");
    ASSERT_TRUE(StepUntil([&] { return In(tut, "Tutorial.Ultra"); }, 60 * 4));
    Tap("ULTRA");
    // This flag falling marks the end of the lessons; isTutorial is checked separately, once the
    // main menu is reached.
    ASSERT_TRUE(StepUntil([] { return !TutorialScene::isTutorialUI; }, 60 * 30));

    // The fight goes on as a normal one: the bot plays it out through the same controls.
    auto bot = std::make_shared<FighterBot>(player, 99);
    // The test keeps its own pointer to the bot so that the same source can be taken out again
    // once the win popup is up.
    Input::AddSource(bot);
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5)) << "no side went down";
    ASSERT_TRUE(match->battleWon());
    PopupWin* win = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            win = engine::FindObjectOfType<PopupWin>();
            return win && win->shown();
        },
        60 * 10));
    Input::RemoveSource(bot.get());
    ASSERT_TRUE(win->btnNoThank->Press());
    // This predicate also acts: on each check it backs out of a hero card that says it may close,
    // then asks whether the stars are done. A card that is not ready is left for a later frame.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (auto* card = dynamic_cast<PopupShowCardHero*>(DialogManager::CurrentDialog());
                card && card->isReadyClose)
                card->OnBack();
            return win->starsDone();
        },
        60 * 15));
    win->OnHome();
    ASSERT_TRUE(StepUntil(InMainMenu, 60 * 15));
    EXPECT_FALSE(TutorialScene::isTutorial);

    // No story progress, and the guides of the screens ahead are due.
    DataManager& dm = DataManager::I();
    EXPECT_FALSE(dm.GetCompletedLevel(0, 0, 0));
    EXPECT_EQ(dm.LevelCurrent(), 0);
    // 1 means a guide is due and 2 that it has been met: three of these keys are read again as 2
    // once their screens have been visited.
    for (const char* key : {"SelectMapView", "BoosterDialog", "tutorial_campaign", "DailyGift"})
        EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1) << key;
    EXPECT_EQ(engine::Prefs::GetInt(MenuView::kShopGuideKey, 0), 2);  // the main menu's own, met at once

    // The first visits meet them: the chapter map, the level map and the booster dialog.
    while (BaseDialog* d = DialogManager::CurrentDialog()) DialogManager::Hide(d);
    ViewManager::SwitchView(ViewIndex::SelectMapView);
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectMapView>(); }, 120));
    ASSERT_TRUE(StepUntil([] { return engine::Prefs::GetInt("SelectMapView", 0) == 2; }, 120));
    ASSERT_TRUE(engine::UI::Click("ViewManager/SelectMapView/Magnetic/Content/Map1"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectLevelView>(); }, 120));
    // Read without a wait: the campaign guide must already be met when the level map counts as
    // shown.
    EXPECT_EQ(engine::Prefs::GetInt("tutorial_campaign", 0), 2);
    auto* group = engine::FindObjectOfType<SelectLevelGroup>();
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->levelNodes.empty());
    ASSERT_TRUE(engine::UI::Click(group->levelNodes[0].Get()->gameObject()));
    // With no dialog open the cast gives null, so that simply counts as not yet.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<BoosterDialog*>(DialogManager::CurrentDialog()) != nullptr; }, 10));
    ASSERT_TRUE(StepUntil([] { return engine::Prefs::GetInt("BoosterDialog", 0) == 2; }, 120));
}

class TournamentFight : public NewPlayer {
protected:
    void SetUp() override {
        // The base setup comes first because it switches the preferences to memory; the keys below
        // must be written after that.
        NewPlayer::SetUp();
        // With the keys of this setup in place the boot leads to the main menu, where a new player
        // is taken to the tutorial.
        engine::Prefs::SetInt("Zerrant.first", 1);
        engine::Prefs::SetInt("Tarvex.menu.show.first", 1);
        engine::Prefs::SetInt("campaign.target.level", 11);  // the tournament opens past ten levels
        engine::Prefs::SetInt(TounamentView::kFirstVisitKey, 1);
        InGameManager::botPlaysPlayer = true;
    }
    // From the main menu into a tournament fight for a ticket, won by the bot; returns the popup.
    PopupWinTournament* WinAFight() {
        Boot();
        // The ASSERTs inside Boot end Boot alone, so its failure is picked up here.
        if (::testing::Test::HasFatalFailure()) return nullptr;
        // EXPECT is used from here on because ASSERT needs a void function and this one returns a
        // pointer. Null checks before a pointer is used take over the early exit.
        EXPECT_TRUE(StepUntil(InMainMenu, 60 * 8));
        while (BaseDialog* d = DialogManager::CurrentDialog()) DialogManager::Hide(d);
        auto* menu = engine::FindObjectOfType<MenuView>();
        EXPECT_TRUE(menu && menu->objTounament.Get());
        if (!menu || !menu->objTounament.Get()) return nullptr;
        EXPECT_TRUE(engine::UI::Click(menu->objTounament.Get()));
        EXPECT_TRUE(StepUntil([] { return ShownView<TounamentView>(); }, 120));
        EXPECT_EQ(GameManager::I().gameMode, GameMode::TOURNAMENT);
        EXPECT_TRUE(engine::UI::Click("ViewManager/TounamentView/BtnPlay"));
        test::Step(2);
        EXPECT_TRUE(dynamic_cast<BoosterDialog*>(DialogManager::CurrentDialog()));
        // Counted before play is pressed. The next check wants exactly one fewer a step later, so
        // the ticket is spent on the press and not when the fight ends.
        const int tickets = DataManager::I().TournamentTicket();
        EXPECT_TRUE(engine::UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
        test::Step(1);
        EXPECT_EQ(DataManager::I().TournamentTicket(), tickets - 1);
        InGameManager* match = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                match = engine::FindObjectOfType<InGameManager>();
                // The order matters: isFighting is read only after the match is known to exist.
                return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle && match && match->isFighting;
            },
            60 * 12));
        if (!match) return nullptr;
        // Taken once the fight is running, so the difference the tests measure later holds just
        // what the fight and its result pay.
        goldBefore = DataManager::I().gold();
        EXPECT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5)) << "no side went down";
        EXPECT_TRUE(match->battleWon()) << "the bot lost this seed";
        PopupWinTournament* popup = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                popup = engine::FindObjectOfType<PopupWinTournament>();
                return popup != nullptr;
            },
            60 * 12));
        return popup;
    }
    // Parses the saved text on each call instead of asking the data manager, so it shows what was
    // really stored and not what is merely in memory.
    static std::optional<TournamentData> Stored() {
        return TournamentData::FromJson(engine::Prefs::GetString(DataManager::kTournamentKey, ""));
    }
    // Set by WinAFight, so it means something only after that call has got as far as the fight.
    int goldBefore = 0;
};

TEST_F(TournamentFight, AWonFightPaysTheRoundsCoinsAndTheBracketMovesOnAndIsStored) {
    PopupWinTournament* popup = WinAFight();
    ASSERT_TRUE(popup);
    EXPECT_EQ(DataManager::I().gold() - goldBefore, 1000);  // the round of 16 at chapter 1
    // The optional must hold a value before it is dereferenced below.
    ASSERT_TRUE(Stored());
    // Rounds count from 0: winning round 0, the round of 16, moves the bracket to 1, which the
    // view later calls the quarter-final.
    EXPECT_EQ(Stored()->roundCurrent, 1);
    popup->OnNext();
    popup->OnNext();  // a second tap goes nowhere new
    ASSERT_TRUE(
        StepUntil([] { return ShownView<TounamentView>() && !GlobalGUI::I().loadMainMenu->isShown(); }, 60 * 15));
    auto* view = engine::FindObjectOfType<TounamentView>();
    // The label can still be empty when the view first counts as shown, so the text is awaited
    // before it is compared.
    ASSERT_TRUE(StepUntil([&] { return !view->txtRound.Get()->text.empty(); }, 120));
    EXPECT_EQ(view->txtRound.Get()->text, "QUARTER-FINAL");
    EXPECT_TRUE(Stored()->rounds[0].nodes[0].isWin);
    // Still 1000 after two presses of next: leaving the popup must not pay a second time.
    EXPECT_EQ(DataManager::I().gold() - goldBefore, 1000);
}

TEST_F(TournamentFight, AKillRightAfterTheWinKeepsTheResultAndTheCoins) {
    PopupWinTournament* popup = WinAFight();
    ASSERT_TRUE(popup);
    // Read after the payout, since the popup is already up; the restarted game must show the same
    // sum.
    const int gold = DataManager::I().gold();
    // The game is killed with the popup up: the next start finds the round won and paid.
    Engine::I().Reset();
    // The preferences are deliberately not set up again: they stand in for the disk and are what
    // carries the result over the restart.
    engine::SceneManager::ResetState();
    // The second start only looks at the menu, so no bot is wanted.
    InGameManager::botPlaysPlayer = false;
    app::RegisterScenes();
    Boot();
    ASSERT_TRUE(StepUntil(InMainMenu, 60 * 8));
    EXPECT_EQ(DataManager::I().tournamentData.roundCurrent, 1);
    EXPECT_EQ(DataManager::I().gold(), gold);
}

}  // namespace
}  // namespace kf
