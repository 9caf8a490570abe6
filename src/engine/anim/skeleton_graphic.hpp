#pragma once
// A skeleton shown inside the UI (hero cards, portraits, chests, animated buttons): the same
// skeleton and animation state as the world component, posed in the animation step, produced as
// triangles in the widget's local space (UI pixels, y up) and drawn by the canvas like any other
// widget (colour, canvas-group fade and the button's grey look apply). Menu skeletons run on
// unscaled time by default so they keep moving while the game is paused; they do not catch
// pointers unless asked to.
#include "engine/anim/skeleton_host.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace kf::engine {

class SkeletonGraphic : public Graphic, public SkeletonHost {
public:
    SkeletonGraphic() {
        useUnscaledTime = true;
        raycastTarget = false;
    }

    float pixelsPerUnit = 100;  // skeleton units to UI pixels
    Vector2 offset{};           // where the skeleton's origin sits in the widget

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Tick();
    // Skeleton space to the widget's local space.
    BoneAffine LocalToWidget() const;
    // Triangles in the widget's local space, tinted by `tint` only.
    void BuildUIMesh(SkeletonMesh& out) const;
    // Adds them to a list whose current transform is the widget's local -> screen, tinted by the
    // widget's colour and the fade.
    void Draw(DrawList& list, float alpha) override;

private:
    Engine::HookId hook_ = 0;
    SkeletonMesh mesh_;
};

}  // namespace kf::engine
