/*
 * Builds the box's world shape from its transform, or reports none without a game object.
 */
#include "engine/physics/box_collider_2d.hpp"

#include "engine/core/transform.hpp"

namespace kf::engine {
namespace detail {
// Defined in collider_2d.cpp; both signatures must match.
bool MakeWorldQuad(const Transform::Affine& m, Vector2 offset, Vector2 size, ColliderShape& out);
}

bool BoxCollider2D::WorldShape(ColliderShape& out) const {
    if (!gameObject()) return false;
    return detail::MakeWorldQuad(transform()->WorldAffine(), offset, size, out);
}

}  // namespace kf::engine
