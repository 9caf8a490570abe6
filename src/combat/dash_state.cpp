/*
 * Runs the dash as vanish, wait, reappear and attack, all timed by _runStateTime. StartDash begins
 * a cycle both on entry and on a chained dash; after waitTime ExcuseState calls Reappear once, and
 * isAtk holds it back until the next StartDash. The subclasses decide when the state may begin,
 * chain and end.
 */
#include "combat/dash_state.hpp"

#include <cmath>

#include "combat/base_character.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_move_controller_2d.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

DashStateBase::DashStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::DashStateID), _parent(parent, isPlayer, links) {}

void DashStateBase::LoadData() { stateData = _parent.f.currentPowerData().dashStateData; }

void DashStateBase::EnterState() { StartDash(); }

void DashStateBase::StartDash() {
    _parent.Play("Teleport");
    _runStateTime = 0;
    isAtk = false;
    _parent.Sound(SoundIndex::TELEPORT);
    // The cost is taken without a look at the balance; that test sits in CanEnterState, so a
    // caller must have asked it first.
    _parent.f.SetKI(_parent.f.KI() - stateData.kiCost);
}

void DashStateBase::Reappear() {
    BaseCharacter& f = _parent.f;
    Vector2 r{1, 0};
    if (BaseCharacter* op = f._oppenent.Get()) {
        const Vector3 o = op->transform()->position();
        // The attack direction and the side of approach are both worked out from the old position,
        // so they must come before the move.
        if (FighterMoveController2D* m = _parent.Mover()) r = m->CalDashPosition(o);
        const Vector3 toOp = (o - f.transform()->position()).normalized();
        f.transform()->SetPosition(o - toOp * kReappearDistance);
    }
    f.UpdateFacingEnemy();
    if (FighterAnimator* a = f.animator.Get()) a->Clear();
    const char* anim;
    // The larger axis picks the attack, and a tie counts as vertical: (-0.8, 0.3) gives
    // Atk_Combo_1, (0.2, 0.9) gives Atk_Combo_4, and the default (1, 0) without an opponent gives
    // Atk_Combo_5.
    if (std::fabs(r.x) > std::fabs(r.y))
        anim = r.x > 0 ? "Atk_Combo_5" : "Atk_Combo_1";
    else
        anim = r.y > 0 ? "Atk_Combo_4" : "Atk_Combo_1";
    _parent.Play(anim);
    isAtk = true;
}

void DashStateBase::ExcuseState() {
    if (!isAtk && _runStateTime > stateData.waitTime) Reappear();
    _runStateTime += StateContext::Dt();
}

void DashStateBase::ExitState() { _parent.scope.EndVisit(); }

PlayerDashState::PlayerDashState(BaseCharacter& parent, const CombatStateLinks& links)
    : DashStateBase(parent, true, links) {}

bool PlayerDashState::CanEnterState() { return _parent.f.KI() >= stateData.kiCost; }

void PlayerDashState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        _parent.ChangeTo(StateSlot::idle);
        return;
    }
    if (_parent.Buttons().teleport && CanEnterState()) StartDash();
}

NPCDashState::NPCDashState(BaseCharacter& parent, const CombatStateLinks& links)
    : DashStateBase(parent, false, links) {}

bool NPCDashState::CanEnterState() {
    BaseCharacter* op = _parent.f._oppenent.Get();
    return op && op->canBeDashAtk && _parent.f.KI() >= stateData.kiCost;
}

void NPCDashState::CheckNextState() {
    // endTime is tested first, so the AI is asked about chaining only between changeTime and
    // endTime.
    if (_runStateTime > stateData.endTime)
        _parent.Brain().EndCurrentTask();
    else if (_runStateTime > stateData.changeTime)
        _parent.Brain().DashAtkThinging();
}

}  // namespace kf
