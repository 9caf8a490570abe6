/*
 * Checks that lives come back with time, including time spent with the game closed, and that the
 * reminder notification and the timer text follow. A test either changes the running profile
 * directly or stores one with StoreLives, moves the clock with Restart and lets the system look
 * again with Step. Stored due times are taken from the device clock, while the remaining wait is
 * measured against TrueTime. Results are therefore compared with a small tolerance.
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

class LifeSystemTaskTest : public test::ProgressTest {
protected:
    // A stored profile with that many lives and the next life due `dueIn` from the device's now.
    void StoreLives(int lives, std::optional<int64_t> dueIn) {
        // Works on a separate profile and saves it, so Lives() shows these values only after a
        // Restart. Without dueIn the next-life time stays as Create left it.
        auto u = CurrentUser::Create();
        u->lifeSystem->SetLifeCurrent(lives);
        if (dueIn) u->lifeSystem->nextLifeTime = DateTime{DeviceClock::Now().ticks + *dueIn};
        u->Save();
    }
    // Looked up on each call, so a reference is not carried over a Restart.
    static LifeSystemTask& Lives() { return *CurrentUser::main()->lifeSystem; }
    // Needs a running wait: nextLifeTime is dereferenced without a check.
    static int64_t UntilNextLife() { return Lives().nextLifeTime->ticks - TrueTime::Now().ticks; }
};

TEST_F(LifeSystemTaskTest, ANewPlayerStartsAboveTheLimitAndNothingRefills) {
    ReadyNotifications();
    StartClock();
    test::Step(120);
    // 150 lies above the refill limit of 100, so no wait begins and progress reads as complete.
    EXPECT_EQ(Lives().LifeCurrent(), 150);
    EXPECT_FALSE(Lives().nextLifeTime);
    EXPECT_TRUE(Lives().IsFull());
    EXPECT_EQ(Lives().GetLifeProgression(), 1.0f);
    EXPECT_EQ(Waiting(LifeSystemTask::NotificationId()), nullptr);
}

TEST_F(LifeSystemTaskTest, LivesComeBackOnePerThreeMinutesUpToTheLimitAcrossRestarts) {
    struct Case {
        const char* what;
        int lives;
        int64_t dueIn;
        double away;  // seconds the game stays closed
        int expected;
        std::optional<int64_t> nextIn;  // from the clock's time after the first look
    };
    // In the first case lives fell due 7:30, 4:30 and 1:30 ago, which makes 40 into 43 and leaves
    // 90 s to the next. With two lives due, they fall at 1:00 and 4:00 of a 4:30 absence, and the
    // next at 7:00 is 150 s off. Ten hours would yield about 200 lives, but the count stops at 100
    // and the wait is dropped.
    const Case cases[] = {
        {"due 7m30s ago", 40, -(7 * kMinute + 30 * kSecond), 0, 43, 90 * kSecond},
        {"99 lives, due in 10 s, an hour away", 99, 10 * kSecond, 3600, 100, std::nullopt},
        {"empty, ten hours away", 0, 3 * kMinute, 36000, 100, std::nullopt},
        {"one life due", 50, kMinute, 3 * 60 + 30, 51, 30 * kSecond},
        {"two lives due", 50, kMinute, 4 * 60 + 30, 52, 150 * kSecond},
        {"not yet due", 50, kMinute, 30, 50, 30 * kSecond},
        {"next life stored years ago", 10, -DateTime::kTicksPerDay * 3650, 0, 100, std::nullopt},
    };
    for (const auto& c : cases) {
        StoreLives(c.lives, c.dueIn);
        Restart(c.away);
        test::Step(1);
        EXPECT_EQ(Lives().LifeCurrent(), c.expected) << c.what;
        ASSERT_EQ(Lives().nextLifeTime.has_value(), c.nextIn.has_value()) << c.what;
        if (c.nextIn) {
            EXPECT_NEAR(static_cast<double>(UntilNextLife()), static_cast<double>(*c.nextIn), 2e6) << c.what;
        }
        // The catch-up was saved: the next start does not hand out the same lives again.
        EXPECT_EQ(UserUtils::ReadProfileFromDevice()->lifeSystem->nextLifeTime, Lives().nextLifeTime) << c.what;
        // Takes the absence back out of the fake clock, so each case starts from about the same
        // device time.
        engine::DeviceClock::AdvanceFake(-c.away);
    }
}

TEST_F(LifeSystemTaskTest, ASpendStartsTheWaitAndTheReminderMarksTheMomentTheLivesAreFull) {
    ReadyNotifications();
    StartClock();
    test::Step(2);
    Lives().SetLifeCurrent(100);
    Lives().AddLife(-5);
    EXPECT_EQ(Lives().LifeCurrent(), 95);
    test::Step(61);  // noticed within a second
    ASSERT_TRUE(Lives().nextLifeTime);
    EXPECT_NEAR(static_cast<double>(UntilNextLife()), 3.0 * kMinute, 2e7);
    const auto* n = Waiting(LifeSystemTask::NotificationId());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->title, "Kestrafel");
    EXPECT_EQ(n->body, "Your energy are full!. It's time to play!");
    // Five lives are missing. The first arrives at nextLifeTime and the other four follow three
    // minutes apart, so the count is full 12 minutes after that.
    EXPECT_EQ(n->fireTime.ticks, Lives().nextLifeTime->ticks + 4 * 3 * kMinute);
    EXPECT_EQ(Lives().GetTimer().substr(0, 5), "00:02");
    EXPECT_FALSE(Lives().IsFull());
    EXPECT_GT(Lives().GetLifeProgression(), 0.0f);
    // Less than 9 s of the 180 s wait have gone by, which keeps progress under 0.05.
    EXPECT_LT(Lives().GetLifeProgression(), 0.05f);

    // A grant that takes the count above the limit cancels the reminder instead of timing it in
    // the past, and the next look drops the next-life time.
    Lives().AddLife(15);
    EXPECT_EQ(Lives().LifeCurrent(), 110);
    EXPECT_EQ(Waiting(LifeSystemTask::NotificationId()), nullptr);
    // At or above the limit the timer shows a whole interval, not the time left until the old due
    // time.
    EXPECT_EQ(Lives().GetTimer(), "00:03:00");
    test::Step(2);
    // The bound lets the test fail, not hang, if the time is never dropped.
    for (int i = 0; i < 12000 && Lives().nextLifeTime; ++i) test::Step(1);
    EXPECT_FALSE(Lives().nextLifeTime);
    EXPECT_EQ(Lives().LifeCurrent(), 110);
    EXPECT_EQ(Waiting(LifeSystemTask::NotificationId()), nullptr);
}

TEST_F(LifeSystemTaskTest, GrantsAndSpendsAtZeroAndUnlimitedPeriods) {
    StartClock();
    auto& l = Lives();
    l.SetLifeCurrent(0);
    // A spend larger than the count stops at 0, so the grant of 30 that follows gives exactly 30.
    l.AddLife(-3);
    EXPECT_EQ(l.LifeCurrent(), 0);
    EXPECT_FALSE(l.HasLife());
    l.AddLife(30);
    EXPECT_EQ(l.LifeCurrent(), 30);
    // The arguments are hours and minutes. Starting the period also raises the count from 30 to
    // the limit of 100.
    l.SetUnlimitedLives(2, 30);
    EXPECT_EQ(l.LifeCurrent(), 100);
    EXPECT_NEAR(l.GetUnlimitedHours(), 2.5f, 0.01f);
    EXPECT_EQ(l.GetTimer(), "02:30:00");
    l.AddLife(-40);  // spends are ignored while unlimited
    EXPECT_EQ(l.LifeCurrent(), 100);
    l.SetUnlimitedLives(1, 0);  // extends the running period
    EXPECT_NEAR(l.GetUnlimitedHours(), 3.5f, 0.01f);
    EXPECT_TRUE(l.HasLife());
}

TEST_F(LifeSystemTaskTest, TheDeviceClockSetBackADayHoldsTheNextLife) {
    StoreLives(50, kMinute);
    Restart(-86400.0);
    test::Step(120);
    EXPECT_EQ(Lives().LifeCurrent(), 50);
    // The life was due in one minute, and a day set back makes that 24:01:00. The steps take a
    // little off, so the text begins with 24:00, and no life is granted or lost.
    EXPECT_EQ(Lives().GetTimer().substr(0, 5), "24:00");
}

}  // namespace
}  // namespace kf
