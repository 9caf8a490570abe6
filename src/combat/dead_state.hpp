#pragma once
// The fallen fighter: one felled in the air is thrown back, falls and smashes onto the ground; once
// it lies on the ground the battle HUD may go on. Entered by the death sequence; it never leaves.
#include "combat/combat_state_kit.hpp"
#include "combat/world_scale.hpp"

namespace kf {

class DeadStateBase : public BasicState {
public:
    float gravity = WorldUnits(900);
    float friction = WorldUnits(300);
    engine::Vector2 _velocity{};

    // The horizontal speed of the throw of a fighter felled in the air.
    static constexpr float kThrowSpeed = WorldUnits(500);

    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    DeadStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    void LieDown();
    StateContext _parent;
};

class PlayerDeadState : public DeadStateBase {
public:
    PlayerDeadState(BaseCharacter& parent, const CombatStateLinks& links);
};

class NPCDeadState : public DeadStateBase {
public:
    NPCDeadState(BaseCharacter& parent, const CombatStateLinks& links);
};

}  // namespace kf
