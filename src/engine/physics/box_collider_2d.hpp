#pragma once
// A rectangle collider: size and offset in the object's local frame, turned, scaled and mirrored
// with the transform.
#include "engine/physics/collider_2d.hpp"

namespace kf::engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size_, Vector2 offset_ = {}) : size(size_) { offset = offset_; }

    // Width and height before the transform's scale.
    Vector2 size{1, 1};

    bool WorldShape(ColliderShape& out) const override;
};

}  // namespace kf::engine
