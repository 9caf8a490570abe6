#pragma once
// Ad unit identifiers as the mediation client's dashboard names them. Kept for the client's set-up;
// the manager itself shows the client's default placements.
#include <string>

namespace kf {

struct AdUnit {
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
};

class AdUtils {};

}  // namespace kf
