#include "services/ads_manager.hpp"

#include <memory>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/services/ad_provider.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/story_progress.hpp"
#include "services/analytics_manager.hpp"
#include "services/services_settings.hpp"
#include "services/simulated_ad_view.hpp"

namespace kf {

namespace log = engine::log;
namespace Wait = engine::Wait;

namespace {
engine::AdProvider& Client() { return engine::Ads::I(); }
}  // namespace

AdsManager::AdsManager() {
    const auto& settings = ServicesSettings::Current();
    Android_Key = settings.androidKey;
    IOS_Key = settings.iosKey;
    isCheatVideo = devFakeVideos_;
    TestAPK = devTestBuild_;
}

void AdsManager::SetDevFakeVideos(bool on) {
    devFakeVideos_ = on;
    if (on) log::Warn("[AdsManager] Development switch on: rewarded videos pay without playing");
    if (IsInstanceValid()) I().isCheatVideo = on;
}

void AdsManager::SetDevTestBuild(bool on) {
    devTestBuild_ = on;
    if (on) log::Warn("[AdsManager] Test build: no interstitials, rewarded videos pay without playing");
    if (IsInstanceValid()) I().TestAPK = on;
}

void AdsManager::SetMode(engine::AdsMode mode) {
    if (auto* simulated = dynamic_cast<engine::SimulatedAds*>(&Client()))
        simulated->SetMode(mode);
    else
        log::Warn("[AdsManager] The ad client is not the simulated one; its mode stays as it is");
}

void AdsManager::Awake() {
    // Videos asked for in one scene may close after the next has loaded.
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
    m_ApplicationKey = Android_Key;
    if (m_ApplicationKey.empty()) log::Info("[AdsManager] No application key set; the simulated client needs none");
    // The simulated client's stand-in video needs a layer to be seen and closed on.
    if (dynamic_cast<engine::SimulatedAds*>(&Client()) && !GetComponentInChildren<SimulatedAdView>(true))
        SimulatedAdView::Create(transform());
    log::Info("AdsManager init");
}

void AdsManager::Update() {
    // Unscaled: the pause between interstitials runs on through pauses and slow motion.
    if (timeShowInter > 0) timeShowInter -= engine::Time::unscaledDeltaTime();
}

void AdsManager::OnDestroy() {
    // The game is going away: drop what is pending without calling into it.
    OnVideoClosed = nullptr;
    OnCloseInter = nullptr;
    ++videoRequest_;
    ++interRequest_;
    videoOpen_ = interOpen_ = false;
}

void AdsManager::OnApplicationPause(bool paused) { log::Debugf("[AdsManager] Application paused: {}", paused); }

bool AdsManager::IsVideoReady() const { return Client().IsRewardedReady(); }

std::function<void(bool)> AdsManager::TakeVideoCallback() {
    auto cb = std::move(OnVideoClosed);
    OnVideoClosed = nullptr;
    return cb;
}

std::function<void()> AdsManager::TakeInterCallback() {
    auto cb = std::move(OnCloseInter);
    OnCloseInter = nullptr;
    return cb;
}

void AdsManager::ShowRewardBasedVideo(std::string_view location, std::function<void(bool)> onVideoClosed) {
    // A request still waiting for its answer ends now, unpaid; its late events are ignored.
    ++videoRequest_;
    videoOpen_ = false;
    if (auto older = TakeVideoCallback()) older(false);

    if (isCheatVideo || TestAPK) {
        if (onVideoClosed) onVideoClosed(true);
        return;
    }
    isRewarded = false;
    isCloseVideo = false;
    OnVideoClosed = std::move(onVideoClosed);
    const uint64_t request = videoRequest_;

    if (!IsVideoReady()) {
        if (auto cb = TakeVideoCallback()) cb(false);
        return;
    }
    videoOpen_ = true;
    StopMusic();
    AnalyticsManager::videoAds(location);
    AnalyticsManager::LogEvent(AnalyticsManager::EventName::show_video);

    // An answer inside the call itself means the client could not show the video after all.
    auto inCall = std::make_shared<bool>(true);
    engine::Ref<AdsManager> self = this;
    Client().ShowRewarded(location, [self, request, inCall](bool watched) {
        AdsManager* m = self.Get();
        if (!m || request != m->videoRequest_) return;  // stale: that request was already answered
        if (*inCall) {
            m->OnRewardedVideoAdShowFailed("the client had no video to show");
            return;
        }
        if (watched) {
            m->OnRewardedVideoAdRewarded("video");
            m->OnRewardedVideoAdEnded();
        }
        m->OnRewardedVideoAdClosed();
    });
    *inCall = false;
}

void AdsManager::RequestInterstitial() {
    if (isCheatInter || TestAPK) return;
    if (!Client().IsInterstitialReady()) Client().RequestInterstitial();
}

bool AdsManager::IsInterstitialAllowed() const {
    return StoryProgress::TotalLevel() > AnalyticsManager::Remote().LevelShowInter() && timeShowInter <= 0;
}

void AdsManager::ShowInterstitial(std::function<void()> onCloseInter) {
    // An older caller still waiting may go on now; it never waits for an ad it will not see.
    ++interRequest_;
    interOpen_ = false;
    if (auto older = TakeInterCallback()) older();

    OnCloseInter = std::move(onCloseInter);
    const uint64_t request = interRequest_;
    if (!TestAPK && IsInterstitialAllowed() && !isCheatInter && Client().IsInterstitialReady()) {
        interOpen_ = true;
        auto inCall = std::make_shared<bool>(true);
        engine::Ref<AdsManager> self = this;
        Client().ShowInterstitial("Interstitial", [self, request, inCall] {
            AdsManager* m = self.Get();
            if (!m || request != m->interRequest_) return;
            if (*inCall)
                m->OnInterstitialAdShowFailed("the client had no interstitial to show");
            else
                m->OnInterstitialAdClosed();
        });
        *inCall = false;
        return;
    }
    if (auto cb = TakeInterCallback()) cb();
}

void AdsManager::OnResetTimer() { timeShowInter = static_cast<float>(AnalyticsManager::Remote().TimeShowInter()); }

// ---- The client's events ----

void AdsManager::OnInterstitialAdShowFailed(std::string_view reason) {
    log::Warnf("[AdsManager] Interstitial failed to show: {}", reason);
    interOpen_ = false;
    if (auto cb = TakeInterCallback()) cb();
    timeTryRequestInter = 0;
}

void AdsManager::OnInterstitialAdClosed() {
    log::Info("[AdsManager] Interstitial closed");
    const uint64_t request = interRequest_;
    if (gameObject()->activeInHierarchy())
        StartRoutine(IEInterClose(request));
    else
        FinishInter(request);
}

void AdsManager::OnRewardedVideoAdRewarded(std::string_view placement) {
    log::Infof("[AdsManager] Rewarded video rewarded: 1 {}", placement);
    isRewarded = true;
}

void AdsManager::OnRewardedVideoAdEnded() {
    isRewarded = true;
    log::Info("[AdsManager] Rewarded video ended");
}

void AdsManager::OnRewardedVideoAdShowFailed(std::string_view reason) {
    log::Warnf("[AdsManager] Rewarded video failed to show: {}", reason);
    videoOpen_ = false;
    if (auto cb = TakeVideoCallback()) cb(false);
    PlayMusic();
}

void AdsManager::OnRewardedVideoAdClosed() {
    log::Info("[AdsManager] Rewarded video closed");
    isCloseVideo = true;
    const uint64_t request = videoRequest_;
    // An inactive manager cannot run routines; it answers at once rather than never.
    if (gameObject()->activeInHierarchy())
        StartRoutine(IEVideoClose(request));
    else
        FinishVideo(request);
    PlayMusic();
}

engine::Routine AdsManager::IEInterClose(uint64_t request) {
    co_await Wait::Until([this] { return hasFocus_; });
    FinishInter(request);
}

engine::Routine AdsManager::IEVideoClose(uint64_t request) {
    co_await Wait::Until([this] { return hasFocus_; });
    FinishVideo(request);
}

void AdsManager::FinishInter(uint64_t request) {
    // A newer request has already let this caller go on, or this close was reported before.
    if (request != interRequest_ || !interOpen_) return;
    interOpen_ = false;
    if (auto cb = TakeInterCallback()) cb();
    timeTryRequestInter = 0;
    OnResetTimer();
    AnalyticsManager::LogEvent(AnalyticsManager::EventName::show_inter);
}

void AdsManager::FinishVideo(uint64_t request) {
    // Answered already: unpaid when a newer request came, or this close was reported before.
    if (request != videoRequest_ || !videoOpen_) return;
    videoOpen_ = false;
    auto cb = TakeVideoCallback();
    const bool paid = isRewarded;
    if (paid) {
        auto& data = DataManager::I();
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::VIDEOADS, 1);
        data.AddAdReward();
        // A paid video also holds back the next interstitial.
        OnResetTimer();
    }
    if (cb) cb(paid);
}

// ---- Music around a video ----

void AdsManager::StopMusic() { AudioManager::I().StopMusic(); }

// The track that was playing before the video, from its start.
void AdsManager::PlayMusic() {
    auto& audio = AudioManager::I();
    audio.PlayMusic(audio.currentMusic);
}

}  // namespace kf
