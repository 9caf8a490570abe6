#pragma once
// Base of the 2D colliders: a shape placed by its object's transform, found by the Physics2D
// queries while the collider is enabled and its object active. Colliders carry no physics body:
// nothing moves or pushes them, they are only looked up.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"

namespace kf::engine {

// A collider's shape in world space: a convex quadrilateral (counter-clockwise) or a circle, and its
// axis-aligned bounds.
struct ColliderShape {
    enum class Kind { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::array<Vector2, 4> points{};  // polygon corners
    int count = 0;
    Vector2 center{};  // circle centre, or the polygon's centroid
    float radius = 0;  // circle radius
    Vector2 min{}, max{};

    // A box of the given size turned by angleDegrees about its centre. A zero size gives a tiny box,
    // so a zero-size query still finds what covers its centre.
    static ColliderShape Box(Vector2 center, Vector2 size, float angleDegrees);
    static ColliderShape Circle(Vector2 center, float radius);
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Centre of the shape in the object's local frame (so it mirrors with a negative x scale).
    Vector2 offset{};
    // Kept for the game's own use; queries find trigger colliders and solid ones alike.
    bool isTrigger = false;

    // The object's layer and tag.
    int layer() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Enabled, on an active object and not destroyed: what the queries see.
    bool isQueryable() const { return isActiveAndEnabled(); }

    // The shape in world space now, from the transform's position, rotation and scale (a negative
    // scale mirrors the offset). False when it has no area (zero size or zero scale): such a
    // collider is never found.
    virtual bool WorldShape(ColliderShape& out) const = 0;

    // World-space bounds; empty at the object's position when the shape has no area.
    Rect bounds() const;
    // True when the world point lies inside the shape or on its edge.
    bool OverlapPoint(Vector2 point) const;
    // The point of the shape nearest to p (p itself when p is inside).
    Vector2 ClosestPoint(Vector2 point) const;

    // Place in the registration order (the order the colliders were made in): queries list their
    // results in this order.
    uint64_t registrationIndex() const { return registrationIndex_; }

protected:
    Collider2D();

private:
    uint64_t registrationIndex_ = 0;
};

namespace detail {
// Every live collider, in registration order (queryable or not).
const std::vector<Collider2D*>& RegisteredColliders();
}  // namespace detail

}  // namespace kf::engine
