/*
 * Runs the common chest's card, switching between the free, no-key and key layouts as the timer
 * and key count change. Update follows the timer each frame, and a DataManager listener follows
 * the items. Openings are paid through ChestOpening and end in OnOpenReward, which plays the
 * animation and shows the reward popup. The free opening first waits for a video, and showing_
 * ties its answer to the period in which it was asked for.
 */
#include "shop/tab_chest_common.hpp"

#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/true_time.hpp"
#include "services/analytics_manager.hpp"
#include "shop/chest_opening.hpp"
#include "shop/popup_iap.hpp"
#include "shop/store_video.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
// The free chest waits: its timer runs, or the game clock does not know the time yet (then no
// countdown could start, and the free layout would offer an opening that is refused).
bool TimerCounting() {
    // Without a user or a schedule the answer is true as well, so the free layout appears only
    // when everything needed is known.
    auto user = CurrentUser::main();
    return !(user && user->_CommonChestSchedule && TrueTime::IsKnown() && !user->_CommonChestSchedule->IsCounDown());
}
}  // namespace

void TabChestCommon::OnEnable() {
    // The number changes on both enable and disable. A video asked for at 1 finds 3 after the tab
    // was closed and reopened, and its answer is dropped.
    ++showing_;
    videoPending_ = false;
    OnRefressItem();
    if (!TimerCounting()) OnShowFree();
    SetTimerText();
    // Zero means that no listener is registered, which prevents a second registration.
    if (itemListener_ == 0) {
        engine::Ref<TabChestCommon> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (auto* t = self.Get()) t->OnRefressItem();
        });
    }
    StartRoutine(IEShow());
}

void TabChestCommon::OnDisable() {
    ++showing_;  // a video answer for a closed tab opens nothing
    videoPending_ = false;
    StopAllRoutines();
    if (auto* p = panel_dont_tap.Get()) p->SetEnabled(false);
    // The listener is removed only while the manager still exists, but the id is cleared either
    // way so that the next OnEnable registers again.
    if (itemListener_ != 0 && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

// While the chest is free, this redraws the free layout each frame, which also keeps its key count
// current.
void TabChestCommon::Update() {
    if (!TimerCounting()) {
        OnShowFree();
        return;
    }
    if (layout_ == 0) OnRefressItem();  // the free chest was taken elsewhere
    SetTimerText();
}

void TabChestCommon::SetTimerText() {
    auto* t = txtTimeSchedule.Get();
    auto user = CurrentUser::main();
    if (!t || !user || !user->_CommonChestSchedule) return;
    t->SetText(engine::unicode::ToUpper(
        engine::Localization::Get("Chest.GetForFree", " " + user->_CommonChestSchedule->GetTimer())));
}

// Chooses between layouts 1 and 2 only; layout 0 is left to Update and OnEnable.
void TabChestCommon::OnRefressItem() {
    if (!TimerCounting()) return;  // the frame update shows the free layout
    if (DataManager::I().commonkey() > 0)
        OnShowHasKey();
    else
        OnShowNokey();
}

void TabChestCommon::OnShowFree() {
    const int keys = DataManager::I().commonkey();
    layout_ = 0;
    SetActive(objFree, true);
    SetActive(objNokey, false);
    SetActive(objHasKey, false);
    SetActive(objFreeNokey, keys <= 0);
    SetActive(objFreeHaskey, keys > 0);
    // The label sets the owned keys against the one needed: three keys read "3/1".
    if (keys > 0)
        if (auto* t = txtFreeKey.Get()) t->SetText(std::to_string(keys) + "/1");
    if (auto* t = txtKey2.Get()) t->SetText(std::to_string(keys));
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(false);
}

void TabChestCommon::OnShowHasKey() {
    const int keys = DataManager::I().commonkey();
    layout_ = 2;
    SetActive(objHasKey, true);
    SetActive(objFree, false);
    SetActive(objNokey, false);
    if (auto* t = txtKey.Get()) t->SetText(std::to_string(keys) + "/1");
    if (auto* t = txtKey2.Get()) t->SetText(std::to_string(keys));
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(true);
}

void TabChestCommon::OnShowNokey() {
    layout_ = 1;
    if (auto* t = txtKey2.Get()) t->SetText("0");
    SetActive(objNokey, true);
    SetActive(objFree, false);
    SetActive(objHasKey, false);
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(true);
}

void TabChestCommon::OnOpenFree() {
    // The free layout is on screen only while the timer has run out, but a tap can still arrive
    // after it has restarted (a second tap, another tab): the timer is tested here and again when
    // the video answers.
    if (videoPending_ || !ChestOpening::CanPay(ChestKind::Common, ChestPay::Free)) {
        PlaySound(MenuSoundIndex::CLICK);
        return;
    }
    PlaySound(MenuSoundIndex::CLICK);
    // Set before the request, since the answer may come during the Show call; otherwise it would
    // be dropped and the flag would stay set.
    videoPending_ = true;
    engine::Ref<TabChestCommon> self = this;
    const unsigned showing = showing_;
    StoreVideo::Show(kVideoPlacement, [self, showing](bool rewarded) {
        auto* t = self.Get();
        if (!t || t->showing_ != showing || !t->videoPending_) return;
        t->OnVideoResult(rewarded);
    });
}

// The flag is cleared first, so an unfinished video or a refused opening still lets the player try
// again.
void TabChestCommon::OnVideoResult(bool rewarded) {
    videoPending_ = false;
    if (!rewarded) return;
    auto params = ChestOpening::Open(ChestKind::Common, ChestPay::Free);
    if (!params) return;  // the free chest was taken meanwhile
    OnRefressItem();
    AnalyticsManager::spend_virtual_currency("common_key", "1", "", "TabChestCommon");
    OnOpenReward(std::move(params));
}

void TabChestCommon::OnOpenKey() {
    if (!ChestOpening::CanPay(ChestKind::Common, ChestPay::Key)) {
        PlaySound(MenuSoundIndex::CLICK);
        return;
    }
    OnOpenReward(ChestOpening::Open(ChestKind::Common, ChestPay::Key));
}

void TabChestCommon::OnOpenGem() {
    if (!ChestOpening::CanPay(ChestKind::Common, ChestPay::Gems)) {
        PlaySound(MenuSoundIndex::CLICK);
        // Too few gems lead to panel 1, the gems tab.
        if (auto* v = iapView.Get()) v->GoToPanel(1);
        return;
    }
    auto params = ChestOpening::Open(ChestKind::Common, ChestPay::Gems);
    AnalyticsManager::spend_virtual_currency("common_key", "1", "", "TabChestCommon");
    OnOpenReward(std::move(params));
}

// Null params mean that nothing was opened. A missing skeleton skips only the animation, not the
// popup.
void TabChestCommon::OnOpenReward(std::shared_ptr<Popup::ShowReward::RewardParams> params) {
    if (!params) return;
    if (auto* sg = skeletonGraphic.Get(); sg && animationReferenceAsset.size() > 3)
        sg->SetAnimation(0, animationReferenceAsset[static_cast<size_t>(EAnimationName::OPEN)], false);
    PlaySound(MenuSoundIndex::OPEN_CARD);
    DialogManager::Show(DialogIndex::PopupShowReward, std::move(params));
    PlayIdle();
}

// Queues the loop behind the current animation instead of cutting it off. With the timer running
// and no keys it is IDLE; if the chest can be opened free or by key, it is IDLE_OPEN.
void TabChestCommon::PlayIdle() {
    auto* sg = skeletonGraphic.Get();
    if (!sg || !sg->state() || animationReferenceAsset.size() < 5) return;
    const bool idle = TimerCounting() && DataManager::I().commonkey() <= 0;
    sg->state()->AddAnimation(
        0, animationReferenceAsset[static_cast<size_t>(idle ? EAnimationName::IDLE : EAnimationName::IDLE_OPEN)], true);
}

engine::Routine TabChestCommon::IEShow() {
    while (!skeletonGraphic.Get() || !skeletonGraphic->state()) co_await engine::Wait::NextFrame();
    // PlayIdle has the same limit of five names, so a shorter list leaves the builder's loop
    // playing.
    if (animationReferenceAsset.size() < 5) co_return;
    skeletonGraphic->SetAnimation(0, animationReferenceAsset[static_cast<size_t>(EAnimationName::START)], false);
    PlayIdle();
}

}  // namespace kf
