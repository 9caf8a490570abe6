/*
 * Fills the gift calendar from the saved day count, pays today's gift and shows it, and runs a
 * separate login dialog that pays coins once per saved day. Show sets up the cells and starts a
 * delayed claim; that routine and a tap on today's cell both end in OnClaim, where the saved
 * collected flag lets the first through and stops the second. Payments commit together with the
 * mark that blocks a repeat, and reward screens open after the commit. Callbacks that may run
 * later hold a Ref and look the object up again before using it.
 */
#include "progression/popup_daily_gift.hpp"

#include <memory>

#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"
#include "progression/gift_reward.hpp"
#include "progression/popup_unlock.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* go = o.Get()) go->SetActive(on);
}
// Null when the hero table is not loaded, so callers test the record before using it.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "PopupDailyGift") : nullptr;
}
constexpr engine::Color kYellow{1.0f, 0.86f, 0.25f, 1.0f};
}  // namespace

// ---- DailyItemUI ----

std::string DailyItemUI::DayWord(const std::string& label) {
    // "Day 7" gives first = 3 and start = 4, and with no further space the rest, "7", is the word.
    // Two spaces in a row make the word empty, which also answers "0".
    const size_t first = label.find(' ');
    if (first == std::string::npos) return "0";
    const size_t start = first + 1;
    const size_t end = label.find(' ', start);
    std::string word = label.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return word.empty() ? "0" : word;
}

void DailyItemUI::Show(int state, const std::string& icon, int value, std::function<void()> onClaim) {
    if (auto* b = btnGet.Get()) {
        // Old listeners go first, so that showing a cell again does not stack a second claim on
        // one tap.
        b->onClick.RemoveAllListeners();
        if (onClaim) b->onClick.AddListener(std::move(onClaim));
    }
    if (auto* img = imgIcon.Get(); img && !icon.empty()) {
        img->SetSprite(art::Sprites::Get(icon));
    }
    if (auto* t = txtValue.Get()) t->SetText("x" + std::to_string(value));
    SetActive(objDone, state == 2);
    SetActive(objTarget, state == 1);
    if (auto* t = txtTimer.Get()) {
        // The day number is read back from the text the label already holds, and only the word
        // before it is translated. This has to run before TomorrowLabel writes a countdown into
        // the same text; dayLabel_ keeps the result so that it can be put back later.
        dayLabel_ = engine::Localization::Get("DailyGift.Day") + " " + DayWord(t->text);
        t->SetText(dayLabel_);
        t->color = engine::Color::white();
    }
}

// Turns today's cell into a taken one without another Show, which leaves its icon, amount and
// label as they are.
void DailyItemUI::Claimed() {
    SetActive(objDone, true);
    SetActive(objTarget, false);
    if (auto* b = btnGet.Get()) b->onClick.RemoveAllListeners();
}

// ---- PopupDailyGift ----

void PopupDailyGift::OnEnable() {
    // A zero id means "not registered", so enabling twice in a row adds no second handler.
    if (backHandler_ == 0) {
        engine::Ref<PopupDailyGift> self = this;
        backHandler_ = engine::EventSystem::PushBackHandler([self] {
            auto* p = self.Get();
            if (!p || !p->gameObject()->activeInHierarchy()) return false;
            // The closure looks the popup up again instead of keeping p, since BackKeyRule decides
            // whether and when it runs.
            DialogManager::BackKeyRule([self] {
                if (auto* q = self.Get()) q->Back();
            });
            return true;
        });
    }
    if (languageListener_ == 0) {
        engine::Ref<PopupDailyGift> self = this;
        languageListener_ = engine::Localization::AddLanguageChangedListener([self] {
            if (auto* p = self.Get()) p->Localize();
        });
    }
    // Called directly as well, because the listener is removed while the popup is disabled and a
    // language change in that time would be missed.
    Localize();
}

void PopupDailyGift::OnDisable() {
    if (backHandler_ != 0) engine::EventSystem::RemoveBackHandler(backHandler_);
    // Back to zero, or the next OnEnable would take the handler for registered and add none.
    backHandler_ = 0;
    if (languageListener_ != 0) engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void PopupDailyGift::Localize() {
    for (const auto& l : localizeMonos) l.OnShow();
}

void PopupDailyGift::Show(std::function<void()> _claimCallback, std::function<void(bool)> _onClose) {
    // The newcomer destroys itself before storing its callbacks, so neither of the two it was
    // given runs. An earlier popup that is gone or inactive does not block this one.
    if (PopupDailyGift* other = showing_.Get(); other && other != this && other->gameObject()->activeInHierarchy()) {
        // The hub set up twice in a row: one calendar is enough.
        engine::log::Info("[PopupDailyGift] The calendar is shown already");
        engine::Destroy(gameObject());
        return;
    }
    showing_ = this;
    DataManager& data = DataManager::I();
    // Has to come before playedDay and the collected flag are read, so that both are read after
    // any new-day reset.
    data.CheckResetNewDay();
    if (ThisPlatform::IsTablet())
        for (size_t i = 0; i < Contents.size() && i < 2; ++i)
            if (auto* c = Contents[i].Get()) c->SetLocalScale({0.85f, 0.85f, 1});
    claimCallback = std::move(_claimCallback);
    onClose = std::move(_onClose);
    _giftId = data.saveData.playedDay;
    const bool collected = data.isCollectDailyGift();
    engine::Ref<PopupDailyGift> self = this;
    // Stops at the shorter of the two lists; an item without a cell, or a cell without an item, is
    // left alone.
    for (size_t i = 0; i < dailyItems.size() && i < dailyItemUIs.size(); ++i) {
        DailyItemUI* cell = dailyItemUIs[i].Get();
        if (!cell) continue;
        const DailyItem& item = dailyItems[i];
        const int index = static_cast<int>(i);
        const int t = static_cast<int>(item.typeItem);
        std::string icon;
        // The sprite list is indexed by the enum's value, so its order must match the enum: a
        // COMMON_KEY gift reads entry 2. The hero types keep the icon empty even if the list has
        // an entry for them.
        if (t >= 0 && t < static_cast<int>(spriteItem.size()) && item.typeItem != TypeItem::HERO_0 &&
            item.typeItem != TypeItem::RANDOM_HERO)
            icon = spriteItem[static_cast<size_t>(t)];
        int state = 0;
        // With _giftId 3 and nothing collected, cells 0 to 2 are taken, 3 is today's and 4 onwards
        // are future. Once collected, cell 3 counts as taken too.
        if (index < _giftId || (index == _giftId && collected))
            state = 2;
        else if (index == _giftId)
            state = 1;
        std::function<void()> handler = [] {};
        if (state == 1)
            handler = [self] {
                if (auto* p = self.Get()) p->OnClaim();
            };
        cell->Show(state, icon, item.value, std::move(handler));
    }
    gameObject()->SetActive(true);
    // Needs the day labels that the cells' Show stored in the loop above.
    TomorrowLabel();
    // Started even if today's gift is collected already; OnClaim then returns at once.
    StartRoutine(ClaimLater());
}

engine::Routine PopupDailyGift::ClaimLater() {
    co_await engine::Wait::Seconds(kClaimDelay);
    OnClaim();
}

bool PopupDailyGift::HeroLeftToUnlock() {
    // The draw gives weight 0 to every unlocked hero; only when none is left does it answer one.
    const HeroDataRecord* hero = Hero(GameManager::I().RandomHeroUnlock());
    return hero && !hero->getUnlocked();
}

// The hero is drawn at random, so two calls for the same item can differ. OnClaim calls this once
// and uses the one result both for paying and for showing.
PopupDailyGift::Payout PopupDailyGift::PayoutOf(const DailyItem& item) {
    Payout p;
    p.type = item.typeItem;
    p.value = item.value;
    switch (item.typeItem) {
        case TypeItem::HERO_0:
            p.hero = 0;
            p.value = kHeroZeroFragments;
            break;
        case TypeItem::RANDOM_HERO: {
            const int drawn = GameManager::I().RandomHeroUnlock();
            const HeroDataRecord* hero = Hero(drawn);
            if (hero && !hero->getUnlocked()) {
                p.unlock = true;
                p.hero = drawn;
            } else {
                p.hero = GameManager::I().RandomHero();
            }
            break;
        }
        default:
            break;
    }
    return p;
}

// Decides the payout, commits it with the collected flag, updates the cells and only then opens a
// dialog. Calling it again on a collected day does nothing.
void PopupDailyGift::OnClaim() {
    DataManager& data = DataManager::I();
    if (data.isCollectDailyGift()) return;
    // _giftId is the day count read in Show and may lie past the list: with 7 items, day 7 is
    // already outside, since days count from 0.
    const bool inCalendar = _giftId >= 0 && _giftId < static_cast<int>(dailyItems.size());
    Payout pay;
    GiftReward reward;
    bool grant = false;
    if (inCalendar) {
        pay = PayoutOf(dailyItems[static_cast<size_t>(_giftId)]);
        grant = true;
        // This only prepares the reward; nothing is credited until the transaction below.
        switch (pay.type) {
            case TypeItem::COIN:
                reward = GiftReward::Of(CurrencyType::GOLD, pay.value, kLocation, true);
                break;
            case TypeItem::GEM:
                reward = GiftReward::Of(CurrencyType::GEM, pay.value, kLocation, false);
                break;
            case TypeItem::COMMON_KEY:
                reward = GiftReward::Of(CurrencyType::KEY_COMMON, pay.value, kLocation, true);
                break;
            case TypeItem::EPIC_KEY:
                reward = GiftReward::Of(CurrencyType::KEY_EPIC, pay.value, kLocation, true);
                break;
            case TypeItem::HERO_0:
            case TypeItem::RANDOM_HERO:
                // Also built when the draw unlocks a hero, but in that case it is neither credited
                // nor shown.
                reward = GiftReward::Fragments(pay.hero, pay.value, kLocation, true);
                break;
        }
    } else {
        engine::log::Warnf("[PopupDailyGift] Day {} is past the calendar's {} days: the day is marked, nothing paid",
                           _giftId, dailyItems.size());
    }
    {
        engine::Prefs::Transaction tx;
        // The flag is set even when there is nothing to pay, so a day past the calendar is marked
        // once and later calls return early. Sharing the transaction with the gift keeps a day
        // from being marked without its payment, or paid without its mark.
        data.SetCollectDailyGift(true);
        if (grant && pay.unlock) {
            if (const HeroDataRecord* hero = Hero(pay.hero)) hero->setUnlocked();
            data.SaveGameData();
        } else if (grant) {
            reward.Credit();
        }
        tx.Commit();
    }
    // Checked against the cell list separately, as it may be shorter than the item list; the gift
    // is paid either way.
    if (inCalendar && _giftId < static_cast<int>(dailyItemUIs.size()))
        if (auto* cell = dailyItemUIs[static_cast<size_t>(_giftId)].Get()) cell->Claimed();
    isCollected = true;
    TomorrowLabel();
    if (!grant) return;
    if (pay.unlock) {
        auto p = std::make_shared<PopupUnlockParams>();
        p->ID = pay.hero;
        p->isRankup = false;
        DialogManager::Show(DialogIndex::PopupUnlock, p);
    } else {
        reward.Show();
    }
}

// Runs every frame and right after a claim. With playedDay 2 it writes to cell 3; on the last
// cell's day there is no cell for tomorrow and it does nothing. The countdown needs both a
// collected gift and a running schedule, otherwise the stored day label is put back in white.
void PopupDailyGift::TomorrowLabel() {
    const int played = DataManager::I().saveData.playedDay;
    const int tomorrow = played + 1;
    if (played < 0 || tomorrow >= static_cast<int>(dailyItemUIs.size())) return;
    DailyItemUI* cell = dailyItemUIs[static_cast<size_t>(tomorrow)].Get();
    engine::Text* t = cell ? cell->txtTimer.Get() : nullptr;
    if (!t) return;
    auto user = CurrentUser::main();
    if (DataManager::I().isCollectDailyGift() && user && user->_OnedaySchedule) {
        t->SetText(user->_OnedaySchedule->GetTimerMinutesAndHour());
        t->color = kYellow;
    } else {
        t->SetText(cell->dayLabel());
        t->color = engine::Color::white();
    }
}

void PopupDailyGift::Update() { TomorrowLabel(); }

void PopupDailyGift::Back() {
    PlaySound(MenuSoundIndex::BACK);
    // Both callbacks are moved to locals and the members cleared before either runs, so a nested
    // Back finds nothing to call again, and the locals do not depend on the popup after Destroy.
    // The first runs before Destroy, whether or not a gift was claimed, and the second after it.
    auto claimed = std::move(claimCallback);
    auto closed = std::move(onClose);
    claimCallback = nullptr;
    onClose = nullptr;
    if (claimed) claimed();
    engine::Destroy(gameObject());
    if (closed) closed(false);
}

void PopupDailyGift::OnShowCoinPacks() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

void PopupDailyGift::OnShowGemPacks() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

// ---- DailyLoginDialog ----

void DailyLoginDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // A new number for each showing; a video answer that carries an older one is dropped.
    ++showing_;
    doubled_ = false;
    videoPending_ = false;
    DataManager& data = DataManager::I();
    const int day = data.saveData.playedDay;
    // The default -1 differs from day 0, so a player with no stored key is paid on the first day.
    paid_ = engine::Prefs::GetInt(kPaidDayKey, -1) == day;
    const bool payNow = !paid_;
    if (payNow) {
        engine::Prefs::Transaction tx;
        data.AddGold(reward_daily, kLocation);
        engine::Prefs::SetInt(kPaidDayKey, day);
        tx.Commit();
        paid_ = true;
    } else {
        engine::log::Info("[DailyLoginDialog] Today's login coins were paid already");
    }
    engine::Ref<DailyLoginDialog> self = this;
    if (auto* b = btnExit.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->OnOK();
        });
    }
    if (auto* b = btnVideo.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->OnX2Rward();
        });
        // Only the showing that paid may double.
        b->gameObject()->SetActive(payNow);
    }
    // A second guard beside the hidden button: OnX2Rward refuses when this showing paid nothing.
    doubled_ = !payNow;
    if (auto* t = txtReward.Get()) t->SetText(std::to_string(reward_daily));
}

void DailyLoginDialog::OnDisable() {
    BaseDialog::OnDisable();
    ++showing_;
    videoPending_ = false;
}

void DailyLoginDialog::OnOK() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

void DailyLoginDialog::OnX2Rward() {
    PlaySound(MenuSoundIndex::CLICK);
    if (doubled_ || videoPending_) return;
    videoPending_ = true;
    engine::Ref<DailyLoginDialog> self = this;
    const unsigned showing = showing_;
    gift_video::Ask(kPlacement, [self, showing](bool rewarded) {
        auto* d = self.Get();
        // If the video was asked for in showing 1, closing the dialog makes the number 2 and the
        // answer pays nothing. Clearing videoPending_ below makes a repeated answer fail here too.
        if (!d || d->showing_ != showing || !d->videoPending_) return;
        d->videoPending_ = false;
        // A video that earned no reward leaves doubled_ false, so the player can ask again.
        if (!rewarded || d->doubled_) return;
        d->doubled_ = true;
        // Adds the base amount once more: 200 from Setup and 200 here make the 400 shown on the
        // label.
        DataManager::I().AddGold(d->reward_daily, kLocation);
        if (auto* b = d->btnVideo.Get()) b->gameObject()->SetActive(false);
        if (auto* t = d->txtReward.Get()) t->SetText(std::to_string(2 * d->reward_daily));
    });
}

}  // namespace kf
