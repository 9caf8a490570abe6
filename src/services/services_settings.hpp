#pragma once
// The build's keys and store identifiers for the platform services: the ad client's application keys
// and the game's store ids, which are the built-in defaults of the remote keys "app_id" and
// "app_id_android". They come from the build settings (KF_ADS_APP_KEY_*, KF_STORE_ID_*).
#include <string>

namespace kf {

struct ServicesSettings {
    std::string androidKey;    // the ad client's application key for Android builds
    std::string iosKey;        // the ad client's application key for iOS builds
    std::string appIdIos;      // the game's identifier on the iOS store
    std::string appIdAndroid;  // the game's package identifier on the Android store

    static const ServicesSettings& Current();
};

}  // namespace kf
