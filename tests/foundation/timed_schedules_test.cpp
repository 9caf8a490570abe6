/*
 * Checks the timed schedules of a user profile: how each prints its time left, which of them count
 * down on a new profile, and how an expiry lives through restarts and resets. Each test starts the
 * clock, takes schedules from CurrentUser::main(), sets ExpiredTime directly or through
 * OnResetTimer, and reads the result from the timer text, IsCounDown or the stored profile. The
 * expiry is an absolute time, so the time left depends on TrueTime::Now() alone and moves whenever
 * the clock does. The last test follows the daily reset that DataManager runs when the one-day
 * schedule is over.
 */
#include <gtest/gtest.h>

#include "progress_fixture.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::DateTime;
using engine::DeviceClock;
constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kMinute = DateTime::kTicksPerMinute;
constexpr int64_t kHour = DateTime::kTicksPerHour;
constexpr int64_t kDay = DateTime::kTicksPerDay;

// Left writes ExpiredTime itself instead of going through OnResetTimer, which ignores a schedule
// that is already counting. That lets a test give any time left, a negative one included, as often
// as it likes.
class TimedSchedulesTest : public test::ProgressTest {
protected:
    // Puts the expiry of s that far from the clock's time.
    static void Left(ExpirySchedule& s, int64_t ticks) { s.ExpiredTime = DateTime{TrueTime::Now().ticks + ticks}; }
};

TEST_F(TimedSchedulesTest, EveryTimerFormReadsTheTimeLeftAndNeverANegativeOne) {
    StartClock();
    auto u = CurrentUser::main();
    struct Case {
        const char* what;
        ExpirySchedule* schedule;
        std::function<std::string()> timer;
        int64_t left;
        const char* shown;
    };
    // Borrowed pointers: the profile u owns the schedules, so they may be used only while u holds
    // them.
    auto* common = u->_CommonChestSchedule.get();
    auto* epic = u->_EpicChestSchedule.get();
    auto* day = u->_OnedaySchedule.get();
    auto* sale = u->_SaleHeroSchedule.get();
    auto* coins = u->_freeCoinVideoSchedule.get();
    // One value separates the formats: at 1 day 2:05:09 the hours-of-day forms drop the day and
    // print 02:05:09, where a total-hours form would print 26:05:09.
    const int64_t d1h2m5s9 = kDay + 2 * kHour + 5 * kMinute + 9 * kSecond;
    // Several rows share a schedule, and the lambdas read it only when called, so each row must
    // set its own expiry first. The row of 30 hours shows the total form printing 30:00:00 instead
    // of wrapping to 06:00:00.
    const Case cases[] = {
        {"hours of day, colons", common, [&] { return common->GetTimer(); }, d1h2m5s9, "02:05:09"},
        {"hours of day, letters", day, [&] { return day->GetTimer(); }, 7 * kHour + 30 * kMinute + 5 * kSecond,
         "07H 30M 05S"},
        {"sale letters", sale, [&] { return sale->GetTimer(); }, 7 * kHour + 30 * kMinute + 5 * kSecond, "07H 30M 05S"},
        {"hours and minutes", day, [&] { return day->GetTimerMinutesAndHour(); }, d1h2m5s9, "02:05"},
        {"day with seconds", day, [&] { return day->GetTimerMinutesAndHourAndSecond(); }, d1h2m5s9, "02:05:09"},
        {"days", epic, [&] { return epic->GetTimer(); }, 2 * kDay + 4 * kHour + 30 * kMinute, "2D 04H 30M"},
        {"total hours", coins, [&] { return coins->GetTimer(); }, 5 * kHour + 3 * kMinute + 9 * kSecond, "05:03:09"},
        {"total hours past a day", coins, [&] { return coins->GetTimer(); }, 30 * kHour, "30:00:00"},
        {"45 minutes", coins, [&] { return coins->GetTimer(); }, 45 * kMinute, "00:45:00"},
        {"exactly a day, total", coins, [&] { return coins->GetTimer(); }, kDay, "24:00:00"},
        {"exactly a day, hours of day", common, [&] { return common->GetTimer(); }, kDay, "00:00:00"},
        {"exactly a day, letters", day, [&] { return day->GetTimer(); }, kDay, "00H 00M 00S"},
        // An expiry that has passed while still stored reads as zero, not as a negative time.
        {"passed, colons", common, [&] { return common->GetTimer(); }, -90 * kMinute, "00:00:00"},
        {"passed, letters", sale, [&] { return sale->GetTimer(); }, -5 * kSecond, "00H 00M 00S"},
        {"passed, hours and minutes", sale, [&] { return sale->GetTimerMinutesAndHour(); }, -kDay, "00:00"},
        {"passed, days", epic, [&] { return epic->GetTimer(); }, -kHour, "Timeup"},
        {"passed, total", coins, [&] { return coins->GetTimer(); }, -kHour, "Timeup"},
    };
    for (const auto& c : cases) {
        // No frame passes between setting the expiry and reading the text, so the seconds can be
        // compared exactly.
        Left(*c.schedule, c.left);
        EXPECT_EQ(c.timer(), c.shown) << c.what;
    }
    // With no expiry stored there is nothing to count, and the text is a placeholder rather than a
    // zero time.
    coins->ExpiredTime.reset();
    EXPECT_EQ(coins->GetTimer(), "...");
    // After the reset the expiry is still set an hour ahead, so the placeholder below comes from
    // the unknown time and not from a missing expiry.
    TrueTime::ResetClock();
    Left(*common, kHour);
    EXPECT_EQ(common->GetTimer(), "...");  // the clock does not know the time
}

TEST_F(TimedSchedulesTest, ANewProfileFollowsEachFirstStartRule) {
    StartClock();
    auto u = CurrentUser::main();
    struct Case {
        ExpirySchedule* s;
        const char* id;
        int64_t delay;
        bool counting;
    };
    // The delay is checked for idle schedules too: the common chest holds a full day although it
    // is not counting, while the epic chest has its three days running from the first start.
    const Case cases[] = {
        {u->_CommonChestSchedule.get(), "CommonChestSchedule", kDay, false},
        {u->_EpicChestSchedule.get(), "EpicChestSchedule", 3 * kDay, true},
        {u->_freeCoinSchedule.get(), "FreeCoinSchedule", 6 * kHour, true},
        {u->_freeCoinVideoSchedule.get(), "FreeCoinVideoSchedule", 3 * kHour, false},
        {u->_freeGemSchedule.get(), "FreeGemSchedule", 6 * kHour, true},
        {u->_freeGemVideoSchedule.get(), "FreeGemVideoSchedule", 3 * kHour, false},
        {u->_FreeSpinVideoSchedule.get(), "FreeSpinVideoSchedule", kMinute, false},
        {u->_OnedaySchedule.get(), "OnedaySchedule", kDay, true},
        {u->onlineRewardSchedule.get(), "OnlineRewardSchedule", 30 * kSecond, true},
        {u->_SaleHeroSchedule.get(), "SaleHeroSchedule", kDay, false},
        {u->_X2SuperSaleSchedule.get(), "X2SuperSaleSchedule", kDay, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.s->uniqueID, c.id);
        EXPECT_EQ(c.s->delay, c.delay) << c.id;
        EXPECT_EQ(c.s->IsCounDown(), c.counting) << c.id;
    }
}

TEST_F(TimedSchedulesTest, CountdownsSurviveARestartAndFollowTheDeviceClock) {
    ReadyNotifications();
    StartClock();
    auto u = CurrentUser::main();
    // This schedule is idle on a new profile, so the reset really starts it, with three hours to
    // go.
    u->_freeCoinVideoSchedule->OnResetTimer();
    // Kept as a copy, because it is compared later with a profile object read anew after the
    // restart.
    const DateTime expiry = *u->_freeCoinVideoSchedule->ExpiredTime;
    // Resetting again while it counts down changes nothing.
    test::Step(30);
    u->_freeCoinVideoSchedule->OnResetTimer();
    EXPECT_EQ(*u->_freeCoinVideoSchedule->ExpiredTime, expiry);

    // Reopened with the device clock set back two days: about 51 hours to go, still counting down.
    Restart(-2 * 86400.0);
    auto back = CurrentUser::main();
    // A different object proves that the profile was loaded again and that the expiry did not just
    // stay in memory.
    ASSERT_NE(back, u);
    EXPECT_EQ(back->_freeCoinVideoSchedule->ExpiredTime, expiry);
    EXPECT_TRUE(back->_freeCoinVideoSchedule->IsCounDown());
    // Three hours were left and the clock went back 48, which makes 51. The tolerance takes up the
    // half second of frames that ran before the restart.
    EXPECT_NEAR(static_cast<double>(expiry.ticks - TrueTime::Now().ticks), 51.0 * kHour, 1e7);
    const std::string shown = back->_freeCoinVideoSchedule->GetTimer();
    // The text drops fractions of a second, so a moment below 51 hours already reads 50:59:59.
    // Both forms are accepted.
    EXPECT_TRUE(shown == "51:00:00" || shown.rfind("50:59:5", 0) == 0) << shown;
    test::Step(10);
    // Passes of the clock must leave an expiry alone while it is still ahead.
    EXPECT_TRUE(back->_freeCoinVideoSchedule->ExpiredTime);

    // Reopened past the expiry: ready at the next look, and the passed expiry is cleared.
    Restart(2 * 86400.0 + 4 * 3600.0);
    // Two days and four hours is beyond the three-hour countdown but within the epic chest's three
    // days, so one restart shows both outcomes.
    back = CurrentUser::main();
    // The clock's first pass clears the passed expiry.
    EXPECT_FALSE(back->_freeCoinVideoSchedule->IsCounDown());
    EXPECT_FALSE(back->_freeCoinVideoSchedule->ExpiredTime);
    EXPECT_EQ(back->_freeCoinVideoSchedule->GetTimer(), "...");
    // The epic chest of the first start still counts down its three days.
    EXPECT_TRUE(back->_EpicChestSchedule->IsCounDown());
}

TEST_F(TimedSchedulesTest, AResetStartsTheFullLengthAndSendsTheRemindersOnce) {
    ReadyNotifications();
    StartClock();
    auto u = CurrentUser::main();
    auto& day = *u->_OnedaySchedule;
    // The day is already counting on a new profile, and a reset does nothing while it counts.
    // Without clearing the expiry the call below would not start a full length.
    day.ExpiredTime.reset();
    day.OnResetTimer();
    // A full 24 hours is left, but this form shows hours of the day, so it reads zero.
    EXPECT_EQ(day.GetTimer(), "00H 00M 00S");
    test::Step(1);
    // One frame takes 17 ms off the day, and dropping the fraction gives 23:59:59.
    EXPECT_EQ(day.GetTimer(), "23H 59M 59S");
    EXPECT_TRUE(fake_->Scheduled().empty());  // the day sends no reminder

    u->_CommonChestSchedule->OnResetTimer();
    ASSERT_EQ(fake_->Scheduled().size(), 1u);
    // The chest is counting by now, so the second reset is ignored and adds no second reminder.
    u->_CommonChestSchedule->OnResetTimer();
    EXPECT_EQ(fake_->Scheduled().size(), 1u);
    // The reset saved the profile: the next start reads the same expiry.
    EXPECT_EQ(UserUtils::ReadProfileFromDevice()->_CommonChestSchedule->ExpiredTime,
              u->_CommonChestSchedule->ExpiredTime);
}

TEST_F(TimedSchedulesTest, TheNewDayResetsEveryDailyCounterOncePerGameDay) {
    StartClock();
    auto& d = DataManager::I();
    d.Init(nullptr);
    const char* zeroed[] = {"mission.complete.id0",
                            "mission.complete.id4",
                            "mission.all",
                            "remaining.spin",
                            "remaining.x2",
                            "remaining.freespin",
                            "freegift_0",
                            "freegift_1",
                            "daily_freegift_0",
                            "daily_freegift_3",
                            "casinoview.free.today",
                            "remainning.life",
                            "onlinereward.itemonline0",
                            "onlinereward.itemonline4",
                            "isCollectDailyGift"};
    // Each counter starts at 1, so a zero at the end can only come from the reset.
    for (const char* k : zeroed) engine::Prefs::SetInt(k, 1);
    struct Carry {
        const char* key;
        int before;
        int after;
    };
    // These two counters carry over until they reach a limit: freegift_2 keeps 4 but goes from 5
    // to 0, and freegift_3 keeps 19 but goes from 20 to 0.
    const Carry carries[] = {{"freegift_2", 4, 4}, {"freegift_2", 5, 0}, {"freegift_3", 19, 19}, {"freegift_3", 20, 0}};
    auto day = CurrentUser::main()->_OnedaySchedule;
    for (const auto& c : carries) {
        engine::Prefs::SetInt(c.key, c.before);
        // An expiry one second in the past makes the day over, so each row runs a reset of its
        // own.
        day->ExpiredTime = DateTime{TrueTime::Now().ticks - kSecond};
        d.CheckResetNewDay();
        EXPECT_EQ(engine::Prefs::GetInt(c.key), c.after) << c.key << " " << c.before;
    }
    // The default of -1 tells a stored zero from a key that is gone.
    for (const char* k : zeroed) EXPECT_EQ(engine::Prefs::GetInt(k, -1), 0) << k;
    // Four rows, four resets, four played days.
    EXPECT_EQ(d.saveData.playedDay, 4);
    d.CheckResetNewDay();  // today's reset has run
    EXPECT_EQ(d.saveData.playedDay, 4);
}

}  // namespace
}  // namespace kf
