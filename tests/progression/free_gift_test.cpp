// Free gifts: the video that brings the count to the cost earns the gift, the daily limit and the
// saved count close it, one video is asked at a time and its result reads the counts again, the
// rollover clears what it should and keeps the epic key's progress.
#include "progression/free_gift.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "progression/gift_fixture.hpp"
#include "progression/online_reward.hpp"

namespace kf::test {
namespace {

// Each test opens the gift dialog, plays rewarded videos on its rows and compares wallet, stored
// counts and row texts before and after. A request passes through the scripted video of the base
// fixture, which logs its placement and keeps its callback until the test answers it. The base
// fixture runs the new profile's first rollover during set-up, so a later NewDay starts another
// day. Counts live in the preferences under each row's two keys, where tests also write them
// directly to reach a state without playing it.
class FreeGiftTest : public GiftTest {
protected:
    AchievementDialog* OpenGifts() { return Open<AchievementDialog>(DialogIndex::AchievementDialog); }
    FreeGiftItem& Gift(AchievementDialog* d, int i) { return *d->freeGifts[static_cast<size_t>(i)]; }
    // One rewarded video for the gift, the reward dialog closed again.
    void Watch(FreeGiftItem& gift) {
        // The request only parks a callback; FinishVideo answers it, and the frame lets a reward
        // dialog appear. That dialog is optional because a gift costing five videos pays nothing
        // on the first four. A failed assertion leaves this helper only, and the calling test runs
        // on.
        gift.OnShowReward();
        ASSERT_TRUE(FinishVideo(true));
        Step(1);
        if (RewardDialog()) {
            DialogManager::Hide(RewardDialog());
            Step(1);
        }
    }
    // The flag is static and a paid gift sets it, so without this reset the next test in the
    // process would open the container on the free tab.
    static void TearDownShowFree() { OnlineAndFreeDialog::isShowFree = false; }
    void TearDown() override {
        TearDownShowFree();
        GiftTest::TearDown();
    }
};

TEST_F(FreeGiftTest, TheFourGiftsCarryTheCostsAndLimitsTheRolloverAndTheTabMarkAssume) {
    AchievementDialog* d = OpenGifts();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->freeGifts.size(), 4u);
    struct Want {
        CurrencyType kind;
        int cost, limit;
        bool save;
    };
    // The position in this table is also the number in the keys: entry 3, the epic key, must be
    // the row that stores "freegift_3", the key the rollover test below expects to be kept.
    const Want want[] = {{CurrencyType::GOLD, 1, 5, false},
                         {CurrencyType::GEM, 1, 3, false},
                         {CurrencyType::KEY_COMMON, 5, 5, true},
                         {CurrencyType::KEY_EPIC, 20, 5, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        FreeGiftItem& g = Gift(d, i);
        EXPECT_EQ(g.currencyItem, want[i].kind);
        EXPECT_EQ(g.cost, want[i].cost);
        EXPECT_EQ(g.max_value_daily, want[i].limit);
        EXPECT_EQ(g.isSaveValue, want[i].save);
        EXPECT_EQ(g.key, "freegift_" + std::to_string(i));
        EXPECT_EQ(g.keyDaily, "daily_freegift_" + std::to_string(i));
    }
}

TEST_F(FreeGiftTest, ACostOfOnePaysOnEveryVideoFiveTimesADay) {
    AchievementDialog* d = OpenGifts();
    ASSERT_NE(d, nullptr);
    FreeGiftItem& coins = Gift(d, 0);
    const int start = DataManager::I().gold();
    // With a cost of 1 each video completes the gift, so after video 3 the gold stands at start
    // plus three times the value. The fifth video uses up the daily limit.
    for (int i = 1; i <= 5; ++i) {
        Watch(coins);
        EXPECT_EQ(DataManager::I().gold(), start + i * coins._Value) << i;
    }
    EXPECT_EQ(placements.front(), "FreeGiftItem_GOLD");
    EXPECT_FALSE(coins.IsAvailable());
    EXPECT_EQ(coins.txtRemaining->text,
              engine::unicode::ToUpper(engine::Localization::Get("Other.Remaining")) + " 5/5");
    EXPECT_FALSE(coins.objAnim->activeSelf());
    // The five earlier requests are still logged; only an emptied list can show that the sixth tap
    // asked for nothing.
    placements.clear();
    coins.OnShowReward();
    EXPECT_TRUE(placements.empty()) << "no video past the daily limit";
    EXPECT_EQ(DataManager::I().gold(), start + 5 * coins._Value);
}

TEST_F(FreeGiftTest, ASavedCostOfFivePaysOnTheFifthVideoAndStaysClosedUntilTheRollover) {
    AchievementDialog* d = OpenGifts();
    ASSERT_NE(d, nullptr);
    FreeGiftItem& key = Gift(d, 2);
    const int start = DataManager::I().commonkey();
    // Four videos against a cost of 5 leave the progress at 4/5 and the wallet untouched; the
    // fifth pays one key.
    for (int i = 1; i <= 4; ++i) Watch(key);
    EXPECT_EQ(DataManager::I().commonkey(), start) << "four videos only count";
    EXPECT_EQ(key.costProgress->text, "4/5");
    Watch(key);
    EXPECT_EQ(DataManager::I().commonkey(), start + 1);
    EXPECT_TRUE(OnlineAndFreeDialog::isShowFree);
    EXPECT_FALSE(key.IsAvailable()) << "the saved count has reached the cost";
    NewDay();
    // The dialog was not opened again, so the row has to take its count from what the rollover
    // just stored.
    EXPECT_EQ(key.count(), 0);
    EXPECT_TRUE(key.IsAvailable());
}

TEST_F(FreeGiftTest, TheEpicKeysTwelveVideosSurviveTheRolloverAndTheDailyCountsDoNot) {
    // The values are written straight to the preferences: 12 of the 20 videos an epic key costs, a
    // used-up daily count, and progress on a gift that does not save it.
    engine::Prefs::SetInt("freegift_3", 12);
    engine::Prefs::SetInt("daily_freegift_3", 5);
    engine::Prefs::SetInt("freegift_0", 3);
    NewDay();
    // The default of -1 tells a stored zero from an erased key, so the two resets below must
    // really write 0.
    EXPECT_EQ(engine::Prefs::GetInt("freegift_3", -1), 12);
    EXPECT_EQ(engine::Prefs::GetInt("daily_freegift_3", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("freegift_0", -1), 0);
}

TEST_F(FreeGiftTest, OneVideoAtATimeAndTheResultReadsTheCountsAgain) {
    AchievementDialog* d = OpenGifts();
    ASSERT_NE(d, nullptr);
    FreeGiftItem& coins = Gift(d, 0);
    FreeGiftItem& gems = Gift(d, 1);
    const Wallet before = Wallet::Now();
    coins.OnShowReward();
    // A pending video blocks the other rows as well as its own, so three taps leave one request.
    gems.OnShowReward();
    coins.OnShowReward();
    EXPECT_EQ(placements.size(), 1u) << "one request at a time";

    // The day's last coin video was used elsewhere while this one ran: nothing is paid.
    engine::Prefs::SetInt(coins.keyDaily, coins.max_value_daily);
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_EQ(coins.countToday(), coins.max_value_daily) << "the limit is not passed";

    // A video not watched to the end neither counts nor pays.
    gems.OnShowReward();
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_EQ(gems.count(), 0);
    EXPECT_EQ(Wallet::Now(), before);

    // A gift closed mid-video: the late answer counts nothing.
    gems.OnShowReward();
    // A moved-from std::function has an unspecified state, hence the explicit null. Holding the
    // callback here lets the test answer after the dialog is hidden.
    auto late = std::move(pendingVideo);
    pendingVideo = nullptr;
    DialogManager::Hide(d);
    Step(1);
    ASSERT_TRUE(late);
    late(true);
    EXPECT_EQ(gems.count(), 0);
    EXPECT_EQ(Wallet::Now(), before);
}

TEST_F(FreeGiftTest, TheStoneGiftDrawsItsKindWhenPaid) {
    AchievementDialog* d = OpenGifts();
    ASSERT_NE(d, nullptr);
    FreeGiftItem& g = Gift(d, 0);
    // None of the four rows gives stones, so the coin row is changed in place; its cost of 1 lets
    // a single video pay.
    g.currencyItem = CurrencyType::STONE;
    g._Value = 2;
    const Wallet before = Wallet::Now();
    Watch(g);
    const Wallet after = Wallet::Now();
    int gained = 0;
    // The kind is not known beforehand, so the test adds up the gains over all seven kinds: kinds
    // 0 to 2 may share the 2 stones in any way, kinds 3 to 6 must stay unchanged.
    for (int s = 0; s < 7; ++s) {
        const int delta = after.stones[static_cast<size_t>(s)] - before.stones[static_cast<size_t>(s)];
        if (s > 2) {
            EXPECT_EQ(delta, 0) << "common stones only";
        }
        gained += delta;
    }
    EXPECT_EQ(gained, 2);
    EXPECT_EQ(placements.back(), "FreeGiftItem_STONE");
}

}  // namespace
}  // namespace kf::test
