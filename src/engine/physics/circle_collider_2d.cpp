/*
 * Builds the circle's world shape from its transform, or reports none without a game object.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace kf::engine {
namespace detail {
// Defined in collider_2d.cpp; both signatures must match.
bool MakeWorldCircle(const Transform::Affine& m, Vector2 offset, float radius, ColliderShape& out);
}

bool CircleCollider2D::WorldShape(ColliderShape& out) const {
    if (!gameObject()) return false;
    return detail::MakeWorldCircle(transform()->WorldAffine(), offset, radius, out);
}

}  // namespace kf::engine
