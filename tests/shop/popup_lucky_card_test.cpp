// The lucky cards: the amounts of a dealing, one card of each kind, a card credited at its tap (the
// dialog after it only shows it), the other free cards locked behind a video at once, and nothing
// paid twice.
#include "shop/popup_lucky_card.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/animation_state.hpp"
#include "engine/ui/ui.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_map_view.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

using Popup::LuckyCard::CardItem;
using Popup::LuckyCard::PopupLuckyCard;
using S = CardItem::STATE;

// Tests the popup in two ways: DealAmounts directly with a seeded generator for the ranges, and
// the whole popup through taps on its cards. Show sets chapter and level before the popup is
// created, since the dealing depends on both. Taking the first card is free and moves the other
// two from FREE to LOCKED_VIDEO; those then go through videoRequest, whose answer decides whether
// the card is paid. Balances are compared right after a tap and again after the dialog closes,
// which separates the payment from its display.
class LuckyCardTest : public HeroShopTest {
protected:
    void TearDown() override {
        PopupLuckyCard::videoRequest = nullptr;
        SelectMapView::MapSelected = SelectMapView::LevelSelected = -1;
        HeroShopTest::TearDown();
    }
    PopupLuckyCard* Show(int map, int level) {
        SelectMapView::MapSelected = map;
        SelectMapView::LevelSelected = level;
        engine::GameObject* go = engine::Instantiate(PopupLuckyCard::kTemplate, canvas->transform());
        if (!go) return nullptr;
        go->SetActive(true);
        Step(2);
        return go->GetComponent<PopupLuckyCard>();
    }
    // Finds a card by what it pays, so the tests don't depend on the order in which the kinds were
    // laid out; null if that kind was not dealt.
    static CardItem* Card(PopupLuckyCard* p, CurrencyType kind) {
        for (auto& c : p->cardItems)
            if (c->currency == kind) return c.Get();
        return nullptr;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(LuckyCardTest, DealingsFollowTheLevelAndTheChapter) {
    struct Case {
        bool final;
        int map;
        int coins[2], gems[2], fragments[2];
    };
    // Both bounds are inclusive. On a level that is not final, coins start at 1000 in the first
    // chapter and at 5000 in the third; a final level in that third chapter starts at 6000.
    const Case cases[] = {
        {true, 2, {6000, 8999}, {70, 119}, {11, 15}},
        {false, 2, {5000, 5999}, {50, 69}, {8, 10}},
        {false, -1, {1000, 1999}, {30, 49}, {2, 4}},  // no chapter chosen counts as the first
        {true, 0, {2000, 4999}, {50, 99}, {5, 9}},
    };
    engine::Random rng;
    // A fixed seed repeats the same dealings in each run, so the check that every amount comes up
    // cannot fail now and then by chance.
    rng.Seed(7);
    for (const Case& c : cases) {
        std::set<int> fragments;
        for (int n = 0; n < 400; ++n) {
            // The hero comes from the caller's function; a constant 4 shows that it is passed
            // through unchanged.
            const auto d = PopupLuckyCard::DealAmounts(
                c.final, c.map, [] { return 4; }, rng);
            EXPECT_GE(d.coins, c.coins[0]);
            EXPECT_LE(d.coins, c.coins[1]);
            EXPECT_GE(d.gems, c.gems[0]);
            EXPECT_LE(d.gems, c.gems[1]);
            EXPECT_GE(d.fragments, c.fragments[0]);
            EXPECT_LE(d.fragments, c.fragments[1]);
            EXPECT_EQ(d.hero, 4);
            fragments.insert(d.fragments);
        }
        // For 11 to 15 that is 15 - 11 + 1 = 5 different amounts.
        EXPECT_EQ(static_cast<int>(fragments.size()), c.fragments[1] - c.fragments[0] + 1);  // every amount comes up
    }
}

TEST_F(LuckyCardTest, TheFreeCardIsPaidAtTheTapAndTheOthersLockAtOnce) {
    PopupLuckyCard* p = Show(2, 14);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->cardItems.size(), 3u);
    std::set<CurrencyType> kinds;
    for (auto& c : p->cardItems) {
        kinds.insert(c->currency);
        EXPECT_EQ(c->state, S::FREE);
        EXPECT_TRUE(Shown(c->btnFree));
        EXPECT_FALSE(Shown(c->btnVideoAds));
        EXPECT_FALSE(c->objLock->activeSelf());
    }
    EXPECT_EQ(kinds.size(), 3u);
    CardItem* frag = Card(p, CurrencyType::FRAGMENT);
    ASSERT_NE(frag, nullptr);
    // Level 14 is a final level, so chapter 2 deals 11 to 15 fragments rather than the 8 to 10 of
    // an ordinary one.
    EXPECT_GE(frag->value, 11);
    EXPECT_LE(frag->value, 15);
    const int before = DataManager::I().GetFragment(frag->IDHero);

    // The fragment card: credited at the tap, the others video-locked before its dialog closes.
    ASSERT_TRUE(frag->btnFree->Press());
    EXPECT_EQ(DataManager::I().GetFragment(frag->IDHero), before + frag->value);
    EXPECT_EQ(frag->state, S::UNLOCKED);
    // The lock object shows on the taken card too, so it does not by itself mean that the card is
    // still closed.
    EXPECT_TRUE(frag->objLock->activeSelf());
    EXPECT_TRUE(frag->objTick->activeSelf());
    for (auto& c : p->cardItems)
        if (c.Get() != frag) {
            EXPECT_EQ(c->state, S::LOCKED_VIDEO);
            EXPECT_TRUE(Shown(c->btnVideoAds));
            EXPECT_FALSE(Shown(c->btnFree));
        }
    Step(3);
    auto* cardDialog = Top<PopupShowCardHero>();
    ASSERT_NE(cardDialog, nullptr);
    Step(240);
    CloseDialogs();
    EXPECT_EQ(DataManager::I().GetFragment(frag->IDHero), before + frag->value);  // the dialog only showed it

    // A second tap on the taken card pays nothing.
    frag->OnOpenCard();
    // Both calls skip the buttons and test the card's own state check: an UNLOCKED card is
    // refused.
    EXPECT_FALSE(frag->OpenCard());
    EXPECT_EQ(DataManager::I().GetFragment(frag->IDHero), before + frag->value);
}

TEST_F(LuckyCardTest, LockedCardsNeedAWatchedVideoAndTheLastOneSaysDone) {
    int asked = 0;
    bool watch = false;
    PopupLuckyCard::videoRequest = [&](const std::string& placement, std::function<void(bool)> done) {
        EXPECT_EQ(placement, "Lucky_Card");
        ++asked;
        done(watch);
    };
    PopupLuckyCard* p = Show(0, 4);
    ASSERT_NE(p, nullptr);
    CardItem* gems = Card(p, CurrencyType::GEM);
    CardItem* coins = Card(p, CurrencyType::GOLD);
    CardItem* frag = Card(p, CurrencyType::FRAGMENT);
    ASSERT_TRUE(gems && coins && frag);
    ASSERT_TRUE(coins->btnFree->Press());
    EXPECT_EQ(DataManager::I().gold(), coins->value);
    // Whichever card is tapped first is the free one, here the coins, and it asks for no video.
    EXPECT_EQ(asked, 0);
    CloseDialogs();

    // An unwatched video leaves the card face down; a watched one takes it.
    ASSERT_TRUE(gems->btnVideoAds->Press());
    EXPECT_EQ(asked, 1);
    // Still LOCKED_VIDEO, so the same button can ask again.
    EXPECT_EQ(gems->state, S::LOCKED_VIDEO);
    EXPECT_EQ(DataManager::I().diamond(), 0);
    watch = true;
    ASSERT_TRUE(gems->btnVideoAds->Press());
    EXPECT_EQ(gems->state, S::UNLOCKED);
    EXPECT_EQ(DataManager::I().diamond(), gems->value);
    Step(3);
    auto* dialog = Top<BuyGoldDialog>();
    ASSERT_NE(dialog, nullptr);
    CloseDialogs();
    EXPECT_EQ(DataManager::I().diamond(), gems->value);
    EXPECT_EQ(DataManager::I().gold(), coins->value);
    EXPECT_NE(p->txtNote->text, "I'm Done");
    ASSERT_TRUE(frag->btnVideoAds->Press());
    EXPECT_EQ(p->txtNote->text, "I'm Done");
    // Two requests for the gems, unwatched then watched, and one for the fragments.
    EXPECT_EQ(asked, 2 + 1);
}

TEST_F(LuckyCardTest, ClosingRevealsTheUntakenCardsAndALateVideoPaysNothing) {
    std::function<void(bool)> pending;
    PopupLuckyCard::videoRequest = [&](const std::string&, std::function<void(bool)> done) { pending = done; };
    PopupLuckyCard* p = Show(1, 9);
    ASSERT_NE(p, nullptr);
    CardItem* coins = Card(p, CurrencyType::GOLD);
    CardItem* gems = Card(p, CurrencyType::GEM);
    ASSERT_TRUE(coins->btnFree->Press());
    CloseDialogs();
    ASSERT_TRUE(gems->btnVideoAds->Press());
    ASSERT_TRUE(pending);
    ASSERT_TRUE(p->btnClose->Press());
    for (auto& c : p->cardItems) {
        // UNLOCKED_2 is a card turned over without being paid: it shows the lock object like a
        // taken one, but no tick.
        EXPECT_EQ(c->state, c.Get() == coins ? S::UNLOCKED : S::UNLOCKED_2);
        EXPECT_TRUE(c->objLock->activeSelf());
        EXPECT_EQ(c->objTick->activeSelf(), c.Get() == coins);
    }
    pending(true);  // the video ends after the popup began to close
    EXPECT_EQ(DataManager::I().diamond(), 0);
    // The popup stays up for kRevealSeconds so the untaken cards can be seen; two extra steps get
    // past the boundary.
    Step(static_cast<int>(PopupLuckyCard::kRevealSeconds * 60) + 2);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::I().diamond(), 0);
}

// The chest drops in as the popup shows, waits to be opened, and a tap bursts it open.
TEST_F(LuckyCardTest, TheChestLandsWaitsAndOpensAtATap) {
    PopupLuckyCard* p = Show(0, 14);
    ASSERT_NE(p, nullptr);
    engine::SkeletonGraphic* chest = p->skeletonGraphic.Get();
    ASSERT_TRUE(chest && chest->state());
    // Gives an empty name when track 0 has nothing playing, so a comparison fails instead of
    // reading a null entry.
    auto playing = [&] {
        engine::TrackEntry* e = chest->state()->GetCurrent(0);
        return e && e->animation ? e->animation->name() : std::string();
    };
    EXPECT_EQ(playing(), p->animStart);
    Step(60 * 3);
    EXPECT_EQ(playing(), "idle_open");
    // Clicks the child that takes the tap through the UI, rather than calling a handler.
    ASSERT_TRUE(engine::UI::Click(chest->transform()->Find("Tap")->gameObject()));
    Step(1);
    EXPECT_EQ(playing(), p->animOpen);
}

}  // namespace
}  // namespace kf::test
