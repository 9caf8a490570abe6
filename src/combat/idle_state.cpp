/*
 * Runs the idle state of the player and of the enemy on two shared helpers. EnterIdle starts the
 * idle animation or, during a jump, leaves it to TickIdle, which plays it on landing; _runAnim and
 * _down carry that progress between frames. The two states differ in how they leave: the player's
 * tests the inputs in order, the enemy's calls the AI.
 */
#include "combat/idle_state.hpp"

#include "combat/ai_control.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/input_priority.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/base/random.hpp"
#include "engine/core/time.hpp"

namespace kf {

namespace {
bool InJump(const BaseCharacter& f) {
    const FighterMoveController2D* m = f.moveHandler.Get();
    return m && m->isJump();
}
bool Falling(const BaseCharacter& f) {
    const FighterMoveController2D* m = f.moveHandler.Get();
    // A negative jump force marks the descending half of a jump.
    return m && m->jumpForce() < 0;
}

// Entry shared by both fighters: the idle animation now, or after the landing of a running jump.
void EnterIdle(BaseCharacter& f, bool& runAnim, bool& down) {
    if (InJump(f)) {
        runAnim = false;
        down = false;
    } else {
        f.PlayAnimation(f.currentPowerData().animIdle);
        runAnim = true;
    }
}

void TickIdle(BaseCharacter& f, bool& runAnim, bool& down) {
    f.UpdateFacingEnemy();
    // down latches the change, so the falling animation is started once and not restarted on each
    // frame of the descent.
    if (!down && Falling(f)) {
        down = true;
        f.PlayAnimation("Jump_Down_1_1");
    }
    if (!runAnim && !InJump(f)) {
        f.PlayAnimation(f.currentPowerData().animIdle);
        runAnim = true;
    }
}
}  // namespace

// ---- player ----

PlayerIdleState::PlayerIdleState(PlayerControl& parent) : BasicState(StateID::IdleStateID), _parent(parent) {}

void PlayerIdleState::EnterState() { EnterIdle(_parent, _runAnim, _down); }

void PlayerIdleState::ExcuseState() { TickIdle(_parent, _runAnim, _down); }

void PlayerIdleState::CheckNextState() {
    const InputManager* in = _parent.inputCtr.get();
    if (!in) return;
    // A missing state returns false, so the check goes on to the next input instead of ending
    // there.
    auto go = [this](BasicState* s) {
        if (!s) return false;
        _parent.ChangeState(s);
        return true;
    };
    auto enterable = [](BasicState* s) { return s && s->CanEnterState(); };
    if (TakeSkillInput(_parent, *in, RefusedBlast::EndsTheCheck)) return;
    if (in->attack && go(_parent.atkComboState(0))) return;
    if ((in->moveX != 0 || in->moveY != 0) && go(_parent.moveState())) return;
    // Tested last, so attack and movement win over a teleport pressed in the same frame.
    if (in->teleport && enterable(_parent.dashState())) go(_parent.dashState());
}

// ---- enemy ----

NPCIdleState::NPCIdleState(NpcControl& parent) : BasicState(StateID::IdleStateID), _parent(parent) {}

void NPCIdleState::EnterState() {
    EnterIdle(_parent, _runAnim, _down);
    _runStateTime = 0;
    // Rolled again on each entry, after the timer is reset, so the pause is measured from this
    // visit.
    wait = engine::Random::Game().Range(0, 4) == 1;
}

void NPCIdleState::ExcuseState() {
    _runStateTime += engine::Time::deltaTime();
    TickIdle(_parent, _runAnim, _down);
}

void NPCIdleState::CheckNextState() {
    AIControl* ai = _parent.aiControl.Get();
    if (!ai) return;
    if (wait && _runStateTime < ai->AIParam().idle_time) return;
    ai->IdleStateThinking();
}

}  // namespace kf
