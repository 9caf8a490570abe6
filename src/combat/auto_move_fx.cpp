/*
 * Moves its transform every frame; the length of moveDirection scales the speed.
 */
#include "combat/auto_move_fx.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace kf {

void AutoMoveFX::Update() { transform()->Translate(moveDirection * (speed * engine::Time::deltaTime()), true); }

}  // namespace kf
