/*
 * Looks the camera component up afresh on each call, so no pointer to it is kept between calls.
 */
#include "combat/battle_camera_links.hpp"

#include "combat/camera_fx_handle.hpp"
#include "engine/core/engine.hpp"

namespace kf {

void BattleCameraLinks::ShakeNormal() {
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) cam->ShakeNormal();
}

void BattleCameraLinks::ShakeShort() {
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) cam->ShakeShort();
}

BattleCameraLinks::FightSpace BattleCameraLinks::CameraSpace() {
    // Keeps its defaults when no camera is found, so callers must test present before trusting
    // edges that are all 0.
    FightSpace s;
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) {
        s.present = true;
        s.skipUseFightSpace = cam->skipUseFightSpace;
        s.left = cam->left();
        s.right = cam->right();
        s.top = cam->top();
    }
    return s;
}

}  // namespace kf
