/*
 * Scales the starting width by the cosine of a growing angle, so width 2 shows as 1 at 60 degrees
 * and mirrored past 90.
 */
#include "combat/rotate.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace kf {

void Rotate::Start() {
    angle = {0, 0, transform()->localRotationZ()};
    baseScale_ = transform()->localScale();
}

void Rotate::Update() {
    angle.y += 100.0f * engine::Time::deltaTime();
    transform()->SetLocalRotationZ(angle.z);
    const float c = std::cos(angle.y * engine::mathf::Deg2Rad);
    transform()->SetLocalScale({baseScale_.x * c, baseScale_.y, baseScale_.z});
}

}  // namespace kf
