#pragma once
// Moves a fighter on the side-view battlefield without physics bodies: jump and gravity, the ground
// line, contact with the map's edges, clamping to the camera's fight space (or the map while the
// camera allows it), the lunge stop at the opponent's body and the random direction of a dash.
#include <functional>

#include "combat/world_scale.hpp"
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "foundation/map_info.hpp"

namespace kf {

class FighterMoveController2D : public engine::Component {
public:
    struct CharacterCollisionState2D {
        bool right = false, left = false, above = false, below = false;
        bool becameGroundedThisFrame = false;
        bool wasGroundedLastFrame = false;
        bool hasCollision() const { return below || right || left || above; }
        void reset() { becameGroundedThisFrame = right = left = above = below = false; }
    };

    engine::Ref<MapInfo> mapInfo;
    engine::LayerMask EnemyMask;
    // A fighter is 2.5 world units tall; a jump rises about 4 units in 0.4 s.
    engine::Vector2 colliderSize{1.2f, 2.5f};
    float gravity = 50;
    float maxForce = 20;
    engine::Ref<engine::BoxCollider2D> bodyBoxCollider;
    engine::Ref<engine::Transform> _mTrans;
    CharacterCollisionState2D collisionState;
    engine::Vector2 velocity{};
    // Distance below which an edge counts as touched.
    static constexpr float checkMapValue = WorldUnits(2.0f);
    std::function<void()> becameGroundedAction;

    bool isGrounded() const { return collisionState.below; }
    bool becameGroundedThisFrame() const { return collisionState.becameGroundedThisFrame; }
    bool wasGroundedLastFrame() const { return collisionState.wasGroundedLastFrame; }
    bool hitWall() const { return collisionState.left || collisionState.right; }
    bool hitSky() const { return collisionState.above; }
    bool isJump() const { return _isJumping; }
    // Starts (true) or cancels (false) a jump.
    void SetJump(bool jump);
    float jumpForce() const { return _jumpForce; }

    void move(engine::Vector2 deltaMovement);
    // As move, and stopped in front of the opponent's body.
    void moveATK(engine::Vector2 deltaMovement);
    void moveHorizontally(engine::Vector2& d);
    void moveVertically(engine::Vector2& d);
    void moveEnemy(engine::Vector2& d);
    // A random direction of length WorldUnits(20) (the position is not used).
    engine::Vector2 CalDashPosition(engine::Vector2 opPos);
    void CheckGravity();
    void CheckMapCollider();

    // Half of the body box that the edge clamps and the lunge stop use.
    engine::Vector2 BodyHalf() const;

    void Awake() override;
    // The contact flags of the starting place, so that a fighter placed on the ground is not
    // taken to land in its first frame.
    void Start() override;
    void Update() override;

private:
    float Height(float y) const;
    float RestY() const;

    bool _isJumping = false;
    float _jumpForce = 0;
    engine::Vector2 _vector{};
    float _spaceGround = WorldUnits(1.99f);  // height of the resting body box above the ground line
};

}  // namespace kf
