/*
 * Ties a skeleton to the frame loop and the renderer. While the component is enabled, a hook in
 * the Animate step calls Tick to advance the pose, and Draw rebuilds the mesh in world units from
 * the current pose.
 */
#include "engine/anim/skeleton_animation.hpp"

#include "engine/anim/skeleton_draw.hpp"
#include "engine/anim/skeleton_ghost.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {

void SkeletonAnimation::Awake() {
    if (skeletonDataAsset) Initialize(false);
}

void SkeletonAnimation::OnEnable() {
    // A second call must not add another hook, or the pose would advance twice a frame.
    if (hook_) return;
    Ref<SkeletonAnimation> self(this);
    hook_ = Engine::I().AddHook(FrameStep::Animate, [self] {
        if (SkeletonAnimation* s = self.Get(); s && s->isActiveAndEnabled()) s->Tick();
    });
}

void SkeletonAnimation::OnDisable() {
    if (hook_) Engine::I().RemoveHook(hook_);
    hook_ = 0;
}

void SkeletonAnimation::OnDestroy() { OnDisable(); }

void SkeletonAnimation::Tick() { Advance(FrameDelta()); }

BoneAffine SkeletonAnimation::SkeletonToWorld() const {
    Transform::Affine w = transform()->WorldAffine();
    return {w.a, w.b, w.c, w.d, w.tx, w.ty};
}

void SkeletonAnimation::BuildWorldMesh(SkeletonMesh& out) const {
    if (auto* ghost = GetComponent<SkeletonGhost>(); ghost && ghost->enabled()) ghost->AppendMesh(out);
    BuildMesh(SkeletonToWorld(), out);
}

void SkeletonAnimation::Draw(DrawList& list) {
    if (!visible || !valid()) return;
    // The mesh is kept between draws and the ghost appends to it, so the last draw's content must
    // go first.
    mesh_.Clear();
    BuildWorldMesh(mesh_);
    DrawSkeletonMesh(mesh_, list);
}

}  // namespace kf::engine
