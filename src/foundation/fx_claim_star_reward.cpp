#include "foundation/fx_claim_star_reward.hpp"

namespace kf {

void FxClaimStarReward::OnEnable() { Subscribe(); }

void FxClaimStarReward::OnDisable() { Unsubscribe(); }

void FxClaimStarReward::Subscribe() {
    auto* g = skeletonGraphic.Get();
    engine::AnimationState* state = g ? g->state() : nullptr;
    if (state == subscribed_) return;
    Unsubscribe();
    if (!state) return;
    engine::Ref<FxClaimStarReward> self = this;
    listener_ = state->onComplete.Add([self](engine::TrackEntry& track) {
        if (auto* fx = self.Get()) fx->CompleteEvent(track);
    });
    subscribed_ = state;
}

void FxClaimStarReward::Unsubscribe() {
    // The state belongs to the graphic; it is only touched while that graphic still holds it.
    auto* g = skeletonGraphic.Get();
    if (subscribed_ && g && g->state() == subscribed_) subscribed_->onComplete.Remove(listener_);
    subscribed_ = nullptr;
    listener_ = 0;
}

void FxClaimStarReward::OnShowAnim(std::function<void()> _OnComplete) {
    OnComplete = std::move(_OnComplete);
    Subscribe();  // the graphic may have been built (or rebuilt) since the last subscription
    auto* g = skeletonGraphic.Get();
    if (!g || animationReferenceAsset.size() <= kClaimAnimation) return;
    g->SetAnimation(0, animationReferenceAsset[kClaimAnimation], false);
}

void FxClaimStarReward::CompleteEvent(engine::TrackEntry& track) {
    if (animationReferenceAsset.size() <= kClaimAnimation || !track.animation) return;
    if (track.name() != animationReferenceAsset[kClaimAnimation]) return;
    if (OnComplete) {
        auto done = OnComplete;
        done();
    }
}

}  // namespace kf
