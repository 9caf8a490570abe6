/*
 * Sells coins in three ways: packs for gems, a timed video, and a casino ticket. Each way checks
 * that it can be paid, then takes the payment or restarts the timer and grants the coins inside
 * one Prefs transaction, and opens the dialog only after the commit. A shortage of gems or tickets
 * opens a message whose button leads to where they are found. The video answers later through a
 * callback, so videoPending_ and showing_ decide whether its result still counts.
 */
#include "shop/tab_coins.hpp"

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/global_gui.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/true_time.hpp"
#include "foundation/view_manager.hpp"
#include "progression/reward_grant.hpp"
#include "shop/popup_iap.hpp"
#include "shop/store_video.hpp"

namespace kf {

namespace {
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

void PlaySound(MenuSoundIndex s) {
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlaySound(s);
}
std::shared_ptr<FreeCoinVideoSchedule> Timer() {
    auto user = CurrentUser::main();
    return user ? user->_freeCoinVideoSchedule : nullptr;
}
// The free video reward waits: its timer runs, or the game clock does not know the time yet.
bool TimerCounting() {
    // No user means no timer, which counts as waiting, so no video can be started then.
    auto t = Timer();
    return !(t && TrueTime::IsKnown() && !t->IsCounDown());
}
// The shortage message: "not enough X", and a button that goes where X is found.
void ShowShortage(const char* itemKey, std::function<void()> go) {
    auto p = std::make_shared<MessageWithOptionDialogParams>();
    std::string msg = engine::Localization::Get("Heroes.NotiValue", engine::Localization::Get(itemKey));
    // The localized text may hold a backslash followed by the letter n as two characters. Each
    // such pair becomes one real line break, and the search goes on from there.
    for (size_t at = msg.find("\\n"); at != std::string::npos; at = msg.find("\\n", at)) msg.replace(at, 2, "\n");
    p->msg = msg;
    p->option = engine::Localization::Get("Heroes.Go");
    p->OnOptionButton = std::move(go);
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
}
// Casino tickets are won on the casino wheel: the loading curtain, then the casino.
void OpenCasino() {
    auto* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
    // Without the loading curtain the view is switched directly, so the button works either way.
    if (!cover) {
        ViewManager::SwitchView(ViewIndex::CasinoView);
        return;
    }
    cover->StartoadView([] { ViewManager::SwitchView(ViewIndex::CasinoView); });
}
}  // namespace

// At map 3 this gives 3 * 0.25 * 5000 = 3750, plus 5000, so 8750 coins.
int TabCoins::FreeCoinAmount(int mapCurrent) { return static_cast<int>(mapCurrent * 0.25 * 5000) + 5000; }

void TabCoins::Start() {
    if (auto* b = btnFreeCoinVideo.Get()) {
        // Old listeners are cleared first, so one tap calls OnFreeCoinVideo once.
        b->onClick.RemoveAllListeners();
        engine::Ref<TabCoins> self = this;
        b->onClick.AddListener([self] {
            if (auto* t = self.Get()) t->OnFreeCoinVideo();
        });
    }
}

void TabCoins::OnEnable() {
    ++showing_;
    videoPending_ = false;
    // The amount is fixed when the panel opens. The label and the later grant both use this field,
    // so the player gets the number shown.
    coin_rewardvideo = FreeCoinAmount(DataManager::I().MapCurrent());
    if (auto* t = txtFreeCoinVideo.Get()) t->SetText(std::to_string(coin_rewardvideo));
    OnReset();
}

void TabCoins::OnDisable() {
    // The count changes on showing and on hiding. A video started at showing 1 finds 3 after the
    // panel is closed and reopened, and its result is dropped.
    ++showing_;
    videoPending_ = false;
}

void TabCoins::OnReset() {
    const bool counting = TimerCounting();
    if (auto* img = img_bg_btnFreeVideo.Get()) img->SetSprite(counting ? sprite_bg_normal : sprite_bg_hightlight);
    if (auto* t = txt_btnFreeVideo.Get()) {
        auto timer = Timer();
        t->SetText(counting && timer ? timer->GetTimer()
                                     : engine::unicode::ToUpper(engine::Localization::Get("Spin.Free")));
    }
    if (auto* c = objDongHo2.Get()) c->SetActive(counting);
    if (auto* n = objNoteFree.Get()) n->SetActive(!counting);
}

void TabCoins::ShowCoins(int coins) {
    auto p = std::make_shared<BuyGoldDialogParams>();
    p->gold = coins;
    p->location = kLocation;
    p->isX2 = false;
    // The coins are already in the balance when the dialog opens, and this flag tells it so.
    p->isCredited = true;
    DialogManager::Show(DialogIndex::BuyGoldDialog, p);
}

void TabCoins::OnBuyCoin(int idPack) {
    // Coins and prices are two separate lists, so the number must fit both before either is read.
    if (idPack < 0 || idPack >= static_cast<int>(coinsPack.size()) || idPack >= static_cast<int>(costGem.size())) {
        engine::log::Warnf("[TabCoins] No coin pack {}", idPack);
        return;
    }
    const int coins = coinsPack[static_cast<size_t>(idPack)];
    const int price = costGem[static_cast<size_t>(idPack)];
    DataManager& data = DataManager::I();
    // Holding exactly the price is enough to buy.
    if (data.diamond() < price) {
        PlaySound(MenuSoundIndex::CLICK);
        engine::Ref<PopupIAP> store = popup;
        ShowShortage("Heroes.Gem", [store] {
            if (auto* s = store.Get()) s->GoToPanel(1);
        });
        return;
    }
    PlaySound(MenuSoundIndex::CHOOSE);
    {
        // The gems spent and the coins granted belong to one transaction, so that the saved data
        // does not hold one without the other.
        engine::Prefs::Transaction tx;
        data.SpendDiamond(price, kLocation);
        auto card = CardData::Of(ItemType::COIN, 0, coins);
        GrantReward(card, kLocation);
        tx.Commit();
    }
    ShowCoins(coins);
}

void TabCoins::CoinPack(int) { PlaySound(MenuSoundIndex::CHOOSE); }

void TabCoins::OnFreeCoinVideo() {
    if (TimerCounting() || videoPending_) {
        PlaySound(MenuSoundIndex::CLICK);
        return;
    }
    PlaySound(MenuSoundIndex::CHOOSE);
    // Set before the video is requested, because the callback ignores a result when nothing is
    // pending. It also refuses a second tap until the result arrives.
    videoPending_ = true;
    engine::Ref<TabCoins> self = this;
    const unsigned showing = showing_;
    StoreVideo::Show(kVideoPlacement, [self, showing](bool rewarded) {
        auto* t = self.Get();
        // The panel may have been destroyed, or hidden and shown again, or may have had its answer
        // already; in each case the result is ignored.
        if (!t || t->showing_ != showing || !t->videoPending_) return;
        t->OnVideoResult(rewarded);
    });
}

void TabCoins::OnVideoResult(bool rewarded) {
    videoPending_ = false;
    // The timer is asked again: the free coins may have been taken while the video ran.
    if (!rewarded || TimerCounting()) return;
    const int coins = coin_rewardvideo;
    {
        engine::Prefs::Transaction tx;
        auto card = CardData::Of(ItemType::COIN, 0, coins);
        GrantReward(card, kLocation);
        // The timer restarts in the same transaction as the grant, so the coins are not saved with
        // the free video still on offer.
        if (auto t = Timer()) t->OnResetTimer();
        tx.Commit();
    }
    ShowCoins(coins);
}

void TabCoins::ExchangeTicket() {
    DataManager& data = DataManager::I();
    // One ticket is enough; with none, the message offers the way to the casino and nothing is
    // spent.
    if (data.ticket_spin() < 1) {
        PlaySound(MenuSoundIndex::CLICK);
        ShowShortage("Heroes.TicketSpin", [] { OpenCasino(); });
        return;
    }
    PlaySound(MenuSoundIndex::CHOOSE);
    {
        engine::Prefs::Transaction tx;
        data.SpendTicketSpin(1, kLocation);
        auto card = CardData::Of(ItemType::COIN, 0, kTicketCoins);
        GrantReward(card, kLocation);
        tx.Commit();
    }
    ShowCoins(kTicketCoins);
}

}  // namespace kf
