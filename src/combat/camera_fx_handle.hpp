#pragma once
// The battle camera rig: keeps both fighters in view and zooms out as they move apart, focuses one
// fighter (with half-speed slow motion) while an ultimate or ultra plays, keeps the view within the
// map with a margin, and publishes the visible rectangle (the fight space) that bounds the fighters.
#include "combat/world_scale.hpp"
#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "foundation/map_info.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf::engine {
class Camera;
}

namespace kf {

class CameraShake;

class CameraFxHandle : public SingletonMono<CameraFxHandle> {
public:
    // Zoom (orthographic half-height) and smoothing, set by the battle scene.
    float orthographicSizeStart = 7;
    float orthographicSizeMin = 6;
    float orthographicSizeMax = 9;
    float smoothChangeSize = 0.3f;
    float smoothShowP1 = 0.5f;
    float smoothMove = 0.2f;
    float smoothMoveP1 = 0.4f;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraShake> shake;
    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> playerP1;
    engine::Ref<engine::Transform> npcP2;
    bool isInitDone = false;
    // Fighter distance at and below which no extra zoom applies, and at and above which the zoom is
    // at its maximum.
    float minCamWidth = WorldUnits(180);
    float maxCamWidth = WorldUnits(400);
    // How far inside its edge the view keeps the near fighter when the other is out of view
    // (horizontally, vertically), and how far the view may pass the map's edges.
    float edgeInsetX = WorldUnits(5);
    float edgeInsetY = WorldUnits(20);
    float mapOverscan = WorldUnits(20);
    engine::Ref<MapInfo> mapInfo;
    engine::Vector3 targetPosition{};
    float targetOrthographicSize = 0;
    // When set, the mover bounds fighters by the map instead of the fight space.
    bool skipUseFightSpace = false;
    float smoothOrthographic = 0;
    float _orthographicSizeMin = 0;
    float _orthographicSizeMax = 0;
    float _zoomSize = 0;
    engine::Vector3 _smoothVelo{};

    // The fight space: the world edges of the view, recomputed each frame.
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    float right() const { return right_; }
    float left() const { return left_; }
    bool showOnlyP1() const { return showOnlyP1_; }
    bool showOnlyP2() const { return showOnlyP2_; }

    void SetP(engine::Transform* p1_, engine::Transform* p2_);
    void ResetShow();
    void ShowP1(float orthographicSize, bool slow);
    void ShowP2(float orthographicSize, bool slow);
    // Places the rig at once where the current focus wants it.
    void Flash();
    void ShakeNormal();
    void ShakeShort();

    // Where the rig heads for focus points a and b, at the camera's current zoom.
    engine::Vector3 TargetPosition(engine::Vector3 a, engine::Vector3 b) const;

protected:
    void LateUpdate() override;

private:
    void FocusPoints(engine::Vector3& a, engine::Vector3& b) const;
    float CurrentSize() const;
    float Aspect() const;

    float top_ = 0, bottom_ = 0, right_ = 0, left_ = 0;
    bool showOnlyP1_ = false, showOnlyP2_ = false;
};

// Critically damped approach of a value toward a target (velocity kept by the caller).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace kf
