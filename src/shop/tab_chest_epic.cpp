/*
 * Picks one of three layouts from the free timer and the epic keys held, and turns taps into chest
 * openings. Update checks the timer on every frame and is the caller that brings up the free
 * layout, while the item listener swaps the two key layouts when the player's items change. Each
 * kind of opening asks ChestOpening::Open first. A null result means nothing was opened and ends
 * in a click sound, and a filled one goes to OnOpenReward for the animation and the dialog. While
 * the guide runs, the timer is ignored.
 */
#include "shop/tab_chest_epic.hpp"

#include "engine/base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/true_time.hpp"
#include "services/analytics_manager.hpp"
#include "shop/chest_opening.hpp"
#include "shop/popup_iap.hpp"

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
    // With no user or no schedule this also answers true, so callers show a key layout rather than
    // the free one.
    auto user = CurrentUser::main();
    return !(user && user->_EpicChestSchedule && TrueTime::IsKnown() && !user->_EpicChestSchedule->IsCounDown());
}
}  // namespace

bool TabChestEpic::IsTutorialRunning() const {
    auto* guide = tutorialKey.Get();
    return guide && guide->isTutorialRunning;
}

void TabChestEpic::NextTutorial() {
    if (auto* guide = tutorialKey.Get()) guide->OnNextTutorial.Invoke();
}

void TabChestEpic::OnEnable() {
    OnRefressItem();
    // The id doubles as the flag for a registered listener, so enabling twice adds no second one.
    // The listener holds a Ref and looks the tab up again on each call.
    if (itemListener_ == 0) {
        engine::Ref<TabChestEpic> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (auto* t = self.Get()) t->OnRefressItem();
        });
    }
    SetTimerText();
    StartRoutine(IEShow());
}

void TabChestEpic::OnDisable() {
    StopAllRoutines();
    if (auto* p = panel_dont_tap.Get()) p->SetEnabled(false);
    // The manager may already be gone when the tab is disabled. The id goes back to 0 in either
    // case, or the next OnEnable would not register again.
    if (itemListener_ != 0 && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

void TabChestEpic::Update() {
    if (IsTutorialRunning()) {
        if (engine::Input::GetButtonDown("Back")) {
            NextTutorial();
            return;
        }
        // The guide needs a key layout even when the free opening is ready, so this branch returns
        // before the timer is looked at.
        if (DataManager::I().epickey() > 0)
            OnShowHasKey();
        else
            OnShowNokey();
        return;
    }
    if (!TimerCounting()) {
        OnShowFree();
        return;
    }
    // Layout 0 here means the timer has started again while the free layout was still up. The
    // refresh replaces it once, and later frames only renew the countdown.
    if (layout_ == 0) OnRefressItem();
    SetTimerText();
}

void TabChestEpic::SetTimerText() {
    auto* t = txtTimeSchedule.Get();
    auto user = CurrentUser::main();
    if (!t || !user || !user->_EpicChestSchedule) return;
    t->SetText(engine::unicode::ToUpper(
        engine::Localization::Get("Chest.GetForFree", " " + user->_EpicChestSchedule->GetTimer())));
}

void TabChestEpic::OnRefressItem() {
    // When the free opening is ready the layout is left alone, and the next Update shows the free
    // one.
    if (!TimerCounting() && !IsTutorialRunning()) return;
    if (DataManager::I().epickey() > 0)
        OnShowHasKey();
    else
        OnShowNokey();
}

void TabChestEpic::OnShowFree() {
    layout_ = 0;
    SetActive(objFree, true);
    SetActive(objNokey, false);
    SetActive(objHasKey, false);
    // With 2 keys held the free button reads 3.
    if (auto* t = txtKeyFree2.Get()) t->SetText(std::to_string(DataManager::I().epickey() + 1));
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(false);
}

void TabChestEpic::OnShowHasKey() {
    const int keys = DataManager::I().epickey();
    layout_ = 2;
    SetActive(objHasKey, true);
    SetActive(objFree, false);
    SetActive(objNokey, false);
    // With 2 keys held this reads "2/1", the keys held against the one key an opening costs.
    if (auto* t = txtKey.Get()) t->SetText(std::to_string(keys) + "/1");
    if (auto* t = txtKey2.Get()) t->SetText(std::to_string(keys));
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(true);
}

void TabChestEpic::OnShowNokey() {
    layout_ = 1;
    if (auto* t = txtKey2.Get()) t->SetText("0");
    SetActive(objNokey, true);
    SetActive(objFree, false);
    SetActive(objHasKey, false);
    if (auto* t = txtTimeSchedule.Get()) t->gameObject()->SetActive(true);
}

void TabChestEpic::OnOpenFree() {
    // Tested here: the free layout can still take a tap after the timer has restarted.
    auto params = IsTutorialRunning() ? nullptr : ChestOpening::Open(ChestKind::Epic, ChestPay::Free);
    if (!params) {
        PlaySound(MenuSoundIndex::CLICK);
        return;
    }
    // Once the opening has restarted the timer, this swaps the free layout for a key layout
    // without waiting for the next Update.
    OnRefressItem();
    AnalyticsManager::spend_virtual_currency("epic_key", "1", "", "TabChestEpic");
    OnOpenReward(std::move(params));
}

void TabChestEpic::OnOpenKey() {
    auto params = ChestOpening::Open(ChestKind::Epic, ChestPay::Key);
    if (!params) {
        PlaySound(MenuSoundIndex::CLICK);
        return;
    }
    OnOpenReward(std::move(params));
    // The guide moves on only after a successful opening; a refused one returns above and leaves
    // it at the same step.
    if (IsTutorialRunning()) NextTutorial();
}

void TabChestEpic::OnOpenGem() {
    auto params = ChestOpening::Open(ChestKind::Epic, ChestPay::Gems);
    if (!params) {
        PlaySound(MenuSoundIndex::CLICK);
        if (auto* v = iapView.Get()) v->GoToPanel(1);
        return;
    }
    AnalyticsManager::spend_virtual_currency("epic_key", "1", "", "TabChestEpic");
    OnOpenReward(std::move(params));
}

void TabChestEpic::OnOpenGemx10() {
    auto params = ChestOpening::Open(ChestKind::EpicX10, ChestPay::Gems);
    if (!params) {
        PlaySound(MenuSoundIndex::CLICK);
        if (auto* v = iapView.Get()) v->GoToPanel(1);
        return;
    }
    AnalyticsManager::spend_virtual_currency("epic_key", "10", "", "TabChestEpicx10");
    OnOpenRewardx10(std::move(params));
}

void TabChestEpic::OnOpenReward(std::shared_ptr<Popup::ShowReward::RewardParams> params) {
    if (!params) return;
    // OPEN is index 3, so the list needs at least four names. Without them the animation is
    // skipped, but the reward dialog still opens.
    if (auto* sg = skeletonGraphic.Get(); sg && animationReferenceAsset.size() > 3)
        sg->SetAnimation(0, animationReferenceAsset[static_cast<size_t>(EAnimationName::OPEN)], false);
    PlaySound(MenuSoundIndex::OPEN_CARD);
    DialogManager::Show(DialogIndex::PopupShowReward, std::move(params));
    PlayIdle();
}

void TabChestEpic::OnOpenRewardx10(std::shared_ptr<Popup::ShowReward::RewardParams> params) {
    OnOpenReward(std::move(params));
}

void TabChestEpic::PlayIdle() {
    auto* sg = skeletonGraphic.Get();
    if (!sg || !sg->state() || animationReferenceAsset.size() < 5) return;
    // The closed idle plays only when there is neither a free opening nor a key. This is decided
    // when the loop is queued, after the opening has been paid for, so spending the last key while
    // the timer runs gives IDLE. The loop is added behind the current animation on track 0 and
    // does not cut it short.
    const bool idle = TimerCounting() && DataManager::I().epickey() <= 0;
    sg->state()->AddAnimation(
        0, animationReferenceAsset[static_cast<size_t>(idle ? EAnimationName::IDLE : EAnimationName::IDLE_OPEN)], true);
}

engine::Routine TabChestEpic::IEShow() {
    while (!skeletonGraphic.Get() || !skeletonGraphic->state()) co_await engine::Wait::NextFrame();
    const std::string open = engine::unicode::ToUpper(engine::Localization::Get("Chest.Open"));
    if (auto* t = txtOpen1.Get()) t->SetText(open + " x1");
    if (auto* t = txtOpen2.Get()) t->SetText(open + " x10");
    if (animationReferenceAsset.size() >= 5) {
        skeletonGraphic->SetAnimation(0, animationReferenceAsset[static_cast<size_t>(EAnimationName::START)], false);
        PlayIdle();
    }
    // The step is stored as done before the guide appears. The test is for exactly 2, so once 33
    // is saved a later OnEnable does not start the guide again.
    if (engine::Prefs::GetInt(kTutorialKey, 0) == kTutorialAfterMenu) {
        engine::Prefs::Transaction tx;
        engine::Prefs::SetInt(kTutorialKey, kTutorialDone);
        engine::Prefs::SetInt(kGuideKey, 1);
        tx.Commit();
        if (auto* guide = tutorialKey.Get()) guide->OnShow();
    }
}

}  // namespace kf
