// The login calendar: today's gift highlighted and claimed a second after opening (once, however
// it is tapped), the collected flag and the gift in one commit, days past the calendar marked
// without pay, hero 0's two fragments, the new hero (or fragments when none is left to unlock),
// tomorrow's label, and the small login dialog that pays once per game day.
#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "progression/gift_fixture.hpp"
#include "progression/popup_daily_gift.hpp"
#include "progression/popup_unlock.hpp"

namespace kf::test {
namespace {

using TypeItem = PopupDailyGift::TypeItem;

class DailyGiftTest : public GiftTest {
protected:
    // Writes the day and the collected flag before the popup is built, because the calendar draws
    // itself from them. The day counts from 0, so 0 highlights the first cell. The result is null
    // if the template gives no object, which callers assert against.
    PopupDailyGift* OpenCalendar(int playedDay, bool collected) {
        DataManager& data = DataManager::I();
        data.saveData.playedDay = playedDay;
        data.SetCollectDailyGift(collected);
        engine::GameObject* go = engine::Instantiate(ViewManager::kPopupDailyGift, canvas->transform());
        if (!go) return nullptr;
        auto* popup = go->GetComponent<PopupDailyGift>();
        popup->Show([this] { ++claimed; }, [this](bool) { ++closed; });
        // One step draws the cells but stays well short of the one-second delay, so callers can
        // look at the calendar before anything is claimed.
        Step(1);
        return popup;
    }
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o.Get() && o->activeSelf(); }
    static DailyItemUI& Cell(PopupDailyGift* p, int i) { return *p->dailyItemUIs[static_cast<size_t>(i)]; }
    // Counts of the two callbacks given to Show. They add up over all the popups a test opens and
    // start from 0 in each test, since the framework builds a new fixture object for every one.
    int claimed = 0, closed = 0;
};

TEST_F(DailyGiftTest, TheCalendarHoldsTwentyEightDaysWithHeroZeroOnDayTwoAndNewHeroesOnDaysSevenAndTwentyOne) {
    const auto& days = GiftTemplates::Calendar();
    ASSERT_EQ(days.size(), 28u);
    // Cells are indexed from 0, so index 1 is day 2, index 6 is day 7 and index 20 is day 21.
    EXPECT_EQ(days[1].typeItem, TypeItem::HERO_0);
    EXPECT_EQ(days[6].typeItem, TypeItem::RANDOM_HERO);
    EXPECT_EQ(days[20].typeItem, TypeItem::RANDOM_HERO);
    // Starting from 0 also requires the first coin gift to be above zero.
    int lastCoins = 0;
    for (const auto& d : days)
        if (d.typeItem == TypeItem::COIN) {
            EXPECT_GT(d.value, lastCoins) << "coins rise";
            lastCoins = d.value;
        }
}

TEST_F(DailyGiftTest, FirstDayHighlightsTodayThenClaimsAfterOneSecondAndCountsDownUnderTomorrow) {
    const Wallet before = Wallet::Now();
    PopupDailyGift* p = OpenCalendar(0, false);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->dailyItemUIs.size(), 28u);
    EXPECT_TRUE(Active(Cell(p, 0).objTarget));
    EXPECT_FALSE(Active(Cell(p, 0).objDone));
    for (int i = 1; i < 28; ++i) {
        EXPECT_FALSE(Active(Cell(p, i).objTarget)) << i;
        EXPECT_FALSE(Active(Cell(p, i).objDone)) << i;
    }
    const std::string day2 = engine::Localization::Get("DailyGift.Day") + " 2";
    EXPECT_EQ(Cell(p, 1).txtTimer->text, day2);
    EXPECT_EQ(Cell(p, 1).txtTimer->color, engine::Color::white());
    // The whole wallet is compared, not just the gold.
    EXPECT_EQ(Wallet::Now(), before) << "nothing before the second has passed";

    // Carries the popup past the one-second delay, so the scheduled claim has run.
    Step(65);
    EXPECT_TRUE(DataManager::I().isCollectDailyGift());
    // The expected wallet is the earlier one plus the gift. Comparing it as a whole also catches a
    // payment of the wrong kind.
    Wallet paid = before;
    paid.gold += GiftTemplates::Calendar()[0].value;
    EXPECT_EQ(Wallet::Now(), paid);
    BuyGoldDialog* reward = RewardDialog();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->value, GiftTemplates::Calendar()[0].value);
    EXPECT_TRUE(Active(Cell(p, 0).objDone));
    EXPECT_FALSE(Active(Cell(p, 0).objTarget));
    // A colon shows that the label "Day 2" has given way to a countdown. The colour has to change
    // with it.
    EXPECT_NE(Cell(p, 1).txtTimer->text.find(':'), std::string::npos) << Cell(p, 1).txtTimer->text;
    EXPECT_NE(Cell(p, 1).txtTimer->color, engine::Color::white());

    // Closing runs the caller's check and the close callback, once each.
    CloseDialogs();
    // The reward dialog is closed first, then the calendar itself.
    p->Back();
    Step(1);
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(DailyGiftTest, ATapAndTheScheduledClaimPayOnceAndAReopeningPaysNothing) {
    const Wallet before = Wallet::Now();
    PopupDailyGift* p = OpenCalendar(0, false);
    ASSERT_NE(p, nullptr);
    // Fires the button's listeners directly, before the delay is over, so both ways of claiming
    // run for the same day.
    Cell(p, 0).btnGet->onClick.Invoke();
    // Long enough for the scheduled claim to come due. The wallet must still hold a single gift.
    Step(90);  // the scheduled claim comes after the tap
    Wallet paid = before;
    paid.gold += GiftTemplates::Calendar()[0].value;
    EXPECT_EQ(Wallet::Now(), paid);
    CloseDialogs();
    p->Back();
    Step(1);

    // Reopened the same day: every day up to today taken, nothing paid, tomorrow counts down.
    p = OpenCalendar(DataManager::I().saveData.playedDay, true);
    // The same wait as after the tap, so a claim wrongly scheduled on reopening would have time to
    // pay.
    Step(90);
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_EQ(RewardDialog(), nullptr);
    EXPECT_TRUE(Active(Cell(p, 0).objDone));
    EXPECT_FALSE(Active(Cell(p, 0).objTarget));
    EXPECT_NE(Cell(p, 1).txtTimer->text.find(':'), std::string::npos);
}

TEST_F(DailyGiftTest, TheLastDayPaysAndDaysPastTheCalendarAreMarkedWithoutPay) {
    struct Case {
        int day;
        bool pays;
    };
    // Index 27 is the last of the 28 cells, 28 is the first day beyond them and 40 lies well past
    // the end.
    for (Case c : {Case{27, true}, Case{28, false}, Case{40, false}}) {
        SCOPED_TRACE(c.day);
        const Wallet before = Wallet::Now();
        PopupDailyGift* p = OpenCalendar(c.day, false);
        ASSERT_NE(p, nullptr);
        // For days 28 and 40 no index matches, so the check demands that no cell at all is
        // highlighted.
        for (int i = 0; i < 28; ++i) EXPECT_EQ(Active(Cell(p, i).objTarget), i == c.day) << i;
        EXPECT_TRUE(Active(Cell(p, 26).objDone));
        Step(65);
        // The flag is set in all three cases, even where there is no gift to pay.
        EXPECT_TRUE(DataManager::I().isCollectDailyGift());
        Wallet expected = before;
        // Only day index 27 has a cell to pay from. On the other two days the wallet must stay as
        // it was and no reward dialog may open.
        if (c.pays) expected.gold += GiftTemplates::Calendar()[27].value;
        EXPECT_EQ(Wallet::Now(), expected);
        EXPECT_EQ(RewardDialog() != nullptr, c.pays);
        CloseDialogs();
        p->Back();
        Step(1);
    }
}

TEST_F(DailyGiftTest, HeroZeroPaysTwoFragmentsWhateverTheCellSays) {
    // The cell says 5, so the payment of 2 below cannot have come from it. If the table ever said
    // 2, this test would prove nothing.
    ASSERT_EQ(GiftTemplates::Calendar()[1].value, 5);
    const Wallet before = Wallet::Now();
    PopupDailyGift* p = OpenCalendar(1, false);
    ASSERT_NE(p, nullptr);
    Step(65);
    Wallet paid = before;
    paid.fragments[0] += 2;
    EXPECT_EQ(Wallet::Now(), paid);
    ASSERT_NE(RewardDialog(), nullptr);
    EXPECT_EQ(RewardDialog()->typeItem, BuyGoldDialog::TypeItem::HERO);
}

TEST_F(DailyGiftTest, ANewHeroIsUnlockedOrWithEveryHeroUnlockedTheCellPaysFragments) {
    // Leaving hero 9 as the only locked one makes the random draw certain, so the test needs no
    // seed.
    const auto& heroes = ConfigDataManager::configHeroData->records;
    // Every hero the draw can offer unlocked but one.
    for (size_t i = 0; i < heroes.size(); ++i)
        if (i != 9) heroes[i].setUnlocked();
    // Without this, a hero 9 that was already unlocked would make the later check pass for
    // nothing.
    ASSERT_FALSE(heroes[9].getUnlocked());
    PopupDailyGift* p = OpenCalendar(6, false);
    ASSERT_NE(p, nullptr);
    Step(65);
    EXPECT_TRUE(heroes[9].getUnlocked()) << "unlocked with the collected flag";
    EXPECT_TRUE(DataManager::I().isCollectDailyGift());
    auto* unlock = dynamic_cast<PopupUnlock*>(DialogManager::CurrentDialog());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->ID, 9);
    CloseDialogs();
    p->Back();
    Step(1);

    // None left: the cell's value in fragments of a random hero, not an empty celebration.
    const Wallet before = Wallet::Now();
    // Index 20 is the other new-hero cell. Hero 9 was unlocked by the first half of the test, so
    // nobody is left to draw.
    p = OpenCalendar(20, false);
    Step(65);
    const Wallet after = Wallet::Now();
    int gained = 0;
    // The hero who gets the fragments is drawn at random, so the gain is summed over all of them.
    for (size_t h = 0; h < after.fragments.size(); ++h) gained += after.fragments[h] - before.fragments[h];
    EXPECT_EQ(gained, GiftTemplates::Calendar()[20].value);
    ASSERT_NE(RewardDialog(), nullptr);
    EXPECT_EQ(RewardDialog()->typeItem, BuyGoldDialog::TypeItem::HERO);
}

TEST_F(DailyGiftTest, ADayLabelKeepsItsSecondWordOrZero) {
    EXPECT_EQ(DailyItemUI::DayWord("Day 7"), "7");
    // A label without a second word gives "0" rather than an empty text.
    EXPECT_EQ(DailyItemUI::DayWord("Day"), "0");
    EXPECT_EQ(DailyItemUI::DayWord("Day 12 more"), "12");
}

TEST_F(DailyGiftTest, TheLoginDialogPaysOncePerGameDayAndDoublesOnce) {
    engine::GameObject* go = GiftTemplates::BuildDailyLoginDialog(dm->transform());
    auto* d = go->GetComponent<DailyLoginDialog>();
    DataManager& data = DataManager::I();
    // All later amounts are measured from this balance: 200 for the login, 200 more for the video,
    // then 200 on the next day.
    const int start = data.gold();
    d->Setup(nullptr);
    EXPECT_EQ(data.gold(), start + 200);
    d->OnX2Rward();
    // The first video has not finished yet, so this tap must not ask for another. The placements
    // list shows a single request.
    d->OnX2Rward();  // one video at a time
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0], "DailyGift");
    // Only the finished video pays the second 200. The label then shows the total of 400, not the
    // extra part.
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(data.gold(), start + 400);
    EXPECT_EQ(d->txtReward->text, "400");
    d->OnX2Rward();
    EXPECT_EQ(placements.size(), 1u) << "doubled once";

    // Shown again the same game day: nothing more.
    d->Setup(nullptr);
    // Opening the dialog again must not bring the doubling back on the same day.
    d->OnX2Rward();
    EXPECT_EQ(data.gold(), start + 400);
    EXPECT_EQ(placements.size(), 1u);
    // The next game day pays again.
    NewDay();
    d->Setup(nullptr);
    // 400 from the first day plus 200 from the new one.
    EXPECT_EQ(data.gold(), start + 600);
}

}  // namespace
}  // namespace kf::test
