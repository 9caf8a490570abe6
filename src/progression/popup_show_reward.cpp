/*
 * Reveals a list of rewards card by card, offers one bonus card for a video, and ends with all
 * rewards as tiles. Setup resets the state and binds the buttons, WalkIn credits the list and
 * shows the first card, and OnNextCard moves numberCardCurrent on until it passes the end and
 * OpenAllReward takes over. The methods work on the one list behind listCardData, so a bonus
 * appended there turns up both as the next card and in the summary. The counter showing_ ties a
 * video result to the showing that asked for it.
 */
#include "progression/popup_show_reward.hpp"

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"

namespace kf::Popup::ShowReward {

namespace {
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Gives the object that carries a referenced component, or null for an unset reference, which
// SetActive above accepts.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& r) {
    auto* c = r.Get();
    return c ? c->gameObject() : nullptr;
}
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
}  // namespace

// Asks the replacement function if one is set, then the live AdsManager, then one found in the
// scene; with none of them the answer is false.
bool PopupShowReward::IsVideoReady() {
    if (videoReady) return videoReady();
    AdsManager* ads = AdsManager::IsInstanceValid() ? &AdsManager::I() : engine::FindObjectOfType<AdsManager>();
    return ads && ads->IsVideoReady();
}

void PopupShowReward::RequestVideo(const std::string& placement, std::function<void(bool)> done) {
    if (videoRequest) {
        videoRequest(placement, std::move(done));
        return;
    }
    AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}

// Without parameters this is the member empty_, so callers need no null check. empty_ has to stay
// empty: OnVideoResult returns on an empty list before it would append.
std::vector<CardData>& PopupShowReward::listCardData() { return rewardParams_ ? rewardParams_->listData : empty_; }

void PopupShowReward::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // A result requested during an earlier showing carries the older number and is dropped in
    // OnVideo's callback.
    ++showing_;
    numberCardCurrent = 0;
    isShowVideoAds = false;
    entered_ = false;
    videoPending_ = false;
    rewardParams_.reset();
    // The back key waits for the summary: the cards are the player's to see.
    isSkipDevice = true;
    SetActive(objAllReward.Get(), false);
    SetActive(ObjectOf(txtTapTap), true);
    SetActive(objItemsRemaining.Get(), true);
    SetActive(ObjectOf(txtNoThanks), false);
    SetActive(ObjectOf(btnVideoAds), false);
    if (auto* b = btnNextCard.Get()) b->SetInteractable(true);
    if (auto* b = btnVideoAds.Get()) b->SetInteractable(true);
    // Parameters of another type give null here. The list then counts as empty, and WalkIn closes
    // the dialog.
    rewardParams_ = std::dynamic_pointer_cast<RewardParams>(dialogParams);
    if (!rewardParams_) {
        engine::log::Error("[PopupShowReward] Opened without a reward list; nothing is shown");
        return;
    }
    engine::Ref<PopupShowReward> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, void (PopupShowReward::*fn)()) {
        if (auto* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, fn] {
                if (auto* d = self.Get()) (d->*fn)();
            });
        }
    };
    bind(btnClose, &PopupShowReward::OnClose);
    bind(btnNextCard, &PopupShowReward::OnNextCard);
    bind(btnVideoAds, &PopupShowReward::OnVideo);
    bind(btnNoThanks, &PopupShowReward::OnNoThanks);
}

void PopupShowReward::WalkIn() {
    BaseDialog::WalkIn();
    // Back on top after a dialog above it closed: the showing goes on where it was.
    if (entered_) return;
    // Set before the list is credited, so a repeated WalkIn stops above and neither grants again
    // nor starts over at the first card. Setup and WalkOut clear it.
    entered_ = true;
    StopAllRoutines();
    std::vector<CardData>& list = listCardData();
    if (list.empty()) {
        engine::log::Error("[PopupShowReward] The reward list is empty; the dialog closes");
        // Setup had blocked the back key until the summary, which an empty list never reaches, so
        // the block is lifted here.
        isSkipDevice = false;
        DialogManager::Hide(this);
        return;
    }
    // A payer that has not credited its list yet has it credited now, once.
    GrantRewards(list);
    StartRoutine(IEShowTapTap());
    OnShowCard(0);
    OnShowTextItemRemaining();
    StartRoutine(IEWaitVideo());
}

void PopupShowReward::OnDisable() {
    BaseDialog::OnDisable();
    ++showing_;
    videoPending_ = false;
}

void PopupShowReward::WalkOut() {
    BaseDialog::WalkOut();
    StopAllRoutines();
    // The showing is over: a video result still on its way is ignored.
    ++showing_;
    videoPending_ = false;
    entered_ = false;
}

void PopupShowReward::OnShowCard(int number) {
    std::vector<CardData>& list = listCardData();
    auto* card = cardItem.Get();
    if (!card || number < 0 || number >= static_cast<int>(list.size())) return;
    const CardData& record = list[static_cast<size_t>(number)];
    // Adds up what later credited records still bring for the same hero. With hero 3 at 10 and
    // then hero 3 at 5, both credited, the first card gets 5 and the second gets 0. The sum must
    // be set before OnShow and is 0 for other item types.
    int later = 0;
    if (record.itemType == ItemType::HERO)
        for (size_t j = static_cast<size_t>(number) + 1; j < list.size(); ++j)
            if (list[j].itemType == ItemType::HERO && list[j].ID == record.ID && list[j].isCredited)
                later += list[j].value;
    card->laterSameHero = later;
    card->OnShow(record.itemType, record.ID, record.value);
}

void PopupShowReward::OnShowTextItemRemaining() {
    // Counts the cards after the current one: of 3 records, the first card shows 2 left and the
    // last shows 0. The clamp covers an empty list, which would give -1.
    const int left = std::max(0, static_cast<int>(listCardData().size()) - numberCardCurrent - 1);
    if (auto* t = txtItemsRemaining.Get()) t->SetText(std::to_string(left));
}

engine::Routine PopupShowReward::IEShowTapTap() {
    if (auto* t = txtTapTap.Get()) t->gameObject()->SetActive(false);
    co_await engine::Wait::Seconds(kTapHintDelay);
    if (auto* t = txtTapTap.Get()) t->gameObject()->SetActive(true);
}

engine::Routine PopupShowReward::IEWaitVideo() {
    if (auto* img = imgButtonVideo.Get()) img->SetSprite(sprite_NotVideo);
    // The button's picture changes only once a video is ready; StopAllRoutines ends the wait when
    // the summary opens or the dialog walks out.
    co_await engine::Wait::Until([] { return IsVideoReady(); });
    if (auto* img = imgButtonVideo.Get()) img->SetSprite(sprite_HasVideo);
}

engine::Routine PopupShowReward::OnMoreOpenVideo() {
    // Keeps the next button off, so the player leaves the last card by taking the video or by
    // declining it.
    if (auto* b = btnNextCard.Get()) b->SetInteractable(false);
    if (auto* b = btnVideoAds.Get()) b->gameObject()->SetActive(true);
    co_await engine::Wait::Seconds(kNoThanksDelay);
    if (auto* t = txtNoThanks.Get()) t->gameObject()->SetActive(true);
}

void PopupShowReward::OnNextCard() {
    auto* card = cardItem.Get();
    if (card && card->isShow) return;  // the card is still flipping
    const int count = static_cast<int>(listCardData().size());
    if (count == 0) return;
    // With 3 cards the index goes 0, 1, 2. At 2 the offer is prepared; declining moves it to 3 and
    // opens the summary. After a watched video the list holds 4, so index 3 shows the bonus, and
    // isShowVideoAds prevents a second offer.
    numberCardCurrent += 1;
    if (numberCardCurrent >= count) {
        OpenAllReward();
        return;
    }
    PlaySound(MenuSoundIndex::OPEN_CARD);
    StartRoutine(IEShowTapTap());
    OnShowCard(numberCardCurrent);
    OnShowTextItemRemaining();
    if (numberCardCurrent == count - 1 && !isShowVideoAds) {
        if (auto* b = btnNextCard.Get()) b->SetInteractable(false);
        if (card) {
            engine::Ref<PopupShowReward> self = this;
            // The offer waits for the card's completion callback, so it does not appear while the
            // last card is still turning.
            card->OnShowComplete = [self] {
                if (auto* d = self.Get()) d->StartRoutine(d->OnMoreOpenVideo());
            };
        }
    }
}

void PopupShowReward::OnVideo() {
    if (videoPending_ || isShowVideoAds) return;
    videoPending_ = true;
    if (auto* b = btnVideoAds.Get()) b->SetInteractable(false);
    engine::Ref<PopupShowReward> self = this;
    // Copied into the callback, because showing_ itself may have moved on by the time the result
    // arrives.
    const unsigned showing = showing_;
    RequestVideo(kVideoPlacement, [self, showing](bool rewarded) {
        auto* d = self.Get();
        if (!d || d->showing_ != showing || !d->videoPending_) return;  // the showing has ended
        d->OnVideoResult(rewarded);
    });
}

void PopupShowReward::OnVideoResult(bool rewarded) {
    videoPending_ = false;
    if (auto* b = btnVideoAds.Get()) b->SetInteractable(true);
    SetActive(ObjectOf(txtNoThanks), true);
    // Without a reward the video button is active again and declining is possible, so the player
    // can retry or go on.
    if (!rewarded || isShowVideoAds) return;
    SetActive(ObjectOf(txtNoThanks), false);
    SetActive(ObjectOf(btnVideoAds), false);
    if (auto* b = btnNextCard.Get()) b->SetInteractable(true);
    isShowVideoAds = true;
    std::vector<CardData>& list = listCardData();
    if (list.empty()) return;
    const CardData& picked = list[static_cast<size_t>(engine::Random::Game().Range(0, static_cast<int>(list.size())))];
    // A copy of its own, since picked refers into the list and push_back may move the list's
    // storage.
    CardData bonus;
    bonus.ID = picked.ID;
    bonus.value = picked.value;
    bonus.itemType = picked.itemType;
    bonus.isCredited = false;
    {
        // The video's card is the one thing this dialog pays: credited now, shown next.
        engine::Prefs::Transaction tx;
        GrantReward(bonus);
        tx.Commit();
    }
    list.push_back(bonus);
    OnNextCard();
}

void PopupShowReward::OnNoThanks() {
    SetActive(ObjectOf(txtNoThanks), false);
    SetActive(ObjectOf(btnVideoAds), false);
    // Marks the offer as used, so OnNextCard passes the end of the list and opens the summary.
    isShowVideoAds = true;
    OnNextCard();
}

void PopupShowReward::OpenAllReward() {
    // Stops the tap hint and the decline timer first; either could otherwise switch its text back
    // on over the summary.
    StopAllRoutines();
    SetActive(objItemsRemaining.Get(), false);
    SetActive(ObjectOf(txtTapTap), false);
    SetActive(ObjectOf(txtNoThanks), false);
    SetActive(ObjectOf(btnVideoAds), false);
    SetActive(objAllReward.Get(), true);
    SetActive(ObjectOf(cardItem), false);
    const std::vector<CardData>& list = listCardData();
    // Fills tiles in list order and hides the rest: with 12 tiles and 4 records, tiles 0 to 3 are
    // filled and 4 to 11 are hidden.
    for (size_t i = 0; i < cardsItem2.size(); ++i) {
        auto* tile = cardsItem2[i].Get();
        if (!tile) continue;
        if (i < list.size())
            tile->OnShow(list[i].itemType, list[i].ID, list[i].value);
        else
            tile->gameObject()->SetActive(false);
    }
    isSkipDevice = false;
}

void PopupShowReward::OnClose() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

}  // namespace kf::Popup::ShowReward
