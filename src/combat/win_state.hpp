#pragma once
// The victor's pose; entering it records the result in the game state (the player's win and the HP
// it carries into the next fight of a survival run, or the enemy's win). It never leaves.
#include "combat/combat_state_kit.hpp"
#include "combat/world_scale.hpp"

namespace kf {

class WinStateBase : public BasicState {
public:
    float gravity = WorldUnits(500);
    engine::Vector2 _velocity{};

    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    WinStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    StateContext _parent;
};

class PlayerWinState : public WinStateBase {
public:
    PlayerWinState(BaseCharacter& parent, const CombatStateLinks& links);
};

class NPCWinState : public WinStateBase {
public:
    NPCWinState(BaseCharacter& parent, const CombatStateLinks& links);
};

}  // namespace kf
