#pragma once
// Shipped data under assets/, loaded by the path the game names ("DataTable/ConfigHeroData"); the
// loader adds the extension. Paths with "..", absolute paths and unknown kinds are refused with a log
// line. Every load returns a fresh copy.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

class Assets {
public:
    // Root folder of the shipped data (default: the KF_ASSETS env var when set, else the build's
    // assets folder). An empty root goes back to that default.
    static void SetRoot(std::string root);
    static const std::string& Root();

    // The text of path + ext (ext with its dot, default ".json"); nullopt (logged) when refused or missing.
    static std::optional<std::string> LoadText(std::string_view path, std::string_view ext = ".json");
    static bool Exists(std::string_view path, std::string_view ext = ".json");
    // Paths (as LoadText takes them, without extension) of the files with ext anywhere below folder,
    // sorted; folder "" is the whole root.
    static std::vector<std::string> List(std::string_view folder, std::string_view ext = ".json");
    // True when path is a safe relative asset path (no "..", not absolute, no backslash or NUL).
    static bool IsSafePath(std::string_view path);
};

}  // namespace kf::engine
