#pragma once
// 2D collision queries against the registered colliders: rays, boxes, circles, points and the
// pointer pick. Nothing is simulated; every query reads the colliders' shapes as they are at the
// moment of the call.
//
// Rules every query keeps:
// - Only colliders that are enabled, on an active object and on a layer of the mask are found.
// - Results come in a fixed order, so a run is reproducible: overlaps and picks in collider
//   registration order (the order the colliders were made in); rays by distance, ties in
//   registration order.
// - Trigger colliders are found like solid ones.
// - Contact point of an overlap: the point of the found collider nearest to the query's centre
//   (the box's or circle's centre, or the point itself). When the centre lies inside the collider
//   the contact point is the centre. The hit's distance is 0 and its normal points from the
//   contact point toward the centre (zero when the centre is inside).
// - A ray that starts inside a collider reports it at distance 0, with the origin as the point and
//   the reverse of the ray's direction as the normal.
// Result pointers are valid within the calling frame only; hold a Ref to keep one longer.
#include <functional>
#include <limits>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf::engine {

class Component;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{};
    float distance = 0;
    Vector2 normal{};
    // Fraction of the ray's length at the hit (0 for overlaps).
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    GameObject* gameObject() const;
};

// A component that wants to hear when the pointer goes down on one of its object's colliders.
class IColliderPointerHandler {
public:
    virtual ~IColliderPointerHandler() = default;
    virtual void OnColliderPointerDown() = 0;
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // First collider along the ray (direction need not be unit length; a zero direction only finds
    // what contains the origin). `exclude` is never reported (a projectile skipping its own box).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask layerMask = LayerMask::Everything(), const Collider2D* exclude = nullptr);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                LayerMask layerMask = LayerMask::Everything(),
                                                const Collider2D* exclude = nullptr);

    // Colliders overlapping a box of `size` centred at `center`, turned by angleDegrees.
    static RaycastHit2D OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                   LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                   LayerMask layerMask = LayerMask::Everything());
    // Colliders overlapping a circle.
    static RaycastHit2D OverlapCircle(Vector2 center, float radius, LayerMask layerMask = LayerMask::Everything());
    static std::vector<RaycastHit2D> OverlapCircleAll(Vector2 center, float radius,
                                                      LayerMask layerMask = LayerMask::Everything());
    // Colliders containing the point (edges included).
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = LayerMask::Everything());
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = LayerMask::Everything());

    // Converts a screen point (pixels) to a world point: the camera's ScreenToWorldPoint.
    using ScreenToWorld = std::function<Vector2(Vector2 screenPoint)>;
    // Answers whether the pointer is over a UI widget that takes it.
    using PointerOverUI = std::function<bool()>;
    // World colliders under a screen point. Empty when isPointerOverUI says the pointer is over the
    // UI (an empty callback means never).
    static std::vector<Collider2D*> PickAll(Vector2 screenPoint, const ScreenToWorld& screenToWorld,
                                            LayerMask layerMask = LayerMask::Everything(),
                                            const PointerOverUI& isPointerOverUI = {});
    static Collider2D* Pick(Vector2 screenPoint, const ScreenToWorld& screenToWorld,
                            LayerMask layerMask = LayerMask::Everything(), const PointerOverUI& isPointerOverUI = {});
    // A pointer press: picks like Pick and calls OnColliderPointerDown on every component of the
    // first picked collider's object that implements IColliderPointerHandler. Returns the collider
    // pressed, or null.
    static Collider2D* SendPointerDown(Vector2 screenPoint, const ScreenToWorld& screenToWorld,
                                       LayerMask layerMask = LayerMask::Everything(),
                                       const PointerOverUI& isPointerOverUI = {});

    // Colliders that the queries can see now, in registration order.
    static std::vector<Collider2D*> QueryableColliders(LayerMask layerMask = LayerMask::Everything());
};

}  // namespace kf::engine
