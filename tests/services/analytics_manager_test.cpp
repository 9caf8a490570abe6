// Analytics: the events and their parameters as the analytics service receives them, the currency
// thresholds, and what is dropped before (or without) a start-up.
#include "services/analytics_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "services_fixture.hpp"

namespace kf {
namespace {

using engine::AnalyticsParam;
using engine::Prefs;
using Params = std::vector<AnalyticsParam>;

// Runs the analytics service against a recording backend and compares the recorded events, user id
// and properties with what each call should produce. MakeAnalytics from the fixture puts a manager
// in the scene and, unless told otherwise, steps frames until the start step and the remote fetch
// are done. The static calls under test then reach the recorder, which most tests clear first
// because start-up logs an event of its own. Later tests hold the manager back, fail its
// dependency check, leave it out or destroy it, to show when calls are dropped.
class AnalyticsManagerTest : public test::ServicesTest {};

// Walks a table of calls through one loop. The level, hero and round set up here are what the
// expected parameters come from: a call such as videoAds gets only a location and looks up the
// level "17" itself.
TEST_F(AnalyticsManagerTest, EachOperationSendsItsEventWithItsParametersInOrder) {
    MakeAnalytics();
    ASSERT_TRUE(AnalyticsManager::IsStarted());
    auto& data = DataManager::I();
    data.Init(nullptr);
    data.SetMapCurrent(1);
    data.SetLevelCurrent(2);  // total story level 17
    const auto& hero = ConfigDataManager::configHeroData->records.at(3);
    // The hero's level is read from the preference under its save key plus "level". The 12 stored
    // here for record 3 comes back twice in the hero profile, as "hero_3" and as "level_hero".
    Prefs::SetInt(hero.saveKey + "level", 12);
    data.tournamentData.roundCurrent = 2;

    struct Case {
        const char* what;
        int dif;
        // The call is deferred so that the loop can set the difficulty and empty the recorder
        // before it runs.
        std::function<void()> fire;
        const char* event;
        // Compared as a vector, so order counts as well as content: the currency calls take the
        // item first, yet "action" is expected ahead of "itemsID".
        Params params;
    } cases[] = {
        {"video placement with the story level",
         0,
         [] { AnalyticsManager::videoAds("X2_Win"); },
         "videoAds",
         {{"location", "X2_Win"}, {"level", "17"}}},
        {"currency earned",
         0,
         [] { AnalyticsManager::earn_virtual_currency("coin", "250", "", "PopupWin"); },
         "earn_virtual_currency",
         {{"action", ""}, {"itemsID", "coin"}, {"value", "250"}, {"location", "PopupWin"}}},
        {"currency spent",
         0,
         [] { AnalyticsManager::spend_virtual_currency("epic_key", "10", "", "TabChestEpic"); },
         "spend_virtual_currency",
         {{"action", ""}, {"itemsID", "epic_key"}, {"value", "10"}, {"location", "TabChestEpic"}}},
        {"story result on easy",
         0,
         [] { AnalyticsManager::winrate("17", "win", ""); },
         "winrate",
         {{"level", "17"}, {"status", "win"}, {"dif", "easy"}, {"firstWinCount", ""}}},
        {"story result on hard",
         2,
         [] { AnalyticsManager::winrate("17", "lose", ""); },
         "winrate",
         {{"level", "17"}, {"status", "lose"}, {"dif", "hard"}, {"firstWinCount", ""}}},
        {"hero profile carries the hero's stored level",
         0,
         [] { AnalyticsManager::hero_profile(3, "17"); },
         "hero_profile",
         {{"level", "17"}, {"hero_3", "12"}, {"level_hero", "12"}}},
        {"tournament result names the round",
         0,
         [] { AnalyticsManager::winrateTournament("lose"); },
         "winrate_tournament",
         {{"level", "Round_1_4"}, {"status", "lose"}}},
        {"tutorial begins", 0, [] { AnalyticsManager::tutorial_begin(); }, "tutorial_begin", {}},
        {"tutorial completes", 0, [] { AnalyticsManager::tutorial_complete(); }, "tutorial_complete", {}},
        {"battle start by name", 0, [] { AnalyticsManager::LogEvent("Play_Level_17"); }, "Play_Level_17", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the two story results show the difficulty: 0 is sent as "easy" and 2 as "hard".
        GameManager::I().SetDif(c.dif);
        // Removes the start-up events on the first pass and the previous case's event on later
        // ones, so the size check counts this call alone.
        recorder->events.clear();
        c.fire();
        // Has to be an ASSERT, since the next lines index the first event. It also catches a call
        // that reports twice.
        ASSERT_EQ(recorder->events.size(), 1u);
        EXPECT_EQ(recorder->events[0].name, c.event);
        EXPECT_EQ(recorder->events[0].params, c.params);
    }
}

TEST_F(AnalyticsManagerTest, TournamentEventNamesEveryRound) {
    MakeAnalytics();
    // Indexed by roundCurrent. The values 4 and 5 stand past the last round and are sent as
    // "Completed" and "Lose", whatever status is passed in.
    const char* names[] = {"Round_1_16", "Round_1_8", "Round_1_4", "Round_Final", "Completed", "Lose"};
    for (int round = 0; round < 6; ++round) {
        DataManager::I().tournamentData.roundCurrent = round;
        recorder->events.clear();
        AnalyticsManager::winrateTournament("win");
        ASSERT_EQ(recorder->events.size(), 1u);
        EXPECT_EQ(recorder->events[0].params.at(0), (AnalyticsParam{"level", names[round]}));
    }
}

// The limit depends on the item and applies to the size of the amount in either direction: gems
// are dropped from 100000 up and coins from 300000 up, so -99999 gems pass and -100000 do not.
// Items other than these two have no limit here, as 5000000 of "stone_2" shows. Text that cannot
// be read as a number, or has too many digits for a 64-bit integer, is sent exactly as given.
TEST_F(AnalyticsManagerTest, HugeCurrencyAmountsAreLeftOutAndOthersSentUnchanged) {
    MakeAnalytics();
    struct Case {
        const char* itemsID;
        const char* value;
        bool sent;
    } cases[] = {
        {"gem", "-100000", false},  {"gem", "-99999", true},
        {"gem", "99999", true},     {"gem", "100000", false},
        {"coin", "299999", true},   {"coin", "300000", false},
        {"coin", "-300000", false}, {"coin", "-299999", true},
        {"coin", "lots", true},     {"gem", "12x", true},
        {"coin", "", true},         {"stone_2", "5000000", true},
        {"hero_4", "900000", true}, {"coin", "99999999999999999999", true},
    };
    // Earning and spending must keep the same limits, so each row runs through both calls.
    for (bool earn : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(earn ? "earn " : "spend ") + c.itemsID + " " + c.value);
            recorder->events.clear();
            if (earn)
                AnalyticsManager::earn_virtual_currency(c.itemsID, c.value, "", "Shop");
            else
                AnalyticsManager::spend_virtual_currency(c.itemsID, c.value, "", "Shop");
            ASSERT_EQ(recorder->events.size(), c.sent ? 1u : 0u);
            if (c.sent) {
                // Index 2 is the value, after "action" and "itemsID".
                EXPECT_EQ(recorder->events[0].params.at(2), (AnalyticsParam{"value", c.value}));
            }
        }
    }
}

// Nothing here calls the analytics operations directly: the wallet reports its own changes. Gold
// arrives as "coin" and diamonds as "gem", each with the location given to the wallet call.
TEST_F(AnalyticsManagerTest, WalletGrantsAndSpendsReachTheServiceWithTheirLocation) {
    MakeAnalytics();
    auto& data = DataManager::I();
    data.Init(nullptr);
    // Discards what start-up and the data set-up logged, leaving only the wallet's events to
    // count.
    recorder->events.clear();
    data.AddGold(500, "PopupWin");
    data.SpendDiamond(40, "TabChestEpic");
    data.AddGold(300000, "PopupWin");  // too large to send
    ASSERT_EQ(recorder->events.size(), 2u);
    EXPECT_EQ(recorder->events[0].name, "earn_virtual_currency");
    EXPECT_EQ(recorder->events[0].params,
              (Params{{"action", ""}, {"itemsID", "coin"}, {"value", "500"}, {"location", "PopupWin"}}));
    EXPECT_EQ(recorder->events[1].name, "spend_virtual_currency");
    EXPECT_EQ(recorder->events[1].params,
              (Params{{"action", ""}, {"itemsID", "gem"}, {"value", "40"}, {"location", "TabChestEpic"}}));
}

TEST_F(AnalyticsManagerTest, StartUpIdentifiesThePlayerAndLogsIn) {
    auto& data = DataManager::I();
    data.Init(nullptr);
    // Set before the routine begins, because the start step copies it into the "playDayTotal"
    // property checked below.
    data.saveData.playedDay = 7;
    // Begins the routine without stepping a frame, so the state before the start step can be seen.
    auto* a = MakeAnalytics(true, false);
    // The remote values exist from the routine's first frame; the service is not on yet.
    ASSERT_TRUE(a->remote);
    EXPECT_FALSE(a->IsInit);
    test::Step(2);
    EXPECT_TRUE(a->IsInit);
    EXPECT_EQ(recorder->userId, engine::Platform::deviceUniqueIdentifier());
    EXPECT_EQ(recorder->properties.at("playDayTotal"), "7");
    EXPECT_EQ(recorder->properties.at("sign_up_method"), "Google");
    EXPECT_EQ(recorder->Count("login"), 1);
    EXPECT_TRUE(recorder->events.at(0).params.empty());
    // Once started, a property call overwrites the value at once, with no frame in between.
    AnalyticsManager::Props_playDayTotal(8);
    EXPECT_EQ(recorder->properties.at("playDayTotal"), "8");
}

// Drops are tested at two moments: before the routine begins, and after it has begun but before
// its start step. The later frames would bring out anything that had been queued.
TEST_F(AnalyticsManagerTest, NothingIsSentOrQueuedBeforeTheStartStep) {
    auto* a = MakeAnalytics(false);
    AnalyticsManager::tutorial_begin();
    AnalyticsManager::earn_virtual_currency("coin", "10", "", "Shop");
    AnalyticsManager::Props_playDayTotal(3);
    a->StartRoutine(a->StartAnalytics());
    // Still checking dependencies: dropped too.
    AnalyticsManager::tutorial_complete();
    test::Step(5);
    // Without this the zero counts would prove nothing, as a manager that never started sends
    // nothing either.
    ASSERT_TRUE(a->IsInit);
    EXPECT_EQ(recorder->Count("tutorial_begin"), 0);
    EXPECT_EQ(recorder->Count("tutorial_complete"), 0);
    EXPECT_EQ(recorder->Count("earn_virtual_currency"), 0);
    EXPECT_EQ(recorder->properties.at("playDayTotal"), "0");  // the start step's own value, not the dropped 3
}

TEST_F(AnalyticsManagerTest, FailedDependencyCheckKeepsAnalyticsOffForTheRun) {
    engine::log::Capture log;
    auto* a = MakeAnalytics(false);
    // Replaced before the routine is begun by hand, so the routine finds the failing check. That
    // is why the fixture is asked not to start it.
    a->checkDependencies = [] { return AnalyticsManager::DependencyStatus::UnavailableMissing; };
    a->StartRoutine(a->StartAnalytics());
    test::Step(5);
    EXPECT_FALSE(a->IsInit);
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    AnalyticsManager::tutorial_begin();
    AnalyticsManager::videoAds("Casino");
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(recorder->properties.empty());
    // The remote values answer their built-in defaults even with overrides on disk.
    WriteOverrides(R"({"time_show_inter": 5})");
    // The file now says 5, but with the start step never reached no fetch is made, and the
    // built-in 60 stays.
    EXPECT_EQ(AnalyticsManager::Remote().TimeShowInter(), 60);
}

// The static calls must be harmless with no manager in the scene, and Remote() must still return
// an object that answers the built-in defaults.
TEST_F(AnalyticsManagerTest, WithoutAnAnalyticsComponentEveryCallIsDropped) {
    ASSERT_EQ(AnalyticsManager::instance(), nullptr);
    EXPECT_FALSE(AnalyticsManager::IsStarted());
    AnalyticsManager::LogEvent("Play_Level_3");
    AnalyticsManager::videoAds("Casino");
    AnalyticsManager::winrate("3", "win", "");
    AnalyticsManager::hero_profile(0, "3");
    AnalyticsManager::winrateTournament("win");
    AnalyticsManager::Props_playDayTotal(2);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_TRUE(recorder->properties.empty());
    EXPECT_EQ(AnalyticsManager::Remote().base_CoinWin(), 1500);
    EXPECT_EQ(AnalyticsManager::Remote().app_id_android(), RemoteValues::RemoteValue::APPID_ANDROID());
}

TEST_F(AnalyticsManagerTest, SilentCases) {
    MakeAnalytics();
    recorder->events.clear();
    AnalyticsManager::videoAds("");  // the lives dialog's video has no placement name
    // A shared flag that suppresses the hero profile while the tutorial runs. It is set back right
    // after the call, or later tests in the same process would lose their profiles too.
    TutorialScene::isTutorial = true;
    AnalyticsManager::hero_profile(0, "1");
    TutorialScene::isTutorial = false;
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(AnalyticsManagerTest, InstanceIsFoundInTheSceneAndForgottenWhenDestroyed) {
    auto* a = MakeAnalytics(false);
    EXPECT_EQ(AnalyticsManager::instance(), a);
    engine::Destroy(a->gameObject());
    // The instance is looked up again only after a frame has run, so nothing is promised about the
    // frame in which Destroy is called.
    test::Step();
    EXPECT_EQ(AnalyticsManager::instance(), nullptr);
    // The wallet no longer reports to a manager that is gone.
    EXPECT_FALSE(DataManager::currencyEventSink);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// A video is begun in one scene and the scene is changed while it is pending. Analytics must stay
// started, and the reward callback must still arrive.
TEST_F(AnalyticsManagerTest, ServicesOutliveTheBootSceneAndAPendingVideoStillPays) {
    engine::SceneManager::Register(0, "Boot", [] {});
    engine::SceneManager::Register(2, "Main", [] {});
    DataManager::I().Init(nullptr);
    MakeAnalytics();
    auto& ads = AdsManager::Instance();
    int paid = 0;
    // The callback writes to a local by reference, so the frames below have to finish the video
    // before the test returns. The fixture makes rewarded videos half a second long.
    ads.ShowRewardBasedVideo("DailyGift", [&](bool ok) { paid += ok ? 1 : 0; });
    engine::SceneManager::LoadScene(2);
    test::Step(60);
    EXPECT_TRUE(AnalyticsManager::IsStarted());
    AnalyticsManager::tutorial_begin();
    // Counted by name because the recorder was not cleared and still holds the start-up login.
    EXPECT_EQ(recorder->Count("tutorial_begin"), 1);
    // One exactly: zero would mean the scene change lost the reward, two that it was paid again.
    EXPECT_EQ(paid, 1);
    // The scene registry and state are shared by the whole process, so Boot and Main must be
    // removed for the tests that follow. Only EXPECT checks come before this, so a failed one does
    // not skip the clean-up.
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::ResetState();
}

}  // namespace
}  // namespace kf
