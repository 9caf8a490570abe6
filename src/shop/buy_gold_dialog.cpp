/*
 * Shows one reward as a card, credits it if the caller has not, and may offer a video that pays an
 * extra. Setup turns the record into typeItem, value and ID, commits the reward and draws the
 * card; WalkIn then picks the multiplier and starts the fly effect, so Setup has to run first. The
 * video's answer returns through RequestVideo to OnVideoResult, which pays by CreditExtra.
 * showing_ numbers the showings so that late answers can be told apart, while entered_,
 * videoPending_ and extraPaid_ block a repeated entry, request or payout within one.
 */
#include "shop/buy_gold_dialog.hpp"

#include <algorithm>

#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "progression/card_item.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"

namespace kf {

using engine::Prefs;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

namespace {
// The icon at its native shape, scaled to the card's icon size (the art kit bakes icons small).
void FitIcon(engine::Image* img) {
    // The longer side becomes 150 and the other keeps its proportion: 60 by 30 is scaled by 2.5 to
    // 150 by 75. A size of zero is left alone, which avoids a division by zero.
    constexpr float kIconSize = 150.0f;
    auto* rt = img->rectTransform();
    if (!rt) return;
    const float longest = std::max(rt->sizeDelta.x, rt->sizeDelta.y);
    if (longest > 0) rt->sizeDelta = rt->sizeDelta * (kIconSize / longest);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// Gives null for an empty reference, which SetActive above accepts, so a widget that is not there
// needs no test at the call.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& r) {
    auto* c = r.Get();
    return c ? c->gameObject() : nullptr;
}
void Put(const engine::Ref<engine::Text>& t, std::string s) {
    if (auto* text = t.Get()) text->SetText(std::move(s));
}
void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
ItemType KindOf(BuyGoldDialog::TypeItem t) {
    switch (t) {
        case BuyGoldDialog::TypeItem::COIN:
            return ItemType::COIN;
        case BuyGoldDialog::TypeItem::GEM:
            return ItemType::GEM;
        case BuyGoldDialog::TypeItem::HERO:
            return ItemType::HERO;
        case BuyGoldDialog::TypeItem::COMMON_KEY:
            return ItemType::COMMON_KEY;
        case BuyGoldDialog::TypeItem::EPIC_KEY:
            return ItemType::EPIC_KEY;
        case BuyGoldDialog::TypeItem::STONE:
            return ItemType::STONE;
        case BuyGoldDialog::TypeItem::TICKET_SPIN:
            return ItemType::TICKET_SPIN;
    }
    // Reached only by a value that has no case above.
    return ItemType::COIN;
}
// Null while the hero table is not loaded, so callers test the result before using it.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "BuyGoldDialog") : nullptr;
}
}  // namespace

// The text becomes part of the video placement, as in "X2_GEM", so changing a name here changes
// the placement that is requested.
std::string_view BuyGoldDialog::ToString(TypeItem type) {
    switch (type) {
        case TypeItem::COIN:
            return "COIN";
        case TypeItem::GEM:
            return "GEM";
        case TypeItem::HERO:
            return "HERO";
        case TypeItem::COMMON_KEY:
            return "COMMON_KEY";
        case TypeItem::EPIC_KEY:
            return "EPIC_KEY";
        case TypeItem::STONE:
            return "STONE";
        case TypeItem::TICKET_SPIN:
            return "TICKET_SPIN";
    }
    return "COIN";
}

// A videoRequest that has been set replaces the ads manager entirely; done is moved into exactly
// one of the two.
void BuyGoldDialog::RequestVideo(const std::string& placement, std::function<void(bool)> done) {
    if (videoRequest) {
        videoRequest(placement, std::move(done));
        return;
    }
    AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}

void BuyGoldDialog::OnEnable() {
    BaseDialog::OnEnable();
    StartRoutine(IEStart());
}

// Hides the exit button for the first kExitDelay seconds. If the routine is stopped during the
// wait the button stays hidden, so whoever stops it while the card is still up must show the
// button again.
engine::Routine BuyGoldDialog::IEStart() {
    SetActive(ObjectOf(btnExit), false);
    co_await engine::Wait::Seconds(kExitDelay);
    SetActive(ObjectOf(btnExit), true);
}

void BuyGoldDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    // A new number makes a video answer that belongs to the previous showing fail its comparison
    // in OnX2Rward.
    ++showing_;
    // Nothing of the last showing carries over: an unknown record shows nothing and pays nothing.
    known_ = false;
    isX2_ = false;
    entered_ = false;
    videoPending_ = false;
    extraPaid_ = false;
    extraFactor_ = 1;
    value = 0;
    ID = 0;
    typeItem = TypeItem::COIN;
    location = kDefaultLocation;
    bool credited = false;
    // The only place that sets known_, so a record matched by no cast below leaves the dialog in
    // its empty state.
    auto take = [&](TypeItem kind, int amount, int id, bool x2, const std::string& where, bool isCredited) {
        known_ = true;
        typeItem = kind;
        value = amount;
        ID = id;
        isX2_ = x2;
        location = where;
        credited = isCredited;
    };
    // A null record fails every cast and ends in the error branch. The first match wins, so a
    // record type derived from another one in this chain would have to be tested before it.
    DialogParams* p = dialogParams.get();
    if (auto* r = dynamic_cast<BuyGoldDialogParams*>(p))
        take(TypeItem::COIN, r->gold, 0, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<GemDialogParams*>(p))
        take(TypeItem::GEM, r->value, 0, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<CommonKeyDialogParams*>(p))
        take(TypeItem::COMMON_KEY, r->value, 0, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<EpicKeyDialogParams*>(p))
        take(TypeItem::EPIC_KEY, r->value, 0, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<StoneDialogParams*>(p))
        take(TypeItem::STONE, r->value, r->id, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<TicketSpinDialogParams*>(p))
        take(TypeItem::TICKET_SPIN, r->value, 0, r->isX2, r->location, r->isCredited);
    else if (auto* r = dynamic_cast<HeroFragmentDialogParams*>(p))
        take(TypeItem::HERO, r->value, r->id, r->isX2, r->location, r->isCredited);
    // Returning here leaves known_ false, and WalkIn then hides the dialog.
    if (!known_) {
        engine::log::Error("[BuyGoldDialog] Opened without a reward record; nothing is shown or paid");
        return;
    }
    if (location.empty()) location = kDefaultLocation;

    // A caller that has not credited the reward yet has it credited now, once, before the card shows.
    if (!credited) {
        // Only the single amount is credited here; what the video adds is paid separately by
        // CreditExtra.
        CardData card = CardData::Of(KindOf(typeItem), ID, value);
        Prefs::Transaction tx;
        GrantReward(card, location);
        tx.Commit();
    }

    // The key counts upwards in spite of its name: CreditExtra adds one for each paid video, and
    // the offer is withdrawn once the count reaches kVideosPerDay.
    if (isX2_ && Prefs::GetInt(kRemainingKey, 0) >= kVideosPerDay) isX2_ = false;  // today's videos are used up
    SetActive(objRemaining.Get(), isX2_);
    const bool hero = typeItem == TypeItem::HERO;
    SetActive(objGroupCoin.Get(), !hero);
    SetActive(objCardHero.Get(), hero);
    Put(txtValue, "x" + std::to_string(value));
    Put(txtName, Popup::ShowReward::CardItem::ItemName(KindOf(typeItem), ID));
    if (!hero) {
        engine::Sprite icon;
        // These numbers are positions in spritesMoney, so that list must keep the order coin, gem,
        // common key, epic key, spin ticket. Stones get -1 and take their icon from the game
        // manager's list instead.
        const int slot = typeItem == TypeItem::COIN          ? 0
                         : typeItem == TypeItem::GEM         ? 1
                         : typeItem == TypeItem::COMMON_KEY  ? 2
                         : typeItem == TypeItem::EPIC_KEY    ? 3
                         : typeItem == TypeItem::TICKET_SPIN ? 4
                                                             : -1;
        if (slot >= 0 && slot < static_cast<int>(spritesMoney.size())) {
            icon = spritesMoney[static_cast<size_t>(slot)];
        } else if (typeItem == TypeItem::STONE) {
            const auto& stones = GameManager::I().spritesStone;
            // An ID outside the list falls back to "stone_0" rather than reading past the end.
            icon = art::Sprites::Get(ID >= 0 && ID < static_cast<int>(stones.size()) ? stones[static_cast<size_t>(ID)]
                                                                                     : std::string("stone_0"));
        }
        if (auto* img = imgMoney.Get()) {
            img->SetSprite(icon);
            // FitIcon scales the size it finds, so the native size has to be set first; otherwise
            // the new icon would keep the proportions of the one before.
            img->SetNativeSize();
            FitIcon(img);
        }
    } else {
        if (auto* img = imgIconHero.Get())
            if (const HeroDataRecord* h = Hero(ID)) img->SetSprite(art::Sprites::Get(h->getSprite2(true)));
        ShowHeroProgress();
    }

    // The listeners keep a Ref, not the bare pointer, and test it on each click, so they do
    // nothing once the dialog is gone.
    engine::Ref<BuyGoldDialog> self = this;
    auto bind = [self](const engine::Ref<engine::Button>& button, void (BuyGoldDialog::*fn)()) {
        if (auto* b = button.Get()) {
            // Setup runs for each showing on the same buttons; without this removal the handlers
            // would pile up and one tap would run them several times.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self, fn] {
                if (auto* d = self.Get()) (d->*fn)();
            });
        }
    };
    bind(btnExit, &BuyGoldDialog::OnOK);
    bind(btnVideo, &BuyGoldDialog::OnX2Rward);
    bind(btnClaim, &BuyGoldDialog::OnClaim);
    // Either the video button or the claim button is shown, never both; OnVideoResult swaps them
    // after a payout.
    SetActive(ObjectOf(btnVideo), isX2_);
    SetActive(ObjectOf(btnClaim), !isX2_);
    // The last showing may have ended with a video pending, which leaves the button disabled.
    if (auto* b = btnVideo.Get()) b->SetInteractable(true);
    ShowCard();
    // Counts cards that offer a video. It has to happen before WalkIn compares the counter: with
    // kTripleEvery - 1 stored, this card reaches the limit and is itself the one that offers X3.
    if (isX2_) BuyGoldDialogCounter += 1;
    OnRemaining();
}

void BuyGoldDialog::ShowCard() {
    auto* sg = skeletonGraphic.Get();
    if (!sg) return;
    if (!sg->valid()) sg->Initialize(false);
    // Checked again because initialization can fail. The test for an empty skin list also matters
    // to clampSkin, which needs at least one entry.
    if (!sg->valid() || skinsRank.empty()) return;
    auto clampSkin = [this](int i) {
        return skinsRank[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(skinsRank.size()) - 1))];
    };
    auto anim = [this](AnimationName n) {
        const size_t i = static_cast<size_t>(n);
        // A list too short for the animation yields an empty name, and the card then gets its skin
        // without a new animation.
        return i < anims.size() ? anims[i] : std::string();
    };
    std::string skin;
    std::string loop = anim(AnimationName::OPEN_SHOW_COIN);
    if (typeItem == TypeItem::HERO) {
        const HeroDataRecord* h = Hero(ID);
        // A hero's rank is the skin index; a hero without a record uses the first skin.
        skin = clampSkin(h ? static_cast<int>(h->getRank()) : 0);
        loop = anim(AnimationName::OPEN_SHOW);
    } else if (typeItem == TypeItem::STONE) {
        // Stones are shifted by one: stone 0 takes skin 1, and an ID past the end takes the last
        // skin.
        skin = clampSkin(ID + 1);
    } else {
        // Other rewards use the last skin but one: index 4 of 6. With a single skin the index is
        // -1 and is clamped to 0.
        skin = clampSkin(static_cast<int>(skinsRank.size()) - 2);
    }
    sg->skeleton()->SetSkin(skin);
    if (!loop.empty()) sg->state()->SetAnimation(0, loop, true);
    sg->SetToSetupPoseAndApply();
}

// Reads the stored fragment count, so it must run after the grant for the new fragments to appear.
// With 30 of 50 the bar stands at 0.6 and the arrow is hidden; with 80 of 50 the bar stops at 1.0,
// the arrow shows and the text still reads "80/50".
void BuyGoldDialog::ShowHeroProgress() {
    const HeroDataRecord* h = Hero(ID);
    const int owned = DataManager::I().GetFragment(ID);
    int needed = 1;
    if (const auto& up = ConfigDataManager::configHeroUpgrade; up && !up->records.empty()) {
        const ConfigUpgradeHeroRecord& r = up->records.front();
        // An unlocked hero is measured against the upgrade cost, a locked or unknown one against
        // the unlock cost.
        needed = h && h->getUnlocked() ? r.GetFragmentUpgrade(ID) : r.GetFragmentUnlock(ID).value;
    }
    // Keeps the division below valid when the configuration gives zero or less.
    needed = std::max(1, needed);
    const bool shortOf = owned < needed;
    SetActive(objArrow.Get(), !shortOf);
    if (auto* bar = imgProgress.Get()) {
        // Sprite 0 is for enough fragments and sprite 1 for too few; with fewer than two sprites
        // the bar keeps the one it has.
        if (spritesProgress.size() >= 2) bar->SetSprite(spritesProgress[shortOf ? 1 : 0]);
        bar->SetFillAmount(std::clamp(static_cast<float>(owned) / static_cast<float>(needed), 0.0f, 1.0f));
    }
    Put(txtPogress, std::to_string(owned) + "/" + std::to_string(needed));
}

void BuyGoldDialog::WalkIn() {
    BaseDialog::WalkIn();
    // Back on top after a dialog above it closed: nothing flies again.
    if (entered_) return;
    entered_ = true;
    if (!known_) {
        DialogManager::Hide(this);
        return;
    }
    if (BuyGoldDialogCounter >= kTripleEvery) {
        Put(txtX2, "X3");
        // The factor counts portions on top of the one already credited, so X3 stores 2 and X2
        // stores 1.
        extraFactor_ = 2;
        BuyGoldDialogCounter = 0;
    } else {
        Put(txtX2, "X2");
        extraFactor_ = 1;
    }
    Fly(value);
}

void BuyGoldDialog::Fly(int amount) {
    if (!DialogManager::IsInstanceValid()) return;
    DialogManager& dm = DialogManager::I();
    // Without a money icon the effect starts from the zero position.
    engine::Vector3 from{};
    if (auto* img = imgMoney.Get()) from = img->transform()->position();
    switch (typeItem) {
        case TypeItem::COIN:
            dm.OnFlyCoin(amount, from, dm.vtTargetCoin, nullptr, nullptr);
            break;
        case TypeItem::GEM:
            dm.OnFlyDiamond(amount, from, dm.vtTargetDiamond, nullptr, nullptr);
            break;
        case TypeItem::TICKET_SPIN:
            dm.OnFlyTicketSpin(amount, from, dm.vtTargetTicketSpin, nullptr, nullptr);
            break;
        default:
            break;  // keys, stones and fragments do not fly
    }
}

void BuyGoldDialog::OnDisable() {
    BaseDialog::OnDisable();
    // Ends the showing here too, so a dialog that is disabled without WalkOut also ignores a late
    // video answer.
    ++showing_;
    videoPending_ = false;
}

void BuyGoldDialog::WalkOut() {
    BaseDialog::WalkOut();
    // Stops the exit button's delay if it is still running; the next OnEnable starts a new one.
    StopAllRoutines();
    // The showing is over: a video result still on its way pays nothing.
    ++showing_;
    videoPending_ = false;
    // Lets the next WalkIn count as a fresh entry, with its own multiplier and fly effect.
    entered_ = false;
    engine::log::Info("get reward");
}

// Reads the stored count again, so it has to be called after CreditExtra to show the new number.
void BuyGoldDialog::OnRemaining() {
    Put(txtRemaining, std::to_string(Prefs::GetInt(kRemainingKey, 0)) + "/" + std::to_string(kVideosPerDay));
}

void BuyGoldDialog::OnOK() {
    PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

// Claiming only closes the dialog, because the reward was credited by Setup or by the caller
// before it.
void BuyGoldDialog::OnClaim() { OnOK(); }

void BuyGoldDialog::OnX2Rward() {
    PlaySound(MenuSoundIndex::CLICK);
    // Refuses a tap while a video is pending, after the extra has been paid, or when no video is
    // offered.
    if (!known_ || videoPending_ || extraPaid_ || !isX2_) return;
    // Set before the request, because the callback drops its answer when this flag is false, even
    // one that arrives during the call itself.
    videoPending_ = true;
    if (auto* b = btnVideo.Get()) b->SetInteractable(false);
    engine::Ref<BuyGoldDialog> self = this;
    // Copied by value, so the callback compares the number from the time of the tap with the
    // current one.
    const unsigned showing = showing_;
    RequestVideo("X2_" + std::string(ToString(typeItem)), [self, showing](bool rewarded) {
        auto* d = self.Get();
        if (!d || d->showing_ != showing || !d->videoPending_) return;  // the showing has ended
        d->OnVideoResult(rewarded);
    });
}

// The amount is the extra alone; the base reward must not be included, since it has already been
// paid.
void BuyGoldDialog::CreditExtra(int amount) {
    CardData card = CardData::Of(KindOf(typeItem), ID, amount);
    // The day's video count and the extra are one commit.
    Prefs::Transaction tx;
    Prefs::SetInt(kRemainingKey, Prefs::GetInt(kRemainingKey, 0) + 1);
    GrantReward(card, location);
    tx.Commit();
}

void BuyGoldDialog::OnVideoResult(bool rewarded) {
    videoPending_ = false;
    if (auto* b = btnVideo.Get()) b->SetInteractable(true);
    if (!rewarded) {
        // The delay routine is stopped and the exit button shown at once, so a player whose video
        // gave no reward can leave or try again.
        StopAllRoutines();
        SetActive(ObjectOf(btnExit), true);
        return;
    }
    if (extraPaid_) return;
    // Marked before paying, so another result in this showing cannot pay again.
    extraPaid_ = true;
    // With value 100 and X3 the factor is 2: 200 is credited and flown now, and the card reads
    // "x300", the total including the 100 paid earlier. With X2 it is 100 more and "x200".
    const int extra = extraFactor_ * value;
    CreditExtra(extra);
    OnRemaining();
    SetActive(ObjectOf(btnVideo), false);
    SetActive(ObjectOf(btnClaim), true);
    Fly(extra);
    Put(txtValue, "x" + std::to_string(value * (extraFactor_ + 1)));
    // The fragments just granted change the stored count, so the bar and its text are drawn again.
    if (typeItem == TypeItem::HERO) ShowHeroProgress();
}

}  // namespace kf
