#pragma once
// The walking state of both fighters, which also carries the jump. The player walks by the movement
// axes and jumps by pushing up; the enemy walks where the AI points it and jumps now and then when
// the player is far enough away.
#include "combat/basic_state.hpp"
#include "combat/world_scale.hpp"
#include "engine/base/math.hpp"

namespace kf {

class PlayerControl;
class NpcControl;

class PlayerMoveState : public BasicState {
public:
    explicit PlayerMoveState(PlayerControl& parent);
    PlayerControl& _parent;
    engine::Vector2 _velocity{};
    float smoothedMovementFactor = 20;
    engine::Vector2 moveSpeed{150, 100};
    float timeSpamFX = 0;
    bool isJump = false;
    bool isDown = false;

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override {}
    void UpdateAnimation();
    void SpawmMoveBackFX();
};

class NPCMoveState : public BasicState {
public:
    explicit NPCMoveState(NpcControl& parent);
    NpcControl& _parent;
    engine::Vector2 _velocity{};
    float smoothedMovementFactor = 20;
    engine::Vector2 moveSpeed{150, 100};
    float timeSpamFX = 0;
    engine::Vector2 moveDirection{};  // written by the AI; zero means stand
    bool canJump = false;
    bool isJump = false;
    bool isDown = false;
    // The enemy jumps only when the player is at least this far away (one and a half fighter heights).
    float jumpDistance = WorldUnits(150);

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override {}
    void UpdateAnimation();
    void SpawmMoveBackFX();
};

}  // namespace kf
