#pragma once
// The fighter's after-image trail, switched on by attacks, counters, strong attacks, hard hits and
// the fall, and off when they end.
#include "engine/anim/skeleton_ghost.hpp"
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class GhostEffect : public engine::Component {
public:
    engine::Ref<engine::SkeletonGhost> skeletonGhost;

    // The colour is not used: the trail keeps its own.
    void RunGhostFx(engine::Color color);
    void StopGhostFx();
    void SetSprSortingOrder(int /*order*/) {}

    void Awake() override;
};

}  // namespace kf
