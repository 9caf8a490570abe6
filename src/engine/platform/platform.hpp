#pragma once
// Facts about the device and the run: screen, language, device id, version, user data folder.
#include <functional>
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
    // 32 lower-case hex digits, made once and kept in the user data folder file "device_id" (written
    // atomically); an empty or corrupt file is kept aside as "device_id.corrupt-<time>" and replaced.
    static std::string deviceUniqueIdentifier();
    static std::string applicationVersion();

    // Opens a web page or a store page: only "https://…", "market://details?id=<id>" and
    // "itms-apps://<host>/app/[<name>/]id<digits>", with ids of [A-Za-z0-9._]. Anything else is
    // refused with a log line. False when refused or when the opener fails.
    static bool OpenURL(std::string_view url);
    static bool IsAllowedURL(std::string_view url);
    // What actually opens an allowed URL (default: the system browser through SDL); tests record.
    // An empty function goes back to the default.
    static void SetURLOpener(std::function<bool(const std::string&)> opener);
    // Asks the frame loop to stop after this frame.
    static void Quit();
};

}  // namespace kf::engine
