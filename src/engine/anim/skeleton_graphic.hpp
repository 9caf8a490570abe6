#pragma once
// A skeleton shown inside the UI (hero cards, portraits, chests, animated buttons): the same
// skeleton and animation state as the world component, posed in the animation step, produced as
// triangles in the widget's local space (UI pixels, y up) for the canvas to draw. Menu skeletons
// run on unscaled time by default so they keep moving while the game is paused.
#include "engine/anim/skeleton_host.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {

class SkeletonGraphic : public Component, public SkeletonHost {
public:
    SkeletonGraphic() { useUnscaledTime = true; }

    float pixelsPerUnit = 100;  // skeleton units to UI pixels
    Vector2 offset{};           // where the skeleton's origin sits in the widget

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Tick();
    // Skeleton space to the widget's local space.
    BoneAffine LocalToWidget() const;
    // Triangles in the widget's local space.
    void BuildUIMesh(SkeletonMesh& out) const;
    // Adds them to a list whose current transform is the widget's local -> screen.
    void Draw(DrawList& list);

private:
    Engine::HookId hook_ = 0;
    SkeletonMesh mesh_;
};

}  // namespace kf::engine
