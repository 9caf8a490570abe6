/*
 * Keeps baked copies of a skeleton's past poses, ages them through a frame hook and appends them,
 * faded, to a mesh the caller supplies. Disabling removes the hook and drops the copies, while
 * switching ghosting off only stops new ones.
 */
#include "engine/anim/skeleton_ghost.hpp"

#include <algorithm>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace kf::engine {

void SkeletonGhost::OnEnable() {
    if (hook_) return;
    Ref<SkeletonGhost> self(this);
    // After the skeletons have posed this frame.
    hook_ = Engine::I().AddHook(
        FrameStep::Animate,
        [self] {
            if (SkeletonGhost* g = self.Get(); g && g->isActiveAndEnabled()) g->Step(Time::deltaTime());
        },
        10);
}

void SkeletonGhost::OnDisable() {
    if (hook_) Engine::I().RemoveHook(hook_);
    hook_ = 0;
    ghosts_.clear();
}

void SkeletonGhost::OnDestroy() { OnDisable(); }

void SkeletonGhost::Step(float delta) {
    for (Ghost& g : ghosts_) g.age += delta;
    std::erase_if(ghosts_, [this](const Ghost& g) { return g.age >= fadeTime; });
    sinceLast_ += delta;
    if (!ghostingEnabled || maximumGhosts <= 0) {
        sinceLast_ = spawnInterval;  // the first copy comes at once when switched on
        return;
    }
    if (sinceLast_ < spawnInterval) return;
    // Restarting from zero instead of carrying the excess over gives at most one copy per step,
    // however long the frame.
    sinceLast_ = 0;
    auto* skel = GetComponent<SkeletonAnimation>();
    if (!skel || !skel->valid()) return;
    Ghost g;
    if (static_cast<int>(ghosts_.size()) >= maximumGhosts) {
        g = std::move(ghosts_.front());  // reuse the oldest copy's storage
        ghosts_.erase(ghosts_.begin());
        g.mesh.Clear();
        g.age = 0;
    }
    // The transform is baked into the vertices here, so later movement of the object doesn't shift
    // the copy.
    skel->BuildMesh(skel->SkeletonToWorld(), g.mesh);
    ghosts_.push_back(std::move(g));
}

void SkeletonGhost::AppendMesh(SkeletonMesh& out) const {
    for (const Ghost& g : ghosts_) {
        // With fadeTime 0.25, a copy aged 0.1 has life 0.6, so a trail alpha of 0.6 is drawn at
        // 0.36.
        float life = fadeTime > 0 ? std::clamp(1.0f - g.age / fadeTime, 0.0f, 1.0f) : 0.0f;
        if (life <= 0) continue;
        AppendTintedCopy(g.mesh, color.WithAlpha(color.a * life), additive, out);
    }
}

}  // namespace kf::engine
