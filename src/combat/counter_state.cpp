/*
 * Runs the counter in two phases told apart by counterActive: first a lunge that slows down, then,
 * once ReloadState reports a countered blow, a strike that releases the spawns listed in the data.
 * One clock, _runStateTime, serves both phases and goes back to zero when either begins. LoadData
 * must fill stateData before the state is entered, since the later steps read their times from it.
 * The player and NPC classes differ only in how CheckNextState leaves the state.
 */
#include "combat/counter_state.hpp"

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"

namespace kf {

CounterStateBase::CounterStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::CounterStateID), _parent(parent, isPlayer, links) {}

// Copies the data of the power in use now, so a change of power reaches this state only through
// another LoadData.
void CounterStateBase::LoadData() {
    stateData = _parent.f.currentPowerData().counterStateData;
    AddPrefabs();
}

void CounterStateBase::AddPrefabs() {
    FighterEffectSpam* fx = _parent.Effects();
    if (!fx) return;
    for (const ParticleEffect& e : stateData.particleFx)
        if (!e.prefab.empty()) fx->AddNewPrefab(e.prefab, 1, 5);
    for (const Projectile& p : stateData.projectile)
        if (!p.prefab.empty()) fx->AddNewPrefab(p.prefab, 1, 5);
}

void CounterStateBase::EnterState() {
    // Raised for the whole visit, the strike included; this class lowers it only in ExitState.
    _parent.f.canCounterAtk = true;
    _parent.Play("Counter_prepare");
    _parent.TrailOn();
    _parent.Sound(SoundIndex::COUNTER);
    counterActive = false;
    _runStateTime = 0;
    spawnProjectileIndex = spawnFXIndex = 0;
    _counterSpeed = stateData.spd;
    // The lunge keeps the direction taken here, while the spawns ask for the direction again when
    // they are released.
    _counterDirection = _parent.f.GetAtkDirection();
}

void CounterStateBase::ReloadState(const ReloadStateParam* /*reloadData*/) {
    counterActive = true;
    _runStateTime = 0;
    _parent.Play("Push");
    _parent.TrailOff();
    _parent.f.ForceFacingEnemy();
}

void CounterStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    if (counterActive) {
        // Each entry once, in the first frame the strike has run longer than its time.
        for (int i = 0; i < static_cast<int>(stateData.projectile.size()); ++i)
            if (stateData.projectile[static_cast<size_t>(i)].timeCreate < _runStateTime && i >= spawnProjectileIndex) {
                // The index check counts on entries sorted by rising timeCreate: with times 0.1
                // and 0.3, entry 0 goes out in the first frame past 0.1 and raises the index to 1,
                // which shuts it out from then on.
                SpawnProjectile(i);
                ++spawnProjectileIndex;
            }
        for (int i = 0; i < static_cast<int>(stateData.particleFx.size()); ++i)
            if (stateData.particleFx[static_cast<size_t>(i)].timeCreate < _runStateTime && i >= spawnFXIndex) {
                SpawnFX(i);
                ++spawnFXIndex;
            }
    } else if (_runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* m = _parent.Mover()) m->moveATK(_counterDirection * (_counterSpeed * dt));
        _counterSpeed *= stateData.friction;
    } else {
        _parent.TrailOff();
    }
    _runStateTime += dt;
}

void CounterStateBase::SpawnProjectile(int _index) {
    if (_index < 0 || _index >= static_cast<int>(stateData.projectile.size())) return;
    const Projectile& p = stateData.projectile[static_cast<size_t>(_index)];
    engine::Transform* t = _parent.SpawnAtBody(p.prefab, p.offset, _parent.f.GetAtkDirection(), true);
    // Objects that remove themselves are not kept; the others go on this list for ExitState to
    // despawn.
    if (t && !p.isAutoDestroy) kept_.push_back(t);
}

void CounterStateBase::SpawnFX(int _index) {
    if (_index < 0 || _index >= static_cast<int>(stateData.particleFx.size())) return;
    const ParticleEffect& e = stateData.particleFx[static_cast<size_t>(_index)];
    engine::Transform* t = _parent.SpawnAtBody(e.prefab, e.offset, _parent.f.GetAtkDirection(), false);
    if (t && !e.isAutoDestroy) kept_.push_back(t);
}

void CounterStateBase::ExitState() {
    _parent.f.canCounterAtk = false;
    _parent.TrailOff();
    _parent.DespawnKept(kept_);
    _parent.scope.EndVisit();
}

PlayerCounterState::PlayerCounterState(BaseCharacter& parent, const CombatStateLinks& links)
    : CounterStateBase(parent, true, links) {}

void PlayerCounterState::CheckNextState() {
    if (counterActive) {
        // ReloadState restarted the clock, so the strike gets its full counterTime however late in
        // the lunge the blow came.
        if (_runStateTime > stateData.counterTime) _parent.ChangeTo(StateSlot::idle);
    } else if (_runStateTime > stateData.endTime) {
        _parent.ChangeTo(_parent.Buttons().blockHold ? StateSlot::block : StateSlot::idle);
    }
}

NPCCounterState::NPCCounterState(BaseCharacter& parent, const CombatStateLinks& links)
    : CounterStateBase(parent, false, links) {}

void NPCCounterState::CheckNextState() {
    if (counterActive) {
        if (_runStateTime > stateData.counterTime) _parent.Brain().CounterThinging();
    } else if (_runStateTime > stateData.endTime) {
        _parent.Brain().EndCurrentTask();
    }
}

}  // namespace kf
