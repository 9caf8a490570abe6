/*
 * Runs a skeleton as a UI widget: a frame hook, held while enabled, advances the pose, and Draw
 * rebuilds the triangles from the latest pose.
 */
#include "engine/anim/skeleton_graphic.hpp"

#include "engine/anim/skeleton_draw.hpp"

namespace kf::engine {

void SkeletonGraphic::Awake() {
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonGraphic::OnEnable() {
    if (hook_) return;
    Ref<SkeletonGraphic> self(this);
    hook_ = Engine::I().AddHook(FrameStep::Animate, [self] {
        if (SkeletonGraphic* s = self.Get(); s && s->isActiveAndEnabled()) s->Tick();
    });
}

void SkeletonGraphic::OnDisable() {
    if (hook_) Engine::I().RemoveHook(hook_);
    hook_ = 0;
}

void SkeletonGraphic::OnDestroy() { OnDisable(); }

void SkeletonGraphic::Tick() { Advance(FrameDelta()); }

// Uniform scale, then shift: at 100 pixels per unit and offset (20, 0), the point (1, 2) lands on
// (120, 200).
BoneAffine SkeletonGraphic::LocalToWidget() const { return {pixelsPerUnit, 0, 0, pixelsPerUnit, offset.x, offset.y}; }

void SkeletonGraphic::BuildUIMesh(SkeletonMesh& out) const { BuildMesh(LocalToWidget(), out); }

void SkeletonGraphic::Draw(DrawList& list, float alpha) {
    if (!valid()) return;
    mesh_.Clear();
    // Filled here and not through BuildMesh, which applies only the host's own tint and grey flag.
    MeshOptions o;
    o.transform = LocalToWidget();
    o.tint = tint * DrawColor(alpha, false);
    o.grey = grey || stateGrey();
    BuildSkeletonMesh(*skeleton(), o, mesh_);
    DrawSkeletonMesh(mesh_, list);
}

}  // namespace kf::engine
