/*
 * Runs the walk, jump and dust of the player and the enemy through the shared helpers StartJump,
 * Walk and Dust. The two states differ in where the walk input comes from, when a jump starts and
 * who picks the next state: the player reads the buttons, the enemy asks its AI. The jump's own
 * movement belongs to the move controller, and isJump and isDown only follow it to choose the
 * animations.
 */
#include "combat/move_state.hpp"

#include "combat/ai_control.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/input_priority.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/base/random.hpp"
#include "engine/core/time.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

namespace {
void Add(BaseCharacter& f, std::string_view anim) {
    if (FighterAnimator* a = f.animator.Get()) a->Add(anim);
}

// Clears isDown so that the falling animation can play again in this jump. The controller is told
// to jump before Walk runs in the same frame, because Walk takes a controller that is not jumping
// as a landing.
void StartJump(BaseCharacter& f, FighterMoveController2D& mover, bool& isJump, bool& isDown) {
    isDown = false;
    mover.SetJump(true);
    isJump = true;
    f.PlayAnimation("Jump_Up_1");
    Add(f, "Jump_Up_1_1");
}

// The walk of one frame, with the fall and landing of a running jump; walkInput is -1..1.
void Walk(BaseCharacter& f, Vector2& velocity, float smoothing, float speed, float walkInput, bool& isJump,
          bool& isDown) {
    FighterMoveController2D* mover = f.moveHandler.Get();
    const float dt = engine::Time::deltaTime();
    // Closes part of the gap to the wanted speed each frame. With dt 0.02 and smoothing 20 the
    // factor is 0.4, so from 0 towards 150 the speed goes to 60, then 96.
    velocity.x = engine::mathf::Lerp(velocity.x, walkInput * speed, dt * smoothing);
    if (mover && isJump) {
        // A negative jump force marks the way down; isDown makes the falling animation start once
        // per jump instead of every frame.
        if (!isDown && mover->jumpForce() < 0) {
            isDown = true;
            f.PlayAnimation("Jump_Down_1_1");
        }
        if (!mover->isJump()) {
            isJump = false;
            f.PlayAnimation("Jump_Down_1");
            Add(f, "run");
        }
    }
    velocity.y = 0;
    if (mover) {
        mover->move({velocity.x * dt, 0});
        // The next frame's smoothing starts from the velocity the controller reports, not from the
        // one requested here.
        velocity = mover->velocity;
    } else {
        f.transform()->SetPosition(f.transform()->position() + Vector3{velocity.x * dt, 0, 0});
    }
    // An input of exactly zero counts as right.
    f.UpdateFacingEnemy(walkInput >= 0 ? Vector3::right() : Vector3::left());
}

void Dust(BaseCharacter& f, float& timeSpamFX) {
    const FighterMoveController2D* mover = f.moveHandler.Get();
    // The timer must drop below zero before dust appears, which spaces the puffs at least 0.2 s
    // apart. Without a controller the fighter counts as grounded.
    if ((!mover || mover->isGrounded()) && timeSpamFX < 0) {
        if (FighterEffectSpam* fx = f.effectSpam.Get()) fx->SpawnSmokeFX();
        timeSpamFX = 0.2f;
    }
}
}  // namespace

// ---- player ----

PlayerMoveState::PlayerMoveState(PlayerControl& parent) : BasicState(StateID::MoveStateID), _parent(parent) {}

void PlayerMoveState::LoadData() {
    const CharacterInfo& d = _parent.currentPowerData();
    moveSpeed = {d.getMoveSpeed_X(_parent.Level), d.getMoveSpeed_Y(_parent.Level)};
}

void PlayerMoveState::EnterState() {
    if (FighterMoveController2D* m = _parent.moveHandler.Get()) _velocity = m->velocity;
    _parent.PlayAnimation("run");
}

void PlayerMoveState::ExcuseState() {
    const InputManager* in = _parent.inputCtr.get();
    const float walk = in ? in->moveX : 0;
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    // Pushing up beyond 0.75 starts a jump only while the controller is not already jumping, so
    // holding the stick up cannot restart it in mid-air.
    if (in && mover && in->moveY > 0.75f && !mover->isJump()) StartJump(_parent, *mover, isJump, isDown);
    Walk(_parent, _velocity, smoothedMovementFactor, moveSpeed.x, walk, isJump, isDown);
    UpdateAnimation();
}

void PlayerMoveState::UpdateAnimation() {
    if (!isJump) SpawmMoveBackFX();
    if (timeSpamFX >= 0) timeSpamFX -= engine::Time::deltaTime();
}

void PlayerMoveState::SpawmMoveBackFX() { Dust(_parent, timeSpamFX); }

void PlayerMoveState::CheckNextState() {
    const InputManager* in = _parent.inputCtr.get();
    if (!in) return;
    auto go = [this](BasicState* s) {
        if (!s) return false;
        _parent.ChangeState(s);
        return true;
    };
    auto enterable = [](BasicState* s) { return s && s->CanEnterState(); };
    // A refused energy blast also ends the check here, so an attack or dash pressed in the same
    // frame is not looked at.
    if (TakeSkillInput(_parent, *in, RefusedBlast::EndsTheCheck)) return;
    if (in->attack && go(_parent.atkComboState(0))) return;
    if (in->teleport) {
        // A refused dash keeps walking this frame.
        if (enterable(_parent.dashState())) go(_parent.dashState());
        return;
    }
    // Both axes must be zero: holding straight up keeps the walking state, which is the one that
    // handles the jump.
    if (in->moveX == 0 && in->moveY == 0) go(_parent.idleState());
}

// ---- enemy ----

NPCMoveState::NPCMoveState(NpcControl& parent) : BasicState(StateID::MoveStateID), _parent(parent) {}

void NPCMoveState::LoadData() {
    const CharacterInfo& d = _parent.currentPowerData();
    moveSpeed = {d.getMoveSpeed_X_NPC(), d.getMoveSpeed_Y_NPC()};
}

void NPCMoveState::EnterState() {
    // Rolled once per entry, so a visit either allows jumps throughout or has none.
    canJump = engine::Random::Game().Range(0, 2) == 1;
    _parent.PlayAnimation("run");
}

void NPCMoveState::ExcuseState() {
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    if (canJump && mover && !mover->isJump()) {
        const BaseCharacter* op = _parent._oppenent.Get();
        const bool strong = op && op->isStrongSkill;
        const float d = op ? Vector3::Distance(op->transform()->position(), _parent.transform()->position()) : 0;
        // Without an opponent the distance is 0, which stays below the default jumpDistance. The
        // roll comes last and is drawn only on frames where the other conditions already hold.
        if (!strong && d >= jumpDistance && engine::Random::Game().Range(0, 5) == 1)
            StartJump(_parent, *mover, isJump, isDown);
    }
    Walk(_parent, _velocity, smoothedMovementFactor, moveSpeed.x, moveDirection.x, isJump, isDown);
    UpdateAnimation();
}

void NPCMoveState::UpdateAnimation() {
    if (!isJump) SpawmMoveBackFX();
    if (timeSpamFX >= 0) timeSpamFX -= engine::Time::deltaTime();
}

void NPCMoveState::SpawmMoveBackFX() { Dust(_parent, timeSpamFX); }

void NPCMoveState::CheckNextState() {
    if (AIControl* ai = _parent.aiControl.Get()) ai->MoveStateThinking();
}

}  // namespace kf
