/*
 * Fills a set of animation names from JSON, driven by one table that pairs a JSON key with a
 * pointer to the member it fills. Load fetches the asset text and passes it to FromJson, which
 * parses it and walks the table. A missing asset or a text that is no JSON object is logged as an
 * error and gives nullopt, while a name of the wrong type costs a warning.
 */
#include "combat/animation_index.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "foundation/json_fields.hpp"

namespace kf {

namespace log = engine::log;

const std::array<AnimationIndex::Field, AnimationIndex::kFieldCount>& AnimationIndex::Fields() {
    using A = AnimationIndex;
    // The array size is fixed by kFieldCount, so a row too many does not compile. A row too few
    // does compile and leaves a null name and a null member pointer at the end, which FromJson
    // would then use. Change the count and the rows together.
    static const std::array<Field, kFieldCount> fields = {{
        {"WIN", &A::WIN},
        {"INTRO", &A::INTRO},
        {"IDLE", &A::IDLE},
        {"PREPARE", &A::PREPARE},
        {"SHOW_UP", &A::SHOW_UP},
        {"BLOCK", &A::BLOCK},
        {"COUNTER", &A::COUNTER},
        {"COUNTER_PREPARE", &A::COUNTER_PREPARE},
        {"CHARGE", &A::CHARGE},
        {"TRANSFORM", &A::TRANSFORM},
        {"MOVE_UP", &A::MOVE_UP},
        {"MOVE_DOWN", &A::MOVE_DOWN},
        {"MOVE_FORWARD", &A::MOVE_FORWARD},
        {"MOVE_BACK", &A::MOVE_BACK},
        {"JUMP_UP", &A::JUMP_UP},
        {"JUMP_DOWN", &A::JUMP_DOWN},
        {"ATK_COMBO_0", &A::ATK_COMBO_0},
        {"ATK_COMBO_1", &A::ATK_COMBO_1},
        {"ATK_COMBO_2", &A::ATK_COMBO_2},
        {"ATK_COMBO_3", &A::ATK_COMBO_3},
        {"SUPER_ATK", &A::SUPER_ATK},
        {"SUPER_ATK_DASH", &A::SUPER_ATK_DASH},
        {"NORMAL_SKILL_0", &A::NORMAL_SKILL_0},
        {"NORMAL_SKILL_1", &A::NORMAL_SKILL_1},
        {"ULTIMATE_SKILL", &A::ULTIMATE_SKILL},
        {"HIT_NORMAL_0", &A::HIT_NORMAL_0},
        {"HIT_NORMAL_1", &A::HIT_NORMAL_1},
        {"HIT_HARD", &A::HIT_HARD},
        {"DEAD", &A::DEAD},
        {"FALL", &A::FALL},
        {"TELEPORT", &A::TELEPORT},
        {"TELEPORT_ATK_UP", &A::TELEPORT_ATK_UP},
        {"TELEPORT_ATK_DOWN", &A::TELEPORT_ATK_DOWN},
        {"TELEPORT_ATK_FORWARD", &A::TELEPORT_ATK_FORWARD},
        {"TELEPORT_ATK_BACK", &A::TELEPORT_ATK_BACK},
    }};
    return fields;
}

std::optional<AnimationIndex> AnimationIndex::FromJson(std::string_view text, std::string_view source) {
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next test catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::Errorf("[AnimationIndex] '{}' is not an object of animation names; it is not used", source);
        return std::nullopt;
    }
    detail::JsonFields f;
    AnimationIndex index;
    for (const auto& [name, member] : Fields()) f.Read(j, name, index.*member);
    if (f.faults > 0)
        log::Warnf("[AnimationIndex] '{}': {} name(s) of the wrong type were left empty", source, f.faults);
    return index;
}

std::optional<AnimationIndex> AnimationIndex::Load(std::string_view path) {
    auto text = engine::Assets::LoadText(path);
    if (!text) {
        log::Errorf("[AnimationIndex] Not found: '{}'", path);
        return std::nullopt;
    }
    return FromJson(*text, path);
}

}  // namespace kf
