// The rank-up dialog: its price (soul stones of the next rank's kind and gems), the order of its
// shortage messages, the stored commit of a rank-up, and the refusal at the top rank.
#include "progression/popup_rankup.hpp"

#include <gtest/gtest.h>

#include "foundation/message_dialog.hpp"
#include "progression/popup_unlock.hpp"
#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

// Drives the rank-up dialog for a chosen hero against balances set through DataManager. The tests
// read the dialog's price fields and call OnRankup, whose result says whether the rank-up went
// through. After a refusal they look at which dialog is now on top and at the balances, which must
// not have moved.
class PopupRankupTest : public HeroShopTest {
protected:
    PopupRankup* Open(int hero) {
        auto p = std::make_shared<PopupRankupParams>();
        p->idHero = hero;
        DialogManager::Show(DialogIndex::PopupRankup, p);
        Step(3);
        return Top<PopupRankup>();
    }
    static const engine::Color kRed;
};
const engine::Color PopupRankupTest::kRed = engine::Color::Hex(0xff4a4a);

TEST_F(PopupRankupTest, ACHeroNeedsStonesOfKindOneAndFourHundredGems) {
    ASSERT_EQ(Hero(0).getRank(), ERank::C);
    PopupRankup* d = Open(0);
    ASSERT_NE(d, nullptr);
    // Going from rank C to B is paid in stones of kind 1, so the tests below credit that kind
    // before a rank-up can succeed.
    EXPECT_EQ(Hero(0).IDStoneRequire(), 1);
    EXPECT_EQ(d->gemRequire, 400);
    EXPECT_EQ(d->txtGemRequire->text, "400");
    EXPECT_EQ(d->txtStoneRequire->text, std::to_string(Hero(0).ValueStoneRequire()));
    // The next-rank panel shows each gain in green after the value in cyan.
    EXPECT_NE(d->heroNext.txtHP->text.find("<color=#75FA59>+"), std::string::npos) << d->heroNext.txtHP->text;
    EXPECT_EQ(d->heroCurrent.txtHP->text.find("<color"), std::string::npos);
}

TEST_F(PopupRankupTest, BothShortShowsOnlyTheGemMessageWhichOpensTheGemStore) {
    PopupRankup* d = Open(0);
    ASSERT_NE(d, nullptr);
    // Gems and stones are both missing here, and the gem check comes first: its message is the one
    // on top.
    EXPECT_FALSE(d->OnRankup());
    auto* msg = Top<MessageWithOptionDialog>();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->msg->text, ShopView::NotiValue("Heroes.Gem"));
    ASSERT_TRUE(msg->optionButton->Press());
    Step(3);
    EXPECT_EQ(StoreStandIn::lastPanel, static_cast<int>(PopupIapParams::TypePopup::GEMS));
    CloseDialogs();

    // Gems enough, stones short: the soul-stone note, nothing spent.
    DataManager::I().AddDiamond(400, "test");
    // The 400 gems now meet the price exactly, so the gem check passes and the missing stones stop
    // the rank-up.
    d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->OnRankup());
    EXPECT_NE(Top<MessageDialog>(), nullptr);
    EXPECT_EQ(DataManager::I().diamond(), 400);
    EXPECT_EQ(Hero(0).getRank_Upped(), 0);
}

TEST_F(PopupRankupTest, ExactBalancesRankUpInOneCommitAndOpenTheCelebration) {
    // Read before OnRankup, since the requirement goes with the hero's rank and a success changes
    // that rank.
    const int stones = Hero(0).ValueStoneRequire();
    DataManager::I().AddDiamond(400, "test");
    DataManager::I().EarnStone(1, stones, "test");
    PopupRankup* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->OnRankup());
    // Both balances equalled the price, so nothing is left of either. A check that demanded more
    // than the price would refuse this case.
    EXPECT_EQ(DataManager::I().diamond(), 0);
    EXPECT_EQ(DataManager::I().GetStone(1), 0);
    EXPECT_EQ(Hero(0).getRank_Upped(), 1);
    EXPECT_EQ(Hero(0).getRank(), ERank::B);
    auto* celebration = Top<PopupUnlock>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(celebration->isRankup);
}

TEST_F(PopupRankupTest, TheTopRankIsRefusedWithNothingSpent) {
    // Writes the stored count of rank-ups straight to its maximum, so the hero is at the top
    // without paying for the steps between.
    engine::Prefs::SetInt(Hero(0).RankUpedKey(), Hero(0).getMaxRank_Upped());
    ASSERT_FALSE(Hero(0).isShowRankup());
    DataManager::I().AddDiamond(100000, "test");
    for (int k = 0; k < 7; ++k) DataManager::I().EarnStone(k, 500, "test");
    PopupRankup* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->OnRankup());
    EXPECT_EQ(DataManager::I().diamond(), 100000);
    for (int k = 1; k < 7; ++k) EXPECT_EQ(DataManager::I().GetStone(k), 500) << k;
}

TEST_F(PopupRankupTest, PriceColoursFollowTheBalances) {
    PopupRankup* d = Open(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtGemRequire->color, kRed);
    EXPECT_EQ(d->txtStoneRequire->color, kRed);
    DataManager::I().AddDiamond(400, "test");
    // No frame is stepped after the credit: the colour has to follow the balance change itself,
    // without reopening the dialog.
    EXPECT_EQ(d->txtGemRequire->color, engine::Color::white());
    EXPECT_EQ(d->txtStoneRequire->color, kRed);
    DataManager::I().EarnStone(1, Hero(0).ValueStoneRequire(), "test");
    EXPECT_EQ(d->txtStoneRequire->color, engine::Color::white());
}

}  // namespace
}  // namespace kf::test
