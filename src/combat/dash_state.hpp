#pragma once
// The teleport dash: costs KI, hides the fighter for a moment and brings it back right beside the
// opponent in a dash attack. The player may chain dashes with further presses; the enemy dashes
// only at an opponent open to dash attacks, and its AI chains them.
#include "combat/character_info.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/world_scale.hpp"

namespace kf {

class DashStateBase : public BasicState {
public:
    DashStateData stateData;
    float _runStateTime = 0;
    bool isAtk = false;

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

    // How far short of the opponent the fighter comes back.
    static constexpr float kReappearDistance = WorldUnits(15);

protected:
    DashStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    // Entry and every chained dash: vanish, pay the KI.
    void StartDash();
    void Reappear();
    StateContext _parent;
};

class PlayerDashState : public DashStateBase {
public:
    PlayerDashState(BaseCharacter& parent, const CombatStateLinks& links);
    bool CanEnterState() override;
    void CheckNextState() override;
};

class NPCDashState : public DashStateBase {
public:
    NPCDashState(BaseCharacter& parent, const CombatStateLinks& links);
    // Also needs an opponent open to dash attacks.
    bool CanEnterState() override;
    void CheckNextState() override;
    // A new dash inside the running state (the AI chains it).
    void ResetDash() { StartDash(); }
};

}  // namespace kf
