// The hero shop: what each hero's screen offers, the checks every purchase runs before it spends
// (in the order progress, fragments, price), what a purchase takes and gives, and the overlay that
// must never keep the shop blocked.
#include "shop/shop_view.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "flow/tutorial_view1.hpp"
#include "menus/message_shop_view_dialog.hpp"
#include "menus/unlock_stats.hpp"
#include "progression/popup_rankup.hpp"
#include "shop/casino_view.hpp"
#include "shop/hero_shop_fixture.hpp"
#include "shop/shop_item.hpp"

namespace kf::test {
namespace {

using Mission = ConfigDailyMissionRecord::TypeMission;

// Runs the hero shop against the game's data managers: a test grants chosen balances, calls a
// purchase on the open view, and checks its return value, the message on top and what was spent.
// Balances takes a snapshot of gold, gems, tickets and the fragments of 15 heroes, so one
// comparison shows that a refusal cost nothing. Purchases act on the hero in the middle of the
// list, which OpenShop or ScrollToIndex chooses, so a few steps follow each scroll before anything
// is read. The upgrade table and the casino's chosen hero are static, and a test that changes them
// has to put them back.
struct Balances {
    int gold, gem, ticket;
    std::array<int, 15> fragments;
    bool operator==(const Balances&) const = default;
    static Balances Now() {
        DataManager& d = DataManager::I();
        Balances b{d.gold(), d.diamond(), d.ticket_spin(), {}};
        for (int h = 0; h < 15; ++h) b.fragments[static_cast<size_t>(h)] = d.GetFragment(h);
        return b;
    }
};

class ShopViewTest : public HeroShopTest {
protected:
    // The upgrade table is static and shared with other tests, so a replaced one goes back before
    // the base teardown; without a replacement original_ is null and nothing changes.
    void TearDown() override {
        if (original_) ConfigDataManager::configHeroUpgrade = original_;
        HeroShopTest::TearDown();
    }
    // Tests compare this counter before and after a purchase, so its starting value does not
    // matter.
    static int Missions(Mission m) { return DataManager::I().GetDailyMission(static_cast<int>(m)).number; }
    // Every upgrade priced in gems from now on.
    void PriceUpgradesInGems() {
        // The loaded table is const and shared, so a copy is changed and swapped in. Call this
        // once per test, before OpenShop: a second call would save the changed table as the
        // original.
        original_ = ConfigDataManager::configHeroUpgrade;
        auto table = std::make_shared<ConfigUpgradeHero>(*original_);
        for (auto& step : table->records.front().upgradeCosts) step.cost[0].currencyType = CurrencyType::GEM;
        ConfigDataManager::configHeroUpgrade = table;
    }
    std::shared_ptr<const ConfigUpgradeHero> original_;
};

TEST_F(ShopViewTest, ARequiredProgressReadsAsMapAndLevel) {
    // A map has 14 levels and both numbers are shown from 1: 13 is still 1.14, 14 starts 2.1, and
    // 16 = 14 + 2 reads 2.3.
    const std::pair<int, const char*> cases[] = {{0, "1.1"}, {13, "1.14"}, {14, "2.1"}, {16, "2.3"}, {28, "3.1"}};
    for (const auto& [progress, label] : cases) EXPECT_EQ(ShopView::LevelLabel(progress), label) << progress;
}

TEST_F(ShopViewTest, EachHeroOffersTheButtonsOfItsState) {
    ShopView* shop = OpenShop(6);  // locked, unlocked with casino tickets only
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->shopItems.size(), 15u);
    EXPECT_TRUE(Shown(shop->btnUnlockTicket));
    EXPECT_FALSE(Shown(shop->btnBuy));
    EXPECT_FALSE(Shown(shop->btnBuyFragment));
    // A hero sold only for tickets has no fragment count to show.
    EXPECT_FALSE(shop->obj_fragment->activeSelf());
    EXPECT_FALSE(Shown(shop->btnUpgrade));

    shop->magnetic->ScrollToIndex(1, false);  // locked, gems or fragments
    Step(3);
    EXPECT_FALSE(Shown(shop->btnUnlockTicket));
    EXPECT_TRUE(Shown(shop->btnBuy));
    EXPECT_TRUE(Shown(shop->btnBuyFragment));
    EXPECT_EQ(shop->txtGemUnlock->text, "200");
    EXPECT_EQ(shop->txt_fragment->text, "0/30");
    // Story progress below the fragment unlock's 16: the button names the level it waits for.
    EXPECT_EQ(shop->txtButtonUnlockFragment->text, "LEVEL 2.3");

    shop->magnetic->ScrollToIndex(0, false);  // unlocked from the start: no unlock target at all
    Step(3);
    EXPECT_FALSE(Shown(shop->btnBuy));
    EXPECT_TRUE(Shown(shop->btnUpgrade));
    // With a target of 0 the ratio would be 0/0, so the bar has to be full by rule, not by
    // division.
    EXPECT_FLOAT_EQ(shop->img_progressFragment->fillAmount(), 1.0f);
    EXPECT_EQ(shop->txt_fragment->text, "0/0");
}

TEST_F(ShopViewTest, TheFragmentUnlockChecksProgressThenFragmentsAndSpendsNothingOnARefusal) {
    ShopView* shop = OpenShop(1);
    ASSERT_NE(shop, nullptr);
    // 10 of the 30 fragments is too few, while 1000 gems would cover the gem price of 200; the
    // refusals must therefore come from the fragment path, and must leave the gems alone.
    DataManager::I().AddFragment(1, 10, "test");
    DataManager::I().AddDiamond(1000, "test");
    const Balances start = Balances::Now();

    // Fragments short too, but the story progress is asked first.
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::FRAGMENT));
    ASSERT_NE(Top<MessageWithOptionDialog>(), nullptr);
    // The required progress of 16 appears as level 2.3, together with the hero's name.
    EXPECT_NE(Message().find("2.3"), std::string::npos) << Message();
    EXPECT_NE(Message().find("Brivana Coil"), std::string::npos) << Message();
    CloseDialogs();

    // Exactly the required progress: the first check now passes and the fragment check is the one
    // that refuses.
    SetStory(16);
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::FRAGMENT));
    auto* frag = Top<MessageShopViewDialog>();
    ASSERT_NE(frag, nullptr);
    EXPECT_EQ(frag->txtValue->text, "10/30");
    CloseDialogs();
    EXPECT_EQ(Balances::Now(), start);
    EXPECT_FALSE(Hero(1).getUnlocked());

    // Brings the count to exactly 30, so the purchase must leave 0.
    DataManager::I().AddFragment(1, 20, "test");
    const int missions = Missions(Mission::UNLOCK_HERO);
    EXPECT_TRUE(shop->UnlocFighter(CurrencyType::FRAGMENT));
    EXPECT_TRUE(Hero(1).getUnlocked());
    EXPECT_EQ(DataManager::I().GetFragment(1), 0);
    EXPECT_EQ(DataManager::I().diamond(), start.gem);  // gems untouched
    // Unlocking also makes the hero the active one.
    EXPECT_EQ(GameManager::I().player(), 1);
    EXPECT_EQ(Missions(Mission::UNLOCK_HERO), missions + 1);
    EXPECT_TRUE(shop->objBlackPanel->activeSelf());
    // Unlocked now: the same hero is refused a second time.
    const Balances after = Balances::Now();
    // The 1000 gems are still there, so this refusal comes from the unlocked state, not from the
    // price.
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::GEM));
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::FRAGMENT));
    EXPECT_EQ(Balances::Now(), after);
}

TEST_F(ShopViewTest, TheGemUnlockOffersTheGemStoreWhenShortAndTakesTheExactPrice) {
    ShopView* shop = OpenShop(1);
    ASSERT_NE(shop, nullptr);
    // One gem below the price of 200; the single gem added later makes it exact and leaves 0.
    DataManager::I().AddDiamond(199, "test");
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::GEM));
    auto* msg = Top<MessageWithOptionDialog>();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->msg->text, ShopView::NotiValue("Heroes.Gem"));
    EXPECT_EQ(msg->msg->text.find("\\n"), std::string::npos);  // a real line break
    ASSERT_TRUE(msg->optionButton->Press());
    Step(3);
    EXPECT_EQ(StoreStandIn::lastPanel, static_cast<int>(PopupIapParams::TypePopup::GEMS));
    CloseDialogs();
    EXPECT_EQ(DataManager::I().diamond(), 199);
    EXPECT_FALSE(Hero(1).getUnlocked());

    DataManager::I().AddDiamond(1, "test");
    EXPECT_TRUE(shop->UnlocFighter(CurrencyType::GEM));
    EXPECT_EQ(DataManager::I().diamond(), 0);
    EXPECT_TRUE(Hero(1).getUnlocked());
    EXPECT_EQ(GameManager::I().player(), 1);
}

TEST_F(ShopViewTest, ATicketHeroIsUnlockedWithTicketsOnly) {
    ShopView* shop = OpenShop(6);
    ASSERT_NE(shop, nullptr);
    // More than enough gems, to show that they cannot replace tickets for this hero.
    DataManager::I().AddDiamond(5000, "test");
    // Short of tickets: the message's option leads to the casino, which is to feature this hero.
    CasinoView::IdFromShop = -1;
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::TICKET_SPIN));
    ASSERT_NE(Top<MessageWithOptionDialog>(), nullptr);
    EXPECT_EQ(Message(), ShopView::NotiValue("Heroes.TicketSpin"));
    ASSERT_TRUE(Top<MessageWithOptionDialog>()->optionButton->Press());
    // Set at the press, before the steps in which the casino opens.
    EXPECT_EQ(CasinoView::IdFromShop, 6);
    Step(40);
    EXPECT_NE(dynamic_cast<CasinoView*>(ViewManager::I().currentView.Get()), nullptr);
    CloseDialogs();
    // The field is static, so it is cleared by hand; the shop is then opened again because the
    // casino replaced it as the current view.
    CasinoView::IdFromShop = -1;
    shop = OpenShop(6);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Hero(6).getUnlocked());
    // Exactly the price, so the balance must end at 0.
    DataManager::I().AddTicketSpin(60, "test");
    EXPECT_FALSE(shop->UnlocFighter(CurrencyType::GEM));
    EXPECT_EQ(DataManager::I().diamond(), 5000);
    EXPECT_TRUE(shop->UnlocFighter(CurrencyType::TICKET_SPIN));
    EXPECT_EQ(DataManager::I().ticket_spin(), 0);
    EXPECT_TRUE(Hero(6).getUnlocked());
}

TEST_F(ShopViewTest, AnUpgradeAtTheRankCapWithARankUpLeftAsksToEvolveInstead) {
    ShopView* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    // Levels are stored from 0, so one below the rank's maximum is already the cap.
    SetLevel(0, Hero(0).getMaxLevel_RankCurrent() - 1);
    // Coins and fragments are granted in plenty, so that a shortage of either cannot explain the
    // refusal.
    DataManager::I().AddGold(100000, "test");
    DataManager::I().AddFragment(0, 50, "test");
    ASSERT_TRUE(Hero(0).isShowRankup());
    const Balances start = Balances::Now();
    EXPECT_FALSE(shop->OnUpgradeHero());
    ASSERT_NE(Top<MessageWithOptionDialog>(), nullptr);
    EXPECT_EQ(Message(), engine::Localization::Get("Other.WarningEvolve"));
    EXPECT_EQ(Balances::Now(), start);
    EXPECT_EQ(Hero(0).getLevel(), Hero(0).getMaxLevel_RankCurrent() - 1);
    // Its option is the rank-up.
    ASSERT_TRUE(Top<MessageWithOptionDialog>()->optionButton->Press());
    Step(3);
    EXPECT_NE(Top<PopupRankup>(), nullptr);
}

TEST_F(ShopViewTest, AnUpgradeShortOfFragmentsSpendsNoCoins) {
    ShopView* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    // Coins are plentiful and fragments absent: if coins were taken before the fragment check, the
    // snapshot would differ.
    DataManager::I().AddGold(100000, "test");
    const Balances start = Balances::Now();
    EXPECT_FALSE(shop->OnUpgradeHero());
    EXPECT_NE(Top<MessageShopViewDialog>(), nullptr);
    EXPECT_EQ(Balances::Now(), start);
    EXPECT_EQ(Hero(0).getLevel(), 0);
}

TEST_F(ShopViewTest, AnUpgradeTakesItsPriceAndFragmentsAndMarksTheFeatureOfItsLevel) {
    ShopView* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    SetLevel(0, 3);  // shown 4; the next level, 5, brings the first feature
    SetStory(Costs().GetCostUpgrade(0).LevelRequire());
    // Price and fragments are read after SetLevel and before the purchase, then granted to the
    // exact amount, so both balances must end at 0.
    const CostUpgrade price = Costs().GetCostUpgrade(0);
    const int fragments = Costs().GetFragmentUpgrade(0);
    ASSERT_EQ(price.GetCoin().currencyType, CurrencyType::GOLD);
    DataManager::I().AddGold(price.GetCoin().value, "test");
    DataManager::I().AddFragment(0, fragments, "test");
    const int missions = Missions(Mission::UPGRADE_HERO);
    EXPECT_TRUE(shop->OnUpgradeHero());
    // Stored 3 becomes 4, which is shown as 5 and so reaches the first feature's Level_Require.
    EXPECT_EQ(Hero(0).getLevel(), 4);
    EXPECT_EQ(DataManager::I().gold(), 0);
    EXPECT_EQ(DataManager::I().GetFragment(0), 0);
    EXPECT_EQ(Missions(Mission::UPGRADE_HERO), missions + 1);
    ASSERT_EQ(Hero(0).feature_atlevel.front().Level_Require, 5);
    // Written 1, then celebrated by the feature row the shop redraws at once (2).
    EXPECT_EQ(engine::Prefs::GetInt(UnlockStats::FeatureKey(0, 0), 0), 2);
    // The second feature's key stays unset; only the level just reached is marked.
    EXPECT_EQ(engine::Prefs::GetInt(UnlockStats::FeatureKey(0, 1), 0), 0);
}

TEST_F(ShopViewTest, AGemPricedUpgradeTakesGemsAndLeavesCoins) {
    // Done before OpenShop so that the shop is built with gem prices.
    PriceUpgradesInGems();
    ShopView* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    const int price = Costs().GetCostUpgrade(0).GetCoin().value;
    DataManager::I().AddGold(100000, "test");
    DataManager::I().AddFragment(0, Costs().GetFragmentUpgrade(0), "test");
    DataManager::I().AddDiamond(price - 1, "test");
    EXPECT_FALSE(shop->OnUpgradeHero());  // one gem short
    EXPECT_NE(Top<MessageWithOptionDialog>(), nullptr);
    CloseDialogs();
    DataManager::I().AddDiamond(1, "test");
    EXPECT_TRUE(shop->OnUpgradeHero());
    EXPECT_EQ(DataManager::I().diamond(), 0);
    // Coins were plentiful too, so an untouched 100000 shows that the currency follows the price's
    // type.
    EXPECT_EQ(DataManager::I().gold(), 100000);
    EXPECT_EQ(Hero(0).getLevel(), 1);
}

TEST_F(ShopViewTest, TheOverlayGoesWhenTheEffectEndsAndAtEveryWalkIn) {
    ShopView* shop = OpenShop(1);
    ASSERT_NE(shop, nullptr);
    // Hero 1 takes 200, which leaves 400 for hero 2.
    DataManager::I().AddDiamond(600, "test");  // heroes 1 and 2
    ASSERT_TRUE(shop->UnlocFighter(CurrencyType::GEM));
    EXPECT_TRUE(shop->objBlackPanel->activeSelf());
    Step(150);  // "uprank", then "end"
    EXPECT_FALSE(shop->objBlackPanel->activeSelf());

    shop->magnetic->ScrollToIndex(2, false);
    Step(3);
    ASSERT_TRUE(shop->UnlocFighter(CurrencyType::GEM));
    EXPECT_TRUE(shop->objBlackPanel->activeSelf());
    ViewManager::SwitchView(ViewIndex::EmptyView);  // left mid-effect
    Step(20);
    ViewManager::SwitchView(ViewIndex::ShopView);
    Step(20);
    // The effect was cut off before its end could hide the overlay, so the walk-in has to.
    EXPECT_FALSE(shop->objBlackPanel->activeSelf());
}

TEST_F(ShopViewTest, TheActiveHeroAndTheSlotsTakeUnlockedHeroesOnly) {
    ShopView* shop = OpenShop(1);  // locked
    ASSERT_NE(shop, nullptr);
    GameManager& gm = GameManager::I();
    // Kept to prove that refused choices leave all three places as they were.
    const int team[3] = {gm.player(), gm.player2(), gm.player3()};
    EXPECT_FALSE(shop->OnSelectHero());
    EXPECT_FALSE(shop->OnSelectSlot(2));
    EXPECT_EQ(gm.player(), team[0]);
    EXPECT_EQ(gm.player2(), team[1]);
    EXPECT_EQ(gm.player3(), team[2]);

    shop->magnetic->ScrollToIndex(14, false);
    Step(3);
    // Slots count from 0, so slot 2 is player3.
    EXPECT_TRUE(shop->OnSelectSlot(2));
    EXPECT_EQ(gm.player3(), 14);
}

TEST_F(ShopViewTest, TheMiddleTileIsLiftedAndLetGoWhenAnotherIsChosen) {
    ShopView* shop = OpenShop(3);
    ASSERT_NE(shop, nullptr);
    Step(20);
    // The scale sits on this child of the tile, not on the tile itself.
    auto card = [&](int id) { return shop->shopItems[static_cast<size_t>(id)]->transform()->Find(ShopItem::kCard); };
    ASSERT_NE(card(3), nullptr);
    EXPECT_NEAR(card(3)->localScale().x, ShopItem::kSelectedScale, 1e-3);
    EXPECT_NEAR(card(4)->localScale().x, 1.0f, 1e-3);
    shop->magnetic->ScrollToIndex(4, false);
    Step(20);
    EXPECT_NEAR(card(4)->localScale().x, ShopItem::kSelectedScale, 1e-3);
    EXPECT_NEAR(card(3)->localScale().x, 1.0f, 1e-3);
    EXPECT_TRUE(shop->shopItems[4]->anim->IsInState("Selected"));
    EXPECT_TRUE(shop->shopItems[3]->anim->IsInState("Normal"));
}

TEST_F(ShopViewTest, AHeroAtTheTopRankShowsAFullStoneBarAndNoPrice) {
    const HeroDataRecord& hero = Hero(7);  // first rank 4: one past the last stone kind at its top
    hero.setUnlocked();
    // Written before OpenShop, so the first drawing already shows the top rank.
    engine::Prefs::SetInt(hero.RankUpedKey(), hero.getMaxRank_Upped());
    ShopView* shop = OpenShop(7);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown(shop->btnRankup));
    EXPECT_EQ(shop->txtStoneRankUp->text, engine::unicode::ToUpper(engine::Localization::Get("Heroes.MaxRank")));
    EXPECT_FLOAT_EQ(shop->imgStoneProgress->fillAmount(), 1.0f);
    EXPECT_FALSE(shop->imgStoneIcon->gameObject()->activeSelf());
    // One rank below the top: the stones of the next rank-up again.
    engine::Prefs::SetInt(hero.RankUpedKey(), hero.getMaxRank_Upped() - 1);
    // The rank was written straight to Prefs, so the open shop is redrawn by hand.
    shop->Refresh();
    EXPECT_EQ(shop->txtStoneRankUp->text, "0/" + std::to_string(hero.ValueStoneRequire()));
    EXPECT_TRUE(shop->imgStoneIcon->gameObject()->activeSelf());
}

TEST_F(ShopViewTest, TheGuidePointsAtTheUpgradeThenAtTheWayBack) {
    // The first hero can be raised a level: the guide is armed and starts as the shop opens.
    DataManager::I().AddFragment(0, Costs().GetFragmentUpgrade(0), "test");
    DataManager::I().AddGold(Costs().GetCostUpgrade(0).GetCoin().value, "test");
    ShopView* shop = OpenShop(0);
    ASSERT_NE(shop, nullptr);
    TutorialView1* guide = shop->tutorialView.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isTutorialRunning);
    Step(30);
    ASSERT_EQ(guide->tfhands.size(), 2u);
    engine::Transform* hand = guide->tfhands[0].Get();
    EXPECT_EQ(hand, shop->handTutorial.Get());
    // The hand is made a child of the button it points at, and so moves with it.
    EXPECT_EQ(hand->parent(), shop->btnUpgrade->transform());
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy());
    EXPECT_EQ(shop->handTutorial->anchoredPosition.x, 0.0f);
    // Lifted in front of the dimming, the button stays where it stood: beside the rank-up button.
    const engine::Vector2 lifted = engine::UI::ScreenCenterOf(shop->btnUpgrade->gameObject());
    const engine::Vector2 beside = engine::UI::ScreenCenterOf(shop->btnRankup->gameObject());
    // Same height, and 260 to the left of the rank-up button: the lift must not shift it.
    EXPECT_NEAR(lifted.y, beside.y, 0.5f);
    EXPECT_NEAR(beside.x - lifted.x, 260.0f, 0.5f);
    EXPECT_TRUE(shop->OnUpgradeHero());
    Step(30);
    // The upgrade ends the first step: its hand goes and the second one appears at the back
    // button.
    EXPECT_FALSE(hand->gameObject()->activeInHierarchy());
    engine::Transform* back = guide->tfhands[1].Get();
    EXPECT_EQ(back->parent(), shop->tfButtonBack.Get());
    EXPECT_TRUE(back->gameObject()->activeInHierarchy());
}

TEST_F(ShopViewTest, OnAFourByThreeScreenTheListTakesItsReferencePlace) {
    // 960 by 720 is 4:3, and it is set before OpenShop so that the shop lays itself out for that
    // shape.
    engine::Platform::SetScreenSize(960, 720);
    ShopView* shop = OpenShop(0);
    // Restored before the first check: a failed ASSERT returns from the test at once and would
    // leave the small size to the tests after it.
    engine::Platform::SetScreenSize(1280, 720);
    ASSERT_NE(shop, nullptr);
    const engine::RectTransform* list = shop->magnetic->gameObject()->rectTransform();
    const engine::RectTransform* ref = shop->magnetic43.Get();
    ASSERT_NE(ref, nullptr);
    EXPECT_FLOAT_EQ(list->localScale().x, ref->localScale().x);
    EXPECT_FLOAT_EQ(list->anchoredPosition.y, ref->anchoredPosition.y);
    EXPECT_FLOAT_EQ(list->sizeDelta.y, ref->sizeDelta.y);
    EXPECT_FLOAT_EQ(list->anchorMax.x, ref->anchorMax.x);
    EXPECT_FLOAT_EQ(list->anchorMin.x, 0.0f);  // its left edge stays
    // The right-hand panel is smaller and nearer the edge; the back button keeps its margin.
    EXPECT_FLOAT_EQ(shop->tfInfor->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(shop->tfInfor->anchoredPosition.x, ShopView::kTabletPanelX);
    EXPECT_FLOAT_EQ(shop->tfButtonBack->anchoredPosition.x, 48.0f);
}

}  // namespace
}  // namespace kf::test
