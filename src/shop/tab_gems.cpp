/*
 * Runs the free gem video from tap to reward. OnReset redraws the button from the timer on every
 * frame, and a tap starts the video if the timer allows it. The result comes back through a
 * callback that is honoured only during the same showing of the panel, and the gems are granted
 * before the dialog opens.
 */
#include "shop/tab_gems.hpp"

#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/true_time.hpp"
#include "progression/reward_grant.hpp"
#include "shop/store_video.hpp"

namespace kf {

namespace {
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
std::shared_ptr<FreeGemVideoSchedule> Timer() {
    auto user = CurrentUser::main();
    return user ? user->_freeGemVideoSchedule : nullptr;
}
// The free video reward waits: its timer runs, or the game clock does not know the time yet.
bool TimerCounting() {
    // A missing user or timer counts as waiting, so the button does not start a video.
    auto t = Timer();
    return !(t && TrueTime::IsKnown() && !t->IsCounDown());
}
}  // namespace

void TabGems::Start() {
    if (auto* b = btnFreeGemVideo.Get()) {
        b->onClick.RemoveAllListeners();
        engine::Ref<TabGems> self = this;
        b->onClick.AddListener([self] {
            if (auto* t = self.Get()) t->OnFreeGemVideo();
        });
    }
}

void TabGems::OnEnable() {
    // Together with the step in OnDisable, this gives every showing its own number, so a result
    // from an earlier one no longer matches.
    ++showing_;
    videoPending_ = false;
    OnReset();
}

void TabGems::OnDisable() {
    ++showing_;
    videoPending_ = false;
}

void TabGems::OnReset() {
    const bool counting = TimerCounting();
    if (auto* img = img_bg_btnFreeVideo.Get()) img->SetSprite(counting ? sprite_bg_normal : sprite_bg_hightlight);
    if (auto* t = txt_btnFreeVideo.Get()) {
        auto timer = Timer();
        t->SetText(counting && timer ? timer->GetTimer() : engine::Localization::Get("Chest.Collect"));
    }
    if (auto* c = objDongHo2.Get()) c->SetActive(counting);
    if (auto* n = objNoteFree.Get()) n->SetActive(!counting);
}

void TabGems::OnFreeGemVideo() {
    PlaySound(MenuSoundIndex::CHOOSE);
    // The sound has already played, so a refused tap is still heard.
    if (TimerCounting() || videoPending_) return;
    // Must be set before Show, since the callback drops any result that finds nothing pending.
    videoPending_ = true;
    engine::Ref<TabGems> self = this;
    const unsigned showing = showing_;
    StoreVideo::Show(kVideoPlacement, [self, showing](bool rewarded) {
        auto* t = self.Get();
        if (!t || t->showing_ != showing || !t->videoPending_) return;
        t->OnVideoResult(rewarded);
    });
}

void TabGems::OnVideoResult(bool rewarded) {
    videoPending_ = false;
    // The timer is asked again: the free gems may have been taken while the video ran.
    if (!rewarded || TimerCounting()) return;
    {
        // The gems and the timer restart share one transaction, so that neither is saved alone.
        engine::Prefs::Transaction tx;
        auto card = CardData::Of(ItemType::GEM, 0, kFreeGems);
        GrantReward(card, kLocation);
        if (auto t = Timer()) t->OnResetTimer();
        tx.Commit();
    }
    auto p = std::make_shared<GemDialogParams>();
    p->value = kFreeGems;
    p->location = kLocation;
    p->tfGem = tfGem;
    p->isX2 = false;
    // The grant above has already added the gems; the dialog only presents them.
    p->isCredited = true;
    DialogManager::Show(DialogIndex::BuyGoldDialog, p);
}

}  // namespace kf
