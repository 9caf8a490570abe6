/*
 * Ties a skill object to its fighter at the start of a use.
 */
#include "combat/base_skill.hpp"

#include "combat/base_character.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

void BaseSkill::StartSkill(BaseCharacter& owner_) {
    owner = &owner_;
    // The remainder keeps the layer number below 32: layer 10 stays 10.
    targetMask = engine::LayerMask::Of(gameObject()->layer % 32) | owner_.opMask;
}

}  // namespace kf
