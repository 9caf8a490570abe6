/*
 * Takes the store id from appIdSource, else remoteAppId, else the built-in default, and opens that
 * listing.
 */
#include "foundation/store_page.hpp"

#include "engine/platform/platform.hpp"

namespace kf {

std::string StorePage::AppId() {
    std::string id = appIdSource ? appIdSource() : remoteAppId ? remoteAppId() : std::string();
    return id.empty() ? std::string(kDefaultAppId) : id;
}

bool StorePage::Open() { return engine::Platform::OpenURL(ListingURL()); }

}  // namespace kf
