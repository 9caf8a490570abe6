/*
 * Runs the store dialog from opening to closing. Setup takes the wanted panel number from the
 * dialog's parameters, wires the back button and tab toggles, and shows the panel; later switches
 * go through GoToPanel, and both routes end in ShowPanel. From WalkIn until WalkOut or OnDisable a
 * listener on the item changes keeps the three tab notes current. The notes are worked out by
 * static checks that read the user's schedules and the held keys and touch no widget.
 */
#include "shop/popup_iap.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/true_time.hpp"
#include "shop/tab_chest_epic.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
// Ready: run out while the game clock knows the time (before that nothing can be taken).
bool Ready(const std::shared_ptr<ExpirySchedule>& s) { return s && TrueTime::IsKnown() && !s->IsCounDown(); }
}  // namespace

bool PopupIAP::GemsReady() {
    auto user = CurrentUser::main();
    // The plain free-gem timer is never restarted once it has run out, so it would keep the note on
    // for good: the note follows the video timer, the one reward the tab gives.
    return user && Ready(user->_freeGemVideoSchedule);
}

// False while there is no current user.
bool PopupIAP::CoinsReady() {
    auto user = CurrentUser::main();
    return user && Ready(user->_freeCoinVideoSchedule);
}

// Either free chest or a single key of either kind is enough. The key counts need neither a user
// nor a known clock, so one common key lights the note even when both timers say nothing.
bool PopupIAP::ChestReady() {
    auto user = CurrentUser::main();
    const bool freeChest = user && (Ready(user->_CommonChestSchedule) || Ready(user->_EpicChestSchedule));
    return freeChest || DataManager::I().commonkey() > 0 || DataManager::I().epickey() > 0;
}

void PopupIAP::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    if (auto* p = dynamic_cast<PopupIapParams*>(dialogParams.get())) {
        startingPanel = targetPanel = p->targetPanel;
    } else {
        engine::log::Warn("[PopupIAP] Opened without a panel to show; the store stays closed");
        gameObject()->SetActive(false);
    }
    // Panel numbers index nameTab, whose slot 0 is empty, so with four entries 1 to 3 are valid; 0
    // or 4 falls back to 1. ShowPanel indexes nameTab unchecked and relies on this.
    if (startingPanel < 1 || startingPanel >= static_cast<int>(nameTab.size())) {
        engine::log::Warnf("[PopupIAP] No panel {}; the gems panel is shown", startingPanel);
        startingPanel = targetPanel = 1;
    }
    if (!skin.empty()) {
        if (auto* s = skeletonCoin.Get()) s->SetSkin(skin.front());
        if (auto* s = skeletonGem.Get()) s->SetSkin(skin.front());
    }
    // A tablet shows the panels smaller (the title sits on the panels' frame and follows it).
    if (ThisPlatform::IsTablet()) {
        if (auto* c = tfContent.Get()) c->SetLocalScale({0.75f, 0.75f, 1});
        if (auto* h = tfHandTutorial.Get()) h->SetLocalPosition({155, 8, 0});
    }
    const bool notched = ThisPlatform::IsIphoneX();
    if (auto* b = tfButtonBack.Get()) b->anchoredPosition.x = notched ? 100.0f : 48.0f;
    if (auto* t = tfTab.Get()) t->anchoredPosition.x = notched ? 140.0f : 67.0f;
    if (auto* b = btnBack.Get()) {
        // Setup can run again on the same dialog; without the clearing, one tap would call Back
        // once per earlier Setup.
        b->onClick.RemoveAllListeners();
        engine::Ref<PopupIAP> self = this;
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->Back();
        });
    }
    for (size_t i = 0; i < toggles.size(); ++i) {
        auto* t = toggles[i].Get();
        if (!t) continue;
        t->onValueChanged.RemoveAllListeners();
        engine::Ref<PopupIAP> self = this;
        const int panel = static_cast<int>(i);
        t->onValueChanged.AddListener([self, panel](bool on) {
            // A switch of tabs also reports the toggle that goes off, hence the test of `on`. The
            // targetPanel test drops a report for the panel already shown, which would otherwise
            // click and redraw for nothing.
            if (auto* d = self.Get(); d && on && d->targetPanel != panel) d->GoToPanel(panel);
        });
    }
    ShowPanel(startingPanel, true);
    isShow = true;
}

// Puts toggles, panels, tab names and title in step with one number. The loop runs over the
// toggles, so a panel whose toggle slot is empty keeps its state; panels and txtNameTabs may be
// shorter than toggles. `panel` must be a valid nameTab index, which both callers check first.
void PopupIAP::ShowPanel(int panel, bool fromSetup) {
    for (size_t i = 0; i < toggles.size(); ++i) {
        auto* t = toggles[i].Get();
        if (!t) continue;  // empty slots are skipped
        const bool selected = static_cast<int>(i) == panel;
        // Set without notifying, or the change would come back through the toggle listener. The
        // selected toggle also stops taking taps, so it can't be switched off by hand.
        t->SetIsOnWithoutNotify(selected);
        t->SetInteractable(!selected);
        if (i < panels.size())
            if (auto* p = panels[i].Get()) p->SetActive(selected);
        if (i < txtNameTabs.size())
            if (auto* n = txtNameTabs[i].Get()) n->color = colorsNameTab[selected ? 0 : 1];
    }
    (void)fromSetup;
    if (auto* t = txtTitle.Get())
        t->SetText(engine::unicode::ToUpper(engine::Localization::Get(nameTab[static_cast<size_t>(panel)])));
}

// The click sounds before the range check, so a refused number is still heard but leaves
// targetPanel and the shown panel as they were.
void PopupIAP::GoToPanel(int panelNumber) {
    PlaySound(MenuSoundIndex::CLICK);
    if (panelNumber < 1 || panelNumber >= static_cast<int>(nameTab.size())) {
        engine::log::Warnf("[PopupIAP] No panel {}", panelNumber);
        return;
    }
    targetPanel = panelNumber;
    ShowPanel(targetPanel, false);
}

void PopupIAP::ShowCoin() {
    if (auto* n = objGemsNote.Get()) n->SetActive(GemsReady());
    if (auto* n = objCoinsNote.Get()) n->SetActive(CoinsReady());
    if (auto* n = objChestNote.Get()) n->SetActive(ChestReady());
}

void PopupIAP::WalkIn() {
    BaseDialog::WalkIn();
    ShowCoin();
    // Drops an earlier subscription first, so that a repeated WalkIn still leaves one listener and
    // itemListener_ holds the only id to remove.
    Unsubscribe();
    engine::Ref<PopupIAP> self = this;
    itemListener_ = DataManager::I().OnItemChange.Add([self] {
        if (auto* d = self.Get()) d->ShowCoin();
    });
}

void PopupIAP::WalkOut() {
    BaseDialog::WalkOut();
    Unsubscribe();
}

void PopupIAP::Back() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

bool PopupIAP::IsTutorial() {
    auto* epic = GetComponentInChildren<TabChestEpic>();
    return epic && epic->IsTutorialRunning();
}

void PopupIAP::OnDisable() {
    BaseDialog::OnDisable();
    Unsubscribe();
    isShow = false;
}

// Id 0 means not subscribed, which makes repeated calls from WalkOut and OnDisable harmless. The
// data manager may already be gone at shutdown; the id is cleared either way.
void PopupIAP::Unsubscribe() {
    if (itemListener_ == 0) return;
    if (DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

}  // namespace kf
