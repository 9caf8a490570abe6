#pragma once
// The star-claim animation of the win screen; it calls back when the claim animation has played.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class FxClaimStarReward : public engine::Component {
public:
    static constexpr size_t kClaimAnimation = 3;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> animationReferenceAsset;
    std::function<void()> OnComplete;

    void OnShowAnim(std::function<void()> _OnComplete);
    void CompleteEvent(engine::TrackEntry& track);

    // Subscribed whenever it comes on, so a popup that is shown again still hears the end.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::AnimationState* subscribed_ = nullptr;
    int listener_ = 0;
};

}  // namespace kf
