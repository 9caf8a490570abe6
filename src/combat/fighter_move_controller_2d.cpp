/*
 * Update applies gravity first, then refreshes the contact flags from the new position and reports
 * a landing. Horizontal and directed movement comes in separately through move and moveATK, which
 * shorten the displacement in place before translating. Two sizes are in use: _vector, half of
 * colliderSize, serves the height and the contact flags, while BodyHalf serves the clamps and the
 * lunge stop. Without a map, gravity, contact flags and clamps are skipped.
 */
#include "combat/fighter_move_controller_2d.hpp"

#include "combat/battle_camera_links.hpp"
#include "combat/battle_links.hpp"
#include "combat/world_scale.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

void FighterMoveController2D::Awake() {
    _mTrans = transform();
    if (auto* map = engine::GameObject::FindWithTag("MAP")) mapInfo = map->GetComponent<MapInfo>();
    if (auto* body = transform()->Find("BODY"))
        bodyBoxCollider = body->gameObject()->GetComponent<engine::BoxCollider2D>();
    _vector = colliderSize / 2.0f;
}

void FighterMoveController2D::Start() {
    if (!bodyBoxCollider)
        if (auto* body = transform()->Find("BODY"))
            bodyBoxCollider = body->gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!mapInfo)
        if (auto* map = engine::GameObject::FindWithTag("MAP")) mapInfo = map->GetComponent<MapInfo>();
    if (!mapInfo) engine::log::Warn("[FighterMoveController2D] No map tagged MAP; the fighter moves unbounded");
    _vector = colliderSize / 2.0f;
    CheckMapCollider();
}

// Sets the upward speed without asking whether the fighter is grounded, so a call in the air
// restarts the rise at maxForce. Cancelling in the air sets the speed to zero, and gravity then
// pulls the fighter down from where it is.
void FighterMoveController2D::SetJump(bool jump) {
    _isJumping = jump;
    _jumpForce = jump ? maxForce : 0.0f;
}

// Height of the collider's lower edge above the ground line: with ground 0 and colliderSize.y 2.5,
// a centre at y = 3.25 gives 2.
float FighterMoveController2D::Height(float y) const {
    const MapInfo* m = mapInfo.Get();
    return y - _vector.y - (m ? m->ground : 0.0f);
}

// The inverse of Height: the centre position at which Height equals _spaceGround, apart from
// rounding.
float FighterMoveController2D::RestY() const {
    const MapInfo* m = mapInfo.Get();
    return _spaceGround + _vector.y + (m ? m->ground : 0.0f);
}

namespace {
// Rounding of the resting height (ground + half height + spacing) must not read as being in the air.
constexpr float kRestTolerance = 1e-3f;
}  // namespace

void FighterMoveController2D::Update() {
    _vector = colliderSize / 2.0f;
    CheckGravity();
    // The old flag must be saved before reset clears it, or the landing test below could not see
    // the change from air to ground.
    collisionState.wasGroundedLastFrame = collisionState.below;
    collisionState.reset();
    CheckMapCollider();
    if (!collisionState.wasGroundedLastFrame && collisionState.below) {
        // Set before the callback runs, so the callback already sees the landing flag.
        collisionState.becameGroundedThisFrame = true;
        if (becameGroundedAction) becameGroundedAction();
    }
}

void FighterMoveController2D::CheckGravity() {
    if (!mapInfo) return;
    Vector3 p = transform()->position();
    const float dt = engine::Time::deltaTime();
    // At rest the height test is false, so the positive speed is what lets a jump leave the
    // ground.
    _isJumping = Height(p.y) > _spaceGround + kRestTolerance || _jumpForce > 0;
    if (_isJumping) {
        // The position uses the speed from before this frame's gravity. With speed 20, gravity 50
        // and dt 0.02, the fighter rises 0.4 and the speed drops to 19.
        float y = p.y + dt * _jumpForce;
        _jumpForce -= dt * gravity;
        p.y = y;
        _isJumping = Height(y) > _spaceGround + kRestTolerance;
        if (!_isJumping) {
            p.y = RestY();
            _jumpForce = 0;
        }
    }
    // Also lifts a fighter that was not jumping but stands below the resting height, for example
    // after a downward move.
    if (Height(p.y) < _spaceGround) p.y = RestY();
    transform()->SetPosition(p);
}

void FighterMoveController2D::CheckMapCollider() {
    const MapInfo* m = mapInfo.Get();
    if (!m) return;
    Vector3 p = transform()->position();
    // The resting gap of WorldUnits(1.99) lies just under the threshold of WorldUnits(2.0), so a
    // resting fighter counts as grounded. Raising the gap past the threshold would break that.
    collisionState.below = Height(p.y) < checkMapValue;
    collisionState.above = m->sky - (p.y + _vector.y) < checkMapValue;
    collisionState.left = p.x - _vector.x - m->left < checkMapValue;
    collisionState.right = m->right - (p.x + _vector.x) < checkMapValue;
}

Vector2 FighterMoveController2D::BodyHalf() const {
    if (const auto* box = bodyBoxCollider.Get()) return box->size / 2.0f;
    return colliderSize / 2.0f;
}

void FighterMoveController2D::move(Vector2 d) {
    if (d.x != 0) moveHorizontally(d);
    if (d.y != 0) moveVertically(d);
    transform()->Translate(Vector3(d), true);
    const float dt = engine::Time::deltaTime();
    // Uses the displacement left after clamping, so pushing against an edge gives no speed in that
    // direction. A frame with dt 0 keeps the previous velocity.
    if (dt > 0) velocity = d / dt;
}

void FighterMoveController2D::moveATK(Vector2 d) {
    if (d.x != 0) moveHorizontally(d);
    if (d.y != 0) moveVertically(d);
    // Runs after the clamps so that the ray covers just the distance that can really be travelled.
    if (d.x != 0 || d.y != 0) moveEnemy(d);
    transform()->Translate(Vector3(d), true);
    const float dt = engine::Time::deltaTime();
    if (dt > 0) velocity = d / dt;
}

void FighterMoveController2D::moveHorizontally(Vector2& d) {
    const MapInfo* m = mapInfo.Get();
    if (!m) return;
    const auto space = BattleCameraLinks::CameraSpace();
    const bool useMap = !space.present || space.skipUseFightSpace;
    const Vector2 half = BodyHalf();
    const float x = transform()->position().x;
    if (d.x > 0) {
        const float limit = useMap ? m->right : space.right;
        const float edge = x + half.x;
        // With the limit at 10, the edge at 9.6 and d.x = 1, d.x becomes 0.4. If the edge is
        // already past the limit, at 10.5, d.x becomes -0.5 and brings the fighter back inside.
        if (edge + d.x > limit) d.x = limit - edge;
    } else if (d.x < 0) {
        const float limit = useMap ? m->left : space.left;
        const float edge = x - half.x;
        if (edge + d.x < limit) d.x = limit - edge;
    }
}

void FighterMoveController2D::moveVertically(Vector2& d) {
    const MapInfo* m = mapInfo.Get();
    if (!m) return;
    const auto space = BattleCameraLinks::CameraSpace();
    const bool useMap = !space.present || space.skipUseFightSpace;
    const Vector2 half = BodyHalf();
    const float y = transform()->position().y;
    if (d.y > 0) {
        const float limit = useMap ? m->sky : space.top;
        const float edge = y + half.y;
        if (edge + d.y > limit) d.y = limit - edge;
    } else if (d.y < 0) {
        // The lower limit is the map's ground even when the camera's fight space bounds the other
        // sides.
        const float limit = m->ground;
        const float edge = y - half.y;
        if (edge + d.y < limit) d.y = limit - edge;
    }
}

void FighterMoveController2D::moveEnemy(Vector2& d) {
    const Vector2 o = transform()->position();
    const float len = d.magnitude();
    if (len <= 0) return;
    const float r = BodyHalf().x;
    // The ray starts at the body's centre, so half the body width is added to its length. With r =
    // 0.6, a move of 2 and a hit at 1.6, the move shrinks to 1 and the front edge stops at the
    // hit. A hit within r cancels the move.
    auto hit = engine::Physics2D::Raycast(o, d, len + r, EnemyMask);
    if (!hit) return;
    if (hit.distance > r)
        d = d * ((hit.distance - r) / len);
    else
        d = Vector2{};
}

Vector2 FighterMoveController2D::CalDashPosition(Vector2 /*opPos*/) {
    auto& rnd = engine::Random::Game();
    Vector2 v{rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)};
    // A vector this close to zero has no usable direction to normalize, so it is replaced by a
    // fixed one.
    if (v.sqrMagnitude() < 1e-12f) v = {1, 0};
    return v.normalized() * WorldUnits(20);
}

}  // namespace kf
