#include "progression/popup_show_reward.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "services/ads_manager.hpp"

namespace kf::Popup::ShowReward {

bool PopupShowReward::IsVideoReady() {
    if (videoReady) return videoReady();
    AdsManager* ads = AdsManager::IsInstanceValid() ? &AdsManager::I() : engine::FindObjectOfType<AdsManager>();
    return ads && ads->IsVideoReady();
}

engine::Routine PopupShowReward::IEShowTapTap() {
    if (auto* t = txtTapTap.Get()) t->gameObject()->SetActive(false);
    co_await engine::Wait::Seconds(kTapHintDelay);
    if (auto* t = txtTapTap.Get()) t->gameObject()->SetActive(true);
}

engine::Routine PopupShowReward::IEWaitVideo() {
    if (auto* img = imgButtonVideo.Get()) img->SetSprite(sprite_NotVideo);
    co_await engine::Wait::Until([] { return IsVideoReady(); });
    if (auto* img = imgButtonVideo.Get()) img->SetSprite(sprite_HasVideo);
}

engine::Routine PopupShowReward::OnMoreOpenVideo() {
    if (auto* b = btnNextCard.Get()) b->SetInteractable(false);
    if (auto* b = btnVideoAds.Get()) b->gameObject()->SetActive(true);
    co_await engine::Wait::Seconds(kNoThanksDelay);
    if (auto* t = txtNoThanks.Get()) t->gameObject()->SetActive(true);
}

}  // namespace kf::Popup::ShowReward
