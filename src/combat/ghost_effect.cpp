/*
 * Forwards the trail's start and stop to a ghost component, and does nothing when there is none.
 */
#include "combat/ghost_effect.hpp"

#include "engine/core/game_object.hpp"

namespace kf {

void GhostEffect::Awake() {
    if (!skeletonGhost) {
        engine::Transform* root = transform()->root();
        // Searched from the root, so the component may sit in another branch; a reference already
        // set is kept.
        skeletonGhost = root->gameObject()->GetComponentInChildren<engine::SkeletonGhost>(true);
    }
}

void GhostEffect::RunGhostFx(engine::Color /*color*/) {
    if (auto* g = skeletonGhost.Get()) g->Run();
}

void GhostEffect::StopGhostFx() {
    if (auto* g = skeletonGhost.Get()) g->Stop();
}

}  // namespace kf
