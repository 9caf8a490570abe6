#pragma once
// The energy blast: costs KI, plays one of two throwing animations in turn, spawns a muzzle effect
// and a blast at their times and ends after a fixed time. The blast flies on by itself after the
// state ends; the enemy's AI may fire more blasts in a row.
#include <vector>

#include "combat/character_info.hpp"
#include "combat/combat_state_kit.hpp"

namespace kf {

class NormalMoveStateBase : public BasicState {
public:
    bool isLeftHand = false;
    float _runStateTime = 0;
    NormalMoveData stateData;
    bool isSpawnParticle = false;
    bool isSpawnProjectile = false;

    void LoadData() override;
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

    void SpawnParticleFX();
    void SpawnProjectile();

protected:
    NormalMoveStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    StateContext _parent;
    // A muzzle effect that the state removes when it ends.
    std::vector<engine::Ref<engine::Transform>> kept_;
};

class PlayerNormalMoveState : public NormalMoveStateBase {
public:
    PlayerNormalMoveState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

class NPCNormalMoveState : public NormalMoveStateBase {
public:
    NPCNormalMoveState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
    // The next blast of a series without leaving the state.
    void ResetMove();
};

}  // namespace kf
