/*
 * Tests the main hub and the work it does on entry: moving old line-ups to the current version,
 * starting guides, offering the daily gift and completing a story win left in the cache. The first
 * group mostly opens the hub through the view manager and then presses its buttons or the back
 * key. The second mostly stores a win and calls CheckWinCache directly, with one last test going
 * through the hub. Progress lives in DataManager and Prefs, so it has to be set before the hub
 * opens.
 */
#include "menus/menu_view.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "foundation/win_cache.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

using engine::Prefs;

class MenuViewTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        MakeLayers();
    }
    MenuView* Hub() { return Open<MenuView>(ViewIndex::MenuView); }
    // Splits a count of levels into a chapter and a level within it, fifteen to a chapter: 10
    // becomes map 0, level 10, and 17 would become map 1, level 2.
    static void SetTotal(int total) {
        DataManager::I().SetMapCurrent(total / 15);
        DataManager::I().SetLevelCurrent(total % 15);
    }
    // An empty text means that no message dialog is showing, so tests can compare with "" to say
    // that no warning came up.
    static std::string OptionText() {
        auto* d = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
        return d && d->isShow && d->msg ? d->msg->text : std::string();
    }
};

TEST_F(MenuViewTest, FirstEntryWritesItsKeysAndEmptiesTheThirdSlotOnlyOnce) {
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(1);
    gm.SetPlayer3(5);
    ASSERT_NE(Hub(), nullptr);
    EXPECT_EQ(Prefs::GetInt(MenuView::kVersionKey, 0), 1);
    EXPECT_EQ(Prefs::GetInt(MenuView::kFirstShowKey, 0), 1);
    EXPECT_EQ(gm.player3(), -1);
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 1);
    // The player picks a third hero; later entries keep the line-up.
    gm.SetPlayer3(5);
    // The hub has to be left first, so that opening it again counts as a new entry.
    Open<View>(ViewIndex::EmptyView);
    Hub();
    EXPECT_EQ(gm.player3(), 5);
}

TEST_F(MenuViewTest, MigrationSwapsAnUnplayedHeroTwoForHeroFourteenInItsFirstSlotOnly) {
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    // Hero 2 sits in two slots, to show that the swap stops after the first one it finds.
    gm.SetPlayer2(2);
    gm.SetPlayer3(2);
    MenuView::MigrateVersion();
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 14);
    EXPECT_EQ(gm.player3(), 2) << "only the first slot holding hero 2 changes";
    // Once migrated, nothing changes again.
    gm.SetPlayer(2);
    MenuView::MigrateVersion();
    EXPECT_EQ(gm.player(), 2);
}

TEST_F(MenuViewTest, MigrationUnlocksHeroTwoWhenItHasLevels) {
    const HeroDataRecord& hero = *ConfigDataManager::configHeroData->At(2);
    // One gained level makes the hero count as played, so the migration unlocks it and leaves it
    // in its slot instead of swapping in hero 14.
    hero.AddLevel();
    GameManager::I().SetPlayer(2);
    MenuView::MigrateVersion();
    EXPECT_TRUE(hero.getUnlocked());
    EXPECT_EQ(GameManager::I().player(), 2);
}

// The totals sit on both sides of each threshold: 4 and 5 for the talents, 9 and 10 for the
// tournament.
TEST_F(MenuViewTest, TalentsAndTournamentOpenAtTheirLevelTotals) {
    struct Case {
        int total;
        bool talentGrey, tournamentGrey;
        const char* talentWarning;      // the warning's level, or "" when the talents open
        const char* tournamentWarning;  // likewise for the tournament
    } cases[] = {
        {4, true, true, "5", "10"}, {5, false, true, "", "10"}, {9, false, true, "", "10"}, {10, false, false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        SetTotal(c.total);
        MenuView* hub = Hub();
        ASSERT_NE(hub, nullptr);
        // Entering the hub can bring up dialogs of its own. They are closed one after another,
        // because the checks below read whichever dialog is current.
        while (DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow) {
            DialogManager::Hide();
            Step(20);
        }
        EXPECT_EQ(hub->imgTalent->grey, c.talentGrey);
        EXPECT_EQ(hub->imgTournament->grey, c.tournamentGrey);
        hub->OnTalent();
        Step(20);
        const std::string talent = OptionText();
        if (*c.talentWarning)
            EXPECT_EQ(talent, engine::Localization::Get("Other.WarningFeature", c.talentWarning, "1",
                                                        engine::Localization::Get("Other.Talents")));
        else
            EXPECT_EQ(talent, "") << "the talents open instead of the warning";
        // The talent warning must be gone before the tournament button is pressed, or its text
        // could be read as the tournament's.
        if (!talent.empty()) {
            DialogManager::Hide();
            Step(20);
        }
        hub->OnStartTournament();
        Step(20);
        const std::string tour = OptionText();
        if (*c.tournamentWarning) {
            EXPECT_EQ(tour, engine::Localization::Get("Other.WarningFeature", c.tournamentWarning, "1",
                                                      engine::Localization::Get("Tournament.Title")));
            EXPECT_NE(GameManager::I().gameMode, GameMode::TOURNAMENT);
            DialogManager::Hide();
            Step(20);
        } else {
            EXPECT_EQ(tour, "");
            EXPECT_EQ(GameManager::I().gameMode, GameMode::TOURNAMENT);
            // The mode lives in GameManager and outlasts the row, so it is put back. A later row
            // expecting a warning would otherwise find TOURNAMENT still set.
            GameManager::I().gameMode = GameMode::VERSUS;
        }
    }
}

TEST_F(MenuViewTest, TheWarningsOptionLeadsToTheChapterMap) {
    // A total of 2 is below the tournament's 10, so the button brings up the warning whose option
    // is clicked here.
    SetTotal(2);
    MenuView* hub = Hub();
    hub->OnStartTournament();
    Step(20);
    auto* d = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(engine::UI::Click("DialogManager/MessageWithOptionDialog/Content/BtnOption"));
    Step(40);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectMapView);
}

TEST_F(MenuViewTest, EveryEntryCountsOneLoginAndTheDailyQuestListenerIsHeldOnce) {
    MenuView* hub = Hub();
    const int subscribed = hub->dailyQuestSubscriptions();
    // Two round trips, so a hold that was added again on each entry would show as a count above
    // the first one.
    for (int i = 0; i < 2; ++i) {
        Open<View>(ViewIndex::EmptyView);
        EXPECT_EQ(hub->dailyQuestSubscriptions(), 0) << "the hub lets go when it walks out";
        EXPECT_EQ(hub->itemSubscriptions(), 0);
        Hub();
    }
    // The hub set itself up again without a second listener: one hold, as the first time.
    EXPECT_EQ(hub->dailyQuestSubscriptions(), subscribed);
    EXPECT_EQ(subscribed, 1);
    EXPECT_EQ(hub->itemSubscriptions(), 1);
}

TEST_F(MenuViewTest, BackKeyClosesADialogThenAsksToLeave) {
    MenuView* hub = Hub();
    // Clears whatever the entry brought up, so that the settings dialog is the one the first back
    // press closes.
    while (DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow) {
        DialogManager::Hide();
        Step(20);
    }
    hub->OnSetting();
    Step(20);
    ASSERT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::SettingView);
    ASSERT_TRUE(ViewManager::I().OnDeviceBack());
    Step(20);
    EXPECT_FALSE(DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow);
    // With no dialog left to close, the same key now brings up the question about leaving.
    ASSERT_TRUE(ViewManager::I().OnDeviceBack());
    Step(20);
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::ExitGameDialog);
}

TEST_F(MenuViewTest, BackKeyAdvancesARunningGuideFirst) {
    // A stored 1 marks the guide as due. The hub starts it on entry and moves the key to 2.
    Prefs::SetInt(MenuView::kTalentsGuideKey, 1);
    MenuView* hub = Hub();
    TutorialView1* talents = hub->tutorialTalents.Get();
    ASSERT_TRUE(talents->isTutorialRunning);
    EXPECT_EQ(Prefs::GetInt(MenuView::kTalentsGuideKey, 0), 2);
    const int step = talents->idTutorial;
    ASSERT_TRUE(ViewManager::I().OnDeviceBack());
    EXPECT_NE(DialogManager::CurrentDialog() ? DialogManager::CurrentDialog()->dialogID : DialogIndex::None,
              DialogIndex::ExitGameDialog);
    Step(30);
    // The press may land on the guide's last step, in which case the guide hides itself instead of
    // moving to a higher step.
    EXPECT_TRUE(talents->idTutorial > step || !talents->gameObject()->activeSelf());
}

TEST_F(MenuViewTest, TheHeroShopGuideTakesThePlaceOfTheDailyGiftOnTheEntryItStarts) {
    // A hero whose unlock the player can pay for in gems.
    const auto& costs = ConfigDataManager::configHeroUpgrade->records[0];
    int locked = -1;
    for (size_t i = 0; i < ConfigDataManager::configHeroData->records.size(); ++i)
        if (!ConfigDataManager::configHeroData->records[i].getUnlocked()) {
            locked = static_cast<int>(i);
            break;
        }
    ASSERT_GE(locked, 0);
    // Pays in exactly the gem price of the locked hero found above, which is enough for
    // HeroShopHasWork to answer true.
    DataManager::I().AddDiamond(costs.GetGemUnlock(locked).value, "cheat");
    ASSERT_TRUE(MenuView::HeroShopHasWork());
    Prefs::SetInt(MenuView::kShopGuideKey, 1);
    // The popup's asset path in the log is the sign that the gift was offered. The capture keeps
    // collecting over both entries, so its absence has to be checked before the second one.
    engine::log::Capture capture;
    MenuView* hub = Hub();
    EXPECT_TRUE(hub->tutorialView->isTutorialRunning);
    EXPECT_FALSE(capture.Contains("ui/Popup/PopupDailyGift")) << "no daily gift on the guide's entry";
    Open<View>(ViewIndex::EmptyView);
    Hub();
    EXPECT_TRUE(capture.Contains("ui/Popup/PopupDailyGift")) << "the gift is offered on the next entry";
}

// The counterpart of the guide test: a fresh profile has locked heroes but cannot pay for one.
TEST_F(MenuViewTest, NoHeroShopWorkWithEmptyPockets) { EXPECT_FALSE(MenuView::HeroShopHasWork()); }

TEST_F(MenuViewTest, TestBuildsTopBalancesUpInsteadOfAddingOnEveryHub) {
    // Starts from an uneven balance, so that adding instead of topping up would end 500 too high
    // after one call and further off after two.
    DataManager::I().AddGold(500, "cheat");
    MenuView::TopUpTestBalances();
    MenuView::TopUpTestBalances();
    EXPECT_EQ(DataManager::I().gold(), MenuView::kTestBalance);
    EXPECT_EQ(DataManager::I().diamond(), MenuView::kTestBalance);
    EXPECT_EQ(DataManager::I().GetFragment(0), MenuView::kTestFragments);
}

// ---- The story win whose popup never closed ----

class WinCacheTest : public StoryTest {
protected:
    // Mind the order of arguments: this takes level, map, difficulty, while the star, completion
    // and unlock calls of DataManager take level, difficulty, map.
    static void Cache(int level, int map, int dif, std::array<bool, 3> stars) {
        WinCache c;
        c.level = level;
        c.map = map;
        c.dif = dif;
        c.isWin = true;
        c.isStars = stars;
        DataManager::I().CacheLevelWin(c);
    }
};

TEST_F(WinCacheTest, StoresOnlyWonStarsNotStoredBeforeAndMovesThePositionOn) {
    auto& d = DataManager::I();
    d.SetStarLevel(3, 0, 0, 0);  // won before
    d.SetStarReward(4);
    // The position stands on the level that was won, so completing it moves on from 3 to 4.
    d.SetLevelCurrent(3);
    Cache(3, 0, 0, {true, true, false});
    MenuView::CheckWinCache();
    EXPECT_EQ(d.GetStarLevel(3, 0, 0, 1), 1);
    EXPECT_EQ(d.GetStarLevel(3, 0, 0, 2), 0) << "a star not won is not stored";
    EXPECT_EQ(d.StarReward(), 5) << "only the one new star counts";
    EXPECT_TRUE(d.GetCompletedLevel(3, 0, 0));
    EXPECT_EQ(d.LevelCurrent(), 4);
    EXPECT_EQ(d.OnGetUnlockLevel(4, 0, 0), 1);
    // The record is cleared once used, so the next entry to the hub does not count the same win
    // again.
    EXPECT_FALSE(d.GetCacheLevelWin().isWin);
}

TEST_F(WinCacheTest, ThreeStoredStarsAddNothingButTheLevelIsStillCompleted) {
    auto& d = DataManager::I();
    for (int st = 0; st < 3; ++st) d.SetStarLevel(2, 0, 1, st);
    d.SetStarReward(7);
    // This is level 2 of map 1 on difficulty 0, the same level whose three stars were stored
    // above.
    Cache(2, 1, 0, {true, true, true});
    MenuView::CheckWinCache();
    EXPECT_EQ(d.StarReward(), 7);
    EXPECT_TRUE(d.GetCompletedLevel(2, 0, 1));
    EXPECT_FALSE(d.GetCacheLevelWin().isWin);
}

TEST_F(WinCacheTest, TheStarRewardNeverPassesFifteen) {
    // Three new stars on top of 14 would make 17, so the sum has to be cut at 15.
    DataManager::I().SetStarReward(14);
    Cache(0, 0, 0, {true, true, true});
    MenuView::CheckWinCache();
    EXPECT_EQ(DataManager::I().StarReward(), 15);
}

// Level 14 ends a chapter and map 10 is the last. A win on map 9 leads to map 10, level 0, while
// one on map 10 leaves the position at level 14.
TEST_F(WinCacheTest, AHardWinAtTheLastLevelOpensTheNextChapterOrStaysOnTheLast) {
    struct Case {
        int map;
        int wantMap, wantLevel;
    } cases[] = {{9, 10, 0}, {10, 10, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        auto& d = DataManager::I();
        d.SetMapHardCurrent(c.map);
        d.SetLevelHardCurrent(14);
        Cache(14, c.map, 1, {true, false, false});
        MenuView::CheckWinCache();
        EXPECT_EQ(d.MapHardCurrent(), c.wantMap);
        EXPECT_EQ(d.LevelHardCurrent(), c.wantLevel);
        EXPECT_EQ(d.OnGetUnlockLevel(c.wantLevel, 1, c.wantMap), 1);
        EXPECT_TRUE(d.GetCompletedLevel(14, 1, c.map));
        EXPECT_EQ(d.MapCurrent(), 0) << "easy progress is left alone";
    }
}

TEST_F(WinCacheTest, ARecordOutsideTheCampaignIsDroppedWithoutTouchingProgress) {
    // Each row has one field out of range: levels run from 0 to 14, maps from 0 to 10, and the
    // difficulty is 0 or 1.
    struct Case {
        int level, map, dif;
    } cases[] = {{15, 0, 0}, {-1, 0, 0}, {3, 11, 0}, {3, -2, 0}, {3, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.level << "/" << c.map << "/" << c.dif);
        // A new capture for each row, so that every bad record has to log its own message.
        engine::log::Capture capture;
        Cache(c.level, c.map, c.dif, {true, true, true});
        MenuView::CheckWinCache();
        EXPECT_TRUE(capture.Contains("[MenuView]"));
        EXPECT_FALSE(DataManager::I().GetCacheLevelWin().isWin) << "the record is dropped";
        EXPECT_EQ(DataManager::I().StarReward(), 0);
        EXPECT_EQ(DataManager::I().MapCurrent(), 0);
        EXPECT_EQ(DataManager::I().LevelCurrent(), 0);
        EXPECT_EQ(DataManager::I().MapHardCurrent(), 0);
    }
}

TEST_F(WinCacheTest, TheHubCompletesTheCachedWinWhenItIsShown) {
    MakeLayers();
    // Stored before the hub opens, because the win is completed on entry. Three new stars take the
    // reward from 0 to 3.
    Cache(0, 0, 0, {true, true, true});
    Open<MenuView>(ViewIndex::MenuView);
    EXPECT_TRUE(DataManager::I().GetCompletedLevel(0, 0, 0));
    EXPECT_EQ(DataManager::I().LevelCurrent(), 1);
    EXPECT_EQ(DataManager::I().StarReward(), 3);
}

}  // namespace
}  // namespace kf::test
