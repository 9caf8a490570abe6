/*
 * Turns an asset name and an extension into a file below one root folder, then reads it, tests for
 * it or lists its neighbours. Names are judged as plain text before the disk is touched, so a
 * refused one causes no file access. The root sits in one shared state, is worked out at the first
 * call that needs it, and stays until SetRoot changes it. Callers see failure as nullopt, false or
 * an empty list.
 */
#include "engine/assets/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/base/log.hpp"

#ifndef KF_ASSETS_DIR
#define KF_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace kf::engine {
namespace {

struct State {
    std::string root;
    // False makes the next Root call work out the default again; SetRoot with an empty string puts
    // it back to false.
    bool resolved = false;
};

State& AssetsState() {
    static State s;
    return s;
}

// Makes control characters visible so a refused path cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the cast, bytes of 0x80 and up could be negative and count as control
        // characters; this way UTF-8 names pass through unchanged.
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // A newline (0x0a) has the halves 0 and 10, so it is written as \x0a.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

bool IsSafeExtension(std::string_view ext) {
    if (ext.empty()) return true;
    // The explicit length 4 keeps the NUL and the colon in the searched set, since a plain literal
    // would end at the NUL. Barring separators stops an extension from adding a folder step of its
    // own.
    return ext.front() == '.' && ext.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos &&
           ext != "." && ext != "..";
}

// The file for path + ext under the root, or nullopt (logged) when the path is refused.
std::optional<fs::path> Resolve(std::string_view path, std::string_view ext) {
    if (!Assets::IsSafePath(path) || !IsSafeExtension(ext)) {
        log::Warnf("[Assets] Refused path \"{}{}\"", Printable(path), Printable(ext));
        return std::nullopt;
    }
    std::string rel(path);
    rel.append(ext);
    // Joining with an absolute right-hand path would drop the root, which is why IsSafePath turns
    // down a leading slash.
    return fs::path(Assets::Root()) / fs::path(rel);
}

}  // namespace

void Assets::SetRoot(std::string root) {
    State& s = AssetsState();
    s.root = std::move(root);
    s.resolved = !s.root.empty();
}

const std::string& Assets::Root() {
    State& s = AssetsState();
    if (!s.resolved) {
        const char* env = std::getenv("KF_ASSETS");
        // A KF_ASSETS that is set but empty counts as not set.
        s.root = env && *env ? env : KF_ASSETS_DIR;
        s.resolved = true;
    }
    return s.root;
}

bool Assets::IsSafePath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    if (!path.empty() && path.front() == '/') return false;
    // A drive letter ("C:...") is absolute on some systems.
    if (path.size() >= 2 && path[1] == ':') return false;
    size_t start = 0;
    // Checks whole parts between slashes: "a/../b" is refused, while "a..b" is one ordinary part
    // and passes. After the last part start becomes size + 1, which ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Assets::LoadText(std::string_view path, std::string_view ext) {
    auto file = Resolve(path, ext);
    if (!file) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(*file, ec)) {
        log::Warnf("[Assets] Missing asset \"{}{}\"", Printable(path), Printable(ext));
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        log::Warnf("[Assets] Cannot read asset \"{}{}\"", Printable(path), Printable(ext));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::move(ss).str();
}

bool Assets::Exists(std::string_view path, std::string_view ext) {
    auto file = Resolve(path, ext);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ext) {
    std::vector<std::string> out;
    if (!IsSafePath(folder) || !IsSafeExtension(ext)) {
        log::Warnf("[Assets] Refused path \"{}\"", Printable(folder));
        return out;
    }
    const fs::path root(Root());
    const fs::path base = root / fs::path(std::string(folder));
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return out;
    // The error_code forms keep a folder that cannot be read from throwing; the walk then ends and
    // the names found so far are returned.
    for (fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string rel = it->path().lexically_relative(root).generic_string();
        // The size test keeps the compare offset from wrapping below zero, and skips a file whose
        // whole relative path is just the extension.
        if (rel.size() <= ext.size() || rel.compare(rel.size() - ext.size(), ext.size(), ext) != 0) continue;
        out.push_back(rel.substr(0, rel.size() - ext.size()));
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace kf::engine
