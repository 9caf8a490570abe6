#pragma once
// The fight states both sides share, put into a fighter's registry; each state sees its fighter
// through a StateContext.
#include "combat/state_context.hpp"

namespace kf {

class BaseCharacter;

// Registers the block, counter, dash, charge energy, energy blast, strong attack, normal and hard hit,
// dead and win states of the side (Player… or NPC… classes) in the fighter's registry.
void AddCombatStates(BaseCharacter& fighter, bool isPlayer, const CombatStateLinks& links = {});

}  // namespace kf
