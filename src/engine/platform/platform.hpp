#pragma once
// Facts about the device and the run: screen, language, device id, version, user data folder.
#include <string>

namespace kf::engine {

class Platform {
public:
    // The folder for saved data (preferences, device id, notification schedule, analytics log).
    static void SetUserDataDir(std::string dir);
    static const std::string& UserDataDir();

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);
    // Device language as a lower-case ISO code ("en", "vi", "ja", "pt", "es"…).
    static std::string deviceLanguage();
    static void SetDeviceLanguage(std::string code);
    // Made once and kept in the user data folder.
    static std::string deviceUniqueIdentifier();
    static std::string applicationVersion();
};

}  // namespace kf::engine
