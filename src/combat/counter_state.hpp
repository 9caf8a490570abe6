#pragma once
// The counter: a guarded lunge. While it is ready, a blow that can be countered is answered at once
// with the fighter's own COUNTER hit (by the hit rules) and turns the state into a counter strike
// that releases its projectiles and effects at their times.
#include <vector>

#include "combat/character_info.hpp"
#include "combat/combat_state_kit.hpp"

namespace kf {

class CounterStateBase : public BasicState {
public:
    float _runStateTime = 0;
    float _counterSpeed = 0;
    engine::Vector2 _counterDirection{};
    bool counterActive = false;
    CounterStateData stateData;
    int spawnProjectileIndex = 0;
    int spawnFXIndex = 0;

    void LoadData() override;
    void EnterState() override;
    // A blow was countered: the strike starts (again).
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

    // Registers the effect and projectile templates with the pool.
    void AddPrefabs();
    void SpawnProjectile(int _index);
    void SpawnFX(int _index);

protected:
    CounterStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    StateContext _parent;
    // Spawns that the strike keeps until the state ends.
    std::vector<engine::Ref<engine::Transform>> kept_;
};

class PlayerCounterState : public CounterStateBase {
public:
    PlayerCounterState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

class NPCCounterState : public CounterStateBase {
public:
    NPCCounterState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

}  // namespace kf
