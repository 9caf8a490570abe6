// Platform::OpenURL: which links the game may hand to the system, and the switch that opens them.
#include <SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace kf::engine {
namespace {

// Holds the replacement opener; while it is empty, OpenURL falls back to SystemOpen.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

// KF_TEST counts as set with whatever value, even an empty one. A zero from SDL_OpenURL means the
// system accepted the request, not that a page loaded.
bool SystemOpen(const std::string& url) {
    // Test runs never start a browser, even when a test forgot to install its own opener.
    if (std::getenv("KF_TEST")) {
        log::Infof("[Platform] Not opening \"{}\" in a test run", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Warnf("[Platform] Could not open \"{}\": {}", url, SDL_GetError());
        return false;
    }
    return true;
}

// The cast matters: passing a negative char to isalnum is undefined, and bytes above 0x7f can be
// negative.
bool IsIdChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'; }
bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

// Empty text fails, which is how a missing host or a missing market id gets refused.
bool AllOf(std::string_view s, bool (*pred)(char)) {
    if (s.empty()) return false;
    for (char c : s)
        if (!pred(c)) return false;
    return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Characters a web address may carry without escaping; no blanks, quotes, angle brackets or backslashes.
bool IsUrlChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    // A blank must arrive already escaped, as %20, which passes because percent and digits are
    // accepted.
    static constexpr std::string_view kAllowed = "-._~:/?#[]@!$&()*+,;=%";
    return kAllowed.find(c) != std::string_view::npos;
}

// Splits the text after the scheme into host, optional port and the remainder. With "host:8080/x"
// the first slash is at 9, so host is first "host:8080", then port becomes "8080" and host "host".
// The scheme match is case-sensitive.
bool IsHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    if (!StartsWith(url, kScheme)) return false;
    std::string_view rest = url.substr(kScheme.size());
    size_t end = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, end);
    // A port is allowed after the host; credentials ("user@host") are not.
    if (size_t colon = host.find(':'); colon != std::string_view::npos) {
        std::string_view port = host.substr(colon + 1);
        host = host.substr(0, colon);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    // An @ is not a host character, so a user name before the host fails here.
    if (!AllOf(host, IsHostChar) || host.front() == '.' || host.front() == '-') return false;
    return AllOf(rest, IsUrlChar);
}

// Because & is no id character, extra query parameters after the id are refused.
bool IsMarket(std::string_view url) {
    constexpr std::string_view kPrefix = "market://details?id=";
    return StartsWith(url, kPrefix) && AllOf(url.substr(kPrefix.size()), IsIdChar);
}

// itms-apps://itunes.apple.com/app/id123 or itms-apps://apps.apple.com/app/some-name/id123
bool IsAppStore(std::string_view url) {
    constexpr std::string_view kScheme = "itms-apps://";
    if (!StartsWith(url, kScheme)) return false;
    std::string_view rest = url.substr(kScheme.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos || !AllOf(rest.substr(0, slash), IsHostChar)) return false;
    rest = rest.substr(slash + 1);
    if (!StartsWith(rest, "app/")) return false;
    rest = rest.substr(4);
    // An optional name may precede the id: "my-game/id12" leaves "id12", while "/id12" fails on
    // its empty name.
    if (size_t s = rest.find('/'); s != std::string_view::npos) {
        auto isSlugChar = [](char c) { return IsIdChar(c) || c == '-'; };
        for (char c : rest.substr(0, s))
            if (!isSlugChar(c)) return false;
        if (s == 0) return false;
        rest = rest.substr(s + 1);
    }
    if (!StartsWith(rest, "id") || rest.size() == 2) return false;
    for (char c : rest.substr(2))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Writes control bytes as hex, so a line feed becomes \x0a and a refused address cannot split its
// log entry over several lines.
std::string Printable(std::string_view text) {
    std::string out;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", c);
        else
            out += ch;
    }
    return out;
}

}  // namespace

bool Platform::IsAllowedURL(std::string_view url) {
    if (url.size() > 2048) return false;
    return IsHttps(url) || IsMarket(url) || IsAppStore(url);
}

bool Platform::OpenURL(std::string_view url) {
    if (!IsAllowedURL(url)) {
        // Only the first 200 bytes are logged, since a refused text can be very long.
        log::Warnf("[Platform] Refused URL \"{}\"", Printable(url.substr(0, 200)));
        return false;
    }
    std::string u(url);
    log::Infof("[Platform] Opening {}", u);
    auto& opener = Opener();
    return opener ? opener(u) : SystemOpen(u);
}

void Platform::SetURLOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

void Platform::Quit() {
    log::Info("[Platform] Quit requested");
    Engine::I().Quit();
}

}  // namespace kf::engine
