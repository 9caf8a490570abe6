/*
 * Runs the online rewards, a free row and a video row, and the container that switches between
 * them and the free gifts. The item states are not saved: StatesFor derives them from the stored
 * counters, the video flags and the online time. ItemRefresh draws those states, and the dialog's
 * Update lets a running countdown turn into a collectable item. A collect works the state out
 * again from storage before paying in one transaction. The container drives Setup, WalkIn and
 * WalkOut of its two inner dialogs itself, closing one tab before opening the other.
 */
#include "progression/online_reward.hpp"

#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/true_time.hpp"
#include "progression/free_gift.hpp"
#include "progression/gift_reward.hpp"

namespace kf {

using State = ItemOnlineReward::ItemState;

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* go = o.Get()) go->SetActive(on);
}
// Pads to two places: 7 gives "07" and 12 stays "12".
std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// ---- ItemOnlineReward ----

std::string ItemOnlineReward::FlagKey(int position) { return kFlagKey + std::to_string(position); }

int ItemOnlineReward::OnlineSeconds() { return TrueTime::I().time_get_online_reward; }

// Gold and gems grow with the player's current map: on map 3 a gold base of 500 gives 3500, and a
// gem base of 20 gives 110. Other kinds pay their base value.
int ItemOnlineReward::_Value() const {
    const int map = DataManager::I().MapCurrent();
    switch (currencyType) {
        case CurrencyType::GOLD:
            return baseValue + 1000 * map;
        case CurrencyType::GEM:
            return baseValue + 30 * map;
        default:
            return baseValue;
    }
}

void ItemOnlineReward::OnShow(ItemState state) {
    itemState = state;
    // The numeric value of the state picks the background, so spritesBG must follow the order of
    // the enum.
    const size_t s = static_cast<size_t>(state);
    if (auto* img = imageBG.Get(); img && s < spritesBG.size()) img->SetSprite(art::Sprites::Get(spritesBG[s]));
    const bool lit = state == State::TIMER_COUNTDOWN || state == State::WAIT_COLLECT;
    if (auto* img = imgArrow.Get()) {
        const std::string& sprite = lit ? sprite1 : sprite2;
        if (!sprite.empty()) img->SetSprite(art::Sprites::Get(sprite));
    }
    SetActive(objCollect, state == State::WAIT_COLLECT);
    SetActive(objTimer, state == State::TIMER_COUNTDOWN || state == State::WAIT_COUNTDOWN);
    if (auto* t = txtValue.Get()) t->SetText(std::to_string(_Value()));
    // A time scale of 0 freezes the animation in place; it runs just during the countdown.
    if (auto* sg = skeletonGraphic.Get(); sg && sg->state())
        sg->state()->timeScale = state == State::TIMER_COUNTDOWN ? 1.0f : 0.0f;
    // Writes the timer text at once instead of waiting for the next tick. If the time is already
    // up, OnUpdate calls back into OnShow with WAIT_COLLECT, a state in which OnUpdate does
    // nothing, so the two calls end there.
    OnUpdate();
}

void ItemOnlineReward::OnUpdate() {
    auto* t = txtTimer.Get();
    if (itemState == State::WAIT_COUNTDOWN) {
        if (t) t->SetText("04:00");
    } else if (itemState == State::TIMER_COUNTDOWN) {
        // The remaining time comes from the shared online clock, not from a timer of the item's
        // own. With 125 seconds left the text is "02:05".
        const int left = kSecondsPerItem - OnlineSeconds();
        if (left <= 0) {
            OnShow(State::WAIT_COLLECT);
            return;
        }
        if (t) t->SetText(TwoDigits(left / 60) + ":" + TwoDigits(left % 60));
    }
}

void ItemOnlineReward::OnCollect(int ID) {
    PlaySound(MenuSoundIndex::CLICK);
    DataManager& data = DataManager::I();
    // The stored counter decides, not the picture: a double tap cannot pay twice.
    const auto states = NoelGiftDialog::StoredStates(ID + 1, 0);
    // Just the item after the last collected one can be ready: with a counter of 1 that is item 2,
    // once enough online time has passed. Another ID redraws the item and pays nothing.
    const bool ready = ID >= 0 && states.free.size() > static_cast<size_t>(ID) &&
                       states.free[static_cast<size_t>(ID)] == State::WAIT_COLLECT;
    if (!ready) {
        OnShow(itemState);
        return;
    }
    const bool x2 =
        currencyType == CurrencyType::GOLD || currencyType == CurrencyType::GEM || currencyType == CurrencyType::STONE;
    // A random stone kind is drawn for stone rewards alone; other kinds pass 0.
    const int stone = currencyType == CurrencyType::STONE ? GameManager::I().RandomStoneCommon() : 0;
    GiftReward reward = GiftReward::Of(currencyType, _Value(), kLocation, x2, stone);
    {
        engine::Prefs::Transaction tx;
        // The counter holds the index of the last free item taken, so storing ID makes ID + 1 the
        // next one. The online time is reset along with it; otherwise the next item would be ready
        // immediately.
        data.saveData.get_online_reward_counter = ID;
        TrueTime::I().OnResetTimeGetRewardOnline();
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::ONLINE_GIFT, 1);
        data.SaveGameData();
        reward.Credit();
        tx.Commit();
    }
    OnShow(State::COLLECTED);
    reward.Show();
}

void ItemOnlineReward::OnCollectVideo(int ID) {
    PlaySound(MenuSoundIndex::CLICK);
    // The drawn state is enough to decide whether to start a video. OnVideoResult checks storage
    // before paying.
    if (itemState != State::WAIT_COLLECT || videoPending_) {
        OnShow(itemState);
        return;
    }
    videoPending_ = true;
    // Each video gets its own number, so an answer to an earlier request can be told apart and
    // dropped.
    const unsigned request = ++request_;
    engine::Ref<ItemOnlineReward> self = this;
    gift_video::Ask(kPlacement, [self, request, ID](bool rewarded) {
        // The lambda uses request_ and videoPending_ without capturing this, so they are shared by
        // the items rather than kept per item. One pending video therefore blocks the whole row.
        if (request != request_ || !videoPending_) return;
        videoPending_ = false;
        if (auto* item = self.Get()) item->OnVideoResult(ID, rewarded);
    });
}

// Gives up the pending video: the new number makes a late answer fail the comparison, and clearing
// the mark lets another video be requested.
void ItemOnlineReward::OnDisable() {
    if (videoPending_) {
        videoPending_ = false;
        ++request_;
    }
}

void ItemOnlineReward::OnVideoResult(int ID, bool rewarded) {
    DataManager& data = DataManager::I();
    // Both rows are built up to ID, because a video state can be copied from the free item at the
    // same index.
    const auto states = NoelGiftDialog::StoredStates(ID + 1, ID + 1);
    // Stored progress may have changed while the video played, so even a rewarded video pays just
    // if the item is still collectable.
    const bool ready = ID >= 0 && states.video.size() > static_cast<size_t>(ID) &&
                       states.video[static_cast<size_t>(ID)] == State::WAIT_COLLECT;
    if (!rewarded || !ready) {
        if (rewarded) engine::log::Info("[ItemOnlineReward] The video item was no longer ready; nothing paid");
        OnShow(itemState);
        return;
    }
    const int stone = currencyType == CurrencyType::STONE ? GameManager::I().RandomStoneCommon() : 0;
    GiftReward reward = GiftReward::Of(currencyType, _Value(), kLocation, false, stone);
    {
        engine::Prefs::Transaction tx;
        // Both records are needed: StatesFor reads the flag for this item and the next one, and
        // compares the total with the free counter. The free counter and the online time are left
        // alone.
        data.saveData.get_online_reward_counter_video += 1;
        engine::Prefs::SetInt(FlagKey(ID), 1);
        data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::ONLINE_GIFT, 1);
        data.SaveGameData();
        reward.Credit();
        tx.Commit();
    }
    OnShow(State::COLLECTED);
    reward.Show();
}

// ---- NoelGiftDialog ----

NoelGiftDialog::RowStates NoelGiftDialog::StatesFor(int freeCount, int videoCount, int counter, int counterVideo,
                                                    int onlineSeconds, const std::vector<bool>& flags) {
    // Works from its arguments alone. With four free items, a counter of 1 and enough online time,
    // the free row is COLLECTED, COLLECTED, WAIT_COLLECT, WAIT_COUNTDOWN. A counter of -1 makes
    // the first item the running one.
    RowStates r;
    for (int i = 0; i < freeCount; ++i) {
        if (i <= counter)
            r.free.push_back(State::COLLECTED);
        else if (i == counter + 1)
            r.free.push_back(onlineSeconds < ItemOnlineReward::kSecondsPerItem ? State::TIMER_COUNTDOWN
                                                                               : State::WAIT_COLLECT);
        else
            r.free.push_back(State::WAIT_COUNTDOWN);
    }
    // An index outside the flags counts as not collected.
    auto flag = [&](int j) { return j >= 0 && static_cast<size_t>(j) < flags.size() && flags[static_cast<size_t>(j)]; };
    // Bounded by the free row as well, since the cases below read the free item at the same index.
    for (int j = 0; j < videoCount && j < freeCount; ++j) {
        // A video item stays locked until the one before it is collected. The row ends at the
        // first locked item, so it can be shorter than videoCount: with just flag 0 set, items 0
        // and 1 get their states, item 2 is locked and later items get no entry.
        if (j > 0 && !flag(j - 1)) {
            r.video.push_back(State::WAIT_COUNTDOWN);
            break;
        }
        // An uncollected video item follows its free item while that one is still open. Once the
        // free item is taken, the totals decide: a counter of 2 with a video total of 1 gives
        // WAIT_COLLECT, while a video total of 3 gives COLLECTED.
        if (flag(j))
            r.video.push_back(State::COLLECTED);
        else if (counter < j)
            r.video.push_back(r.free[static_cast<size_t>(j)]);
        else
            r.video.push_back(counterVideo > counter ? r.free[static_cast<size_t>(j)] : State::WAIT_COLLECT);
    }
    return r;
}

NoelGiftDialog::RowStates NoelGiftDialog::StoredStates(int freeCount, int videoCount) {
    const DataManager& data = DataManager::I();
    std::vector<bool> flags;
    // A missing flag reads as 0, meaning not collected.
    for (int j = 0; j < videoCount; ++j) flags.push_back(engine::Prefs::GetInt(ItemOnlineReward::FlagKey(j), 0) == 1);
    return StatesFor(freeCount, videoCount, data.get_online_reward_counter(), data.get_online_reward_counter_video(),
                     ItemOnlineReward::OnlineSeconds(), flags);
}

void NoelGiftDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // The day check comes before ItemRefresh below, so that the rows are drawn from the counters
    // as they stand after it.
    DataManager::I().CheckResetNewDay();
    engine::Ref<NoelGiftDialog> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, void (NoelGiftDialog::*fn)()) {
        if (auto* b = button.Get()) {
            // Setup runs again each time the tab is shown; without clearing, one tap would call
            // the handler several times.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, fn] {
                if (auto* d = self.Get()) (d->*fn)();
            });
        }
    };
    bind(btnBack, &NoelGiftDialog::OnBack);
    bind(btnGems, &NoelGiftDialog::OnShowGems);
    bind(btnCoins, &NoelGiftDialog::OnShowCoins);
    for (size_t i = 0; i < itemOnlineRewards.size(); ++i)
        if (ItemOnlineReward* item = itemOnlineRewards[i].Get()) {
            item->position = static_cast<int>(i);
            if (auto* b = item->btnCollect.Get()) {
                b->onClick.RemoveAllListeners();
                engine::Ref<ItemOnlineReward> it = item;
                // The index is copied into the handler, so each button keeps its own position
                // after the loop has moved on.
                const int id = static_cast<int>(i);
                b->onClick.AddListener([it, id] {
                    if (auto* x = it.Get()) x->OnCollect(id);
                });
            }
        }
    for (size_t j = 0; j < itemOnlineRewardsVideo.size(); ++j)
        if (ItemOnlineReward* item = itemOnlineRewardsVideo[j].Get()) {
            item->position = static_cast<int>(j);
            if (auto* b = item->btnCollect.Get()) {
                b->onClick.RemoveAllListeners();
                engine::Ref<ItemOnlineReward> it = item;
                const int id = static_cast<int>(j);
                b->onClick.AddListener([it, id] {
                    if (auto* x = it.Get()) x->OnCollectVideo(id);
                });
            }
        }
    ItemRefresh();
    // Set after the first refresh; until then Update returns at once.
    isInit = true;
}

void NoelGiftDialog::ItemRefresh() {
    // The layout's lists set the row lengths, so adding an item there needs no change here.
    const RowStates states =
        StoredStates(static_cast<int>(itemOnlineRewards.size()), static_cast<int>(itemOnlineRewardsVideo.size()));
    for (size_t i = 0; i < itemOnlineRewards.size() && i < states.free.size(); ++i)
        if (ItemOnlineReward* item = itemOnlineRewards[i].Get()) item->OnShow(states.free[i]);
    // Past the first locked video item the row is locked too (not left as an earlier day drew it).
    for (size_t j = 0; j < itemOnlineRewardsVideo.size(); ++j)
        if (ItemOnlineReward* item = itemOnlineRewardsVideo[j].Get())
            item->OnShow(j < states.video.size() ? states.video[j] : State::WAIT_COUNTDOWN);
}

void NoelGiftDialog::WalkIn() {
    BaseDialog::WalkIn();
    // ShowOnline can call WalkIn again without a WalkOut between, so the id check keeps a single
    // subscription.
    if (itemListener_ == 0) {
        engine::Ref<NoelGiftDialog> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (auto* d = self.Get()) d->ItemRefresh();
        });
    }
    // Brings the countdowns and the day timer up to date before the first regular tick.
    Update();
}

void NoelGiftDialog::WalkOut() {
    BaseDialog::WalkOut();
    if (itemListener_ != 0) DataManager::I().OnItemChange.Remove(itemListener_);
    // Back to 0 so that the next WalkIn subscribes again.
    itemListener_ = 0;
}

void NoelGiftDialog::Update() {
    if (!isInit) return;
    // Countdowns in both rows read the same online time, so a free item and the video item copying
    // it become collectable together.
    for (auto& ref : itemOnlineRewards)
        if (ItemOnlineReward* item = ref.Get()) item->OnUpdate();
    for (auto& ref : itemOnlineRewardsVideo)
        if (ItemOnlineReward* item = ref.Get()) item->OnUpdate();
    auto* t = txtTimer.Get();
    auto user = CurrentUser::main();
    // Without a user or a one-day schedule the line keeps its last text.
    if (t && user && user->_OnedaySchedule)
        t->SetText(
            engine::Localization::Get("Online.Warning", user->_OnedaySchedule->GetTimerMinutesAndHourAndSecond()));
}

void NoelGiftDialog::OnBack() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

void NoelGiftDialog::OnShowGems() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

void NoelGiftDialog::OnShowCoins() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

// ---- OnlineAndFreeDialog ----

void OnlineAndFreeDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // Just the tab buttons are bound here; each inner dialog is set up when its tab is shown.
    engine::Ref<OnlineAndFreeDialog> self = this;
    if (auto* b = btnOnline.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->ShowOnline();
        });
    }
    if (auto* b = btnFree.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->ShowFree();
        });
    }
}

void OnlineAndFreeDialog::WalkIn() {
    BaseDialog::WalkIn();
    if (ThisPlatform::IsTablet())
        if (auto* c = contentRect.Get()) c->SetLocalScale({0.8f, 0.8f, 1});
    // isShowFree is a request for one opening: it is cleared below, so the next opening starts on
    // the online tab unless it is set again.
    if (isShowFree)
        ShowFree();
    else
        ShowOnline();
    isShowFree = false;
}

void OnlineAndFreeDialog::WalkOut() {
    BaseDialog::WalkOut();
    // Both tabs are closed without asking which is open; an inactive one is skipped.
    CloseOnline();
    CloseFree();
}

void OnlineAndFreeDialog::ShowOnline() {
    PlaySound(MenuSoundIndex::CLICK);
    // The other tab goes first, so its WalkOut has run before this one starts. The inner dialog is
    // activated, then set up, then walked in, and tapping the tab already open repeats just those
    // steps.
    CloseFree();
    if (NoelGiftDialog* d = noelGiftDialog.Get()) {
        d->gameObject()->SetActive(true);
        d->Setup(nullptr);
        d->WalkIn();
    }
    showingFree_ = false;
    if (auto* img = imgOnline.Get(); img && !sprOn.empty()) img->SetSprite(art::Sprites::Get(sprOn));
    if (auto* img = imgFree.Get(); img && !sprOff.empty()) img->SetSprite(art::Sprites::Get(sprOff));
}

void OnlineAndFreeDialog::ShowFree() {
    PlaySound(MenuSoundIndex::CLICK);
    // Mirrors ShowOnline with the two tabs and their sprites swapped.
    CloseOnline();
    if (AchievementDialog* d = achievementDialog.Get()) {
        d->gameObject()->SetActive(true);
        d->Setup(nullptr);
        d->WalkIn();
    }
    showingFree_ = true;
    if (auto* img = imgOnline.Get(); img && !sprOff.empty()) img->SetSprite(art::Sprites::Get(sprOff));
    if (auto* img = imgFree.Get(); img && !sprOn.empty()) img->SetSprite(art::Sprites::Get(sprOn));
}

void OnlineAndFreeDialog::CloseOnline() {
    // Stands before the active check, so the notification marks are refreshed on each tab switch,
    // even when there is nothing to close.
    CheckNoti();
    if (NoelGiftDialog* d = noelGiftDialog.Get(); d && d->gameObject()->activeSelf()) {
        // WalkOut runs while the object is still active, and the active check keeps a second close
        // from repeating it.
        d->WalkOut();
        d->gameObject()->SetActive(false);
    }
}

void OnlineAndFreeDialog::CloseFree() {
    CheckNoti();
    if (AchievementDialog* d = achievementDialog.Get(); d && d->gameObject()->activeSelf()) {
        d->WalkOut();
        d->gameObject()->SetActive(false);
    }
}

void OnlineAndFreeDialog::CheckNoti() {
    const DataManager& data = DataManager::I();
    // The online mark looks at the shared online time and the free counter; the video row has no
    // part in it.
    SetActive(objNotiOnline, ItemOnlineReward::OnlineSeconds() >= ItemOnlineReward::kSecondsPerItem &&
                                 data.get_online_reward_counter() < 10);
    // A gift with no stored entry reads as 0.
    auto daily = [](int i) { return engine::Prefs::GetInt("daily_freegift_" + std::to_string(i), 0); };
    SetActive(objNotiFree, daily(0) <= 4 && daily(1) <= 2 && daily(2) <= 4 && daily(3) < 5);
}

}  // namespace kf
