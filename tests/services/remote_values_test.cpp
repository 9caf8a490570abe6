// Remote values: built-in defaults before analytics starts and when the service lacks a key, typed
// getters after a fetch, and a fetch that completes on the game thread.
#include "services/remote_values.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/base/log.hpp"
#include "services/services_settings.hpp"
#include "services_fixture.hpp"

namespace kf {
namespace {

using RV = RemoteValues;

// Checks what the remote values answer before, during and after a fetch, with the service's side
// played by a JSON file of overrides. A test writes the file, creates an AnalyticsManager whose
// start step asks for the fetch, and reads the getters once enough frames have run. Two flags mark
// the progress: the manager's IsInit for the start step, and the remote object's IsInit for the
// finished fetch. Tests that change how the fetch behaves do so after creating the manager and
// before the first frame.
class RemoteValuesTest : public test::ServicesTest {};

// Every derived answer, with its built-in default and with a value the service could hold.
struct Answer {
    const char* what;
    // Takes the object as an argument and returns text, so one table serves different managers and
    // moments, and integers, switches, doubles and strings are compared alike.
    std::function<std::string(const RV&)> read;
    std::string byDefault;
};

// The order is part of the contract: entry n is paired with entry n of kFetched, so a new answer
// needs its fetched value at the same place there.
std::vector<Answer> Answers() {
    // The two formatters are locals, so the entries capture them by value; a reference would
    // dangle once the table is returned.
    auto i = [](int v) { return std::to_string(v); };
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    return {
        {"TimeShowInter", [=](const RV& r) { return i(r.TimeShowInter()); }, "60"},
        {"isStopShowInter", [=](const RV& r) { return b(r.isStopShowInter()); }, "false"},
        {"isLockLuckyCard", [=](const RV& r) { return b(r.isLockLuckyCard()); }, "true"},
        {"Rate_Show_Popup", [=](const RV& r) { return i(r.Rate_Show_Popup()); }, "3"},
        {"isTutorial_SkipAd", [=](const RV& r) { return b(r.isTutorial_SkipAd()); }, "false"},
        {"isRandom_Fragments", [=](const RV& r) { return b(r.isRandom_Fragments()); }, "false"},
        {"xCoin_Win", [=](const RV& r) { return i(r.xCoin_Win()); }, "500"},
        {"base_CoinWin", [=](const RV& r) { return i(r.base_CoinWin()); }, "1500"},
        {"base_CoinMapWin", [=](const RV& r) { return i(r.base_CoinMapWin()); }, "1000"},
        {"app_id_ios", [](const RV& r) { return r.app_id_ios(); }, ServicesSettings::Current().appIdIos},
        {"app_id_android", [](const RV& r) { return r.app_id_android(); }, ServicesSettings::Current().appIdAndroid},
        {"isLockFeature", [=](const RV& r) { return b(r.isLockFeature()); }, "false"},
        {"isShowATT", [=](const RV& r) { return b(r.isShowATT()); }, "false"},
        {"LevelShowATT", [=](const RV& r) { return i(r.LevelShowATT()); }, "1"},
        {"LevelShowInter", [=](const RV& r) { return i(r.LevelShowInter()); }, "0"},
        {"version_current", [](const RV& r) { return std::to_string(r.GetDoubleValue("version_current", 0)); },
         std::to_string(0.0)},
        {"lock_update", [](const RV& r) { return std::to_string(r.GetDoubleValue("lock_update", 0)); },
         std::to_string(0.0)},
    };
}

// What each answer reads once the service holds the overrides below.
const char* kOverrides = R"({"time_show_inter": 90, "show_inter": 1, "lock_luckycard": 0, "rate_popup_free": 5,
    "tutorial_skip_ad": 1, "random_fragment": 1, "base_coin_win": 2500, "base_coinmap_win": 1200,
    "app_id": "1234509876", "app_id_android": "com.kestrafel.other", "lock_feature": 1, "show_att": 1,
    "level_show_att": 4, "level_show_inter": 6, "version_current": 230, "lock_update": 1})";
// Parallel to Answers(). The last two go through std::to_string on both sides, so that 230 matches
// in the same decimal form as the value read.
const std::vector<std::string> kFetched = {"90",
                                           "true",
                                           "false",
                                           "5",
                                           "true",
                                           "true",
                                           "500" /* xcoin_win not on the service */,
                                           "2500",
                                           "1200",
                                           "1234509876",
                                           "com.kestrafel.other",
                                           "false" /* never locked */,
                                           "true",
                                           "4",
                                           "6",
                                           std::to_string(230.0),
                                           std::to_string(1.0)};

// The overrides are on disk and the remote object exists, but no frame is stepped, so the start
// step has not run and the file must not show through.
TEST_F(RemoteValuesTest, BuiltInDefaultsAnswerUntilAnalyticsHasStarted) {
    WriteOverrides(kOverrides);
    auto* a = MakeAnalytics(false);
    a->StartRoutine(a->StartAnalytics());
    ASSERT_TRUE(a->remote);
    EXPECT_FALSE(a->IsInit);
    for (const auto& ans : Answers()) {
        SCOPED_TRACE(ans.what);
        EXPECT_EQ(ans.read(*a->remote), ans.byDefault);
    }
}

TEST_F(RemoteValuesTest, FetchedValuesAnswerOnceTheFetchHasCompleted) {
    WriteOverrides(kOverrides);
    auto* a = MakeAnalytics(true, false);
    // The client belongs to the remote object, which exists as soon as the routine is begun. The
    // delay must be in place before the first step, where the fetch is requested.
    a->remote->client().SetFetchDelayFrames(5);
    test::Step(2);  // started; the fetch is still under way
    ASSERT_TRUE(a->IsInit);
    // The manager has started while its remote values have not arrived, so the two flags must not
    // be taken for one another.
    EXPECT_FALSE(a->remote->IsInit);
    auto answers = Answers();
    for (const auto& ans : answers) {
        SCOPED_TRACE(std::string("during the fetch: ") + ans.what);
        // Reading during a fetch gives the complete set of defaults, with no mixture of old and
        // new values.
        EXPECT_EQ(ans.read(*a->remote), ans.byDefault);
    }
    test::Step(5);
    ASSERT_TRUE(a->remote->IsInit);
    // Guards the indexing below: an answer added without its fetched value would otherwise read
    // past the end of kFetched.
    ASSERT_EQ(answers.size(), kFetched.size());
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(std::string("fetched: ") + answers[i].what);
        EXPECT_EQ(answers[i].read(*a->remote), kFetched[i]);
    }
}

// A switch is on only for a value that reads as exactly 1. The text "1" and the JSON value true
// count as 1, while 2 and -1 do not, and 1.5 is not cut down to 1.
TEST_F(RemoteValuesTest, OnlyExactlyOneTurnsASwitchOn) {
    struct Case {
        const char* json;
        bool skipAd;
    } cases[] = {
        {R"({"tutorial_skip_ad": 1})", true},    {R"({"tutorial_skip_ad": 2})", false},
        {R"({"tutorial_skip_ad": -1})", false},  {R"({"tutorial_skip_ad": "1"})", true},
        {R"({"tutorial_skip_ad": true})", true}, {R"({"tutorial_skip_ad": 1.5})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets a reset engine, a rewritten file and a new manager, so its answer comes
        // from its own fetch and not from the case before.
        engine::Engine::I().Reset();
        WriteOverrides(c.json);
        auto* a = MakeAnalytics();
        ASSERT_TRUE(a->remote->IsInit);
        EXPECT_EQ(a->remote->isTutorial_SkipAd(), c.skipAd);
    }
}

// Covers values of the wrong type or size. A getter converts where it can and otherwise returns
// the default, which for the generic getters is the one passed by the caller.
TEST_F(RemoteValuesTest, TypedGettersFallBackWhenAValueCannotBeRead) {
    WriteOverrides(R"({"xcoin_win": "lots", "base_coin_win": 4294967297, "app_id_android": 42,
                       "time_show_inter": "45", "flag": "yes"})");
    auto* a = MakeAnalytics();
    auto& r = *a->remote;
    EXPECT_EQ(r.xCoin_Win(), 500);        // not a number: the default
    // The file holds 4294967297, which is 2^32 + 1; keeping the low 32 bits leaves 1. An oversized
    // number therefore does not fall back to the default of 1500.
    EXPECT_EQ(r.base_CoinWin(), 1);       // taken as a 32-bit int
    EXPECT_EQ(r.app_id_android(), "42");  // a number reads as its text
    EXPECT_EQ(r.TimeShowInter(), 45);     // a numeric text reads as the number
    EXPECT_EQ(r.GetLongValue("missing", 7), 7);
    // The key is present but holds "lots", so the caller's 2.5 comes back just as it would for a
    // missing key.
    EXPECT_DOUBLE_EQ(r.GetDoubleValue("xcoin_win", 2.5), 2.5);
    EXPECT_EQ(r.GetStringValue("missing", "none"), "none");
    // The text "yes" reads as true, which the default of false could not have produced.
    EXPECT_TRUE(r.GetBooleanValue("flag", false));
    EXPECT_FALSE(r.GetBooleanValue("xcoin_win", false));
}

TEST_F(RemoteValuesTest, AFailedFetchKeepsTheDefaultsAndStillFinishes) {
    engine::log::Capture log;
    WriteOverrides(kOverrides);
    auto* a = MakeAnalytics(true, false);
    // Set between creating the manager and the first frame, before the fetch is requested.
    a->remote->client().SetFetchFails(true);
    test::Step(10);
    // A failed fetch still sets the flag, so code that waits for it goes on with the defaults and
    // does not wait forever.
    ASSERT_TRUE(a->remote->IsInit);
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_EQ(a->remote->TimeShowInter(), 60);
    EXPECT_EQ(a->remote->LevelShowInter(), 0);
    EXPECT_TRUE(a->remote->isLockLuckyCard());
}

TEST_F(RemoteValuesTest, TheFetchCompletesLaterOnTheGameThreadAndOnlyOnce) {
    engine::log::Capture log;
    WriteOverrides(kOverrides);
    auto* a = MakeAnalytics(true, false);
    std::thread::id completedOn;
    int completions = 0;
    // Attached before the first frame so the completion cannot be missed. It writes to locals of
    // this test, which outlive the frames stepped below.
    a->remote->OnFetched = [&] {
        completedOn = std::this_thread::get_id();
        ++completions;
    };
    test::Step(1);  // the start step asks for the fetch
    ASSERT_TRUE(a->IsInit);
    a->remote->Init();  // a second start changes nothing
    // Still false after the start step and the extra Init, so the fetch does not complete inside
    // the call that requests it.
    EXPECT_FALSE(a->remote->IsInit);
    test::Step(10);
    EXPECT_EQ(completions, 1);
    // Frames are stepped on the test's own thread, so matching ids mean the callback ran within a
    // frame and needs no locking against game code.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(log.Count("[RemoteValues] Fetch completed successfully!"), 1);
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    a->remote->Init();  // and after the fetch, nothing either
    test::Step(10);
    EXPECT_EQ(completions, 1);
}

// Here the fetch succeeds but brings a single key. The fallback works key by key: 30 replaces the
// built-in 60, while the other getters keep their defaults.
TEST_F(RemoteValuesTest, TheServiceLackingAKeyAnswersItsBuiltInDefault) {
    WriteOverrides(R"({"time_show_inter": 30})");
    auto* a = MakeAnalytics();
    EXPECT_EQ(a->remote->TimeShowInter(), 30);
    EXPECT_EQ(a->remote->xCoin_Win(), 500);
    EXPECT_EQ(a->remote->base_CoinMapWin(), 1000);
    EXPECT_EQ(a->remote->app_id_ios(), ServicesSettings::Current().appIdIos);
}

}  // namespace
}  // namespace kf
