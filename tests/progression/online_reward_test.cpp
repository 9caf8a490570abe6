// Online-time rewards: the rows' states from the stored counters, flags and counted seconds; the
// free collection and the video collection with their marks and rewards in one commit; the
// counted seconds that follow the time scale and are stored as they are counted; the container's
// tabs and marks.
#include "progression/online_reward.hpp"

#include <gtest/gtest.h>

#include "art/sprites.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/prefs.hpp"
#include "progression/free_gift.hpp"
#include "progression/gift_fixture.hpp"

namespace kf::test {
namespace {

using S = ItemOnlineReward::ItemState;

// Checks the two rows of online-time rewards, first as a pure calculation of states, then through
// the open dialog and its container. Three stored things decide a state: the free and video
// counters, the per-video flags, and the seconds counted since the last free collection. Tests set
// the seconds directly instead of waiting, give the dialog a frame, then collect and compare the
// wallet. The time scale and the container's tab flag are static, so the tear-down restores both
// before the base fixture cleans up.
class OnlineRewardTest : public GiftTest {
protected:
    void TearDown() override {
        OnlineAndFreeDialog::isShowFree = false;
        engine::Time::SetTimeScale(1.0f);
        GiftTest::TearDown();
    }
    static void SetOnline(int seconds) { TrueTime::I().time_get_online_reward = seconds; }
    NoelGiftDialog* OpenOnline() { return Open<NoelGiftDialog>(DialogIndex::NoelGiftDialog); }
};

TEST_F(OnlineRewardTest, RowStatesFollowTheCountersTheFlagsAndTheCountedSeconds) {
    struct Case {
        const char* what;
        // Both counters hold the index of the last item collected, with -1 for none: a free
        // counter of 1 means items 0 and 1 are taken and item 2 is the one being timed.
        int counter, counterVideo, seconds;
        std::vector<bool> flags;
        std::vector<S> free, video;
    };
    const S C = S::COLLECTED, T = S::TIMER_COUNTDOWN, R = S::WAIT_COLLECT, L = S::WAIT_COUNTDOWN;
    // A video item opens once the video before it is taken, and then follows its free twin. With
    // free counter 1 and video counter 0, video 1 is ready because its twin is collected, while
    // video 2 waits for video 1. In the last case video 1 counts as collected although its flag is
    // false, since the video counter is already at 2. The video list ends at its first locked
    // item, so it can be shorter than the three items asked for.
    const Case cases[] = {
        {"day start", -1, -1, 0, {false, false, false}, {T, L, L, L}, {T, L}},
        {"first ready", -1, -1, 240, {false, false, false}, {R, L, L, L}, {R, L}},
        {"first collected", 0, -1, 10, {false, false, false}, {C, T, L, L}, {R, L}},
        {"first video taken", 0, 0, 10, {true, false, false}, {C, T, L, L}, {C, T, L}},
        {"video ahead of its twin", 0, 0, 300, {true, false, false}, {C, R, L, L}, {C, R, L}},
        {"two free, one video", 1, 0, 0, {true, false, false}, {C, C, T, L}, {C, R, L}},
        {"video twin collected, counter ahead", 1, 2, 0, {true, false, false}, {C, C, T, L}, {C, C, L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = NoelGiftDialog::StatesFor(4, 3, c.counter, c.counterVideo, c.seconds, c.flags);
        EXPECT_EQ(r.free, c.free);
        EXPECT_EQ(r.video, c.video);
    }
}

TEST_F(OnlineRewardTest, AmountsGrowWithTheChapterReached) {
    ItemOnlineReward item;
    // At chapter 3 the gold base of 500 becomes 3500 and the gem base of 10 becomes 100, while the
    // epic key stays at 1. The item needs no scene for this.
    DataManager::I().SetMapCurrent(3);
    item.currencyType = CurrencyType::GOLD;
    item.baseValue = 500;
    EXPECT_EQ(item._Value(), 3500);
    item.currencyType = CurrencyType::GEM;
    item.baseValue = 10;
    EXPECT_EQ(item._Value(), 100);
    item.currencyType = CurrencyType::KEY_EPIC;
    item.baseValue = 1;
    EXPECT_EQ(item._Value(), 1);
}

TEST_F(OnlineRewardTest, CountedSecondsFollowTheTimeScaleAndAreStoredAsTheyAreCounted) {
    // Set-up has already run frames, so the count is brought back to zero before the pause is
    // measured.
    TrueTime::I().OnResetTimeGetRewardOnline();
    engine::Time::SetTimeScale(0.0f);
    Step(60 * 5);
    EXPECT_EQ(TrueTime::I().time_get_online_reward, 0) << "a paused game counts nothing";
    engine::Time::SetTimeScale(1.0f);
    // The lower bound of 11 for about twelve seconds leaves room for a fraction not yet counted.
    // The stored value still reads 10 because the next store is due at 20.
    Step(60 * 12 + 5);
    EXPECT_GE(TrueTime::I().time_get_online_reward, 11);
    // Stored every ten counted seconds: a killed game keeps them.
    EXPECT_EQ(engine::Prefs::GetInt(TrueTime::kOnlineRewardKey, 0), 10);
}

TEST_F(OnlineRewardTest, TheFreeItemReadyAtFourMinutesPaysOnceAndStartsTheNext) {
    NoelGiftDialog* d = OpenOnline();
    ASSERT_NE(d, nullptr);
    ItemOnlineReward& first = *d->itemOnlineRewards[0];
    ItemOnlineReward& second = *d->itemOnlineRewards[1];
    EXPECT_EQ(first.itemState, S::TIMER_COUNTDOWN);
    EXPECT_EQ(second.itemState, S::WAIT_COUNTDOWN);
    EXPECT_EQ(second.txtTimer->text, "04:00");
    EXPECT_EQ(d->itemOnlineRewardsVideo[1]->itemState, S::WAIT_COUNTDOWN);

    const Wallet before = Wallet::Now();
    first.OnCollect(0);
    EXPECT_EQ(Wallet::Now(), before) << "not ready yet";
    // 240 seconds is the first item's full wait. The frame after it lets the dialog move the item
    // to its ready state, which the collection depends on.
    SetOnline(240);
    Step(1);
    EXPECT_EQ(first.itemState, S::WAIT_COLLECT);
    first.OnCollect(0);
    // Changing only the gold in a copy of the old wallet makes the comparison also prove that no
    // other currency moved.
    Wallet paid = before;
    paid.gold += first._Value();
    EXPECT_EQ(Wallet::Now(), paid);
    // The counter goes from -1 to 0 and the seconds restart, so the 240 seconds just used cannot
    // make the second item ready as well.
    EXPECT_EQ(DataManager::I().get_online_reward_counter(), 0);
    EXPECT_EQ(TrueTime::I().time_get_online_reward, 0);
    ASSERT_NE(RewardDialog(), nullptr);
    EXPECT_EQ(RewardDialog()->location, "ItemOnlineReward");
    CloseDialogs();
    Step(1);
    EXPECT_EQ(second.itemState, S::TIMER_COUNTDOWN);
    first.OnCollect(0);
    EXPECT_EQ(Wallet::Now(), paid) << "a second tap pays nothing";
    // The arrow after an item is lit while it runs or waits to be collected.
    auto arrowLit = [](ItemOnlineReward& item) {
        return item.imgArrow->sprite().texture == art::Sprites::Get("icon/arrow_on").texture;
    };
    ASSERT_TRUE(first.imgArrow.Get() && second.imgArrow.Get());
    EXPECT_FALSE(arrowLit(first));
    EXPECT_TRUE(arrowLit(second));
    // Arrows sit between items, so the last item's reference is null and code walking the row must
    // check it.
    EXPECT_FALSE(d->itemOnlineRewards.back()->imgArrow.Get()) << "none after the last item";
}

TEST_F(OnlineRewardTest, AVideoItemPaysOnceItsTwinIsReadyAndOpensTheNext) {
    NoelGiftDialog* d = OpenOnline();
    ASSERT_NE(d, nullptr);
    ItemOnlineReward& video0 = *d->itemOnlineRewardsVideo[0];
    ItemOnlineReward& video1 = *d->itemOnlineRewardsVideo[1];
    SetOnline(240);
    Step(1);
    EXPECT_EQ(video0.itemState, S::WAIT_COLLECT) << "before its free twin is collected";
    const Wallet before = Wallet::Now();
    // The second tap comes while the first video is pending and must not ask for another, or one
    // item could be paid twice.
    video0.OnCollectVideo(0);
    video0.OnCollectVideo(0);
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0], "ItemOnlineReward");
    ASSERT_TRUE(FinishVideo(true));
    Wallet paid = before;
    paid.gold += video0._Value();
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_EQ(engine::Prefs::GetInt(ItemOnlineReward::FlagKey(0), 0), 1);
    EXPECT_EQ(DataManager::I().get_online_reward_counter_video(), 0);
    CloseDialogs();
    Step(1);
    EXPECT_EQ(video0.itemState, S::COLLECTED);
    // Taking video 0 is not enough: free item 0 was never collected here, so free item 1, the
    // twin, is not running yet.
    EXPECT_EQ(video1.itemState, S::WAIT_COUNTDOWN) << "its twin has not started";

    // The rollover starts both rows again.
    NewDay();
    // The rollover changes stored values only; the refresh works the rows out again. Reading a
    // countdown instead of a ready item shows that the 240 seconds were cleared too.
    d->ItemRefresh();
    EXPECT_EQ(video0.itemState, S::TIMER_COUNTDOWN);
    EXPECT_EQ(d->itemOnlineRewards[0]->itemState, S::TIMER_COUNTDOWN);
}

TEST_F(OnlineRewardTest, TheContainerShowsTheFreeTabOnceAfterAGiftAndMarksItsTabs) {
    auto* box = Open<OnlineAndFreeDialog>(DialogIndex::OnlineAndFreeDialog);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->showingFree());
    EXPECT_TRUE(box->noelGiftDialog->gameObject()->activeSelf());
    EXPECT_FALSE(box->achievementDialog->gameObject()->activeSelf());
    EXPECT_TRUE(box->objNotiFree->activeSelf());
    EXPECT_FALSE(box->objNotiOnline->activeSelf());
    DialogManager::Hide(box);
    Step(1);

    // The flag is a one-time request: the opening that reads it also clears it, so the third
    // opening falls back to the online tab.
    OnlineAndFreeDialog::isShowFree = true;
    box = Open<OnlineAndFreeDialog>(DialogIndex::OnlineAndFreeDialog);
    EXPECT_TRUE(box->showingFree());
    EXPECT_TRUE(box->achievementDialog->gameObject()->activeSelf());
    EXPECT_FALSE(OnlineAndFreeDialog::isShowFree);
    DialogManager::Hide(box);
    Step(1);
    box = Open<OnlineAndFreeDialog>(DialogIndex::OnlineAndFreeDialog);
    EXPECT_FALSE(box->showingFree()) << "the next opening shows the online tab";

    // One daily counter at its limit hides the free mark; a ready item shows the online mark.
    engine::Prefs::SetInt("daily_freegift_1", 3);
    SetOnline(240);
    box->CheckNoti();
    EXPECT_FALSE(box->objNotiFree->activeSelf());
    EXPECT_TRUE(box->objNotiOnline->activeSelf());
    // The embedded dialog's back button closes the container.
    box->noelGiftDialog->OnBack();
    Step(1);
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace kf::test
