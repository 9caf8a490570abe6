/*
 * Runs the casino screen: its wheel, the four ways to spin, and the featured hero that tickets
 * unlock. Coin, free and video spins meet in PayAndSpin, which draws the segment and commits cost
 * and reward together before the wheel moves; RequestSpin and then CRGetReward only play the turn
 * and show what was paid. The ten-spin skips the wheel and shows its cards in a dialog. Build
 * makes the widgets and fills the fields, Setup picks the hero and fills the segments, and
 * WalkedIn writes the hero's figures and the coin price.
 */
#include "shop/casino_view.hpp"

#include <algorithm>

#include "art/lucky_wheel.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "combat/character_info.hpp"
#include "combat/hero_character_info.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/infor_hero.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/timed_schedules.hpp"
#include "foundation/view_manager.hpp"
#include "menus/hero_ui_manager.hpp"
#include "progression/gift_reward.hpp"
#include "progression/popup_unlock.hpp"
#include "progression/reward_grant.hpp"
#include "progression/reward_params.hpp"
#include "progression/team_slots.hpp"
#include "services/ads_manager.hpp"

namespace kf {

using engine::Localization;
using engine::Prefs;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;
using Mission = ConfigDailyMissionRecord::TypeMission;

namespace {
// Holds 1 once the day's free spin has been taken.
constexpr const char* kFreeToday = CasinoView::kFreeTodayKey;
// Counts the video spins already used today, so it goes up to kVideoSpinsPerDay; it does not hold
// what is left.
constexpr const char* kRemainingSpin = CasinoView::kVideoSpinsTodayKey;

LoadUIView* Curtain() { return GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr; }

// A missing user or schedule counts as no wait, so the video spin is then held back only by the
// daily count.
bool VideoWaitRunning() {
    auto user = CurrentUser::main();
    return user && user->_FreeSpinVideoSchedule && user->_FreeSpinVideoSchedule->IsCountDown();
}

std::string DayTimer() {
    auto user = CurrentUser::main();
    return user && user->_OnedaySchedule ? user->_OnedaySchedule->GetTimerMinutesAndHourAndSecond() : "...";
}

// Gives null for an id outside the table or before the table is loaded, so callers test the result
// before reading the hero.
const HeroDataRecord* Hero(int id) {
    const auto& heroes = ConfigDataManager::configHeroData;
    if (!heroes || id < 0 || static_cast<size_t>(id) >= heroes->records.size()) return nullptr;
    return &heroes->records[static_cast<size_t>(id)];
}
}  // namespace

// Fills the shared table once the hero table is there, and does nothing when it is already filled.
// The amounts are scaled while the table is built, so they belong to the chapter current at that
// moment. Until the hero table is loaded the segment table stays empty, and callers must check for
// that.
void CasinoView::EnsureTable() {
    if (!sConfigReward.empty()) return;
    if (!ConfigDataManager::configHeroData) return;
    sConfigReward = casino::BuildTable();
}

int CasinoView::GetID_Reward() const {
    EnsureTable();
    // The 0 is only a placeholder, not a valid segment; PayAndSpin and SpinByGem test the table
    // before they index it with this result.
    if (sConfigReward.empty()) return 0;
    return casino::SegmentFor(sConfigReward, engine::Random::Game().value());
}

int CasinoView::GetIDHero() const { return casino::FeaturedHero(IdFromShop, engine::Random::Game().value()); }

// Turns a segment into the card that is both credited and shown. Stones and random fighters draw
// again in here, so two calls for the same segment can give different cards.
CardData CasinoView::SpinCard(const CasinoRewardConfig& s) {
    switch (s.type) {
        case CasinoRewardType::GOLD:
            return CardData::Of(ItemType::COIN, 0, s.amount);
        case CasinoRewardType::GEM:
            return CardData::Of(ItemType::GEM, 0, s.amount);
        case CasinoRewardType::TICKET_SPIN:
            return CardData::Of(ItemType::TICKET_SPIN, 0, s.amount);
        case CasinoRewardType::EPIC_KEY:
            return CardData::Of(ItemType::EPIC_KEY, 0, s.amount);
        case CasinoRewardType::COMMON_KEY:
            return CardData::Of(ItemType::COMMON_KEY, 0, s.amount);
        case CasinoRewardType::STONE:
            return CardData::Of(ItemType::STONE, GameManager::I().RandomStoneCommon(), s.amount);
        case CasinoRewardType::FIGHTER_RANDOM: {
            const int count = ConfigDataManager::configHeroData
                                  ? static_cast<int>(ConfigDataManager::configHeroData->records.size())
                                  : 1;
            // The lower bound of 1 on the count keeps the range from being empty when the table
            // has no records.
            const int hero = engine::Random::Game().Range(0, std::max(count, 1));
            return CardData::Of(ItemType::HERO, hero, engine::Random::Game().Range(9, 15));
        }
        default:
            // The types FIGHTER_0 to FIGHTER_5 have the values 0 to 5, which serve directly as
            // hero ids: FIGHTER_3 gives one fragment of hero 3.
            return CardData::Of(ItemType::HERO, static_cast<int>(s.type), 1);
    }
}

std::shared_ptr<DialogParams> CasinoView::SpinDialogParams(const CasinoRewardConfig& s, const CardData& card) {
    (void)s;
    // A spin's reward is credited before it shows; a ticket is never doubled.
    return SingleRewardDialogParams(card.itemType, card.ID, card.value, card.itemType != ItemType::TICKET_SPIN,
                                    kLocation, true);
}

// Differs from SpinCard in the amounts: keys and stones give 1 here whatever the segment says,
// while coins, gems and tickets take the segment's amount.
CardData CasinoView::TenSpinCard(const CasinoRewardConfig& s) {
    // Every card starts as a default record (the profile's first-record rule applies), then takes
    // the segment's kind. A ticket segment gives a ticket card, as the single spin gives tickets.
    CardData card;
    switch (s.type) {
        case CasinoRewardType::GOLD:
            card.OnSetCoinValue(s.amount);
            break;
        case CasinoRewardType::GEM:
            card.OnSetGemValue(s.amount);
            break;
        case CasinoRewardType::TICKET_SPIN:
            card.OnSetTicketSpinValue(s.amount);
            break;
        case CasinoRewardType::EPIC_KEY:
            card.OnSetEpicKeyValue(1);
            break;
        case CasinoRewardType::COMMON_KEY:
            card.OnSetCommonKeyValue(1);
            break;
        case CasinoRewardType::STONE:
            card.OnSetStone(GameManager::I().RandomStoneCommon(), 1);
            break;
        case CasinoRewardType::FIGHTER_RANDOM:
            card = CardData(engine::Random::Game().Range(9, 15));
            break;
        default:
            card.itemType = ItemType::HERO;
            card.ID = static_cast<int>(s.type);
            card.value = 1;
            break;
    }
    return card;
}

void CasinoView::OnEnable() {
    EnsureTable();
    OnChangeMoney();
    // The direct call above fills the ticket text at once, and the listener covers later changes.
    // Its handle is kept for OnDisable, because the callback holds a bare this and must not stay
    // registered longer than the view is enabled.
    if (DataManager::IsInstanceValid()) moneyListener_ = DataManager::I().OnItemChange.Add([this] { OnChangeMoney(); });
    // OnDisable can cut a spin short before CRGetReward clears the flag, so it is cleared here;
    // otherwise the view would come back as if the wheel were still turning.
    isSpinning = false;
    waitingVideo_ = false;
    if (ThisPlatform::IsTablet()) {
        // The smaller wheel area leaves room above it: the title comes down to it.
        if (auto* mid = tfMid.Get()) mid->SetLocalScale({0.75f, 0.75f, 1});
        if (auto* title = rtfTitle.Get()) title->anchoredPosition = tabletTitlePos;
    }
    if (auto* back = tfButtonBack.Get()) back->anchoredPosition.x = ThisPlatform::IsIphoneX() ? 100.0f : 59.0f;
}

void CasinoView::OnDisable() {
    if (DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(moneyListener_);
    moneyListener_ = 0;
    // Stopping the turn and the delayed call loses only the display, not the reward, which
    // PayAndSpin has already committed. The delayed call in CRGetReward is registered with this
    // view as its owner, which is how the next line reaches it.
    turn_.Kill();
    engine::Tweens::Kill(this);
}

void CasinoView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    Localize();
    EnsureTable();
    // Picked once for each Setup. The portrait, the figures and UnlockFeatured all read ID_Hero,
    // so picking again in one of them could show one hero and unlock another.
    ID_Hero = GetIDHero();
    for (int i = 0; i < casino::kSegments && static_cast<size_t>(i) < sConfigReward.size(); ++i) {
        const CasinoRewardConfig& s = sConfigReward[static_cast<size_t>(i)];
        if (auto* img = RewardImages[static_cast<size_t>(i)].Get()) {
            // An index into RewardImageSprites, whose order is set in Build. It stays at -1 for a
            // kind with no entry there; a stone takes its sprite by name below, and a fighter
            // segment keeps the image it had.
            int pic = -1;
            if (s.type == CasinoRewardType::GOLD) pic = 0;
            if (s.type == CasinoRewardType::GEM) pic = 1;
            if (s.type == CasinoRewardType::EPIC_KEY) pic = 2;
            if (s.type == CasinoRewardType::COMMON_KEY) pic = 3;
            if (s.type == CasinoRewardType::TICKET_SPIN) pic = 4;
            if (pic >= 0) img->SetSprite(RewardImageSprites[static_cast<size_t>(pic)]);
            if (s.type == CasinoRewardType::STONE) img->SetSprite(art::Sprites::Get("icon/soul_stone"));
            img->preserveAspect = true;
            // The scale is written for the other kinds too, so an image that once showed a stone
            // returns to full size.
            img->transform()->SetLocalScale(s.type == CasinoRewardType::STONE ? engine::Vector3{0.5f, 0.5f, 1}
                                                                              : engine::Vector3{1, 1, 1});
        }
        if (auto* t = RewardTexts[static_cast<size_t>(i)].Get()) t->SetText(std::to_string(s.amount));
    }
    UpdateUI();
    CheckFeatured();
}

bool CasinoView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::SHOP);
    return View::PreWalkIn();
}

void CasinoView::WalkedIn() {
    View::WalkedIn();
    if (LoadUIView* cover = Curtain()) cover->EndLoadView(nullptr);
    if (auto* hero = heroUI.Get()) hero->OnShowRankMax(ID_Hero);
    OnRemaining();
    // The free-spin button and the waiting timer share one place, so exactly one of them is
    // switched on.
    const bool used = Prefs::GetInt(kFreeToday, 0) == 1;
    if (auto* o = objFREE.Get()) o->SetActive(!used);
    if (auto* o = objFREE_WAIT.Get()) o->SetActive(used);
    if (const HeroDataRecord* h = Hero(ID_Hero)) {
        if (auto* t = txtNameHero.Get()) t->SetText(h->name);
        // Takes the first entry of MAX_KI; with an empty list the text is left as it was.
        if (auto* t = txtKI.Get(); t && !h->rankup.MAX_KI.empty()) t->SetText(std::to_string(h->rankup.MAX_KI[0]));
        // The hero's figures at the top level of its current rank.
        if (std::optional<CharacterInfo> info = HeroCharacterInfo(ID_Hero)) {
            const int level = h->getMaxLevel_RankCurrent();
            if (auto* t = txtHP.Get()) t->SetText(std::to_string(info->getMaxHP(level)));
            if (auto* t = txtDmg.Get()) t->SetText(std::to_string(info->totalDamage(level)));
            if (auto* t = txtSpeed.Get()) t->SetText(std::to_string(info->totalMoveSpeed(level)));
        }
    }
    CoinSpin = casino::CoinSpinPrice();
    if (auto* t = txtCoinSpin.Get()) t->SetText(std::to_string(CoinSpin));
}

void CasinoView::WalkedOut() {
    View::WalkedOut();
    // The shop's pick counts for one visit. With -1 the next Setup draws a featured hero itself,
    // unless a new pick has been set by then.
    IdFromShop = -1;
}

void CasinoView::OnBack() {
    if (IsBusy()) return;  // a turning wheel or a waiting video spin keeps the player here
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    auto back = [] { ViewManager::SwitchPrevious(ViewIndex::SelectMapView); };
    // With a curtain, the change of view is handed to it as a callback; without one, the view
    // changes at once. WalkedIn ends the curtain on the way in.
    if (LoadUIView* cover = Curtain())
        cover->StartoadView(back);
    else
        back();
}

// Covers the coin, video and free buttons. The ten-spin button is not among them, and SpinByGem
// turns taps away through IsBusy instead.
void CasinoView::SetSpinButtons(bool on) {
    for (auto* b : {FreeButton.Get(), AdsButton.Get(), FreeButton2.Get()})
        if (b) b->SetInteractable(on);
}

// The spin paid with coins, bound to FreeButton; the free daily spin is FreeSpin2. Too few coins
// open the coin packs and spend nothing.
void CasinoView::FreeSpin() {
    if (IsBusy()) return;
    // Computed again because the chapter may have changed since WalkedIn. PayAndSpin charges this
    // same field, so the amount checked and the amount spent agree.
    CoinSpin = casino::CoinSpinPrice();
    if (DataManager::I().gold() < CoinSpin) {
        OnShowCoinPacks();
        return;
    }
    PayAndSpin(SpinType::GoldSpin);
}

// The free spin of the day. The flag is tested here and set inside PayAndSpin, in the same commit
// as the reward.
void CasinoView::FreeSpin2() {
    if (IsBusy() || Prefs::GetInt(kFreeToday, 0) == 1) return;
    PayAndSpin(SpinType::FreeSpin);
    if (auto* o = objFREE.Get()) o->SetActive(false);
    if (auto* o = objFREE_WAIT.Get()) o->SetActive(true);
}

void CasinoView::AdsSpin() {
    // Three things hold a video spin back: a spin already under way, the day's five used up, and
    // the wait after the previous one.
    if (IsBusy() || Prefs::GetInt(kRemainingSpin, 0) >= casino::kVideoSpinsPerDay || VideoWaitRunning()) return;
    SetSpinButtons(false);
    // Set before the request goes out, since OnAdsEnd ignores an answer that arrives while this is
    // false, and a replaced videoRequest may answer at once.
    waitingVideo_ = true;
    // The answer can come after the view is gone, so the callback holds a Ref and looks the view
    // up again instead of keeping a bare pointer.
    engine::Ref<CasinoView> self = this;
    auto done = [self](bool isDone) {
        if (CasinoView* v = self.Get()) v->OnAdsEnd(isDone);
    };
    if (videoRequest)
        videoRequest("Casino", done);
    else
        AdsManager::I().ShowRewardBasedVideo("Casino", done);
}

void CasinoView::OnAdsEnd(bool isDone) {
    if (!waitingVideo_) return;  // a repeated or late answer
    // Cleared before anything is paid, so a second answer to the same request stops at the check
    // above and cannot pay twice.
    waitingVideo_ = false;
    // The day's allowance is checked again: the answer may come after the day's last video spin.
    if (!isDone || Prefs::GetInt(kRemainingSpin, 0) >= casino::kVideoSpinsPerDay) {
        // AdsSpin switched the buttons off before asking, and without a spin there is no
        // CRGetReward to switch them on again.
        SetSpinButtons(true);
        return;
    }
    PayAndSpin(SpinType::VideoSpin);
    if (auto user = CurrentUser::main(); user && user->_FreeSpinVideoSchedule)
        user->_FreeSpinVideoSchedule->OnResetTimer();
    // Comes after PayAndSpin, which raises the stored count; called earlier, the text would show
    // the old number.
    OnRemaining();
}

// The shared path of the wheel spins. The result is drawn and paid first and the wheel is then
// turned to it, so leaving the screen in the middle of a turn costs the player nothing. Callers
// have already checked that the spin is allowed and affordable; nothing here checks it again.
void CasinoView::PayAndSpin(SpinType kind) {
    EnsureTable();
    // Tested before the draw and before any cost, so a wheel that is not ready takes neither coins
    // nor the day's allowance.
    if (sConfigReward.empty()) {
        engine::log::Warnf("[CasinoView] The wheel is not ready: the hero table is not loaded");
        SetSpinButtons(true);
        return;
    }
    const int k = GetID_Reward();
    // Kept until the dialog opens. Building the card again at the end of the turn could draw
    // another stone or hero than the one credited.
    pendingCard_ = SpinCard(sConfigReward[static_cast<size_t>(k)]);
    {
        // Cost, reward, mission progress and save share one transaction, so a spin is not stored
        // as paid without its reward, or the other way round.
        Prefs::Transaction tx;
        switch (kind) {
            case SpinType::GoldSpin:
                DataManager::I().SpendGold(CoinSpin, kLocation);
                break;
            case SpinType::FreeSpin:
                Prefs::SetInt(kFreeToday, 1);
                break;
            case SpinType::VideoSpin:
                Prefs::SetInt(kRemainingSpin, Prefs::GetInt(kRemainingSpin, 0) + 1);
                break;
            // Nothing is charged for this kind here; the gem price belongs to SpinByGem, which
            // does not pass through this method.
            case SpinType::DiamondSpin:
                break;
        }
        GrantReward(pendingCard_, kLocation);
        DataManager::I().UpdateDailyMission(Mission::CASINO, 1);
        DataManager::I().SaveGameData();
        tx.Commit();
    }
    RequestSpin(k);
    UpdateUI();
    // The buttons stay off through the turn and the pause after it, until CRGetReward switches
    // them on.
    SetSpinButtons(false);
}

// Plays the turn to segment k, which is already decided and paid. Without a wheel object it goes
// straight to CRGetReward, so the dialog still opens and the buttons still come back.
void CasinoView::RequestSpin(int k) {
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
    isSpinning = true;
    lastTurn_ = WheelTurn::Draw(k, engine::Random::Game());
    engine::Ref<CasinoView> self = this;
    if (auto* wheel = RotateObject.Get())
        turn_ = PlayWheelTurn(wheel, lastTurn_, [self, k] {
            if (CasinoView* v = self.Get()) v->CRGetReward(k);
        });
    else
        CRGetReward(k);
}

// Waits half a second after the wheel stops, shows the reward and then frees the controls. It
// credits nothing. Without dialog parameters the dialog is left out, but the buttons and
// isSpinning are still reset, or no further spin could start.
void CasinoView::CRGetReward(int k) {
    engine::Ref<CasinoView> self = this;
    engine::Tweens::DelayedCall(
        0.5f,
        [self, k] {
            CasinoView* v = self.Get();
            if (!v) return;
            if (static_cast<size_t>(k) < sConfigReward.size())
                if (auto p = SpinDialogParams(sConfigReward[static_cast<size_t>(k)], v->pendingCard_))
                    DialogManager::Show(DialogIndex::BuyGoldDialog, p);
            v->SetSpinButtons(true);
            v->isSpinning = false;
            v->UpdateUI();
        },
        this);
}

// Ten draws for one fixed gem price, without turning the wheel. Each card is a separate draw, so a
// segment can come up more than once. The list that is credited is the one handed to the dialog,
// so what is shown matches what was paid.
void CasinoView::SpinByGem() {
    if (IsBusy()) return;
    if (DataManager::I().diamond() < casino::kTenSpinPrice) {
        OnShowGemPacks();
        return;
    }
    EnsureTable();
    // Leaves before the gems are spent when the wheel has no table.
    if (sConfigReward.empty()) return;
    auto params = std::make_shared<Popup::ShowReward::RewardParams>();
    {
        Prefs::Transaction tx;
        DataManager::I().SpendDiamond(casino::kTenSpinPrice, kLocation);
        // Counts as ten spins towards the daily mission, where a wheel spin counts as one.
        DataManager::I().UpdateDailyMission(Mission::CASINO, 10);
        for (int i = 0; i < 10; ++i)
            params->listData.push_back(TenSpinCard(sConfigReward[static_cast<size_t>(GetID_Reward())]));
        GrantRewards(params->listData, kLocation);
        tx.Commit();
    }
    DialogManager::Show(DialogIndex::PopupShowReward, params);
}

// Shows the featured panel only while its hero is locked. Inside it the ticket text and the unlock
// button take turns: with 9 tickets the text is shown, with 10 the button. It reads the current
// state each time, so it can be called again after any change.
void CasinoView::CheckFeatured() {
    const HeroDataRecord* h = Hero(ID_Hero);
    const bool locked = h && !h->getUnlocked();
    if (locked) {
        if (auto* f = objFeatured.Get()) f->SetActive(true);
        const bool enough = DataManager::I().ticket_spin() >= casino::kTicketsToUnlock;
        if (auto* o = objGetFeatured.Get()) o->SetActive(!enough);
        if (auto* o = objBtnGetFeatured.Get()) o->SetActive(enough);
    } else {
        if (auto* f = objFeatured.Get()) f->SetActive(false);
        // Without the panel beside it the wheel moves from x = -300, where Build puts it, to -160,
        // closer to the middle. Nothing in this method moves it back.
        if (auto* s = rtfSpin.Get()) s->anchoredPosition = {-160, 0};
    }
}

void CasinoView::UnlockFeatured() {
    const HeroDataRecord* h = Hero(ID_Hero);
    // The conditions are tested here again and not left to the button's visibility, which reflects
    // only the last CheckFeatured. This also stops a second tap from spending tickets on a hero
    // already unlocked.
    if (IsBusy() || !h || h->getUnlocked() || DataManager::I().ticket_spin() < casino::kTicketsToUnlock) return;
    {
        // The tickets, the unlock and the hero's place at the head of the team in one step; the
        // celebration that follows writes the same again and only shows it.
        Prefs::Transaction tx;
        DataManager::I().SpendTicketSpin(casino::kTicketsToUnlock, kLocation);
        h->setUnlocked();
        TeamSlots::SetActive(ID_Hero);
        DataManager::I().SaveGameData();
        tx.Commit();
    }
    auto p = std::make_shared<PopupUnlockParams>();
    p->ID = ID_Hero;
    p->isRankup = false;
    DialogManager::Show(DialogIndex::PopupUnlock, p);
    engine::Ref<CasinoView> self = this;
    auto refresh = [self] {
        if (CasinoView* v = self.Get()) v->CheckFeatured();
    };
    // Refreshing waits for the celebration to close, so the panel does not vanish behind it. If
    // the current dialog is not the unlock popup there is no close to wait for, and the panel is
    // refreshed at once.
    if (BaseDialog* d = DialogManager::CurrentDialog(); d && dynamic_cast<PopupUnlock*>(d))
        d->AddOnClose(refresh);
    else
        refresh();
}

// Changes only how the buttons look; SetSpinButtons and the checks in each spin method decide
// whether a tap works. The video button is grey when the ads service exists and has no video
// ready.
void CasinoView::UpdateUI() {
    if (auto* b = AdsButton.Get())
        if (auto* img = b->gameObject()->GetComponent<engine::Image>())
            img->grey = AdsManager::IsInstanceValid() && !AdsManager::I().IsVideoReady();
    if (auto* b = FreeButton2.Get())
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->grey = Prefs::GetInt(kFreeToday, 0) == 1;
}

void CasinoView::OnRemaining() {
    // Shows spins used, not spins left: after two video spins it reads 2/5. The 5 here and the 4
    // in Update are written out separately from kVideoSpinsPerDay, so a new daily limit must be
    // changed in all three places.
    if (auto* t = txtRemaining.Get()) t->SetText(std::to_string(Prefs::GetInt(kRemainingSpin, 0)) + "/5");
}

void CasinoView::OnChangeMoney() {
    if (!DataManager::IsInstanceValid()) return;
    const int tickets = DataManager::I().ticket_spin();
    if (auto* t = txtValueTicketCurrent.Get()) t->SetText(Localization::Get("Casino.TicketsToGet", tickets));
    // The same limit as kTicketsToUnlock, written as more than 9. From the tenth ticket on, the
    // unlock button replaces the ticket text without the view being opened again.
    if (tickets > 9) CheckFeatured();
}

// The passed value is not used, because UpdateUI asks the ads service itself.
void CasinoView::OnAdsAvailable(bool) { UpdateUI(); }

// Handles the back key first, then refreshes the timers and the idle wheel every frame. Polling
// the stored count and the schedule is what brings the video button back when the wait ends, with
// no event needed.
void CasinoView::Update() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::AcBack)) {
        BaseDialog* d = DialogManager::IsInstanceValid() ? DialogManager::CurrentDialog() : nullptr;
        // An open dialog takes the key before the view does. The ten-spin's reward popup and
        // dialogs marked isSkipDevice stay open, and the key is still used up, so the view behind
        // them does not go back.
        if (!d || !d->isShow)
            OnBack();
        else if (d->dialogID != DialogIndex::PopupShowReward && !d->isSkipDevice)
            DialogManager::Hide();
        return;
    }
    const int remaining = Prefs::GetInt(kRemainingSpin, 0);
    const bool wait = VideoWaitRunning();
    const bool notReady = wait || remaining > 4;
    if (auto* o = videoNotReaddy.Get()) o->SetActive(notReady);
    if (auto* o = videoReaddy.Get()) o->SetActive(!notReady);
    if (notReady)
        if (auto* t = txtTimeCountdown.Get()) {
            auto user = CurrentUser::main();
            // When the day's spins are used up the time to the next day matters, so it is shown
            // ahead of the shorter wait between two videos.
            t->SetText(remaining > 4
                           ? DayTimer()
                           : (user && user->_FreeSpinVideoSchedule ? user->_FreeSpinVideoSchedule->GetTimer() : "..."));
        }
    // Only while no spin is running: the turn drives the same rotation, and writing the idle angle
    // over it would make the wheel jump.
    if (!isSpinning)
        if (auto* wheel = RotateObject.Get()) wheel->SetLocalRotationZ(IdleSwingAngle(engine::Time::time()));
    if (auto* o = objFREE_WAIT.Get(); o && o->activeSelf())
        if (auto* t = txtTimerOneday.Get()) t->SetText(DayTimer());
}

}  // namespace kf

// ---- The view's template ----

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 2;
    return t;
}

// Ties a text to its translation key. The entries are collected in localizeMonos while the view is
// built, and Setup calls Localize before it fills in the rest.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::Abc) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

engine::Image* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    // Pictures sit on top of buttons and panels, so they must let taps through to what lies under
    // them.
    img->raycastTarget = false;
    return img;
}

// Makes one spin button with its caption and, when an icon is given, an icon and price line below.
// The price pointer is written only in that case, so a caller that uses it must also pass an icon.
template <class F>
engine::Button* SpinButton(CasinoView* v, const std::string& name, Transform* parent, Vector2 pos, bool warm,
                           const char* key, const char* icon, engine::Text** price, F action) {
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &label, {230, 76});
    label->fontSize = 22;
    label->bestFit = true;
    // Moves the caption up to leave room for the icon and price; without an icon it stays centred.
    label->rectTransform()->anchoredPosition = {0, icon ? 12.0f : 0.0f};
    v->localizeMonos.push_back(Key(label, key));
    if (icon) {
        label->rectTransform()->sizeDelta = {214, 36};
        Picture("Icon", b->transform(), {26, 26}, {-30, -16}, icon);
        engine::Text* t = Outlined(flowui::Label("Price", b->transform(), {120, 26}, {22, -16}, 20, true));
        if (price) *price = t;
    }
    engine::Ref<CasinoView> ref = v;
    // The listener holds a Ref and tests it on each tap, then plays the click before the action,
    // so the actions passed in need neither.
    b->onClick.AddListener([ref, action] {
        if (CasinoView* c = ref.Get()) {
            AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
            action(c);
        }
    });
    return b;
}
}  // namespace

// Builds the whole screen in code under the given parent and returns its root. Nodes that later
// methods change are stored in the view's fields, while plain decoration is only attached. Texts
// that depend on the profile stay unfilled here until Setup, WalkedIn and Update write them.
engine::GameObject* CasinoView::Build(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("CasinoView", parent);
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x2a1240));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x4a1f6e);
    bg->gradientBottom = Color::Hex(0x120818);
    auto* v = root->AddComponent<CasinoView>();
    v->viewID = ViewIndex::CasinoView;
    // The order is fixed by the indexes in Setup: coin, gem, epic key, common key, ticket.
    // Swapping two entries would put the wrong picture on a segment whose reward stays the same.
    v->RewardImageSprites = {art::Sprites::Get("icon/coin"), art::Sprites::Get("icon/gem"),
                             art::Sprites::Get("icon/key_epic"), art::Sprites::Get("icon/key_common"),
                             art::Sprites::Get("icon/spin_ticket")};
    GameObject* mid = flowui::Node("tfMid", root->transform(), {1280, 720});
    v->tfMid = mid->rectTransform();
    Transform* m = mid->transform();

    // Placed under the root and not under tfMid, so the tablet scaling in OnEnable does not shrink
    // it; OnEnable moves it by hand there.
    engine::Text* title =
        Outlined(flowui::Label("Title", root->transform(), {520, 60}, {0, 318}, 40, true), Color::Hex(0xffd24a));
    v->rtfTitle = title->rectTransform();
    v->localizeMonos.push_back(Key(title, "Casino.Title"));

    engine::Text* backLabel = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", root->transform(), {0, 0}, false, &backLabel, {110, 60});
    // Anchored to the top left corner, so the button stays there at any screen width. OnEnable
    // sets x again to suit the device.
    back->gameObject()->rectTransform()->SetAnchor({0, 1});
    back->gameObject()->rectTransform()->anchoredPosition = {59, -44};
    v->tfButtonBack = back->gameObject()->rectTransform();
    backLabel->fontSize = 22;
    v->localizeMonos.push_back(Key(backLabel, "Common.Back"));
    engine::Ref<CasinoView> ref = v;
    back->onClick.AddListener([ref] {
        if (CasinoView* c = ref.Get()) c->OnBack();
    });

    // The wheel with its pointer.
    GameObject* spin = flowui::Node("rtfSpin", m, {520, 520}, {-300, -20});
    v->rtfSpin = spin->rectTransform();
    GameObject* glow = flowui::Node("Glow", spin->transform(), {600, 600});
    auto* halo = flowui::AddColourImage(glow, Color{1.0f, 0.8f, 0.3f, 0.12f}, 300);
    halo->raycastTarget = false;
    GameObject* wheel = flowui::Node("RotateObject", spin->transform(), {500, 500});
    wheel->AddComponent<art::LuckyWheel>()->raycastTarget = false;
    v->RotateObject = wheel->transform();
    // The segments are children of the wheel and turn with it. Their order follows the reward
    // table, so segment i must stand where the wheel's own drawing has its part i.
    for (int i = 0; i < casino::kSegments; ++i) {
        GameObject* seg = flowui::Node("Segment" + std::to_string(i), wheel->transform(), {120, 150},
                                       art::LuckyWheel::SegmentCentre(i, 250, 0.58f));
        // Eight segments take 45 degrees each, so the contents of segment 2 are turned by -90
        // degrees and read outward from the wheel's centre.
        seg->transform()->SetLocalRotationZ(-45.0f * static_cast<float>(i));
        v->RewardImages[static_cast<size_t>(i)] = Picture("RewardImage", seg->transform(), {58, 58}, {0, 26}, nullptr);
        engine::Text* amount = Outlined(flowui::Label("RewardText", seg->transform(), {120, 30}, {0, -22}, 22, true));
        v->RewardTexts[static_cast<size_t>(i)] = amount;
    }
    // A child of the fixed holder and not of the wheel, so it stays in place while the wheel turns
    // under it.
    GameObject* pointer = flowui::Node("Pointer", spin->transform(), {54, 66}, {0, 262});
    pointer->AddComponent<art::LuckyWheelPointer>()->raycastTarget = false;

    // The featured hero.
    GameObject* featured = flowui::Node("objFeatured", m, {520, 330}, {300, 120});
    featured->AddComponent<art::SkinPanel>();
    v->objFeatured = featured;
    Transform* f = featured->transform();
    engine::Text* ftitle =
        Outlined(flowui::Label("FeaturedTitle", f, {480, 34}, {0, 136}, 24, true), Color::Hex(0xffd24a));
    v->localizeMonos.push_back(Key(ftitle, "Casino.Featured"));
    GameObject* portrait = flowui::Node("heroUI", f, {200, 240}, {-140, -10});
    auto* graphic = portrait->AddComponent<engine::SkeletonGraphic>();
    graphic->pixelsPerUnit = 48;
    graphic->offset = {0, -112};
    auto* hero = portrait->AddComponent<HeroUIManager>();
    hero->skeleton = graphic;
    hero->UseArtKitNames();
    v->heroUI = hero;
    v->txtNameHero = Outlined(flowui::Label("txtNameHero", f, {260, 34}, {110, 90}, 26, true));
    struct Figure {
        const char* key;
        engine::Ref<engine::Text>* field;
        float y;
    };
    // Each row pairs a caption with the field that receives its value text, so a new figure needs
    // a row here and a line in WalkedIn that writes it.
    const Figure figures[] = {{"Heroes.MaxHP", &v->txtHP, 50},
                              {"Heroes.MaxDamage", &v->txtDmg, 20},
                              {"Heroes.MaxKI", &v->txtKI, -10},
                              {"Heroes.MaxSpeed", &v->txtSpeed, -40}};
    for (const Figure& fig : figures) {
        engine::Text* name = Outlined(flowui::Label("Stat", f, {160, 26}, {60, fig.y}, 18), Color::Hex(0xbfe3ff));
        name->alignment = engine::TextAnchor::MiddleLeft;
        v->localizeMonos.push_back(Key(name, fig.key, TypeText::Abc));
        engine::Text* value = Outlined(flowui::Label("Value", f, {90, 26}, {190, fig.y}, 18, true));
        value->alignment = engine::TextAnchor::MiddleRight;
        // Stays visible when WalkedIn finds no figures for the hero.
        value->SetText("-");
        *fig.field = value;
    }
    GameObject* get = flowui::Node("objGetFeatured", f, {300, 50}, {110, -110});
    Picture("Ticket", get->transform(), {40, 40}, {-120, 0}, "icon/spin_ticket");
    v->txtValueTicketCurrent =
        Outlined(flowui::Label("txtValueTicketCurrent", get->transform(), {240, 40}, {20, 0}, 24, true));
    v->objGetFeatured = get;
    engine::Text* unlockLabel = nullptr;
    engine::Button* unlock = flowui::MakeButton("objBtnGetFeatured", f, {110, -110}, true, &unlockLabel, {220, 64});
    v->localizeMonos.push_back(Key(unlockLabel, "Casino.Unlock"));
    unlock->onClick.AddListener([ref] {
        if (CasinoView* c = ref.Get()) c->UnlockFeatured();
    });
    v->objBtnGetFeatured = unlock->gameObject();
    // Starts hidden because it covers the same spot as the ticket text; CheckFeatured then shows
    // one of the two.
    unlock->gameObject()->SetActive(false);

    // The four ways to spin.
    GameObject* buttons = flowui::Node("SpinButtons", m, {520, 220}, {300, -190});
    Transform* b = buttons->transform();
    GameObject* free = flowui::Node("objFREE", b, {240, 80}, {-125, 50});
    v->objFREE = free;
    v->FreeButton2 = SpinButton(v, "FreeButton2", free->transform(), {}, true, "Casino.FreeSpin", nullptr, nullptr,
                                [](CasinoView* c) { c->FreeSpin2(); });
    // Lies exactly where the free button does. FreeSpin2 and WalkedIn switch between the two.
    GameObject* wait = flowui::Node("objFREE_WAIT", b, {240, 80}, {-125, 50});
    flowui::AddColourImage(wait, Color{0, 0, 0, 0.35f}, 14);
    engine::Text* waitLabel =
        Outlined(flowui::Label("Label", wait->transform(), {230, 30}, {0, 16}, 18), Color::Hex(0xbfe3ff));
    v->localizeMonos.push_back(Key(waitLabel, "Casino.NextFree", TypeText::Abc));
    v->txtTimerOneday = Outlined(flowui::Label("txtTimerOneday", wait->transform(), {230, 30}, {0, -14}, 22, true));
    v->objFREE_WAIT = wait;
    wait->SetActive(false);
    engine::Text* coinPrice = nullptr;
    v->FreeButton = SpinButton(v, "FreeButton", b, {125, 50}, true, "Casino.Spin", "icon/coin", &coinPrice,
                               [](CasinoView* c) { c->FreeSpin(); });
    v->txtCoinSpin = coinPrice;
    // Holds two versions of the same place, the button and the countdown, and Update shows one of
    // them each frame.
    GameObject* video = flowui::Node("AdsSpin", b, {240, 80}, {-125, -50});
    GameObject* ready = flowui::Node("videoReaddy", video->transform(), {240, 80});
    v->videoReaddy = ready;
    engine::Text* remaining = nullptr;
    v->AdsButton = SpinButton(v, "AdsButton", ready->transform(), {}, false, "Casino.VideoSpin", "icon/video",
                              &remaining, [](CasinoView* c) { c->AdsSpin(); });
    v->txtRemaining = remaining;
    GameObject* notReady = flowui::Node("videoNotReaddy", video->transform(), {240, 80});
    flowui::AddColourImage(notReady, Color{0, 0, 0, 0.35f}, 14);
    engine::Text* nextVideo =
        Outlined(flowui::Label("Label", notReady->transform(), {230, 30}, {0, 16}, 18), Color::Hex(0xbfe3ff));
    v->localizeMonos.push_back(Key(nextVideo, "Casino.NextVideo", TypeText::Abc));
    v->txtTimeCountdown =
        Outlined(flowui::Label("txtTimeCountdown", notReady->transform(), {230, 30}, {0, -14}, 22, true));
    v->videoNotReaddy = notReady;
    notReady->SetActive(false);
    engine::Text* gemPrice = nullptr;
    v->GemButton = SpinButton(v, "SpinByGem", b, {125, -50}, true, "Casino.TenSpins", "icon/gem", &gemPrice,
                              [](CasinoView* c) { c->SpinByGem(); });
    // The ten-spin price is constant, so it is written once here, while the coin price grows with
    // the chapter and is written in WalkedIn.
    gemPrice->SetText(std::to_string(casino::kTenSpinPrice));
    return root;
}

}  // namespace kf
