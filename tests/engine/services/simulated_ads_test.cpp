// The simulated ad network: every request's callback runs exactly once, with the right answer,
// never inside the call that asked for the ad.
#include "engine/services/simulated_ads.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// Counts the answers a callback got.
struct Answers {
    int calls = 0, trues = 0;
    // The callback keeps a pointer to this object, so an Answers must stay where it is for as long
    // as its request can still answer. It adds to calls for each answer and to trues only when the
    // reward was granted.
    std::function<void(bool)> Rewarded() {
        return [this](bool w) {
            ++calls;
            trues += w ? 1 : 0;
        };
    }
    std::function<void()> Interstitial() {
        return [this] { ++calls; };
    }
};

TEST(SimulatedAds, RewardedVideoAnswersOnceWhenItEnds) {
    // The frame counts follow from 60 frames a second: a 1.0 second video takes 60 and a 0.5
    // second one takes 30. Zero frames means the callback ran before ShowRewarded returned.
    struct Case {
        const char* name;
        AdsMode mode;
        bool ready, watchedResult;
        float seconds;
        int closeAtFrame;        // -1: never closed by hand
        int framesBeforeAnswer;  // 0: answered inside ShowRewarded
        bool watched;
    } cases[] = {
        {"watched to the end", AdsMode::Simulate, true, true, 1.0f, -1, 60, true},
        {"zero-length video still answers on a later frame", AdsMode::Simulate, true, true, 0.0f, -1, 1, true},
        {"closed early forfeits the reward", AdsMode::Simulate, true, true, 1.0f, 30, 30, false},
        {"network withholds the reward", AdsMode::Simulate, true, false, 0.5f, -1, 30, false},
        {"not ready answers false at once", AdsMode::Simulate, false, true, 1.0f, -1, 0, false},
        {"never mode answers false at once", AdsMode::Never, true, true, 1.0f, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAds ads;
        ads.SetMode(c.mode);
        ads.SetRewardedReady(c.ready);
        ads.SetWatchedResult(c.watchedResult);
        ads.SetRewardedSeconds(c.seconds);
        // Readiness needs both an ad marked ready and the simulating mode, so Never reports false
        // even with the flag set.
        EXPECT_EQ(ads.IsRewardedReady(), c.ready && c.mode == AdsMode::Simulate);
        Answers a;
        ads.ShowRewarded("X2_Win", a.Rewarded());
        int frames = 0;
        // A request that was answered inside the call skips this loop and leaves frames at 0. The
        // limit of 600 stops the test if no answer comes.
        while (a.calls == 0 && frames < 600) {
            EXPECT_TRUE(ads.visible());
            EXPECT_EQ(ads.showing(), AdKind::Rewarded);
            EXPECT_EQ(ads.placement(), "X2_Win");
            // The close happens before the frame is stepped, so frames stays at 30, half way
            // through a 60-frame video.
            if (frames == c.closeAtFrame) {
                ads.Close();
                break;
            }
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesBeforeAnswer);
        EXPECT_FALSE(ads.visible());
        // Two more seconds and a Close with nothing on screen must not produce a second answer.
        Step(120);
        ads.Close();
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(a.trues, c.watched ? 1 : 0);
    }
}

TEST(SimulatedAds, CountdownRunsOnUnscaledTimeAndShowsWholeSeconds) {
    SimulatedAds ads;
    ads.SetRewardedSeconds(2.0f);
    // The ad has to keep counting with the time scale at zero, or a paused game would never get
    // its answer.
    Time::SetTimeScale(0.0f);  // the game is paused behind the ad
    Answers a;
    ads.ShowRewarded("PopupRevive", a.Rewarded());
    EXPECT_EQ(ads.remainingSeconds(), 2);
    Step(1);
    // Remaining time is rounded up. After one frame 1.98 seconds are left and shown as 2; after 61
    // frames 0.98 is shown as 1.
    EXPECT_EQ(ads.remainingSeconds(), 2);
    Step(60);
    EXPECT_EQ(ads.remainingSeconds(), 1);
    // Brings the total to 1 + 60 + 59 = 120 frames, exactly the two seconds of the video.
    Step(59);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.trues, 1);
    EXPECT_EQ(ads.remainingSeconds(), 0);
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0f);
}

TEST(SimulatedAds, ANewRequestCompletesTheOlderOneFirst) {
    SimulatedAds ads;
    ads.SetRewardedSeconds(1.0f);
    ads.SetInterstitialSeconds(1.0f);
    Answers first, second, inter;
    ads.ShowRewarded("Casino", first.Rewarded());
    Step(10);
    ads.ShowRewarded("DailyGift", second.Rewarded());
    // The older request is answered false from within the newer call, while the new one is still
    // waiting. Without this its caller would wait for ever, as one ad shows at a time.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(first.trues, 0);
    EXPECT_EQ(second.calls, 0);
    EXPECT_EQ(ads.placement(), "DailyGift");
    ads.ShowInterstitial("result", inter.Interstitial());
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.trues, 0);
    EXPECT_EQ(ads.showing(), AdKind::Interstitial);
    // One frame more than the interstitial's one second, so that rounding cannot leave it
    // unfinished.
    Step(61);
    EXPECT_EQ(inter.calls, 1);
    Step(60);
    // The sum shows that neither of the replaced videos answered again when its own time would
    // have run out.
    EXPECT_EQ(first.calls + second.calls + inter.calls, 3);
}

TEST(SimulatedAds, InterstitialAnswersOnceEvenWhenNothingShows) {
    struct Case {
        const char* name;
        AdsMode mode;
        bool ready;
        bool shows;
    } cases[] = {
        {"shown", AdsMode::Simulate, true, true},
        {"not loaded", AdsMode::Simulate, false, false},
        {"never mode", AdsMode::Never, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedAds ads;
        ads.SetMode(c.mode);
        ads.SetInterstitialReady(c.ready);
        Answers a;
        ads.ShowInterstitial("booster", a.Interstitial());
        EXPECT_EQ(ads.visible(), c.shows);
        // An interstitial that cannot show reports back before the call returns, so the count is
        // already 1 with no frame stepped. A caller that continues its flow in the callback must
        // be ready for that.
        EXPECT_EQ(a.calls, c.shows ? 0 : 1);
        if (c.shows) ads.Close();  // the close button ends an interstitial at any time
        Step(400);
        EXPECT_EQ(a.calls, 1);
    }
}

TEST(SimulatedAds, ACallbackMayAskForTheNextAd) {
    SimulatedAds ads;
    ads.SetRewardedSeconds(0.1f);
    Answers second;
    int firstCalls = 0;
    // The second request is made while the first is still being answered, so the finished ad must
    // be out of the way before its callback runs. Otherwise the new request would be treated as
    // replacing it, or be wiped out afterwards. Each video lasts 0.1 seconds, about 6 frames, so
    // 20 frames cover both.
    ads.ShowRewarded("Lucky_Card", [&](bool watched) {
        ++firstCalls;
        EXPECT_TRUE(watched);
        ads.ShowRewarded("Lucky_Card", second.Rewarded());
    });
    Step(20);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.trues, 1);
}

// Mode names are matched with their exact case, and an unknown or empty name gives nullopt,
// leaving the choice of a default to the caller.
TEST(SimulatedAds, ModeNamesOfTheCommandLine) {
    EXPECT_EQ(SimulatedAds::ParseMode("simulate"), AdsMode::Simulate);
    EXPECT_EQ(SimulatedAds::ParseMode("never"), AdsMode::Never);
    EXPECT_EQ(SimulatedAds::ParseMode("Never"), std::nullopt);
    EXPECT_EQ(SimulatedAds::ParseMode(""), std::nullopt);
}

}  // namespace
