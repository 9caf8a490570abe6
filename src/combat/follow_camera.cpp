/*
 * The layer's x is recomputed from the rig's absolute x, not accumulated: with ratio 0.5, a rig at
 * 10 puts it at 5.
 */
#include "combat/follow_camera.hpp"

#include "combat/camera_fx_handle.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace kf {

void FollowCamera::LateUpdate() {
    auto* rig = engine::FindObjectOfType<CameraFxHandle>();
    if (!rig) return;
    engine::Vector3 p = transform()->position();
    p.x = rig->transform()->position().x * ratio;
    transform()->SetPosition(p);
}

}  // namespace kf
