#pragma once
// The last won story level waiting for its result to be applied on return to the menu.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kf {

struct WinCache {
    int level = 0;
    int map = 0;
    int dif = 0;
    bool isWin = false;
    std::array<bool, 3> isStars{false, false, false};

    std::string ToJson() const;
    // faults counts members not in the writer's form (defaulted, or numbers read from text).
    static std::optional<WinCache> FromJson(std::string_view text, int* faults = nullptr);
};

}  // namespace kf
