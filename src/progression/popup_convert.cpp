/*
 * Runs a dialog with three tabs: tab 0 turns fragments of one hero into fragments of another, and
 * tabs 1 and 2 hand over to the stone panel. Setup resets the slots and picks the tab, then WalkIn
 * binds the buttons and subscribes to item changes. A tapped hero card fills whichever slot
 * isCardConvertTarget names. The gold and video buttons check the slots and fragments and both end
 * in OnConvertSuccess, the one place where a conversion is booked. A running guide makes the gold
 * conversion free and moves on with the player's taps.
 */
#include "progression/popup_convert.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "menus/card_hero.hpp"
#include "menus/message_shop_view_dialog.hpp"
#include "progression/gift_reward.hpp"
#include "progression/merge_split_stone.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
// Turns each written backslash-n pair of a localized text into a real line break. The search
// resumes at the replaced spot, which no longer matches, so the loop ends.
std::string WithBreaks(std::string msg) {
    for (size_t at = msg.find("\\n"); at != std::string::npos; at = msg.find("\\n", at)) msg.replace(at, 2, "\n");
    return msg;
}
int HeroCount() {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? static_cast<int>(table->records.size()) : 0;
}
}  // namespace

// The price rises by 1000 per rank above a floor of 3000: ranks 0 and 1 cost 3000, rank 2 costs
// 4000 and rank 5 costs 7000.
int PopupConvert::PriceForRank(int rank) { return std::max(3000, rank * 1000 + 2000); }

// The price follows the hero in slot 2, the one received, so it changes when that slot is filled.
int PopupConvert::coinConvert() const { return PriceForRank(cardConvert2.rank); }

bool PopupConvert::GuideRuns() {
    TutorialView1* guide = tutorialView.Get();
    return guide && guide->isTutorialRunning;
}

bool PopupConvert::IsTutorial() { return GuideRuns(); }

void PopupConvert::AdvanceGuide() {
    if (GuideRuns()) tutorialView->OnNextTutorial.Invoke();
}

void PopupConvert::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // A new number for each showing makes a video answer from an earlier one fail its comparison
    // in OnConvertVideo.
    ++showing_;
    videoPending_ = false;
    // A tab out of range is pulled to the nearest one, so 5 opens tab 2 and -1 opens tab 0. idTab
    // then returns to 0, which makes a request count for one opening only.
    startingPanel = targetPanel = std::clamp(idTab, 0, 2);
    if (idTab != startingPanel) engine::log::Warnf("[PopupConvert] No tab {}; opening tab {}", idTab, startingPanel);
    idTab = 0;
    if (auto* block = panelBlock.Get()) block->SetActive(false);
    isSkipDevice = false;
    engine::Ref<PopupConvert> self = this;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get()) {
            t->onValueChanged.RemoveAllListeners();
            const int tab = static_cast<int>(i);
            // Switching tabs also reports the toggle that goes off; only the one going on may
            // change the panel.
            t->onValueChanged.AddListener([self, tab](bool on) {
                if (PopupConvert* d = self.Get(); d && on) d->GoToPanel(tab);
            });
        }
    ApplyToggles(startingPanel);
    ShowTab(startingPanel);
    cardConvert1.OnReset();
    cardConvert2.OnReset();
    idSelected = -1;
    if (auto* t = txtCoinConvert.Get()) t->SetText(std::to_string(coinConvert()));
    if (auto* t = txtNote.Get()) t->SetText("");
    OnSwitchTarget(false);
}

// The toggles are set without notification, since a notification would call GoToPanel, which calls
// back here. The active toggle is made non-interactable, so a tap cannot switch it off and leave
// no tab chosen.
void PopupConvert::ApplyToggles(int on) {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].Get()) {
            t->SetIsOnWithoutNotify(static_cast<int>(i) == on);
            t->SetInteractable(static_cast<int>(i) != on);
        }
    if (auto* t = txtTitle.Get(); t && on >= 0 && on < static_cast<int>(nameTab.size()))
        t->SetText(engine::unicode::ToUpper(engine::Localization::Get(nameTab[static_cast<size_t>(on)])));
}

void PopupConvert::ShowTab(int tab) {
    if (auto* o = objFragment.Get()) o->SetActive(tab == 0);
    MergeSplitStone* stones = mergeSplit.Get();
    if (!stones) return;
    // Tab 1 opens the stone panel with true and tab 2 with false; both share the one object.
    if (tab == 0)
        stones->gameObject()->SetActive(false);
    else
        stones->OnShow(tab == 1);
}

void PopupConvert::GoToPanel(int panelNumber) {
    PlaySound(MenuSoundIndex::CLICK);
    targetPanel = panelNumber;
    ApplyToggles(panelNumber);
    ShowTab(panelNumber);
}

void PopupConvert::WalkIn() {
    BaseDialog::WalkIn();
    DataManager& data = DataManager::I();
    if (engine::Prefs::GetInt(kGuideKey, 0) == 0) {
        // The guided first conversion needs hero 0's five fragments.
        engine::Prefs::Transaction tx;
        engine::Prefs::SetInt(kGuideKey, TutorialView1::kPending);
        const int owned = data.GetFragment(0);
        if (owned < kFragmentsIn) data.AddFragment(0, kFragmentsIn - owned, "cheat");
        tx.Commit();
    }
    // Zero means not subscribed. The test prevents a second subscription if WalkIn runs again
    // without a WalkOut between.
    if (itemListener_ == 0) {
        engine::Ref<PopupConvert> self = this;
        itemListener_ = data.OnItemChange.Add([self] {
            if (auto* d = self.Get()) d->OnRefreshItem();
        });
    }
    OnRefreshItem();
    engine::Ref<PopupConvert> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, std::function<void(PopupConvert&)> fn) {
        if (auto* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, fn] {
                if (auto* d = self.Get()) fn(*d);
            });
        }
    };
    // Back is ignored while the guide runs, so the dialog cannot be left through it halfway.
    bind(btnBack, [](PopupConvert& d) {
        if (!d.IsTutorial()) DialogManager::Hide(&d);
    });
    bind(btnConvertGold, [](PopupConvert& d) { d.OnConvertGold(); });
    bind(btnConvertVideo, [](PopupConvert& d) { d.OnConvertVideo(); });
    bind(btnSlot1, [](PopupConvert& d) { d.OnSelectCardConvert(false); });
    bind(btnSlot2, [](PopupConvert& d) { d.OnSelectCardConvert(true); });
    // The guide walks the conversion tab: opened on a stone tab it waits for a later opening.
    if (TutorialView1* guide = tutorialView.Get(); guide && targetPanel == 0) guide->OnShow();
}

void PopupConvert::WalkOut() {
    BaseDialog::WalkOut();
    PlaySound(MenuSoundIndex::BACK);
    if (itemListener_ != 0) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

void PopupConvert::OnDisable() {
    BaseDialog::OnDisable();
    ++showing_;  // a late video answer for a closed dialog pays nothing
    videoPending_ = false;
    // Covers a dialog disabled without WalkOut. The manager may already be gone at shutdown, hence
    // the instance check before it is touched.
    if (itemListener_ != 0 && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

void PopupConvert::OnRefreshItem() {
    const int heroes = HeroCount();
    // The index is both hero id and card position; the loop stops at the shorter of the two lists.
    for (int i = 0; i < heroes && i < static_cast<int>(cardHero.size()); ++i)
        if (CardHero* card = cardHero[static_cast<size_t>(i)].Get()) card->OnShow(i);
    cardConvert1.OnRefresh();
    cardConvert2.OnRefresh();
}

// False aims the next hero tap at slot 1, which gives fragments; true aims it at slot 2, which
// receives them.
void PopupConvert::OnSwitchTarget(bool target) {
    isCardConvertTarget = target;
    cardConvert1.OnSelect(!target);
    cardConvert2.OnSelect(target);
}

void PopupConvert::OnSelectCardConvert(bool target) {
    AdvanceGuide();
    OnSwitchTarget(target);
}

// The guide moves on first, so the price text below reflects its state after this step: the word
// for free while it still runs, otherwise the number.
void PopupConvert::OnSelectCard(int id) {
    AdvanceGuide();
    idSelected = id;
    for (auto& ref : cardHero)
        if (CardHero* card = ref.Get()) card->OnSelectedCard(card->index_fighter == id);
    if (isCardConvertTarget) {
        cardConvert2.OnShowData(id);
        if (auto* t = txtCoinConvert.Get())
            t->SetText(GuideRuns() ? engine::Localization::Get("Free") : std::to_string(coinConvert()));
    } else {
        cardConvert1.OnShowData(id);
    }
    OnShowNotes();
    PlaySound(MenuSoundIndex::CLICK);
}

void PopupConvert::OnShowNotes() {
    auto* t = txtNote.Get();
    if (!t) return;
    // A slot without a chosen hero contributes an empty name, so the note can be shown half
    // filled.
    const std::string a = cardConvert1.txtName.Get() && cardConvert1.isSelected ? cardConvert1.txtName->text : "";
    const std::string b = cardConvert2.txtName.Get() && cardConvert2.isSelected ? cardConvert2.txtName->text : "";
    t->SetText(
        engine::Localization::Get("Convert.Desc", std::to_string(kFragmentsIn), a, std::to_string(kFragmentsOut), b));
}

void PopupConvert::OnShowCoinPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}
void PopupConvert::OnShowGemPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}
void PopupConvert::OnShowChest() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::CHEST));
}

// A negative ID marks an empty slot. Slot 1 is checked first, so with both empty the player is
// asked for hero A only.
bool PopupConvert::SlotsReady() {
    if (cardConvert1.ID() < 0) {
        OnShowDialog(engine::Localization::Get("Select the fragment hero A to convert"));
        return false;
    }
    if (cardConvert2.ID() < 0) {
        OnShowDialog(engine::Localization::Get("Select the fragment hero B to convert"));
        return false;
    }
    return true;
}

void PopupConvert::FragmentsShort() {
    const int a = cardConvert1.ID();
    auto p = std::make_shared<MessageShopViewDialogParams>(
        a >= 0 ? DataManager::I().GetFragment(a) : 0, kFragmentsIn,
        WithBreaks(engine::Localization::Get("Heroes.NotiValue", engine::Localization::Get("Heroes.Fragment"))));
    DialogManager::Show(DialogIndex::MessageShopViewDialog, p);
}

void PopupConvert::OnConvertGold() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!SlotsReady()) return;
    DataManager& data = DataManager::I();
    // Read once before converting, because AdvanceGuide may end the guide and the later steps must
    // still treat this conversion as the free one.
    const bool guide = GuideRuns();
    const int price = coinConvert();
    // Gold is tested before fragments: at a price of 4000, a player with 3500 is offered the coin
    // packs even if fragments are short as well.
    if (data.gold() >= price || guide) {
        if (data.GetFragment(cardConvert1.ID()) < kFragmentsIn) {
            FragmentsShort();
            return;
        }
        OnConvertSuccess(guide ? 0 : price);
        if (guide) {
            AdvanceGuide();
            if (auto* t = txtCoinConvert.Get()) t->SetText(std::to_string(coinConvert()));
        }
        return;
    }
    auto p = std::make_shared<MessageWithOptionDialogParams>();
    p->msg = WithBreaks(engine::Localization::Get("Heroes.NotiValue", engine::Localization::Get("Heroes.Coin")));
    p->option = engine::Localization::Get("Heroes.Go");
    engine::Ref<PopupConvert> self = this;
    p->OnOptionButton = [self] {
        if (auto* d = self.Get()) d->OnShowCoinPacks();
    };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
}

void PopupConvert::OnConvertVideo() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!SlotsReady() || videoPending_) return;
    if (DataManager::I().GetFragment(cardConvert1.ID()) < kFragmentsIn) {
        FragmentsShort();
        return;
    }
    // Blocks a second request until the answer comes. It is cleared before the rewarded test, so a
    // video that paid nothing can be asked for again.
    videoPending_ = true;
    engine::Ref<PopupConvert> self = this;
    const unsigned showing = showing_;
    gift_video::Ask(kLocation, [self, showing](bool rewarded) {
        PopupConvert* d = self.Get();
        if (!d || d->showing_ != showing || !d->videoPending_) return;
        d->videoPending_ = false;
        if (!rewarded) return;
        // Asked again: the fragments may have gone meanwhile.
        if (!d->OnConvertSuccess(0)) d->FragmentsShort();
    });
}

// Checks everything again and returns false with nothing changed if a slot is empty or the stock
// is short. A spend of 0, used by guide and video, skips the gold test and the payment.
bool PopupConvert::OnConvertSuccess(int spend) {
    const int a = cardConvert1.ID(), b = cardConvert2.ID();
    DataManager& data = DataManager::I();
    if (a < 0 || b < 0 || data.GetFragment(a) < kFragmentsIn || (spend > 0 && data.gold() < spend)) return false;
    GiftReward reward = GiftReward::Fragments(b, kFragmentsOut, kLocation, true);
    {
        // Payment, fragments taken, daily mission and fragments given are committed together, so
        // an interruption cannot leave the player charged without the reward. Show comes after the
        // commit because it only presents what is already booked.
        engine::Prefs::Transaction tx;
        if (spend > 0) data.SpendGold(spend, kLocation);
        data.AddFragment(a, -kFragmentsIn, kLocation);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::CONVERT_CARD, 1);
        reward.Credit();
        tx.Commit();
    }
    PlaySound(MenuSoundIndex::OPEN_CARD);
    reward.Show();
    return true;
}

void PopupConvert::OnShowDialog(const std::string& note) {
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = note;
    DialogManager::Show(DialogIndex::MessageDialog, p);
}

// While the guide runs, the back keys count as a guide step.
void PopupConvert::Update() {
    if (GuideRuns() &&
        (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::AcBack)))
        AdvanceGuide();
}

}  // namespace kf
