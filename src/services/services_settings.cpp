/*
 * Fills one shared, read-only settings object from the build's constants.
 */
#include "services/services_settings.hpp"

#include "services/services_settings_values.hpp"

namespace kf {

const ServicesSettings& ServicesSettings::Current() {
    // Built once, on first use. The order must follow the fields: Android key first, but iOS id
    // first.
    static const ServicesSettings settings{settings::kAdsAppKeyAndroid, settings::kAdsAppKeyIos, settings::kStoreIdIos,
                                           settings::kStoreIdAndroid};
    return settings;
}

}  // namespace kf
