#pragma once
// A stand-in ad network: a "video" is a full-screen, modal countdown with a close button, drawn by
// the UI from the state below. It runs on unscaled time, so pauses and slow motion do not stretch it.
// Closing a rewarded video before the countdown ends forfeits the reward. A second request while
// one is on screen first completes the older one (false for a rewarded video). Destroying the
// provider (shutdown) drops an ad on screen without calling back into a game that is going away.
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/services/ad_provider.hpp"

namespace kf::engine {

enum class AdsMode { Simulate, Never };
enum class AdKind { None, Rewarded, Interstitial };

class SimulatedAds : public AdProvider {
public:
    SimulatedAds();
    ~SimulatedAds() override;
    SimulatedAds(const SimulatedAds&) = delete;
    SimulatedAds& operator=(const SimulatedAds&) = delete;

    // "simulate" | "never" (the --ads option); nullopt for anything else.
    static std::optional<AdsMode> ParseMode(std::string_view text);

    bool IsRewardedReady() const override;
    bool IsInterstitialReady() const override;
    void RequestInterstitial() override;
    void ShowRewarded(std::string_view placement, std::function<void(bool watchedToEnd)> done) override;
    void ShowInterstitial(std::string_view placement, std::function<void()> done) override;

    // Settings (tests and the command line).
    void SetMode(AdsMode mode) { mode_ = mode; }
    AdsMode mode() const { return mode_; }
    void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    // What a rewarded video that runs to its end reports (false: the network withheld the reward).
    void SetWatchedResult(bool watched) { watchedResult_ = watched; }
    // Length of the countdown, in seconds; 0 ends it on the next frame.
    void SetRewardedSeconds(float s) { rewardedSeconds_ = s; }
    void SetInterstitialSeconds(float s) { interstitialSeconds_ = s; }

    // The stand-in on screen, for the UI to draw.
    bool visible() const { return showing_ != AdKind::None; }
    AdKind showing() const { return showing_; }
    const std::string& placement() const { return placement_; }
    // Whole seconds left on the countdown, rounded up, for the label.
    int remainingSeconds() const;
    float remaining() const { return remaining_; }
    // The close button: ends the ad now. A rewarded video closed before its end pays nothing.
    void Close();
    // Advances the countdown; the frame loop calls it with the unscaled frame time.
    void Tick(float unscaledSeconds);

private:
    void Finish(bool ranToEnd);

    AdsMode mode_ = AdsMode::Simulate;
    bool rewardedReady_ = true;
    bool interstitialReady_ = true;
    bool watchedResult_ = true;
    float rewardedSeconds_ = 5.0f;
    float interstitialSeconds_ = 3.0f;

    AdKind showing_ = AdKind::None;
    std::string placement_;
    float remaining_ = 0;
    std::function<void(bool)> rewardedDone_;
    std::function<void()> interstitialDone_;
    Engine::HookId hook_ = 0;
};

}  // namespace kf::engine
