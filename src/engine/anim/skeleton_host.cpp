/*
 * Owns a skeleton and the animation state that poses it, and keeps the two in step. Initialize
 * builds both or clears both, so the other methods test one pointer before using the pair. Each
 * change of pose runs in the same order: the state is applied to the bones and slots, then the
 * world transforms are recomputed from them.
 */
#include "engine/anim/skeleton_host.hpp"

#include "engine/base/log.hpp"
#include "engine/core/time.hpp"

namespace kf::engine {

SkeletonHost::~SkeletonHost() = default;

bool SkeletonHost::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return true;
    if (!skeletonDataAsset) {
        skeleton_.reset();
        state_.reset();
        return false;
    }
    // The flip lives on the skeleton, so it is carried over by hand or a rebuild would lose it.
    bool hadFlip = skeleton_ && skeleton_->flipX;
    auto sk = std::make_unique<Skeleton>(skeletonDataAsset);
    sk->flipX = hadFlip;
    if (!initialSkinName.empty() && !sk->SetSkin(initialSkinName))
        log::Warnf("[SkeletonHost] {}: no skin named '{}'", skeletonDataAsset->name(), initialSkinName);
    skeleton_ = std::move(sk);
    state_ = std::make_shared<AnimationState>(skeletonDataAsset);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
    // Called last, when the new skeleton is already posed and the new state is in place to take
    // listeners.
    OnRebuilt();
    return true;
}

bool SkeletonHost::SetSkin(std::string_view name) {
    if (!skeleton_) return false;
    if (!skeleton_->SetSkin(name)) {
        log::Warnf("[SkeletonHost] {}: no skin named '{}'", skeleton_->data().name(), name);
        return false;
    }
    SetToSetupPoseAndApply();
    return true;
}

void SkeletonHost::SetToSetupPoseAndApply() {
    if (!skeleton_) return;
    // Animations move only the values they key, so the reset comes first to clear what earlier
    // ones left on the rest.
    skeleton_->SetToSetupPose();
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

TrackEntry* SkeletonHost::SetAnimation(int track, std::string_view name, bool loop) {
    return state_ ? state_->SetAnimation(track, name, loop) : nullptr;
}

void SkeletonHost::SetFlipX(bool flip) {
    if (!skeleton_) return;
    skeleton_->flipX = flip;
    skeleton_->UpdateWorldTransform();
}

float SkeletonHost::FrameDelta() const {
    if (freeze) return 0;
    return (useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale;
}

void SkeletonHost::Advance(float delta) {
    if (!skeleton_) return;
    // A listener may rebuild this host; the state lives until its update has finished.
    std::shared_ptr<AnimationState> keep = state_;
    keep->Update(delta);
    // Checked again because a listener that rebuilds with no data asset leaves both pointers null.
    // After a successful rebuild, state_ is the new state that belongs to the new skeleton, so it
    // is applied instead of the kept one.
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonHost::BuildMesh(const BoneAffine& transform, SkeletonMesh& out) const {
    if (!skeleton_) return;
    MeshOptions o;
    o.transform = transform;
    o.tint = tint;
    o.grey = grey;
    BuildSkeletonMesh(*skeleton_, o, out);
}

}  // namespace kf::engine
