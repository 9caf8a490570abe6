/*
 * Brings the loser to the ground: EnterState lays it down at once when it is grounded, otherwise
 * it sets a sideways speed that ExcuseState turns into a fall, frame by frame, until the mover
 * reports the landing. Both ways end in LieDown, which also calls ShowDeadOne. The two sides share
 * all of this code.
 */
#include "combat/dead_state.hpp"

#include <algorithm>

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"

namespace kf {

DeadStateBase::DeadStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::NullStateID), _parent(parent, isPlayer, links) {}

void DeadStateBase::LieDown() {
    _parent.Play("Hit_die");
    if (FighterEffectSpam* fx = _parent.Effects()) fx->SpawnGroundSmashFX();
    _parent.f.UpdateFacingEnemy();
    _parent.Sound(SoundIndex::GROUND_SMASH);
    _parent.ShowDeadOne();
}

void DeadStateBase::EnterState() {
    _parent.KillForeignMoves();
    if (_parent.Grounded()) {
        LieDown();
        return;
    }
    _parent.TrailOn();
    _parent.Play("Hit_die");
    // Thrown away from the side it faces.
    _velocity.x = _parent.f.isFacingRight ? -kThrowSpeed : kThrowSpeed;
}

void DeadStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    FighterMoveController2D* m = _parent.Mover();
    if (!m) return;
    if (!m->isGrounded()) {
        _velocity.y -= gravity * dt;
        // Clamping at zero keeps the drag from pushing the body back: a speed of 0.2 with a step
        // of 0.3 becomes 0, not -0.1.
        if (_velocity.x > 0)
            _velocity.x = std::max(0.0f, _velocity.x - friction * dt);
        else if (_velocity.x < 0)
            _velocity.x = std::min(0.0f, _velocity.x + friction * dt);
        m->move(_velocity * dt);
        // Takes over the speed the mover reports after the move, so the next frame goes on from
        // its result.
        _velocity = m->velocity;
    }
    if (m->becameGroundedThisFrame()) {
        _parent.TrailOff();
        LieDown();
    }
}

void DeadStateBase::ExitState() {
    _parent.TrailOff();
    _parent.scope.EndVisit();
}

PlayerDeadState::PlayerDeadState(BaseCharacter& parent, const CombatStateLinks& links)
    : DeadStateBase(parent, true, links) {}
NPCDeadState::NPCDeadState(BaseCharacter& parent, const CombatStateLinks& links)
    : DeadStateBase(parent, false, links) {}

}  // namespace kf
