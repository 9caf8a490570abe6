/*
 * Gives a fighter its combat states, one per slot, each in a player or an enemy version.
 * AddCombatStates lists the pairs and AddTwin builds the version that isPlayer selects and hands
 * it to the fighter.
 */
#include "combat/combat_state_kit.hpp"

#include <memory>

#include "combat/base_character.hpp"
#include "combat/block_state.hpp"
#include "combat/charge_energy_state.hpp"
#include "combat/counter_state.hpp"
#include "combat/dash_state.hpp"
#include "combat/dead_state.hpp"
#include "combat/hit_states.hpp"
#include "combat/normal_move_state.hpp"
#include "combat/super_move_state.hpp"
#include "combat/win_state.hpp"

namespace kf {

namespace {
// P is the player's class and N the enemy's, so their order in each call below matters: swapped,
// the code would still compile. Only the chosen class is constructed, and its unique_ptr passes to
// RegisterState.
template <class P, class N>
void AddTwin(BaseCharacter& fighter, bool isPlayer, StateSlot slot, const CombatStateLinks& links) {
    if (isPlayer)
        fighter.RegisterState(slot, std::make_unique<P>(fighter, links));
    else
        fighter.RegisterState(slot, std::make_unique<N>(fighter, links));
}
}  // namespace

// The idle, ultimateMove and ultraMove slots, which the charge state can switch to, are not filled
// here.
void AddCombatStates(BaseCharacter& fighter, bool isPlayer, const CombatStateLinks& links) {
    AddTwin<PlayerBlockState, NPCBlockState>(fighter, isPlayer, StateSlot::block, links);
    AddTwin<PlayerCounterState, NPCCounterState>(fighter, isPlayer, StateSlot::counter, links);
    AddTwin<PlayerDashState, NPCDashState>(fighter, isPlayer, StateSlot::dash, links);
    AddTwin<PlayerChargeEnergyState, NPCChargeEnergyState>(fighter, isPlayer, StateSlot::chargeEnergy, links);
    AddTwin<PlayerNormalMoveState, NPCNormalMoveState>(fighter, isPlayer, StateSlot::normalMove, links);
    AddTwin<PlayerSuperMoveState, NPCSuperMoveState>(fighter, isPlayer, StateSlot::superMove, links);
    AddTwin<PlayerHitNormalState, NPCHitNormalState>(fighter, isPlayer, StateSlot::hitNormal, links);
    AddTwin<PlayerHitHardState, NPCHitHardState>(fighter, isPlayer, StateSlot::hitHard, links);
    AddTwin<PlayerDeadState, NPCDeadState>(fighter, isPlayer, StateSlot::dead, links);
    AddTwin<PlayerWinState, NPCWinState>(fighter, isPlayer, StateSlot::win, links);
}

}  // namespace kf
