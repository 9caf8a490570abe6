#pragma once
// What the world and UI skeleton components share: the data asset, the built skeleton and its
// animation state, the skin and the per-frame step (advance the state, pose, world transforms).
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_mesh.hpp"

namespace kf::engine {

class SkeletonHost {
public:
    virtual ~SkeletonHost();

    // Settings read by Initialize.
    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    std::string initialSkinName;    // empty: the default skin
    std::string startingAnimation;  // empty: nothing plays
    bool startingLoop = true;

    float timeScale = 1;           // multiplies the frame's scaled delta
    bool useUnscaledTime = false;  // menus keep moving while the game is paused
    bool freeze = false;           // no time passes (the pose stays)
    bool grey = false;             // locked look
    Color tint = Color::white();

    // Builds the skeleton and its animation state from the data asset. With overwrite, a fresh
    // build replaces the current one, dropping the old state with every listener on it. False (and
    // nothing built) without a data asset.
    bool Initialize(bool overwrite = false);
    bool valid() const { return skeleton_ != nullptr; }
    // Null before Initialize.
    Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* state() const { return state_.get(); }
    AnimationState* AnimationStateOrNull() const { return state_.get(); }

    // Switches the skin and shows it at once: setup pose, then the state applied.
    bool SetSkin(std::string_view name);
    // Slots (and bones) back to the setup pose and the state applied again, this frame.
    void SetToSetupPoseAndApply();
    // Plays an animation on a track (shorthand for state()->SetAnimation); null without a build.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Mirrors the rig.
    void SetFlipX(bool flip);
    bool flipX() const { return skeleton_ && skeleton_->flipX; }

    // One step: state advanced by delta (already scaled by the caller), applied, world updated.
    void Advance(float delta);
    // The frame's delta for this host: scaled or unscaled time, times timeScale.
    float FrameDelta() const;

    // The current pose as triangles in the skeleton's own space mapped through `transform`.
    void BuildMesh(const BoneAffine& transform, SkeletonMesh& out) const;

protected:
    // Called after every fresh build.
    virtual void OnRebuilt() {}

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;
};

}  // namespace kf::engine
