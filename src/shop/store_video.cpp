/*
 * Passes a video request to videoRequest if one is installed, otherwise to AdsManager; `done` is
 * handed over unchanged.
 */
#include "shop/store_video.hpp"

#include "services/ads_manager.hpp"

namespace kf {

void StoreVideo::Show(const std::string& placement, std::function<void(bool)> done) {
    if (videoRequest) {
        videoRequest(placement, std::move(done));
        return;
    }
    AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}

}  // namespace kf
