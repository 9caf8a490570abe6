/*
 * Runs the strong attack in two phases on one clock: a push that loses speed to friction, then a
 * second blow once ReloadState is called. EnterState starts the push, ExcuseState moves the
 * fighter and advances _runStateTime, and ReloadState sets _isHitOP and restarts the clock.
 * CheckNextState reads both to decide when to leave: the player's version goes to idle itself, the
 * enemy's hands the decision to its brain.
 */
#include "combat/super_move_state.hpp"

#include "combat/base_character.hpp"
#include "combat/battle_camera_links.hpp"
#include "combat/fighter_move_controller_2d.hpp"

namespace kf {

SuperMoveStateBase::SuperMoveStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::SuperMoveStateID), _parent(parent, isPlayer, links) {}

void SuperMoveStateBase::LoadData() { stateData = _parent.f.currentPowerData().superMoveData; }

void SuperMoveStateBase::EnterState() {
    _runStateTime = 0;
    _pushSpeed = stateData.spdMax;
    _atkDirection = _parent.f.GetAtkDirection();
    _isHitOP = false;
    _parent.Play("Atk_Strong_Dash");
    _parent.TrailOn();
    _parent.Sound(stateData.pushSound);
    BattleCameraLinks::ShakeShort();
}

void SuperMoveStateBase::ReloadState(const ReloadStateParam* /*reloadData*/) {
    _isHitOP = true;
    // Back to zero, so endAtkTime counts from the contact and not from the start of the dash.
    _runStateTime = 0;
    _parent.TrailOff();
    _parent.Play("Atk_Strong_1");
    _parent.Sound(stateData.atkSound);
}

void SuperMoveStateBase::ExcuseState() {
    const float dt = StateContext::Dt();
    if (!_isHitOP && _runStateTime < stateData.moveTime) {
        if (FighterMoveController2D* m = _parent.Mover()) m->moveATK(_atkDirection * (_pushSpeed * dt));
        // Friction takes a share of the current speed, so the push fades gradually: from 10 with
        // friction 2 and a 0.02 s step it drops to 9.6, then to 9.216.
        _pushSpeed = _pushSpeed > 0 ? _pushSpeed - stateData.friction * _pushSpeed * dt : 0;
    } else {
        _parent.TrailOff();
    }
    _runStateTime += dt;
}

void SuperMoveStateBase::ExitState() {
    _parent.TrailOff();
    _parent.scope.EndVisit();
}

PlayerSuperMoveState::PlayerSuperMoveState(BaseCharacter& parent, const CombatStateLinks& links)
    : SuperMoveStateBase(parent, true, links) {}

void PlayerSuperMoveState::CheckNextState() {
    const float end = _isHitOP ? stateData.endAtkTime : stateData.endMoveTime;
    if (_runStateTime > end) _parent.ChangeTo(StateSlot::idle);
}

NPCSuperMoveState::NPCSuperMoveState(BaseCharacter& parent, const CombatStateLinks& links)
    : SuperMoveStateBase(parent, false, links) {}

void NPCSuperMoveState::CheckNextState() {
    if (_isHitOP) {
        if (_runStateTime > stateData.endAtkTime) _parent.Brain().StrongAtkThinging();
    } else if (_runStateTime > stateData.endMoveTime) {
        _parent.Brain().EndCurrentTask();
    }
}

}  // namespace kf
