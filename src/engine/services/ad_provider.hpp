#pragma once
// Rewarded and interstitial videos. The game asks whether a rewarded video is ready and shows one
// with a callback that says whether it was watched to the end; an interstitial's callback says the
// game may go on. Each callback runs exactly once per request.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kf::engine {

class AdProvider {
public:
    virtual ~AdProvider() = default;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Asks for an interstitial to be loaded ahead of time.
    virtual void RequestInterstitial() = 0;
    // done(true) only when the video was watched to the end; false at once when none is ready.
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool watchedToEnd)> done) = 0;
    // done() once the game may continue: at once when nothing is shown.
    virtual void ShowInterstitial(std::string_view placement, std::function<void()> done) = 0;
};

class Ads {
public:
    // The current provider (default: a simulated one).
    static AdProvider& I();
    // Replaces the provider; null goes back to the default.
    static void Use(std::unique_ptr<AdProvider> provider);
};

}  // namespace kf::engine
