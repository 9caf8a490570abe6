/*
 * Runs a struck fighter through its reaction. Entry and reload take the starting speed and
 * direction for the push and set the timer to zero, so hitData must be filled before either. Each
 * ExcuseState moves the fighter until moveTime and keeps counting, and CheckNextState ends the
 * reaction after stunTime. The player and NPC classes differ only in the flag they pass, which
 * decides whether an AI task is dropped and who chooses the next state.
 */
#include "combat/hit_states.hpp"

#include <cmath>

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"

namespace kf {

using engine::Vector2;

HitStateBase::HitStateBase(StateID id, BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : HitReactionState(id), _parent(parent, isPlayer, links) {}

Vector2 HitStateBase::AwayFromOpponent() const { return -Vector2(_parent.f.GetOpDirection()); }

// With friction 2 and dt 0.1, a speed of 10 falls to 8, then to 6.4.
void HitStateBase::SlowDown(float dt) { _hitSpeed = _hitSpeed > 0 ? _hitSpeed - hitData.friction * _hitSpeed * dt : 0; }

void HitStateBase::DropAiTask() {
    if (!_parent.isPlayer) _parent.Brain().ForceStopTask();
}

void HitStateBase::CheckNextState() {
    // The comparison keeps the state at equality, so even a stunTime of 0 lasts until ExcuseState
    // has added some time. Afterwards the player goes idle, while the NPC's brain ends its task.
    if (_runStateTime <= hitData.stunTime) return;
    if (_parent.isPlayer)
        _parent.ChangeTo(StateSlot::idle);
    else
        _parent.Brain().EndCurrentTask();
}

// ---- normal hit ----

HitNormalStateBase::HitNormalStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : HitStateBase(StateID::HitNormalStateID, parent, isPlayer, links) {}

void HitNormalStateBase::Begin() {
    _parent.f.ForceFacingEnemy();
    // A hit whose direction is neither of these starts no animation here; the push and timer are
    // still set.
    if (hitData.hitDirection == HitDirection::Vertical)
        _parent.Play("Hit_Normal_0");
    else if (hitData.hitDirection == HitDirection::Horizontal)
        _parent.Play("Hit_Normal_1");
    hitDirection = AwayFromOpponent();
    _runStateTime = 0;
    _hitSpeed = hitData.pushForce;
}

void HitNormalStateBase::EnterState() {
    // Whatever moved the fighter for the state it was in stops now.
    _parent.KillForeignMoves();
    Begin();
    DropAiTask();
}

void HitNormalStateBase::ReloadState(const ReloadStateParam* /*reloadData*/) { Begin(); }

void HitNormalStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    if (_runStateTime < hitData.moveTime) {
        // Moving before slowing gives the first step the full pushForce.
        if (FighterMoveController2D* m = _parent.Mover()) m->move(hitDirection * (_hitSpeed * dt));
        SlowDown(dt);
    }
    // Counts on after the push ends, since CheckNextState needs the timer to pass stunTime.
    _runStateTime += dt;
}

void HitNormalStateBase::ExitState() { _parent.scope.EndVisit(); }

// ---- hard hit ----

HitHardStateBase::HitHardStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : HitStateBase(StateID::HitHardStateID, parent, isPlayer, links) {}

void HitHardStateBase::EnterState() {
    BaseCharacter& f = _parent.f;
    _parent.KillForeignMoves();
    // Open from entry until touchdown or exit, whichever comes first.
    f.canBeDashAtk = true;
    f.ForceFacingEnemy();
    _parent.Play("Hit_Normal_1");
    _parent.TrailOn();
    _runStateTime = 0;
    _hitSpeed = hitData.pushForce;
    hitDirection = AwayFromOpponent();
    DropAiTask();
}

void HitHardStateBase::ReloadState(const ReloadStateParam* /*reloadData*/) {
    BaseCharacter& f = _parent.f;
    f.ForceFacingEnemy();
    _parent.TrailOn();
    _parent.Play("Hit_Normal_1");
    f.UpdateFacingEnemy();
    hitDirection = AwayFromOpponent();
    _runStateTime = 0;
    _hitSpeed = hitData.pushForce;
}

void HitHardStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    BaseCharacter& f = _parent.f;
    FighterMoveController2D* m = _parent.Mover();
    if (_runStateTime < hitData.moveTime) {
        if (m) {
            // The wall's side sets x, rather than a sign flip, so contact lasting several frames
            // cannot turn the fighter back into the wall: left gives 1, otherwise -1.
            if (m->hitWall()) hitDirection.x = m->collisionState.left ? 1.0f : -1.0f;
            // Off the ceiling: downward from then on (a flight that already turned stays turned).
            if (m->hitSky()) hitDirection.y = -std::fabs(hitDirection.y);
            // Holds for the touchdown frame, so the smash effect and sound are not repeated while
            // the fighter lies there. Clearing x ends the sideways flight; y is kept.
            if (m->becameGroundedThisFrame()) {
                hitDirection.x = 0;
                _parent.Play("Hit_die");
                if (FighterEffectSpam* fx = _parent.Effects()) fx->SpawnGroundSmashFX();
                f.UpdateFacingEnemy();
                f.canBeDashAtk = false;
                _parent.Sound(SoundIndex::GROUND_SMASH);
            }
            m->move(hitDirection * (_hitSpeed * dt));
        }
        SlowDown(dt);
    } else {
        // ExitState also switches the trail off, for a reaction that ends before moveTime.
        _parent.TrailOff();
    }
    _runStateTime += dt;
}

void HitHardStateBase::ExitState() {
    _parent.f.canBeDashAtk = false;
    _parent.TrailOff();
    _parent.scope.EndVisit();
}

PlayerHitNormalState::PlayerHitNormalState(BaseCharacter& parent, const CombatStateLinks& links)
    : HitNormalStateBase(parent, true, links) {}
NPCHitNormalState::NPCHitNormalState(BaseCharacter& parent, const CombatStateLinks& links)
    : HitNormalStateBase(parent, false, links) {}
PlayerHitHardState::PlayerHitHardState(BaseCharacter& parent, const CombatStateLinks& links)
    : HitHardStateBase(parent, true, links) {}
NPCHitHardState::NPCHitHardState(BaseCharacter& parent, const CombatStateLinks& links)
    : HitHardStateBase(parent, false, links) {}

}  // namespace kf
