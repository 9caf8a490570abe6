/*
 * Registers each layer constant under a name spelled like the constant, so layer 8 can be known as
 * "Player".
 */
#include "combat/battle_layers.hpp"

#include "engine/physics/layer_mask.hpp"

namespace kf {

void BattleLayers::RegisterNames() {
    using engine::LayerMask;
    LayerMask::Register(Player, "Player");
    LayerMask::Register(Enemy, "Enemy");
    LayerMask::Register(PlayerSkill, "PlayerSkill");
    LayerMask::Register(EnemySkill, "EnemySkill");
    LayerMask::Register(Map, "Map");
}

}  // namespace kf
