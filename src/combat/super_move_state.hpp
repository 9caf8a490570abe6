#pragma once
// The strong attack: a pushing dash toward the opponent and, once the dash connects, a heavy second
// blow. The dash passes through an opponent in a combo step (the hit rules ignore its blows then).
#include "combat/character_info.hpp"
#include "combat/combat_state_kit.hpp"

namespace kf {

class SuperMoveStateBase : public BasicState {
public:
    float _runStateTime = 0;
    float _pushSpeed = 0;
    engine::Vector2 _atkDirection{};
    bool _isHitOP = false;
    SuperMoveData stateData;

    void LoadData() override;
    void EnterState() override;
    // The dash connected (landed, blocked or countered): the second blow starts, or restarts.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    SuperMoveStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    StateContext _parent;
};

class PlayerSuperMoveState : public SuperMoveStateBase {
public:
    PlayerSuperMoveState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

class NPCSuperMoveState : public SuperMoveStateBase {
public:
    NPCSuperMoveState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

}  // namespace kf
