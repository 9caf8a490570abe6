#pragma once
// The skeleton of a world object (a fighter, an effect): advanced every frame in the animation step
// with the scaled frame time times its own timeScale, drawn in world units through the object's
// transform. An after-image trail on the same object (SkeletonGhost) is drawn behind it.
#include "engine/anim/skeleton_host.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderer_2d.hpp"

namespace kf::engine {

class SkeletonAnimation : public Renderer2D, public SkeletonHost {
public:
    SkeletonAnimation() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The animation step's work: advance, pose, world transforms.
    void Tick();
    // Skeleton space to world: the object's transform.
    BoneAffine SkeletonToWorld() const;
    // The pose in world units, behind it the after-images when there is a trail.
    void BuildWorldMesh(SkeletonMesh& out) const;
    // Adds the pose (and trail) to a draw list in world units.
    void Draw(DrawList& list) override;

private:
    Engine::HookId hook_ = 0;
    SkeletonMesh mesh_;
};

}  // namespace kf::engine
