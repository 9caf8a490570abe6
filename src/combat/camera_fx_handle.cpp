/*
 * Drives the battle camera by easing the rig and its zoom toward targets rebuilt in each
 * LateUpdate. SetP supplies the fighters and limits and must come first, because LateUpdate does
 * nothing until it has run. ShowP1, ShowP2 and ResetShow change just the focus flags, zoom and
 * time scale, and later frames turn those into movement. Each frame runs from focus points to
 * target size and position, through SmoothDamp, to the published view edges.
 */
#include "combat/camera_fx_handle.hpp"

#include <cmath>

#include "combat/battle_links.hpp"
#include "combat/camera_shake.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

using engine::Time;
using engine::Transform;
using engine::Vector3;

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // With no time elapsed both value and velocity stay as they were, which also keeps the
    // division below from meeting zero.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

void CameraFxHandle::SetP(Transform* p1_, Transform* p2_) {
    // Without a tagged map object mapInfo keeps its earlier value; while it is empty,
    // TargetPosition applies no map limits.
    if (engine::GameObject* map = engine::GameObject::FindWithTag("MAP")) mapInfo = map->GetComponent<MapInfo>();
    _trans = transform();
    targetPosition = transform()->position();
    targetOrthographicSize = orthographicSizeMin;
    Time::SetTimeScale(1);
    showOnlyP1_ = showOnlyP2_ = false;
    _orthographicSizeMin = orthographicSizeMin;
    _orthographicSizeMax = orthographicSizeMax;
    _zoomSize = orthographicSizeStart;
    if (auto* cam = GetComponentInChildren<engine::Camera>(true))
        mainCamera = cam;
    else if (engine::Camera* m = engine::Camera::main())
        mainCamera = m;
    if (auto* s = GetComponentInChildren<CameraShake>(true)) shake = s;
    playerP1 = p1_;
    npcP2 = p2_;
    isInitDone = true;
    // The tutorial's wider minimum shows from the next reset on.
    if (TutorialScene::isTutorial) orthographicSizeMin *= 1.2f;
}

// Moves nothing itself: the rig glides back over the next frames, as LateUpdate smooths toward the
// restored values.
void CameraFxHandle::ResetShow() {
    Time::SetTimeScale(1);
    showOnlyP1_ = showOnlyP2_ = false;
    _orthographicSizeMin = orthographicSizeMin;
    _orthographicSizeMax = orthographicSizeMax;
    _zoomSize = orthographicSizeStart;
}

// A size of zero or less keeps the current zoom, and slow = false leaves the time scale alone. The
// half speed lasts until something sets the scale again, as ResetShow does.
void CameraFxHandle::ShowP1(float orthographicSize, bool slow) {
    if (slow) Time::SetTimeScale(0.5f);
    if (orthographicSize > 0) _zoomSize = orthographicSize;
    showOnlyP1_ = true;
    showOnlyP2_ = false;
}

void CameraFxHandle::ShowP2(float orthographicSize, bool slow) {
    if (slow) Time::SetTimeScale(0.5f);
    if (orthographicSize > 0) _zoomSize = orthographicSize;
    showOnlyP2_ = true;
    showOnlyP1_ = false;
}

void CameraFxHandle::ShakeNormal() {
    if (CameraShake* s = shake.Get()) s->Shake();
}

void CameraFxHandle::ShakeShort() {
    if (CameraShake* s = shake.Get()) s->ShakeShort();
}

float CameraFxHandle::CurrentSize() const {
    engine::Camera* cam = mainCamera.Get();
    return cam ? cam->orthographicSize : targetOrthographicSize;
}

float CameraFxHandle::Aspect() const {
    const engine::Vector2 s = engine::RenderSystem::ScreenSize();
    return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
}

// A missing fighter borrows the other's position, and with neither present both points are the
// origin. A one-fighter focus makes both points equal, so LateUpdate sees no spread and the
// midpoint is that fighter.
void CameraFxHandle::FocusPoints(Vector3& a, Vector3& b) const {
    Transform* p = playerP1.Get();
    Transform* e = npcP2.Get();
    a = p ? p->position() : (e ? e->position() : Vector3{});
    b = e ? e->position() : a;
    if (showOnlyP1_)
        b = a;
    else if (showOnlyP2_)
        a = b;
}

Vector3 CameraFxHandle::TargetPosition(Vector3 a, Vector3 b) const {
    const float h = CurrentSize();
    const float w = h * Aspect();
    const Vector3 c = transform()->position();
    const Vector3 m = (a + b) * 0.5f;
    float x = m.x, y = m.y;
    // When b is outside the view around the rig's present position, a is held just inside the edge
    // facing away from b. With a.x 10, b.x 0, w 8 and an inset of 1, x becomes 3: the right edge
    // is 11, one unit past a.
    if (std::fabs(b.x - c.x) > w) x = a.x > b.x ? a.x - w + edgeInsetX : a.x + w - edgeInsetX;
    if (std::fabs(b.y - c.y) > h) y = a.y > b.y ? a.y - h + edgeInsetY : a.y + h - edgeInsetY;
    // Later tests override earlier ones, so in a view larger than the map with its margins the sky
    // and right limits win.
    if (const MapInfo* map = mapInfo.Get()) {
        if (y - h < map->ground - mapOverscan) y = map->ground - mapOverscan + h;
        if (y + h > map->sky + mapOverscan) y = map->sky + mapOverscan - h;
        if (x - w < map->left - mapOverscan) x = map->left - mapOverscan + w;
        if (x + w > map->right + mapOverscan) x = map->right + mapOverscan - w;
    }
    return {x, y, -30};
}

void CameraFxHandle::Flash() {
    Vector3 a, b;
    FocusPoints(a, b);
    transform()->SetPosition(TargetPosition(a, b));
}

void CameraFxHandle::LateUpdate() {
    if (!isInitDone) return;
    auto* match = engine::FindObjectOfType<InGameManager>();
    if (!match || !match->hideLoading) return;

    Vector3 a, b;
    FocusPoints(a, b);
    // Only horizontal distance widens the view. With limits 2 and 6, a distance of 4 gives 0.5, so
    // a base of 6 and a maximum of 9 aim for 7.5. Limits that don't leave a range become a plain
    // step, avoiding a division by zero.
    const float spread =
        maxCamWidth > minCamWidth
            ? engine::mathf::Clamp01((std::fabs(a.x - b.x) - minCamWidth) / (maxCamWidth - minCamWidth))
            : (std::fabs(a.x - b.x) >= maxCamWidth ? 1.0f : 0.0f);
    const float base = (!match->isFighting || showOnlyP1_) ? _zoomSize : _orthographicSizeMin;
    targetOrthographicSize = base + (_orthographicSizeMax - base) * spread;
    targetPosition = TargetPosition(a, b);

    const float dt = Time::deltaTime();
    engine::Camera* cam = mainCamera.Get();
    // smoothOrthographic is the zoom's velocity carried between frames, not a smoothing time.
    if (cam)
        cam->orthographicSize = SmoothDamp(cam->orthographicSize, targetOrthographicSize, smoothOrthographic,
                                           showOnlyP1_ ? smoothShowP1 : smoothChangeSize, dt);
    const float moveTime = showOnlyP1_ ? smoothMoveP1 : smoothMove;
    Vector3 p = transform()->position();
    p.x = SmoothDamp(p.x, targetPosition.x, _smoothVelo.x, moveTime, dt);
    p.y = SmoothDamp(p.y, targetPosition.y, _smoothVelo.y, moveTime, dt);
    p.z = SmoothDamp(p.z, targetPosition.z, _smoothVelo.z, moveTime, dt);
    transform()->SetPosition(p);

    // The edges come from the smoothed position and the size just applied, not from the targets,
    // so they match what is on view this frame.
    const float s = CurrentSize();
    const float half = s * Aspect();
    top_ = p.y + s;
    bottom_ = p.y - s;
    right_ = p.x + half;
    left_ = p.x - half;
}

}  // namespace kf
