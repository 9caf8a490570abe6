#include "foundation/store_page.hpp"

#include "engine/platform/platform.hpp"
#include "services/analytics_manager.hpp"
#include "services/remote_values.hpp"

namespace kf {

std::string StorePage::AppId() {
    std::string id = appIdSource ? appIdSource() : AnalyticsManager::Remote().app_id_android();
    return id.empty() ? std::string(kDefaultAppId) : id;
}

bool StorePage::Open() { return engine::Platform::OpenURL(ListingURL()); }

}  // namespace kf
