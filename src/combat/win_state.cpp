/*
 * Settles the winning side's final state: it stores the outcome for the flow code, then lets a
 * victor caught in the air fall until it can take its pose. The player and enemy versions differ
 * only in the isPlayer flag they pass to the base.
 */
#include "combat/win_state.hpp"

#include "combat/base_character.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "flow/game_manager.hpp"

namespace kf {

WinStateBase::WinStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::NullStateID), _parent(parent, isPlayer, links) {}

void WinStateBase::EnterState() {
    _parent.KillForeignMoves();
    GameManager& gm = GameManager::I();
    if (_parent.isPlayer) {
        gm.isWin = true;
        // HP is stored only for a winning player; an enemy's win leaves currentHP as it was.
        gm.currentHP = _parent.f.HP();
    } else {
        gm.isWin = false;
    }
    _parent.f.StopFacingEnemy();
    _parent.Play(_parent.Grounded() ? "Tranform_2_2" : "Move_Down");
}

void WinStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    FighterMoveController2D* m = _parent.Mover();
    if (!m) return;
    if (!m->isGrounded()) {
        _velocity.y -= gravity * dt;
        m->move(_velocity * dt);
        // The velocity is read back after the move, so the next step starts from what the mover
        // made of it.
        _velocity = m->velocity;
    }
    if (m->becameGroundedThisFrame()) _parent.Play("Tranform_2_2");
}

void WinStateBase::ExitState() { _parent.scope.EndVisit(); }

PlayerWinState::PlayerWinState(BaseCharacter& parent, const CombatStateLinks& links)
    : WinStateBase(parent, true, links) {}
NPCWinState::NPCWinState(BaseCharacter& parent, const CombatStateLinks& links) : WinStateBase(parent, false, links) {}

}  // namespace kf
