/*
 * Runs gifts earned by watching videos, and the dialog that lists them. A tap asks for a video,
 * its answer raises a total and a daily count in Prefs, and the video that completes the cost also
 * pays the reward. Requests carry a number so that an answer arriving after the list was closed is
 * dropped. The dialog wires the buttons, redraws the gifts when balances change and shows the time
 * to the reset.
 */
#include "progression/free_gift.hpp"

#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "progression/gift_reward.hpp"
#include "progression/online_reward.hpp"

namespace kf {

namespace {
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
}  // namespace

int FreeGiftItem::count() const { return engine::Prefs::GetInt(key, 0); }
int FreeGiftItem::countToday() const { return engine::Prefs::GetInt(keyDaily, 0); }

// The daily limit applies to every gift. With isSaveValue set, reaching the cost closes the gift
// too: at a cost of 3 it is open with a count of 2 and shut with 3.
bool FreeGiftItem::IsAvailable() const {
    if (countToday() >= max_value_daily) return false;
    return !(isSaveValue && count() >= cost);
}

std::string FreeGiftItem::Placement() const { return "FreeGiftItem_" + CurrencyName(currencyItem); }

void FreeGiftItem::ShowRemaining() {
    const bool available = IsAvailable();
    if (auto* img = imgBG.Get()) {
        const std::string& sprite = available ? sprite_enable : sprite_black;
        if (!sprite.empty()) img->SetSprite(art::Sprites::Get(sprite));
    }
    if (auto* anim = objAnim.Get()) anim->SetActive(available);
    if (auto* t = costProgress.Get()) t->SetText(std::to_string(count()) + "/" + std::to_string(cost));
    if (auto* t = txtRemaining.Get())
        t->SetText(engine::unicode::ToUpper(engine::Localization::Get("Other.Remaining")) + " " +
                   std::to_string(countToday()) + "/" + std::to_string(max_value_daily));
}

void FreeGiftItem::OnShowReward() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!IsAvailable() || videoPending_) return;
    videoPending_ = true;
    const unsigned request = ++request_;
    engine::Ref<FreeGiftItem> self = this;
    gift_video::Ask(Placement(), [self, request](bool rewarded) {
        // The lambda does not capture this yet reads both names, so they are shared and not per
        // gift: one pending video holds back the others too.
        if (request != request_ || !videoPending_) return;  // an answer to a request given up
        videoPending_ = false;
        if (auto* item = self.Get()) item->OnVideoResult(rewarded);
    });
}

void FreeGiftItem::OnDisable() {
    // Closing the list gives up the video being watched: a late answer counts nothing.
    if (videoPending_) {
        videoPending_ = false;
        // Moving the number on makes the old answer fail its comparison, even if a new video is
        // pending by then.
        ++request_;
    }
}

bool FreeGiftItem::OnCollectReward() {
    const int t = count();
    // Called before the new video is counted, hence the minus one: with a cost of 3, a stored
    // count of 2 means this is the third video and it pays.
    if (t < cost - 1) return false;
    const int stone = currencyItem == CurrencyType::STONE ? GameManager::I().RandomStoneCommon() : 0;
    GiftReward reward = GiftReward::Of(currencyItem, _Value, kLocation, false, stone);
    reward.Credit();
    // Kept so that OnVideoResult can show the reward after the transaction is committed.
    paid_ = reward;
    return true;
}

void FreeGiftItem::OnVideoResult(bool rewarded) {
    if (!rewarded) return;
    // Read again: another gift's video or a rollover may have changed the counts meanwhile.
    if (!IsAvailable()) {
        engine::log::Info("[FreeGiftItem] The gift turned unavailable while the video ran; nothing counted");
        ShowRemaining();
        return;
    }
    const int t = count();
    const int d = countToday();
    bool paid = false;
    {
        // The reward and both counts are saved together. The collect step must come before the
        // counts are written, as it reads the old total.
        engine::Prefs::Transaction tx;
        paid = OnCollectReward();
        engine::Prefs::SetInt(key, t + 1);
        engine::Prefs::SetInt(keyDaily, d + 1);
        tx.Commit();
    }
    ShowRemaining();
    if (paid) {
        paid_.Show();
        OnlineAndFreeDialog::isShowFree = true;
    }
}

// ---- AchievementDialog ----

void AchievementDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    engine::Ref<AchievementDialog> self = this;
    if (auto* b = btnBack.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (auto* d = self.Get()) d->OnBack();
        });
    }
    for (auto& ref : freeGifts)
        if (FreeGiftItem* gift = ref.Get())
            if (auto* b = gift->btnVideo.Get()) {
                // Setup may run again on the same dialog; without clearing, one tap would ask
                // several times.
                b->onClick.RemoveAllListeners();
                engine::Ref<FreeGiftItem> g = gift;
                b->onClick.AddListener([g] {
                    if (auto* it = g.Get()) it->OnShowReward();
                });
            }
}

void AchievementDialog::WalkIn() {
    BaseDialog::WalkIn();
    for (auto& ref : freeGifts)
        if (FreeGiftItem* gift = ref.Get()) gift->OnShow();
    // A rollover while the list is open clears the counts: the balances' change redraws them.
    if (itemListener_ == 0) {
        // A zero id means not yet listening, which stops a second WalkIn from adding another
        // listener. WalkOut removes it and resets the id.
        engine::Ref<AchievementDialog> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (auto* d = self.Get())
                for (auto& ref : d->freeGifts)
                    if (FreeGiftItem* gift = ref.Get()) gift->OnShow();
        });
    }
    // Fills in the timer at once instead of leaving old text until the next frame.
    Update();
}

void AchievementDialog::WalkOut() {
    BaseDialog::WalkOut();
    if (itemListener_ != 0) DataManager::I().OnItemChange.Remove(itemListener_);
    itemListener_ = 0;
}

void AchievementDialog::Update() {
    auto* t = txtTimer.Get();
    auto user = CurrentUser::main();
    if (!t || !user || !user->_OnedaySchedule) return;
    t->SetText(
        engine::unicode::ToUpper(engine::Localization::Get("Online.Warning", user->_OnedaySchedule->GetTimer())));
}

void AchievementDialog::OnBack() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

}  // namespace kf
