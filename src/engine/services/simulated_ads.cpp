/*
 * Plays the part of an ad network with a countdown instead of a video, and holds the process-wide
 * provider. A Show call stores the callback and the length, the frame hook runs Tick until the
 * time is up, and Finish clears the state and reports back. Close takes the same way out early. At
 * most one ad is on screen, so a single set of fields describes it.
 */
#include "engine/services/simulated_ads.hpp"

#include <cmath>

#include "engine/base/log.hpp"
#include "engine/core/time.hpp"

namespace kf::engine {

SimulatedAds::SimulatedAds() {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = Engine::I().AddHook(FrameStep::Animate, [this] { Tick(Time::unscaledDeltaTime()); });
}

SimulatedAds::~SimulatedAds() { Engine::I().RemoveHook(hook_); }

std::optional<AdsMode> SimulatedAds::ParseMode(std::string_view text) {
    if (text == "simulate") return AdsMode::Simulate;
    if (text == "never") return AdsMode::Never;
    return std::nullopt;
}

bool SimulatedAds::IsRewardedReady() const { return mode_ == AdsMode::Simulate && rewardedReady_ && !visible(); }
bool SimulatedAds::IsInterstitialReady() const {
    return mode_ == AdsMode::Simulate && interstitialReady_ && !visible();
}

void SimulatedAds::RequestInterstitial() {
    if (mode_ == AdsMode::Simulate) log::Debug("[Ads] Interstitial requested");
}

void SimulatedAds::ShowRewarded(std::string_view placement, std::function<void(bool)> done) {
    if (visible()) {
        log::Warnf("[Ads] A new request replaces the ad on screen (\"{}\")", placement_);
        // The older ad is completed even if the new request then finds nothing ready, so its
        // caller still gets an answer.
        Finish(false);
    }
    if (mode_ != AdsMode::Simulate || !rewardedReady_) {
        log::Infof("[Ads] No rewarded video ready for \"{}\"", placement);
        if (done) done(false);
        return;
    }
    log::Infof("[Ads] Rewarded video for \"{}\"", placement);
    showing_ = AdKind::Rewarded;
    placement_ = placement;
    remaining_ = std::max(0.0f, rewardedSeconds_);
    rewardedDone_ = std::move(done);
}

void SimulatedAds::ShowInterstitial(std::string_view placement, std::function<void()> done) {
    if (visible()) {
        log::Warnf("[Ads] A new request replaces the ad on screen (\"{}\")", placement_);
        Finish(false);
    }
    if (mode_ != AdsMode::Simulate || !interstitialReady_) {
        if (done) done();
        return;
    }
    log::Infof("[Ads] Interstitial for \"{}\"", placement);
    showing_ = AdKind::Interstitial;
    placement_ = placement;
    remaining_ = std::max(0.0f, interstitialSeconds_);
    interstitialDone_ = std::move(done);
}

int SimulatedAds::remainingSeconds() const {
    // Uses the same half millisecond as Tick, so float residue does not add a second to the label:
    // 4.0003 left shows 4, not 5, while 2.1 shows 3.
    return visible() ? static_cast<int>(std::ceil(std::max(0.0f, remaining_ - 0.0005f))) : 0;
}

void SimulatedAds::Close() {
    // An ad of zero length closed before its first tick already counts as run to the end.
    if (visible()) Finish(remaining_ <= 0.0005f);
}

void SimulatedAds::Tick(float unscaledSeconds) {
    if (!visible()) return;
    // A countdown of zero still lasts until the next frame, so the callback never runs inside Show.
    if (remaining_ <= 0.0f) {
        Finish(true);
        return;
    }
    remaining_ -= unscaledSeconds;
    // Frame times added up in floats fall a hair short of whole seconds; half a millisecond is the end.
    if (remaining_ <= 0.0005f) Finish(true);
}

void SimulatedAds::Finish(bool ranToEnd) {
    // Clear the state before calling back: the callback may ask for the next ad straight away.
    AdKind kind = showing_;
    showing_ = AdKind::None;
    remaining_ = 0;
    auto rewarded = std::move(rewardedDone_);
    auto interstitial = std::move(interstitialDone_);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    rewardedDone_ = nullptr;
    interstitialDone_ = nullptr;
    if (kind == AdKind::Rewarded) {
        // Running to the end is not enough: the configured result can still withhold the reward.
        bool watched = ranToEnd && watchedResult_;
        log::Infof("[Ads] Rewarded video \"{}\" closed, {}", placement_, watched ? "watched" : "not watched");
        if (rewarded) rewarded(watched);
    } else if (kind == AdKind::Interstitial) {
        log::Infof("[Ads] Interstitial \"{}\" closed", placement_);
        if (interstitial) interstitial();
    }
}

namespace {
std::unique_ptr<AdProvider>& Current() {
    static std::unique_ptr<AdProvider> provider;
    return provider;
}
}  // namespace

AdProvider& Ads::I() {
    auto& p = Current();
    if (!p) p = std::make_unique<SimulatedAds>();
    return *p;
}

// Destroys the previous provider, which invalidates references from I(). After a null, the next
// I() builds a fresh simulated provider with default settings.
void Ads::Use(std::unique_ptr<AdProvider> provider) { Current() = std::move(provider); }

}  // namespace kf::engine
