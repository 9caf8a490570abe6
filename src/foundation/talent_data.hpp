#pragma once
// The talent record: upgrades earned and made, and each talent's level (-1 until first bought).
// Stored as JSON under "Vornix.talen.data".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_enums.hpp"

namespace kf {

struct TalentDataNode {
    ETalent talent = ETalent::STRENGTH;
    int level = -1;
};

struct TalentData {
    int upgradeCount = 0;
    int upgradeSlot = 0;
    std::vector<TalentDataNode> talents;

    // Counts 0 and one entry per talent kind at level -1.
    static TalentData Fresh();

    std::string ToJson() const;
    // faults counts members not in the writer's form (defaulted, or numbers read from text).
    static std::optional<TalentData> FromJson(std::string_view text, int* faults = nullptr);
};

}  // namespace kf
