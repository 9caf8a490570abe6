#pragma once
// Facts about the device and the run: screen, language, device id, version, user data folder.
#include <string>
#include <string_view>

namespace kf::engine {

class Platform {
public:
    // The folder for saved data (preferences, device id, notification schedule, analytics log).
    // Default: SDL's per-user folder for "Kestrafel". The folder is created when missing; an empty
    // dir goes back to the default.
    static void SetUserDataDir(std::string dir);
    static const std::string& UserDataDir();

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);
    // Device language as a lower-case ISO code ("en", "vi", "ja", "pt", "es"…).
    static std::string deviceLanguage();
    // Fixes the language (tests, settings); an empty code goes back to the device's own.
    static void SetDeviceLanguage(std::string code);
    // "vi_VN.UTF-8", "pt-BR", "ja" → "vi", "pt", "ja"; "C", "POSIX" and anything unreadable → "en".
    static std::string LanguageFromLocale(std::string_view locale);
    // 32 lower-case hex digits, made once and kept in the user data folder file "device_id"; an
    // empty or corrupt file is replaced (with a log line).
    static std::string deviceUniqueIdentifier();
    static std::string applicationVersion();
};

}  // namespace kf::engine
