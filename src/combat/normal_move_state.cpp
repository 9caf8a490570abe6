/*
 * Plays one energy blast against a running clock: entering pays the KI and starts the throw,
 * ExcuseState releases the muzzle effect and the projectile once each at their times, and the end
 * time hands over to the next state. The player then goes to idle, while the enemy's AI decides
 * and may call ResetMove to throw again inside the same visit.
 */
#include "combat/normal_move_state.hpp"

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"

namespace kf {

NormalMoveStateBase::NormalMoveStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::NormalMoveStateID), _parent(parent, isPlayer, links) {}

void NormalMoveStateBase::LoadData() {
    stateData = _parent.f.currentPowerData().normalMoveData;
    if (FighterEffectSpam* fx = _parent.Effects()) {
        if (!stateData.projectile.prefab.empty()) fx->AddNewPrefab(stateData.projectile.prefab, 3, 10);
        if (!stateData.particleFx.prefab.empty()) fx->AddNewPrefab(stateData.particleFx.prefab, 3, 10);
    }
}

// Having exactly the cost is enough: with a cost of 20 and 20 KI the blast is allowed and leaves
// 0. EnterState subtracts without testing again, so callers check this first.
bool NormalMoveStateBase::CanEnterState() { return _parent.f.KI() >= stateData.kiCost; }

void NormalMoveStateBase::EnterState() {
    BaseCharacter& f = _parent.f;
    f.SetKI(f.KI() - stateData.kiCost);
    f.ForceFacingEnemy();
    _parent.Sound(SoundIndex::NORMAL_SKILL);
    _parent.Play(isLeftHand ? stateData.anim0 : stateData.anim1);
    isSpawnParticle = isSpawnProjectile = false;
    _runStateTime = 0;
}

void NormalMoveStateBase::ExcuseState() {
    _runStateTime += StateContext::Dt();
    // The flags keep each spawn to one per throw, since the clock stays past its time on later
    // frames. One long frame can pass both times and release both.
    if (_runStateTime > stateData.particleFx.timeCreate && !isSpawnParticle) {
        SpawnParticleFX();
        isSpawnParticle = true;
    }
    if (_runStateTime > stateData.projectile.timeCreate && !isSpawnProjectile) {
        SpawnProjectile();
        isSpawnProjectile = true;
    }
}

void NormalMoveStateBase::SpawnParticleFX() {
    const ParticleEffect& e = stateData.particleFx;
    engine::Transform* t = _parent.SpawnAtBody(e.prefab, e.offset, _parent.f.GetOpDirection(), false);
    // Effects that do not remove themselves are remembered here, for ExitState to take away.
    if (t && !e.isAutoDestroy) kept_.push_back(t);
}

void NormalMoveStateBase::SpawnProjectile() {
    const Projectile& p = stateData.projectile;
    _parent.SpawnAtBody(p.prefab, p.offset, _parent.f.GetOpDirection(), true);
}

void NormalMoveStateBase::ExitState() {
    // Flipping on exit alternates the hands: the first throw plays anim1, the next visit anim0.
    isLeftHand = !isLeftHand;
    _parent.DespawnKept(kept_);
    _parent.scope.EndVisit();
}

PlayerNormalMoveState::PlayerNormalMoveState(BaseCharacter& parent, const CombatStateLinks& links)
    : NormalMoveStateBase(parent, true, links) {}

void PlayerNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) _parent.ChangeTo(StateSlot::idle);
}

NPCNormalMoveState::NPCNormalMoveState(BaseCharacter& parent, const CombatStateLinks& links)
    : NormalMoveStateBase(parent, false, links) {}

void NPCNormalMoveState::CheckNextState() {
    if (_runStateTime > stateData.endTime) _parent.Brain().NormalMoveThinging();
}

// Repeats the entry steps without ExitState, so it flips the hand itself, and kept effects pile up
// until the state really ends. It does not check the KI, so the caller must know the cost can be
// paid.
void NPCNormalMoveState::ResetMove() {
    isLeftHand = !isLeftHand;
    BaseCharacter& f = _parent.f;
    f.SetKI(f.KI() - stateData.kiCost);
    f.ForceFacingEnemy();
    _parent.Sound(SoundIndex::NORMAL_SKILL);
    _parent.Play(isLeftHand ? "Normal_Skill_0" : "Normal_Skill_1");
    isSpawnParticle = isSpawnProjectile = false;
    _runStateTime = 0;
}

}  // namespace kf
