#pragma once
// A circle collider: radius and offset in the object's local frame. The radius grows with the larger
// of the transform's two scale factors, so a circle stays a circle under uneven scaling.
#include "engine/physics/collider_2d.hpp"

namespace kf::engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius_, Vector2 offset_ = {}) : radius(radius_) { offset = offset_; }

    float radius = 0.5f;

    bool WorldShape(ColliderShape& out) const override;
};

}  // namespace kf::engine
