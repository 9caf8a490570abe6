/*
 * Answers questions about the device from one shared State, working out the folder, language and
 * device id on first request and then remembering them. The device id is read from the user data
 * folder, or generated and written there, so changing the folder also drops the remembered id. The
 * language is taken from SDL, then from the environment, then defaults to English, unless a caller
 * has fixed it.
 */
#include "engine/platform/platform.hpp"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/files/stored_file.hpp"

#ifndef KF_VERSION
#define KF_VERSION "0.0.0"
#endif

namespace fs = std::filesystem;

namespace kf::engine {
namespace {

struct State {
    std::string userDataDir;
    int width = 1280, height = 720;
    std::string language;  // empty: ask the device
    std::string deviceId;  // cached for the current user data folder
};

State& PlatformState() {
    static State s;
    return s;
}

// Failure is only logged; the path stays in use and callers are not told.
void EnsureFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) log::Errorf("[Platform] Cannot create the user data folder \"{}\": {}", dir, ec.message());
}

std::string DefaultUserDataDir() {
    // SDL_GetPrefPath needs no SDL_Init.
    if (char* p = SDL_GetPrefPath("", "Kestrafel")) {
        // The path is copied before SDL_free releases SDL's buffer. Trailing separators are then
        // trimmed, though a lone "/" is kept because it is the root.
        std::string dir(p);
        SDL_free(p);
        while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
        return dir;
    }
    log::Warnf("[Platform] No per-user folder ({}); saving beside the game", SDL_GetError());
    return (fs::current_path() / "KestrafelData").string();
}

// Upper-case digits pass too; deviceUniqueIdentifier lowers them after this check.
bool IsDeviceId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string MakeDeviceId() {
    // Not game logic: the device's entropy, mixed with the time so two devices never share a seed.
    std::random_device rd;
    auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // seed_seq works on 32-bit values, so the 64-bit time goes in as two halves.
    std::seed_seq seq{rd(), rd(), rd(), rd(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    std::mt19937_64 gen(seq);
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int part = 0; part < 2; ++part) {
        uint64_t v = gen();
        // Takes the lowest four bits first, so a value ending in 0x3f contributes "f3" first. Two
        // values of 16 digits give the 32 that IsDeviceId expects.
        for (int i = 0; i < 16; ++i, v >>= 4) id += hex[v & 15];
    }
    return id;
}

std::string DetectLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string lang = locales[0].language ? locales[0].language : "";
        // One call frees the whole list, so the language must be copied out before it.
        SDL_free(locales);
        if (!lang.empty()) return Platform::LanguageFromLocale(lang);
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return Platform::LanguageFromLocale(v);
    }
    return "en";
}

}  // namespace

void Platform::SetUserDataDir(std::string dir) {
    State& s = PlatformState();
    s.userDataDir = std::move(dir);
    s.deviceId.clear();
    if (!s.userDataDir.empty()) EnsureFolder(s.userDataDir);
}

const std::string& Platform::UserDataDir() {
    State& s = PlatformState();
    if (s.userDataDir.empty()) {
        s.userDataDir = DefaultUserDataDir();
        EnsureFolder(s.userDataDir);
    }
    return s.userDataDir;
}

int Platform::screenWidth() { return PlatformState().width; }
int Platform::screenHeight() { return PlatformState().height; }

void Platform::SetScreenSize(int width, int height) {
    // A bad size, such as 0 by 0, leaves the previous one standing.
    if (width <= 0 || height <= 0) return;
    PlatformState().width = width;
    PlatformState().height = height;
}

std::string Platform::deviceLanguage() {
    State& s = PlatformState();
    if (s.language.empty()) s.language = DetectLanguage();
    return s.language;
}

void Platform::SetDeviceLanguage(std::string code) {
    // An empty code must skip LanguageFromLocale, which would return "en" and fix English instead
    // of letting deviceLanguage ask the device again.
    PlatformState().language = code.empty() ? std::move(code) : LanguageFromLocale(code);
}

// Reads letters up to the first other character: "C.UTF-8" gives "c", too short, hence "en".
std::string Platform::LanguageFromLocale(std::string_view locale) {
    std::string lang;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language; ISO codes have two or three letters.
    if (lang.size() < 2 || lang.size() > 3) return "en";
    return lang;
}

std::string Platform::deviceUniqueIdentifier() {
    State& s = PlatformState();
    if (!s.deviceId.empty()) return s.deviceId;
    const std::string file = (fs::path(UserDataDir()) / "device_id").string();
    StoredFile::ReadResult read = StoredFile::Read(file, 1024, "Platform");
    if (read.ok()) {
        std::string text = std::move(read.bytes);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (IsDeviceId(text)) {
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            s.deviceId = text;
            return s.deviceId;
        }
        StoredFile::KeepAside(file, "Platform", "is not a device id; a new id is made");
    }
    // Remembered before the write, so a failed write still gives the same id for as long as this
    // folder stays selected.
    s.deviceId = MakeDeviceId();
    if (!StoredFile::Write(file, s.deviceId + "\n", "Platform"))
        log::Errorf("[Platform] The device id lasts this run only");
    return s.deviceId;
}

std::string Platform::applicationVersion() { return KF_VERSION; }

}  // namespace kf::engine
