/*
 * Finds the fighter that owns a body box by searching up the hierarchy, in Awake and again in
 * Start.
 */
#include "combat/hitbox_area.hpp"

#include "combat/base_character.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

void HitboxArea::Awake() { parent = gameObject()->GetComponentInParent<BaseCharacter>(); }

void HitboxArea::Start() {
    if (!parent) parent = gameObject()->GetComponentInParent<BaseCharacter>();
}

}  // namespace kf
