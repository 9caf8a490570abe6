// Rewarded and interstitial videos: a reward only for a video watched to the end, once, after the
// focus is back; interstitials paced by story progress and a countdown; development switches off
// unless turned on.
#include "services/ads_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/button.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/data_manager.hpp"
#include "services/simulated_ad_view.hpp"
#include "services_fixture.hpp"

namespace kf {
namespace {

using engine::AdsMode;
using test::Step;
// Index of the daily task that counts watched videos, used to read its progress from the store.
constexpr int kVideoAds = static_cast<int>(ConfigDailyMissionRecord::TypeMission::VIDEOADS);

// Counts the answers a request got.
struct Answers {
    // Keeping both counts tells an unpaid answer from no answer at all: one call with no true
    // means the caller was told that nothing was earned.
    int calls = 0, trues = 0;
    std::function<void(bool)> Rewarded() {
        // The callback points back at this object, so the Answers must outlive the request it is
        // given to.
        return [this](bool paid) {
            ++calls;
            trues += paid ? 1 : 0;
        };
    }
    std::function<void()> Inter() {
        return [this] { ++calls; };
    }
};

// An ad client that keeps every callback, so a test can answer late, twice, or inside the call.
class ScriptedClient : public engine::AdProvider {
public:
    bool ready = true;
    bool answerInsideShow = false;  // the client fails to show after saying it was ready
    std::vector<std::function<void(bool)>> rewarded;
    std::vector<std::function<void()>> inters;
    // Readiness is a plain flag, independent of earlier shows, so a test can start a second
    // request while the first is still open.
    bool IsRewardedReady() const override { return ready; }
    bool IsInterstitialReady() const override { return ready; }
    void RequestInterstitial() override {}
    void ShowRewarded(std::string_view, std::function<void(bool)> done) override {
        if (answerInsideShow) return done(false);
        // Callbacks are stored in the order of the shows, so index 0 belongs to the first request
        // and can still be called after a newer one.
        rewarded.push_back(std::move(done));
    }
    void ShowInterstitial(std::string_view, std::function<void()> done) override {
        if (answerInsideShow) return done();
        inters.push_back(std::move(done));
    }
};

class AdsManagerTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The store comes first, then analytics, then the manager, and the music must play before
        // a test checks that a video silences it.
        DataManager::I().Init(nullptr);
        analytics = MakeAnalytics();
        manager = &AdsManager::Instance();
        PlayMenuMusic();
        Step();  // the manager starts
        // Drops what was logged during start-up, so the event counts in the tests begin at zero.
        recorder->events.clear();
    }
    ScriptedClient& UseScriptedClient() {
        auto client = std::make_unique<ScriptedClient>();
        // The raw pointer is taken before ownership moves to the ad service. It stays usable while
        // this client is the one in use.
        auto* raw = client.get();
        engine::Ads::Use(std::move(client));
        // The fixture's simulated ads are no longer the active client, so a test that scripts its
        // client must not go through this pointer.
        ads = nullptr;
        return *raw;
    }
    int VideoTasks() { return D().GetDailyMission(kVideoAds).number; }
    void SetTotalLevel(int level) {
        // A chapter has 15 levels, so total level 22 becomes chapter 1, level 7.
        D().SetMapCurrent(level / 15);
        D().SetLevelCurrent(level % 15);
    }

    // The store of the current scene (tests that rebuild the scene get a new one).
    static DataManager& D() { return DataManager::I(); }
    AnalyticsManager* analytics = nullptr;
    AdsManager* manager = nullptr;

    // The audio manager with a menu track that really plays (a second of silence, looping).
    static void PlayMenuMusic() {
        auto& audio = AudioManager::I();
        // Just a menu entry without a clip is filled, so a track that is already there is kept.
        for (auto& m : audio.musics)
            if (m.musicIndex == MusicIndex::MENU && !m.clip) {
                m.clip = engine::AudioClip::FromSamples("menu", std::vector<int16_t>(8000, 0), 1, 8000);
                m.SetSource(m.source.Get());
            }
        audio.PlayMusic(MusicIndex::MENU);
    }
    static bool MusicPlaying() { return AudioManager::I().isMusicPlaying(); }
};

TEST_F(AdsManagerTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    // Covers each way a request can end. The last three flags say whether the caller is paid,
    // whether the answer comes inside the call itself, and whether a video appears.
    struct Case {
        const char* what;
        AdsMode mode;
        bool ready, networkPays;
        int closeAfterFrames;  // -1: the video runs out
        bool paid, answeredAtOnce, played;
    } cases[] = {
        {"watched to the end", AdsMode::Simulate, true, true, -1, true, false, true},
        {"closed early", AdsMode::Simulate, true, true, 10, false, false, true},
        {"network withholds the reward", AdsMode::Simulate, true, false, -1, false, false, true},
        {"no video ready", AdsMode::Simulate, false, true, -1, false, true, false},
        {"ads switched off", AdsMode::Never, true, true, -1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three settings are written for each case, because the same simulated client serves
        // the whole loop.
        ads->SetMode(c.mode);
        ads->SetRewardedReady(c.ready);
        ads->SetWatchedResult(c.networkPays);
        // A paid case leaves the countdown near 60, which would hide whether the next unpaid case
        // raised it.
        manager->timeShowInter = 0;
        recorder->events.clear();
        // Both counters add up over the loop, so each case is checked by its difference.
        const int tasksBefore = VideoTasks(), adsBefore = D().totalAdsWatched();
        ASSERT_TRUE(MusicPlaying());
        Answers a;
        manager->ShowRewardBasedVideo("X2_Win", a.Rewarded());
        // When no video can be shown the refusal comes before a single frame has passed; otherwise
        // the caller has to wait.
        EXPECT_EQ(a.calls, c.answeredAtOnce ? 1 : 0);
        EXPECT_EQ(ads->visible(), c.played);
        EXPECT_EQ(MusicPlaying(), !c.played);  // silent while the video plays
        if (c.closeAfterFrames >= 0) {
            Step(c.closeAfterFrames);
            ads->Close();
        }
        // The wait is bounded at 120 frames, about two seconds, so a lost answer fails the test
        // instead of hanging it.
        for (int i = 0; i < 120 && a.calls == 0; ++i) Step();
        // Extra frames after the answer give a wrongly repeated one the chance to be counted.
        Step(2);
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(a.trues, c.paid ? 1 : 0);
        EXPECT_EQ(VideoTasks(), tasksBefore + (c.paid ? 1 : 0));
        EXPECT_EQ(D().totalAdsWatched(), adsBefore + (c.paid ? 1 : 0));
        // A paid video also holds back the next interstitial; an unpaid one does not.
        EXPECT_NEAR(manager->timeShowInter, c.paid ? 60.0f - 3 * engine::Time::kFixedDelta : 0.0f, 0.2f);
        // Both events follow the showing and not the payment, so a video closed early is logged
        // too.
        EXPECT_EQ(recorder->Count("videoAds"), c.played ? 1 : 0);
        EXPECT_EQ(recorder->Count("show_video"), c.played ? 1 : 0);
        EXPECT_TRUE(MusicPlaying());
    }
}

TEST_F(AdsManagerTest, ShownVideoLogsItsPlacementAndTheStoryLevel) {
    // Stored as chapter 1, level 7; the event must join them again to 1 * 15 + 7 = 22.
    SetTotalLevel(22);
    Answers a;
    manager->ShowRewardBasedVideo("FreeGiftItem_GEM", a.Rewarded());
    auto shown = Events("videoAds");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].params,
              (std::vector<engine::AnalyticsParam>{{"location", "FreeGiftItem_GEM"}, {"level", "22"}}));
    // The lives dialog asks with no placement name: the video plays, only "videoAds" is left out.
    Step(60);
    recorder->events.clear();
    manager->ShowRewardBasedVideo("", a.Rewarded());
    EXPECT_EQ(recorder->Count("videoAds"), 0);
    EXPECT_EQ(recorder->Count("show_video"), 1);
}

TEST_F(AdsManagerTest, PaidVideoAnswersOnlyOnceTheFocusIsBack) {
    Answers a;
    manager->ShowRewardBasedVideo("DailyGift", a.Rewarded());
    // With the focus away the result must be held back, even though the video itself has ended.
    engine::Engine::I().BroadcastApplicationFocus(false);
    Step(90);  // the video has ended meanwhile
    EXPECT_FALSE(ads->visible());
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(VideoTasks(), 0);
    int seenTasks = -1, seenAds = -1;
    // Replaces the waiting callback with one that also reads the counters at the moment of the
    // answer. It still forwards to the Answers object, so the call counts below hold.
    manager->OnVideoClosed = [&](bool paid) {
        a.Rewarded()(paid);
        // The counters are raised before the caller hears of the reward.
        seenTasks = VideoTasks();
        seenAds = D().totalAdsWatched();
    };
    // The focus comes back first and one frame later the held result is delivered.
    engine::Engine::I().BroadcastApplicationFocus(true);
    Step(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.trues, 1);
    EXPECT_EQ(seenTasks, 1);
    EXPECT_EQ(seenAds, 1);
}

TEST_F(AdsManagerTest, LateOrRepeatedClientEventsNeverPayTwice) {
    auto& client = UseScriptedClient();
    Answers a;
    manager->ShowRewardBasedVideo("PopupShowReward", a.Rewarded());
    ASSERT_EQ(client.rewarded.size(), 1u);
    // The first report pays; the two closes that follow, one from the client and one made directly
    // on the manager, must find nothing left to answer.
    client.rewarded[0](true);
    Step();
    client.rewarded[0](true);  // the client reports the close again
    manager->OnRewardedVideoAdClosed();
    Step(3);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.trues, 1);
    EXPECT_EQ(VideoTasks(), 1);
    EXPECT_EQ(D().totalAdsWatched(), 1);
    // The callback is dropped once it has been used, which keeps a later close from reaching the
    // old caller.
    EXPECT_EQ(manager->OnVideoClosed, nullptr);
}

TEST_F(AdsManagerTest, ANewRequestAnswersTheOlderOneUnpaidAndIgnoresItsLateEvents) {
    auto& client = UseScriptedClient();
    Answers older, newer;
    manager->ShowRewardBasedVideo("Casino", older.Rewarded());
    manager->ShowRewardBasedVideo("Lucky_Card", newer.Rewarded());
    // The replaced caller is answered with false inside the second call, so it is not left
    // waiting.
    EXPECT_EQ(older.calls, 1);
    EXPECT_EQ(older.trues, 0);
    ASSERT_EQ(client.rewarded.size(), 2u);
    // This late result says the video was paid, yet it must reach neither caller: the older one
    // has had its answer and the newer one's video is still open.
    client.rewarded[0](true);  // the first video's close arrives late
    Step(2);
    EXPECT_EQ(older.calls, 1);
    EXPECT_EQ(newer.calls, 0);
    EXPECT_EQ(VideoTasks(), 0);
    client.rewarded[1](true);
    Step(2);
    EXPECT_EQ(newer.calls, 1);
    EXPECT_EQ(newer.trues, 1);
    EXPECT_EQ(VideoTasks(), 1);
}

TEST_F(AdsManagerTest, VideoThatFailsToShowAnswersFalseOnceAndBringsTheMusicBack) {
    auto& client = UseScriptedClient();
    // The client still reports itself ready, so the manager goes all the way to the show and gets
    // the failure while its own call is running.
    client.answerInsideShow = true;
    Answers a;
    manager->ShowRewardBasedVideo("PopupRevive", a.Rewarded());
    Step(3);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.trues, 0);
    // The music was stopped for a video that never appeared, so the failure path has to bring it
    // back as a normal close does.
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(VideoTasks(), 0);
}

TEST_F(AdsManagerTest, DevelopmentSwitchesAreOffUnlessTurnedOn) {
    EXPECT_FALSE(AdsManager::DevFakeVideos());
    EXPECT_FALSE(manager->isCheatVideo);
    EXPECT_FALSE(manager->TestAPK);
    EXPECT_FALSE(manager->isCheatInter);
    Answers a;
    manager->ShowRewardBasedVideo("X2_Win", a.Rewarded());
    EXPECT_EQ(a.calls, 0);  // a real video plays
    EXPECT_TRUE(ads->visible());
    ads->Close();
    Step(2);

    struct Case {
        const char* what;
        std::function<void(bool)> turn;
        // Fake videos leave interstitials alone, while the test build switch suppresses them as
        // well.
        bool interstitialsShow;
    } cases[] = {
        {"fake videos", &AdsManager::SetDevFakeVideos, true},
        {"test build", &AdsManager::SetDevTestBuild, false},
    };
    // Level 5 passes the default threshold, so progress cannot be the reason an interstitial stays
    // away.
    SetTotalLevel(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.turn(true);
        Answers fake;
        const int tasks = VideoTasks();
        manager->ShowRewardBasedVideo("X2_Win", fake.Rewarded());
        // The fake reward is paid inside the call, with no video on screen.
        EXPECT_EQ(fake.calls, 1);
        EXPECT_EQ(fake.trues, 1);
        EXPECT_FALSE(ads->visible());
        EXPECT_EQ(VideoTasks(), tasks);  // nothing was watched
        // The interstitial shown in the first case starts the pause. Without this reset the second
        // case would be held back by the countdown instead of by its own switch.
        manager->timeShowInter = 0;
        Answers inter;
        manager->ShowInterstitial(inter.Inter());
        EXPECT_EQ(ads->visible(), c.interstitialsShow);
        ads->Close();
        Step(2);
        EXPECT_EQ(inter.calls, 1);
        // Switched off again so that the next case tests one switch alone.
        c.turn(false);
    }
    // A manager made later takes the switches as they stand.
    AdsManager::SetDevFakeVideos(true);
    auto* later = engine::GameObject::Create("Later")->AddComponent<AdsManager>();
    EXPECT_TRUE(later->isCheatVideo);
}

// An interstitial needs a story level strictly above the threshold, a countdown that has run out,
// and an ad that is ready. With the remote threshold at 6, level 6 shows nothing and level 7 does;
// without an override, level 0 is refused and level 1 passes.
TEST_F(AdsManagerTest, InterstitialPacing) {
    struct Case {
        const char* what;
        int totalLevel;
        const char* remote;  // overrides file of the run
        float countdown;
        bool ready, cheatInter;
        bool shown;
    } cases[] = {
        {"story level above the threshold, countdown over", 1, "{}", 0, true, false, true},
        {"story level equal to the threshold", 0, "{}", 0, true, false, false},
        {"remote threshold not passed", 6, R"({"level_show_inter": 6})", 0, true, false, false},
        {"remote threshold passed", 7, R"({"level_show_inter": 6})", 0, true, false, true},
        {"countdown still running", 20, "{}", 10, true, false, false},
        {"none ready", 20, "{}", 0, false, false, false},
        {"interstitials never loaded", 20, "{}", 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a reset engine, so the client, the analytics and the manager are
        // all made again below.
        engine::Engine::I().Reset();
        engine::Ads::Use(std::make_unique<engine::SimulatedAds>());
        ads = static_cast<engine::SimulatedAds*>(&engine::Ads::I());
        ads->SetInterstitialReady(c.ready);
        ads->SetInterstitialSeconds(0.5f);
        // Written before the analytics and the manager of this run are made, so that they start
        // with the case's remote values.
        WriteOverrides(c.remote);
        MakeAnalytics();
        recorder->events.clear();
        auto* m = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        m->isCheatInter = c.cheatInter;
        // Set after the component is added, which puts the case's value over whatever the new
        // manager starts with.
        m->timeShowInter = c.countdown;
        SetTotalLevel(c.totalLevel);
        Answers a;
        m->ShowInterstitial(a.Inter());
        EXPECT_EQ(ads->visible(), c.shown);
        // A refused request runs its callback inside the call, so the game's flow goes on; a shown
        // one runs it after the close.
        EXPECT_EQ(a.calls, c.shown ? 0 : 1);
        for (int i = 0; i < 120 && a.calls == 0; ++i) Step();
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(recorder->Count("show_inter"), c.shown ? 1 : 0);
        if (c.shown) {
            // The ad lasts half a second, so a pause counted from its start would read about 59.5.
            // The narrow tolerance shows that it counts from the end.
            EXPECT_NEAR(m->timeShowInter, 60.0f, 0.05f);
        }
    }
}

TEST_F(AdsManagerTest, ASecondInterstitialWithinThePacingTimeOnlyRunsItsCallback) {
    // The override is in place before the engine is reset and the new manager is made.
    WriteOverrides(R"({"time_show_inter": 90})");
    engine::Engine::I().Reset();
    engine::Ads::Use(std::make_unique<engine::SimulatedAds>());
    ads = static_cast<engine::SimulatedAds*>(&engine::Ads::I());
    MakeAnalytics();
    manager = &AdsManager::Instance();
    SetTotalLevel(30);
    Answers first, second;
    manager->ShowInterstitial(first.Inter());
    ASSERT_TRUE(ads->visible());
    engine::Engine::I().BroadcastApplicationFocus(false);
    ads->Close();
    Step(3);
    EXPECT_EQ(first.calls, 0);  // waits for the focus
    engine::Engine::I().BroadcastApplicationFocus(true);
    Step();
    EXPECT_EQ(first.calls, 1);
    EXPECT_NEAR(manager->timeShowInter, 90.0f, 0.05f);
    manager->ShowInterstitial(second.Inter());
    // The level still qualifies and an ad could be shown, so the running countdown alone refuses
    // this request.
    EXPECT_FALSE(ads->visible());
    EXPECT_EQ(second.calls, 1);
    // The pause runs on unscaled time: the game's pause does not stretch it.
    engine::Time::SetTimeScale(0);
    // Sixty frames are one second, so the countdown goes from 90 to 89 although the game's time
    // stands still.
    Step(60);
    EXPECT_NEAR(manager->timeShowInter, 89.0f, 0.1f);
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(AdsManagerTest, InterstitialCallbacksRunOnceWhateverTheClientReports) {
    auto& client = UseScriptedClient();
    SetTotalLevel(30);
    Answers older, newer, failed;
    manager->ShowInterstitial(older.Inter());
    // The first ad has not closed, so no pause is running yet and this request reaches the client
    // as well.
    manager->ShowInterstitial(newer.Inter());  // the older caller goes on at once
    EXPECT_EQ(older.calls, 1);
    ASSERT_EQ(client.inters.size(), 2u);
    client.inters[0]();  // late close of the first
    client.inters[1]();
    client.inters[1]();  // reported twice
    Step(2);
    EXPECT_EQ(older.calls, 1);
    EXPECT_EQ(newer.calls, 1);
    // Two shows reached the client, but just the one whose close was accepted is logged.
    EXPECT_EQ(recorder->Count("show_inter"), 1);

    // The accepted close started the pause; it is cleared so that the next request reaches the
    // failing client.
    manager->timeShowInter = 0;
    client.answerInsideShow = true;
    manager->ShowInterstitial(failed.Inter());
    Step(2);
    EXPECT_EQ(failed.calls, 1);
    EXPECT_EQ(manager->timeShowInter, 0);  // a failed show does not start the pause
}

TEST_F(AdsManagerTest, ModeNeverLeavesEveryRequestUnanswered) {
    // Levels and countdown would allow an ad here, so the mode alone decides the outcome.
    AdsManager::SetMode(AdsMode::Never);
    SetTotalLevel(30);
    EXPECT_FALSE(manager->IsVideoReady());
    Answers video, inter;
    manager->ShowRewardBasedVideo("Reborn", video.Rewarded());
    manager->ShowInterstitial(inter.Inter());
    // Both callers are still answered at once, the video one with false, so no dialog is left
    // waiting for an ad that will not come.
    EXPECT_EQ(video.calls, 1);
    EXPECT_EQ(video.trues, 0);
    EXPECT_EQ(inter.calls, 1);
    EXPECT_FALSE(ads->visible());
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

class SimulatedAdViewTest : public test::ServicesTest {};

TEST_F(SimulatedAdViewTest, StandInVideoCoversTheScreenAndItsCloseButtonForfeitsTheReward) {
    // This fixture has no set-up of its own, so the store and the analytics are prepared here
    // before the manager is made.
    DataManager::I().Init(nullptr);
    MakeAnalytics();
    auto& manager = AdsManager::Instance();
    // Five seconds is far longer than the few frames used below, so the video cannot run out
    // before the button is pressed.
    ads->SetRewardedSeconds(5.0f);
    Step();  // the manager starts and builds the layer
    // The argument makes the search include inactive objects, since the layer is hidden until a
    // video plays.
    auto* view = manager.GetComponentInChildren<SimulatedAdView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->shown());
    Answers a;
    manager.ShowRewardBasedVideo("PopupConvert", a.Rewarded());
    Step();
    EXPECT_TRUE(view->shown());
    auto* close = view->GetComponentInChildren<engine::Button>();
    ASSERT_NE(close, nullptr);
    // Goes through the real button, so its wiring to the client's close is tested along with the
    // lost reward.
    EXPECT_TRUE(close->Press());
    Step(2);
    EXPECT_FALSE(view->shown());
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.trues, 0);
}

}  // namespace
}  // namespace kf
