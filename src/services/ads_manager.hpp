#pragma once
// The game's front to the ad client: whether a rewarded video is ready, a rewarded video with a
// callback that says whether the reward was earned, interstitials at screen changes with a callback
// that says the game may go on. Interstitials are paced by a countdown and by story progress (both
// remote values); watched videos count toward the daily tasks and ad rewards; the music stops while a
// video plays; the ad events go to analytics.
//
// Every request's callback runs exactly once: a pending callback is taken and cleared before it is
// called, so a late or repeated event from the client never pays twice, and a new request first
// completes the older pending one (false for a rewarded video).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/routine.hpp"
#include "engine/services/simulated_ads.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class AdsManager : public SingletonMono<AdsManager> {
public:
    std::function<void(bool)> OnVideoClosed;  // the pending rewarded-video callback
    std::function<void()> OnCloseInter;       // the pending interstitial callback
    std::string Android_Key;                  // the client's application key (build setting)
    std::string IOS_Key;                      // the application key of iOS builds (build setting)
    bool isRewarded = false;                  // the current rewarded video has earned its reward
    std::string m_ApplicationKey;             // the key handed to the client at start-up
    float timeTryRequestInter = 0;            // reset when an interstitial closes or fails to show
    bool isCloseVideo = false;                // the current rewarded video has closed
    bool isCheatVideo = false;                // developer switch: rewarded videos pay at once, nothing plays
    bool isCheatInter = false;                // developer switch: interstitials are never loaded
    bool isBannerLoaded = false;
    float timeShowInter = 0;  // seconds before another interstitial may show
    bool isRequest = false;
    bool TestAPK = false;  // test build: no interstitials, rewarded videos pay at once
    bool m_Once = false;

    AdsManager();

    static AdsManager& Instance() { return I(); }

    // Developer switches, off unless the command line turns them on; managers made afterwards take
    // them (and the one alive now, too).
    static void SetDevFakeVideos(bool on);
    static bool DevFakeVideos() { return devFakeVideos_; }
    static void SetDevTestBuild(bool on);
    static bool DevTestBuild() { return devTestBuild_; }
    // The simulated client's mode (the --ads option): "never" has no video and no interstitial.
    static void SetMode(engine::AdsMode mode);

    bool IsVideoReady() const;
    // The callback gets true only when the video was watched to the end, after the app has the focus
    // again; false at once when no video is ready.
    void ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> onVideoClosed);
    void RequestInterstitial();
    // Shows an interstitial when pacing allows and one is ready; the callback runs when it closes, or
    // at once when none is shown.
    void ShowInterstitial(std::function<void()> onCloseInter);
    // Starts the pause between interstitials again.
    void OnResetTimer();
    void RequestAuthorizationTracking() {}

    // Whether the story progress and the countdown let an interstitial show now.
    bool IsInterstitialAllowed() const;
    // Whether the app has the input focus (a video running in another window takes it away).
    bool hasFocus() const { return hasFocus_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override { hasFocus_ = focus; }
    void OnApplicationPause(bool paused) override;

    // The client's events.
    void OnInterstitialAdShowFailed(std::string_view reason);
    void OnInterstitialAdClosed();
    void OnRewardedVideoAdRewarded(std::string_view placement);
    void OnRewardedVideoAdEnded();
    void OnRewardedVideoAdShowFailed(std::string_view reason);
    void OnRewardedVideoAdClosed();

private:
    engine::Routine IEInterClose(uint64_t request);
    engine::Routine IEVideoClose(uint64_t request);
    void FinishVideo(uint64_t request);
    void FinishInter(uint64_t request);
    std::function<void(bool)> TakeVideoCallback();
    std::function<void()> TakeInterCallback();
    void StopMusic();
    void PlayMusic();

    bool hasFocus_ = true;
    bool videoOpen_ = false;     // a rewarded video was shown and has not been answered yet
    bool interOpen_ = false;     // an interstitial was shown and has not been answered yet
    uint64_t videoRequest_ = 0;  // number of the current rewarded request; older answers are stale
    uint64_t interRequest_ = 0;
    inline static bool devFakeVideos_ = false;
    inline static bool devTestBuild_ = false;
};

// The command line's switch that fakes every rewarded video as watched (development only).
inline void SetDevFakeVideos(bool on) { AdsManager::SetDevFakeVideos(on); }

}  // namespace kf
