// The story campaign played from the home screen by taps, headless: the hub, the first chapter, its
// first level, the booster dialog, the versus intro and a bot-played battle. One road closes the
// game before the win popup does, so that the hub completes the won fight on the next start; the
// other goes through the win popup (no thanks, the hero card, the stars) and its next button into
// the second level's battle.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "combat/base_character.hpp"
#include "combat/npc_control.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "flow/battle_hud.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/popup_win.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/life_system_task.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_map_view.hpp"
#include "progression/popup_show_reward.hpp"
#include "services/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using engine::UI;

// The condition is tested before each step and once after the last. Conditions below often assign
// the object they look for, so when the wait succeeds the pointer is the one from the latest
// check.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

// Taps a widget as a finger would; a miss names what took the tap instead.
::testing::AssertionResult Tap(engine::GameObject* widget) {
    // On a miss a ray is cast at the widget's centre, and the path of whatever lies on top goes
    // into the failure message. A null widget, or a ray that hits nothing, reads "nothing".
    if (engine::UI::Click(widget)) return ::testing::AssertionSuccess();
    engine::GameObject* top = widget ? engine::UI::Raycast(engine::UI::ScreenCenterOf(widget)) : nullptr;
    std::string path;
    for (engine::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return ::testing::AssertionFailure() << "the tap went to " << (top ? path : std::string("nothing"));
}

// A view counts as shown when it exists, is the manager's current one and no active loading cover
// lies over it. A cover that does not exist counts as no cover.
template <class V>
bool ShownView() {
    auto* v = engine::FindObjectOfType<V>();
    LoadUIView* cover = GlobalGUI::I().loadUIView.Get();
    return v && ViewManager::I().currentView.Get() == v && !(cover && cover->gameObject()->activeSelf());
}

// Closes whatever the hub opened over itself.
void CloseDialogs() {
    // Each round hides the top dialog and gives it 20 frames to leave, since another may be
    // waiting below. Five rounds at most, so a dialog that keeps coming back cannot hang the test.
    for (int i = 0; i < 5 && DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow; ++i) {
        DialogManager::Hide();
        test::Step(20);
    }
}

// Both roads lean on static switches (the bot, the ads mode, the selected map and level) that
// outlive a scene. They are set before the first scene loads.
class StoryRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        // The process id keeps runs going on at the same time out of each other's folder; TearDown
        // deletes it.
        dir_ = std::filesystem::temp_directory_path() / ("kf_e2e_story_road_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(777);
        engine::Prefs::SetInt("Zerrant.first", 1);
        // Today's calendar gift is taken: the hub opens without the calendar over it.
        engine::Prefs::SetInt("isCollectDailyGift", 1);
        AdsManager::SetMode(engine::AdsMode::Never);
        FlowScenes::bootReady = nullptr;
        // The bot fights for the player's side too, so the tests only have to wait for the battle
        // to end.
        InGameManager::botPlaysPlayer = true;
        art::ArtLibrary::Install();
        app::RegisterScenes();
        // No map or level has the number -1, so the 0 and 1 checked later must come from the taps.
        SelectMapView::MapSelected = -1;
        SelectMapView::LevelSelected = -1;
    }
    void TearDown() override {
        // Drops the recorder that the second road installs, so it does not go on collecting in the
        // next test.
        engine::Analytics::Use(nullptr);
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
        // With an error code the removal reports a failure instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // From a cold start to the hub, tap to play included.
    void BootToHub() {
        // Serves the restart as well as the first start: it touches no preferences, so it boots
        // whatever profile is there.
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        BootGameManager* boot = nullptr;
        ASSERT_TRUE(StepUntil(
            [&] {
                boot = engine::FindObjectOfType<BootGameManager>();
                return boot && boot->isReady();
            },
            60 * 8));
        ASSERT_TRUE(UI::Click("BtnPlay"));
        ASSERT_TRUE(StepUntil(
            [] {
                return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene && ShownView<MenuView>() &&
                       !GlobalGUI::I().loadMainMenu->isShown();
            },
            60 * 6));
        // Dialogs the hub opened by itself would take the taps meant for the menu.
        CloseDialogs();
    }
    std::filesystem::path dir_;
};

TEST_F(StoryRoad, FromTheHubThroughTheFirstLevelIntoABattleAndItsWinCompletedOnTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    auto& data = DataManager::I();
    // The lives are compared by difference, so the starting number does not matter.
    const int livesBefore = CurrentUser::main()->lifeSystem->LifeCurrent();
    EXPECT_EQ(GameManager::I().player3(), -1) << "the first visit empties the third slot";
    GameManager::I().SetPlayer3(14);  // the player fills it again before the story

    ASSERT_TRUE(UI::Click("ViewManager/MenuView/BtnStart"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectMapView>(); }, 120));
    EXPECT_EQ(GameManager::I().gameMode, GameMode::VERSUS);
    // The first argument is the level, counted from 0: the second level is asked for below as (1,
    // 0, 0).
    EXPECT_EQ(data.OnGetUnlockLevel(0, 0, 0), 1);
    ASSERT_TRUE(UI::Click("ViewManager/SelectMapView/Magnetic/Content/Map1"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectLevelView>(); }, 120));
    EXPECT_EQ(SelectMapView::MapSelected, 0);
    auto* group = engine::FindObjectOfType<SelectLevelGroup>();
    ASSERT_TRUE(group);
    SelectLevelNode* first = group->levelNodes[0].Get();
    // The tap itself must land. Only then does the missing dialog show that the level is locked
    // and not that the tap went astray.
    ASSERT_TRUE(UI::Click(group->levelNodes[1].Get()->gameObject()));
    test::Step(2);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr) << "a locked level opens nothing";
    ASSERT_TRUE(UI::Click(first->gameObject()));
    test::Step(2);
    ASSERT_TRUE(DialogManager::CurrentDialog());
    ASSERT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::BoosterDialog);
    auto& gm = GameManager::I();
    // A multiset leaves out the order of the slots but keeps duplicates: {3, 3, 5} and {3, 5, 5}
    // differ here, while as plain sets they would be equal.
    const std::multiset<int> trio{first->charId, first->charId2, first->charId3};
    EXPECT_EQ((std::multiset<int>{gm.npc, gm.npc2, gm.npc3}), trio);
    EXPECT_EQ(SelectMapView::LevelSelected, 0);

    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
    test::Step(1);
    // The five lives are taken when Play is tapped, one frame later and before the battle has
    // loaded.
    EXPECT_EQ(CurrentUser::main()->lifeSystem->LifeCurrent(), livesBefore - 5);
    InGameManager* match = nullptr;
    // The match is looked up anew at every check, and the null test stands before isFighting
    // because the battle scene may not be there yet.
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle && match && match->isFighting;
        },
        60 * 12));
    auto* e = dynamic_cast<NpcControl*>(match->NPC().Get());
    ASSERT_TRUE(e);
    std::multiset<int> foes;
    for (const auto& m : e->baseCharInfos) foes.insert(m.charId);
    EXPECT_EQ(foes, trio) << "the level's trio fights";

    // The bot plays the fight out; the first level's enemies are no match for the team.
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5));
    ASSERT_TRUE(match->battleWon());
    auto* hud = engine::FindObjectOfType<BattleHud>();
    // The route stays None until the HUD has settled how the fight ends. The restart has to wait
    // for this, because the next start works from the cached win checked on the next line.
    ASSERT_TRUE(StepUntil([&] { return hud->lastRoute() != EndRoute::None; }, 60 * 8));
    ASSERT_TRUE(data.GetCacheLevelWin().isWin);
    // Copied now, because the HUD does not outlive the restart; the copy is compared with the
    // stored stars afterwards.
    const std::array<bool, 3> won = hud->lastStars();
    int stars = 0;
    for (bool s : won) stars += s ? 1 : 0;

    // The game is closed before the popup is; the next start's hub completes the win.
    Engine::I().Reset();
    // The preferences are not reset, so the cached win is still in the profile for the next start
    // to find.
    engine::SceneManager::ResetState();
    app::RegisterScenes();
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    auto& after = DataManager::I();
    // An emptied cache is what keeps a further start from completing the same win again.
    EXPECT_FALSE(after.GetCacheLevelWin().isWin) << "the cache is emptied";
    EXPECT_TRUE(after.GetCompletedLevel(0, 0, 0));
    EXPECT_EQ(after.LevelCurrent(), 1);
    EXPECT_EQ(after.MapCurrent(), 0);
    EXPECT_EQ(after.OnGetUnlockLevel(1, 0, 0), 1);
    // The profile began without stars, so the total must equal this one fight's: {true, false,
    // true} gives 2.
    EXPECT_EQ(after.StarReward(), stars);
    for (int st = 0; st < 3; ++st) EXPECT_EQ(after.GetStarLevel(0, 0, 0, st), won[st] ? 1 : 0);
    // The first visit had set this slot to -1; the second must leave the 14 alone.
    EXPECT_EQ(GameManager::I().player3(), 14) << "a returning player's team stays whole";
    // The level map now opens the second level.
    ASSERT_TRUE(UI::Click("ViewManager/MenuView/BtnStart"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectMapView>(); }, 120));
    ASSERT_TRUE(UI::Click("ViewManager/SelectMapView/Magnetic/Content/Map1"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectLevelView>(); }, 120));
    auto* map = engine::FindObjectOfType<SelectLevelGroup>();
    // Levels count from 0, so marker 1 stands on the second level.
    EXPECT_EQ(map->markerLevel, 1);
    EXPECT_TRUE(map->levelNodes[1]->_unlock);
    EXPECT_TRUE(map->levelNodes[0]->starRenderers[0]->gameObject()->activeSelf());
}

// From the level map to a won fight whose popup leads on to the next level's battle.
TEST_F(StoryRoad, AWonFirstLevelPaysThroughItsPopupAndNextLeadsIntoTheSecondLevelsBattle) {
    auto sink = std::make_unique<engine::RecordingAnalytics>();
    // Ownership moves to Analytics on the next line. This plain pointer stays usable until
    // TearDown replaces the recorder.
    engine::RecordingAnalytics* events = sink.get();
    engine::Analytics::Use(std::move(sink));
    ASSERT_NO_FATAL_FAILURE(BootToHub());
    auto& data = DataManager::I();
    auto& gm = GameManager::I();
    gm.SetPlayer3(14);
    const int gold = data.gold();
    // Sums the fragments of heroes 0 to 14, so the checks hold whichever hero the card brings.
    // Each call reads the current numbers.
    auto fragments = [&] {
        int n = 0;
        for (int h = 0; h < 15; ++h) n += data.GetFragment(h);
        return n;
    };
    const int fragmentsBefore = fragments();
    // Like the gold and the fragments, the mission's count is read before the fight and compared
    // by difference.
    const int storyToday = data.GetDailyMission(0).number;

    ASSERT_TRUE(UI::Click("ViewManager/MenuView/BtnStart"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectMapView>(); }, 120));
    ASSERT_TRUE(UI::Click("ViewManager/SelectMapView/Magnetic/Content/Map1"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectLevelView>(); }, 120));
    auto* group = engine::FindObjectOfType<SelectLevelGroup>();
    ASSERT_TRUE(group);
    const SelectLevelNode* second = group->levelNodes[1].Get();
    // The ids are copied while the map is open, because they are compared only in the second
    // battle, after scene changes that the map's nodes need not survive.
    const std::multiset<int> secondTrio{second->charId, second->charId2, second->charId3};
    ASSERT_TRUE(UI::Click(group->levelNodes[0].Get()->gameObject()));
    test::Step(2);
    const int lives = CurrentUser::main()->lifeSystem->LifeCurrent();
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
    test::Step(1);
    EXPECT_EQ(CurrentUser::main()->lifeSystem->LifeCurrent(), lives - 5);
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle && match && match->isFighting;
        },
        60 * 12));
    // Allows 18,000 frames. An ended battle may also be a lost one, so the win is asserted
    // separately.
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5));
    ASSERT_TRUE(match->battleWon());

    // The popup pays the win as it shows.
    PopupWin* win = nullptr;
    // Being shown is not enough: the wait goes on until the no-thanks button takes taps, as it is
    // pressed below.
    ASSERT_TRUE(StepUntil(
        [&] {
            win = engine::FindObjectOfType<PopupWin>();
            return win && win->shown() && win->btnNoThank->interactable();
        },
        60 * 12));
    // The amounts are the popup's own, and the gold and fragments must already contain them before
    // any of its buttons is tapped.
    const int coins = win->coinReward;
    const int wonFragments = win->valueHero;
    EXPECT_EQ(data.gold(), gold + coins);
    EXPECT_GT(coins, 0);
    // The hero card awaited after the no-thanks tap depends on this.
    ASSERT_GE(win->idHero, 0) << "a first win brings a hero card";
    EXPECT_EQ(fragments(), fragmentsBefore + wonFragments);
    EXPECT_EQ(data.OnGetUnlockLevel(1, 0, 0), 1);
    EXPECT_EQ(data.LevelCurrent(), 1);
    EXPECT_EQ(data.GetDailyMission(0).number, storyToday + 1) << "the story mission counts the win once";
    EXPECT_EQ(events->Count("winrate"), 1);
    // While the popup is open the win stays cached, which is what lets the hub complete it if the
    // game is closed now, as on the other road.
    ASSERT_TRUE(data.GetCacheLevelWin().isWin) << "the popup is still open";
    // Copied because the popup is gone by the time the stored stars are compared.
    const std::array<bool, 3> won = win->isStars;
    int stars = 0;
    for (bool s : won) stars += s ? 1 : 0;

    ASSERT_TRUE(Tap(win->btnNoThank->gameObject()));
    PopupShowCardHero* card = nullptr;
    // The card must also report that it is ready to close, or the tap on its close button could
    // come too early.
    ASSERT_TRUE(StepUntil(
        [&] {
            card = dynamic_cast<PopupShowCardHero*>(DialogManager::CurrentDialog());
            return card && card->isShow && card->isReadyClose;
        },
        60 * 8));
    ASSERT_TRUE(Tap(card->btnClose->gameObject()));
    // The stars come after the card, and the star total is read only when they are done.
    ASSERT_TRUE(StepUntil([&] { return win->starsDone(); }, 60 * 15));
    EXPECT_EQ(data.StarReward(), stars);
    // Catches a second payment: with 100 gold before and 50 coins won, it must still be 150 here
    // and not 200.
    EXPECT_EQ(data.gold(), gold + coins) << "the coins' flight only shows them";
    EXPECT_EQ(fragments(), fragmentsBefore + wonFragments) << "the card only shows the fragments";
    test::Step(30);
    // A dialog may or may not have opened after the stars. If one did, it is hidden so that it
    // does not take the tap on Next.
    if (DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow) DialogManager::Hide();

    // Next: the booster dialog for the second level, then its battle.
    engine::Transform* next = win->transform()->Find("Tablet/Content/End/BtnNext");
    ASSERT_TRUE(next);
    ASSERT_TRUE(Tap(next->gameObject()));
    test::Step(2);
    ASSERT_TRUE(DialogManager::CurrentDialog());
    ASSERT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::BoosterDialog);
    // Next moved the selection from 0 to 1 by itself; the level map was not opened in between.
    EXPECT_EQ(SelectMapView::LevelSelected, 1);
    const int livesNow = CurrentUser::main()->lifeSystem->LifeCurrent();
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
    test::Step(1);
    EXPECT_EQ(CurrentUser::main()->lifeSystem->LifeCurrent(), livesNow - 5);
    // Through the main scene's versus intro into the new battle.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneIndex() != SceneIndex::Battle; }, 60 * 8));
    // The wait above for the battle scene to go comes first, so that the finished match cannot be
    // taken for the new one.
    InGameManager* rematch = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            rematch = engine::FindObjectOfType<InGameManager>();
            return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle && rematch && rematch->isFighting;
        },
        60 * 12));
    auto* e = dynamic_cast<NpcControl*>(rematch->NPC().Get());
    ASSERT_TRUE(e);
    std::multiset<int> foes;
    for (const auto& m : e->baseCharInfos) foes.insert(m.charId);
    // Matches the trio noted on the map before the first fight, so Next led to the second level
    // and did not replay the first.
    EXPECT_EQ(foes, secondTrio) << "the second level's trio fights";

    // The popup went with the first battle and stored the level.
    auto& after = DataManager::I();
    EXPECT_TRUE(after.GetCompletedLevel(0, 0, 0));
    for (int st = 0; st < 3; ++st) EXPECT_EQ(after.GetStarLevel(0, 0, 0, st), won[st] ? 1 : 0) << st;
    // The popup stored the level as it went, and the total must not have grown by that.
    EXPECT_EQ(after.StarReward(), stars) << "no star counted twice";
    // With the cache empty the hub has nothing left to complete, so this win cannot be paid again
    // on a later start.
    EXPECT_FALSE(after.GetCacheLevelWin().isWin);
    EXPECT_EQ(after.LevelCurrent(), 1);
    EXPECT_EQ(after.gold(), gold + coins);
    EXPECT_EQ(fragments(), fragmentsBefore + wonFragments);
}

}  // namespace
}  // namespace kf
