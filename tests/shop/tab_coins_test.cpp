// The coin and gem panels: free coins by chapter through a completed video, packs bought at the
// exact balance, the last casino ticket for 8000 coins and then the way to the casino, and the free
// gems' timer asked again at the video's result.
#include "shop/tab_coins.hpp"

#include <gtest/gtest.h>

#include "foundation/message_with_option_dialog.hpp"
#include "shop/store_fixture.hpp"
#include "shop/tab_gems.hpp"

namespace kf::test {
namespace {

using Panel = PopupIapParams::TypePopup;

// These tests open the store on its coin or gem panel, call the tab's handlers directly and check
// balances, timers and the dialog on top. A video reward is paid in two stages: the handler files
// a request, and the answer given later by the test decides whether anything is added and the
// timer starts. A purchase or exchange takes effect at once, and its dialog is hidden before the
// next one is tried. Balances are set by adding the difference to the current value, so the tests
// don't depend on the starting amounts.
class TabCoinsTest : public StoreTest {};

TEST_F(TabCoinsTest, FreeCoinsGrowWithTheChapterAndComeOnlyFromACompletedVideo) {
    // Two sample points: chapter 0 pays 5000 coins and chapter 4 pays 10000.
    for (const auto& [chapter, coins] : {std::pair{0, 5000}, std::pair{4, 10000}}) {
        DataManager::I().SetMapCurrent(chapter);
        // The previous pass leaves this timer counting down, so it has to be cleared before the
        // store opens again.
        Left(*User()._freeCoinVideoSchedule, 0);
        PopupIAP* store = OpenStore(Panel::COINS);
        ASSERT_NE(store, nullptr);
        auto* tab = engine::FindObjectOfType<TabCoins>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->txtFreeCoinVideo->text, std::to_string(coins));
        const int gold = DataManager::I().gold();
        tab->OnFreeCoinVideo();
        ASSERT_TRUE(FinishVideo(false));
        EXPECT_EQ(DataManager::I().gold(), gold);
        EXPECT_FALSE(User()._freeCoinVideoSchedule->IsCounDown());
        tab->OnFreeCoinVideo();
        ASSERT_TRUE(FinishVideo(true));
        EXPECT_EQ(DataManager::I().gold(), gold + coins);
        EXPECT_TRUE(User()._freeCoinVideoSchedule->IsCounDown());
        Step(1);
        EXPECT_TRUE(tab->objDongHo2->activeInHierarchy());
        const std::string shown = tab->txt_btnFreeVideo->text;
        // A frame has passed since the timer started, so the label may still show the full three
        // hours or have dropped just below, as in 02:59:59.
        EXPECT_TRUE(shown == "03:00:00" || shown.starts_with("02:59:")) << shown << ": the three-hour countdown";
        // While it counts down no video is asked.
        placements.clear();
        tab->OnFreeCoinVideo();
        EXPECT_TRUE(placements.empty());
        // Both dialogs must go, so that the next pass opens the store anew with the other chapter.
        DialogManager::Hide();  // the reward
        DialogManager::Hide();  // the store
        Step(1);
    }
}

TEST_F(TabCoinsTest, APackAtTheExactBalanceIsBoughtAndOneGemShortOffersTheGems) {
    PopupIAP* store = OpenStore(Panel::COINS);
    ASSERT_NE(store, nullptr);
    auto* tab = engine::FindObjectOfType<TabCoins>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->coinsPack.size(), 4u);
    DataManager& data = DataManager::I();
    // The balance equals the last pack's price, so the check must allow equality, and the purchase
    // leaves 0 gems.
    data.AddDiamond(tab->costGem[3] - data.diamond(), "test");
    const int gold = data.gold();
    tab->OnBuyCoin(3);
    EXPECT_EQ(data.diamond(), 0);
    EXPECT_EQ(data.gold(), gold + tab->coinsPack[3]);
    DialogManager::Hide();
    Step(1);
    // With 0 gems left even the first pack is out of reach: gold stays put and a message with an
    // option comes up.
    tab->OnBuyCoin(0);
    EXPECT_EQ(data.gold(), gold + tab->coinsPack[3]);
    auto* msg = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(msg, nullptr);
    ASSERT_TRUE(msg->OnOptionButton);
    // Runs the callback behind the message's option, which turns the store to panel 1, the gems.
    msg->OnOptionButton();
    EXPECT_EQ(store->targetPanel, 1);
}

TEST_F(TabCoinsTest, BiggerPacksGiveMoreCoinsPerGem) {
    const auto& coins = StoreTemplates::CoinPacks();
    const auto& gems = StoreTemplates::CoinPackPrices();
    ASSERT_EQ(coins.size(), gems.size());
    // Starts at 1 because each pack is compared with the one before it. The division is done in
    // doubles since whole numbers would hide small gains: 250/100 and 220/100 would both give 2.
    for (size_t i = 1; i < coins.size(); ++i)
        EXPECT_GT(static_cast<double>(coins[i]) / gems[i], static_cast<double>(coins[i - 1]) / gems[i - 1]);
}

TEST_F(TabCoinsTest, TheLastTicketBuys8000CoinsThenTheCasinoIsOffered) {
    PopupIAP* store = OpenStore(Panel::COINS);
    ASSERT_NE(store, nullptr);
    auto* tab = engine::FindObjectOfType<TabCoins>();
    DataManager& data = DataManager::I();
    // Leaves exactly one ticket, so the first exchange uses it up and the second finds none.
    data.AddTicketSpin(1 - data.ticket_spin(), "test");
    const int gold = data.gold();
    tab->ExchangeTicket();
    EXPECT_EQ(data.ticket_spin(), 0);
    EXPECT_EQ(data.gold(), gold + 8000);
    DialogManager::Hide();
    Step(1);
    // Without a ticket the gold must not move, and the message takes the place of a reward.
    tab->ExchangeTicket();
    EXPECT_EQ(data.gold(), gold + 8000);
    EXPECT_NE(dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog()), nullptr);
}

TEST_F(TabCoinsTest, FreeGemsAreAskedForOnceAndCheckedAgainAtTheResult) {
    PopupIAP* store = OpenStore(Panel::GEMS);
    ASSERT_NE(store, nullptr);
    auto* tab = engine::FindObjectOfType<TabGems>();
    ASSERT_NE(tab, nullptr);
    const int gems = DataManager::I().diamond();
    tab->OnFreeGemVideo();
    ASSERT_EQ(placements, std::vector<std::string>{"IAPGem"});
    // Restarting the timer while the request is pending means that even a completed video pays
    // nothing.
    User()._freeGemVideoSchedule->OnResetTimer();  // taken meanwhile
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(DataManager::I().diamond(), gems);
    Left(*User()._freeGemVideoSchedule, 0);
    tab->OnFreeGemVideo();
    ASSERT_TRUE(FinishVideo(true));
    // Measured from the balance before both videos, so exactly 50 more also proves the first one
    // added none.
    EXPECT_EQ(DataManager::I().diamond(), gems + 50);
    EXPECT_EQ(User()._freeGemVideoSchedule->ExpiredTime->ticks - TrueTime::Now().ticks, 3 * kHour);
}

}  // namespace
}  // namespace kf::test
