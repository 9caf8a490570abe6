// The free-spin wheel after a loss: the segments' amounts, the weighted draw, the day's count and
// the won fragments credited together at the video's answer, one spin per showing, close ignored
// while the wheel turns, and the popup's own test of the day's five spins.
#include "shop/popup_free_spin.hpp"

#include <gtest/gtest.h>

#include "menus/popup_show_card_hero.hpp"
#include "menus/select_map_view.hpp"
#include "progression/card_item2.hpp"
#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

// Drives the popup through its own buttons and a stepped clock, with the ad service replaced by a
// callback the test controls, and reads the outcome from the profile. Show stores the chapter in
// SelectMapView before the popup exists, because the segments depend on it. A test that needs a
// video or a partly used day likewise sets videoRequest or the Prefs count before Show. One tap
// then runs from the request through the callback to the payout, and only afterwards come the
// wheel's turn and the hero card.
class FreeSpinTest : public HeroShopTest {
protected:
    // The callbacks capture test locals by reference, so the static is cleared before the base
    // teardown could reach one whose locals are gone.
    void TearDown() override {
        PopupFreeSpin::videoRequest = nullptr;
        SelectMapView::MapSelected = -1;
        HeroShopTest::TearDown();
    }
    PopupFreeSpin* Show(int map) {
        SelectMapView::MapSelected = map;
        engine::GameObject* go = engine::Instantiate(PopupFreeSpin::kTemplate, canvas->transform());
        if (!go) return nullptr;
        go->SetActive(true);
        Step(2);
        return go->GetComponent<PopupFreeSpin>();
    }
    // Sums hero ids 0 to 14, since a segment may hold any hero and a test can check the total
    // without knowing which one won.
    static int AllFragments() {
        int sum = 0;
        for (int i = 0; i < 15; ++i) sum += DataManager::I().GetFragment(i);
        return sum;
    }
};

TEST_F(FreeSpinTest, SegmentsHoldTwoToFourFragmentsPlusTwoPerChapterOfAnyHero) {
    struct Case {
        int map, low, high;
    };
    // Chapter 3 gives 2 + 2*3 = 8 up to 4 + 2*3 = 10. With no chapter chosen, -1 counts as 0; used
    // as it stands it would give 0 to 2.
    for (const Case& c : {Case{3, 8, 10}, Case{0, 2, 4}, Case{-1, 2, 4}}) {
        for (int n = 0; n < 40; ++n) {
            RewardConfig r;
            r.OnHero(c.map);
            EXPECT_EQ(r.currencyType, CurrencyType::FRAGMENT);
            EXPECT_GE(r.amount, c.low) << c.map;
            EXPECT_LE(r.amount, c.high) << c.map;
            EXPECT_GE(r.idHero, 0);
            EXPECT_LT(r.idHero, static_cast<int>(ConfigDataManager::configHeroData->records.size()));
            EXPECT_EQ(r.chance, 10);
        }
    }
    PopupFreeSpin* p = Show(3);
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < p->configHero.size(); ++i) {
        EXPECT_GE(p->configHero[i].amount, 8);
        EXPECT_LE(p->configHero[i].amount, 10);
        EXPECT_EQ(p->cardItem[i]->txtValue->text.find(std::to_string(p->configHero[i].amount)) != std::string::npos,
                  true);
    }
}

TEST_F(FreeSpinTest, TheWeightedDrawWalksTheWeights) {
    auto entries = [](std::initializer_list<int> weights) {
        std::vector<RewardConfig> v;
        for (int w : weights) {
            RewardConfig r;
            r.chance = w;
            v.push_back(r);
        }
        return v;
    };
    struct Case {
        std::vector<RewardConfig> e;
        float r;
        int want;
    };
    // Three weights of 10 total 30: 0.5 lands at 15, past the first 10 and inside the second, and
    // 1.0 must stay on the last index. A zero weight is passed over even at 0.0; if the total is
    // zero the last index comes back, and an empty list gives 0.
    const Case cases[] = {{entries({10, 10, 10}), 0.0f, 0}, {entries({10, 10, 10}), 0.5f, 1},
                          {entries({10, 10, 10}), 1.0f, 2}, {entries({0, 5, 0}), 0.0f, 1},
                          {entries({0, 0, 0}), 0.3f, 2},    {entries({}), 0.3f, 0}};
    for (const Case& c : cases) EXPECT_EQ(PopupFreeSpin::GetID_Reward(c.e, c.r), c.want) << c.r;
}

TEST_F(FreeSpinTest, TheVideoPaysTheSpinAndItsSegmentOnceAndTheWheelOnlyShowsIt) {
    engine::Prefs::SetInt(PopupFreeSpin::kRemainingKey, 4);
    int asked = 0;
    bool watch = false;
    // Answers inside the press itself, so results can be checked without a step; watch is captured
    // by reference and decides each answer.
    PopupFreeSpin::videoRequest = [&](const std::string& placement, std::function<void(bool)> done) {
        EXPECT_EQ(placement, "PopupFreeSpin");
        ++asked;
        done(watch);
    };
    PopupFreeSpin* p = Show(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtRemainingValue->text, "4/5");
    // An unwatched video changes nothing and leaves the button usable.
    ASSERT_TRUE(p->btnVideo->Press());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(PopupFreeSpin::SpinsToday(), 4);
    EXPECT_EQ(AllFragments(), 0);
    EXPECT_TRUE(p->btnVideo->IsInteractable());
    // A watched one: the count and the fragments in the profile at its answer.
    watch = true;
    ASSERT_TRUE(p->btnVideo->Press());
    EXPECT_EQ(PopupFreeSpin::SpinsToday(), 5);
    EXPECT_EQ(p->txtRemainingValue->text, "5/5");
    const int won = AllFragments();
    EXPECT_GE(won, 8);
    EXPECT_LE(won, 10);
    EXPECT_TRUE(p->isSpinning);
    EXPECT_FALSE(p->btnVideo->IsInteractable());
    // One spin per showing; close does nothing while the wheel turns.
    p->OnSpineVideo();
    // Two requests in total, one unwatched and one watched; the direct call bypasses the disabled
    // button to test the handler's own guard.
    EXPECT_EQ(asked, 2);
    Step(60);
    p->btnClose->Press();
    Step(60);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // The hero card after the turn only shows the fragments; closing it closes the popup.
    Step(static_cast<int>(5.5f * 60) + 40);
    // The 370 steps just taken, on top of the earlier 120, outlast the turn.
    auto* card = Top<PopupShowCardHero>();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(p->isSpinning);
    Step(240);
    CloseDialogs();
    EXPECT_EQ(AllFragments(), won);
    Step(40);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(PopupFreeSpin::SpinsToday(), 5);
}

TEST_F(FreeSpinTest, WithTheDaysFiveSpinsUsedThePopupGoesAtOnce) {
    engine::Prefs::SetInt(PopupFreeSpin::kRemainingKey, 5);
    int asked = 0;
    PopupFreeSpin::videoRequest = [&](const std::string&, std::function<void(bool)> done) {
        ++asked;
        done(true);
    };
    PopupFreeSpin* p = Show(0);
    ASSERT_NE(p, nullptr);
    // The popup is hidden, not destroyed, so its component can still be read.
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(AllFragments(), 0);
}

TEST_F(FreeSpinTest, AVideoAnswerAfterClosingGrantsNothing) {
    std::function<void(bool)> pending;
    PopupFreeSpin::videoRequest = [&](const std::string&, std::function<void(bool)> done) { pending = done; };
    PopupFreeSpin* p = Show(1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->btnVideo->Press());
    ASSERT_TRUE(pending);
    // Close works here because a pending video is not yet a turning wheel.
    ASSERT_TRUE(p->btnClose->Press());
    Step(40);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    pending(true);
    EXPECT_EQ(PopupFreeSpin::SpinsToday(), 0);
    EXPECT_EQ(AllFragments(), 0);
}

}  // namespace
}  // namespace kf::test
