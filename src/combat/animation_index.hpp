#pragma once
// The fighter's animation names by role, as the designers fill them in. The states name their
// animations directly, so nothing in the fight reads this holder; it is kept with its data (the
// asset "Animation/AnimationIndex") for the designers' tools.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kf {

struct AnimationIndex {
    std::string WIN, INTRO, IDLE, PREPARE, SHOW_UP, BLOCK, COUNTER, COUNTER_PREPARE, CHARGE, TRANSFORM;
    std::string MOVE_UP, MOVE_DOWN, MOVE_FORWARD, MOVE_BACK, JUMP_UP, JUMP_DOWN;
    std::string ATK_COMBO_0, ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, SUPER_ATK, SUPER_ATK_DASH;
    std::string NORMAL_SKILL_0, NORMAL_SKILL_1, ULTIMATE_SKILL, HIT_NORMAL_0, HIT_NORMAL_1, HIT_HARD;
    std::string DEAD, FALL, TELEPORT, TELEPORT_ATK_UP, TELEPORT_ATK_DOWN, TELEPORT_ATK_FORWARD, TELEPORT_ATK_BACK;

    static constexpr size_t kFieldCount = 35;
    static constexpr const char* kAssetPath = "Animation/AnimationIndex";
    using Field = std::pair<const char*, std::string AnimationIndex::*>;
    // The fields in their order, by name.
    static const std::array<Field, kFieldCount>& Fields();

    // Reads the holder from a JSON object of names (members by field name, missing ones empty);
    // nullopt, logged with the source, when the text is not an object. A name of the wrong type is
    // left empty and counted in a log line.
    static std::optional<AnimationIndex> FromJson(std::string_view text, std::string_view source);
    static std::optional<AnimationIndex> Load(std::string_view path = kAssetPath);
};

}  // namespace kf
