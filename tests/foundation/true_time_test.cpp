/*
 * Tests the TrueTime clock and the tasks it drives, frame by frame. A task is handed over with
 * Schedule, is offered the time through OnStart once it is known, and answers with a next call,
 * which later passes run when it is due. The list of tasks may change while a pass is walking it,
 * so several tests schedule, replace or remove tasks from inside an action or between frames. The
 * rest cover rounding of seconds to milliseconds, the online counter, time spans and an expiry
 * schedule that needs a known time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/time.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::DateTime;

// A task that records what the clock offers it and runs a scripted action.
class Probe : public ScheduledTask {
public:
    // The log is held by reference and must outlive the probe. With start set to false the probe
    // gives no next call.
    Probe(std::string id, std::vector<std::string>& log, bool start = true) : log_(log), start_(start) {
        uniqueID = std::move(id);
    }
    std::optional<NextCall> OnStart(DateTime t) override {
        log_.push_back("start " + uniqueID);
        started = t;
        if (!start_) return std::nullopt;
        // The call is due at the very time of the start and nothing moves it later, so it runs
        // again on each pass. It captures this, so the probe must live as long as the call does.
        return NextCall::At(
            [this] {
                ++runs;
                if (onRun) onRun();
            },
            t);
    }
    std::vector<std::string>& log_;
    bool start_;
    DateTime started{};
    int runs = 0;
    std::function<void()> onRun;
};

class TrueTimeTest : public test::FoundationTest {};

TEST_F(TrueTimeTest, TasksHandedOverEarlyStartInOrderOnceTheTimeIsKnown) {
    std::vector<std::string> log;
    TrueTime::Schedule(std::make_shared<Probe>("a", log));
    TrueTime::Schedule(std::make_shared<Probe>("b", log));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(TrueTime::IsKnown());
    StartClock();
    EXPECT_TRUE(TrueTime::IsKnown());
    EXPECT_EQ(log, (std::vector<std::string>{"start a", "start b"}));
    // The cast holds because this test schedules only probes.
    EXPECT_EQ(static_cast<Probe*>(TrueTime::Tasks()[0].get())->started, engine::DeviceClock::Now());
}

TEST_F(TrueTimeTest, NowBeforeTheTimeIsKnownLogsAndDoesNotCrash) {
    engine::log::Capture cap;
    DateTime t = TrueTime::Now();
    // With no known time the device clock is the fallback, so callers still get a usable value
    // along with the log message.
    EXPECT_EQ(t, engine::DeviceClock::Now());
    EXPECT_TRUE(cap.Contains("Current time is unknow. NTP servers are not avaliable."));
}

TEST_F(TrueTimeTest, SchedulingTheSameIdReplacesTheOlderTaskAtOnce) {
    std::vector<std::string> log;
    StartClock();
    auto first = std::make_shared<Probe>("same", log);
    auto second = std::make_shared<Probe>("same", log);
    TrueTime::Schedule(first);
    TrueTime::Schedule(second);
    ASSERT_EQ(TrueTime::Tasks().size(), 1u);
    test::Step(2);
    // The first task was replaced before any frame ran, so its action never gets a turn.
    EXPECT_EQ(first->runs, 0);
    EXPECT_GT(second->runs, 0);
}

// Leaving takes two passes: the first marks the task, and the next drops it from the list before
// doing its work.
TEST_F(TrueTimeTest, TasksWithoutNextCallLeaveOneFrameLater) {
    std::vector<std::string> log;
    StartClock();
    TrueTime::Schedule(std::make_shared<Probe>("idle", log, false));
    EXPECT_EQ(TrueTime::Tasks().size(), 1u);
    test::Step();  // its first update unschedules it
    EXPECT_EQ(TrueTime::Tasks().size(), 1u);
    test::Step();
    EXPECT_TRUE(TrueTime::Tasks().empty());
}

TEST_F(TrueTimeTest, SchedulingFromInsideAnActionDoesNotDisturbThePass) {
    std::vector<std::string> log;
    StartClock();
    // The test keeps its own pointers, so the run counts can still be read after the clock lets go
    // of a task.
    auto a = std::make_shared<Probe>("a", log);
    auto b = std::make_shared<Probe>("b", log);
    int spawned = 0;
    a->onRun = [&] {
        // Replaces b and adds fresh tasks while the clock walks its list.
        TrueTime::Schedule(std::make_shared<Probe>("b", log));
        // The counter gives each new task its own id; with equal ids they would replace each other
        // instead of making the list grow.
        TrueTime::Schedule(std::make_shared<Probe>("extra" + std::to_string(spawned++), log));
    };
    TrueTime::Schedule(a);
    TrueTime::Schedule(b);
    test::Step(3);
    EXPECT_EQ(b->runs, 0);  // replaced before its turn in the first pass
    EXPECT_GE(a->runs, 3);
}

TEST_F(TrueTimeTest, ClockAdvancesByWholeMillisecondsOfUnscaledFrameTime) {
    StartClock();
    DateTime t0 = TrueTime::Now();
    engine::Time::SetTimeScale(0);
    // A frame of 16.67 ms counts as 17, so 60 frames add 1020 ms and not 1000.
    test::Step(60);
    // 60 frames of 1/60 s: each adds 17 ms, whatever the time scale.
    EXPECT_EQ(TrueTime::Now().ticks - t0.ticks, 60 * 17 * DateTime::kTicksPerMillisecond);
    engine::Time::SetTimeScale(1);
}

TEST_F(TrueTimeTest, OnlineSecondsCountGameTimeAndStopWhilePaused) {
    // Stored before the clock starts, since the count is picked up from there at the start.
    engine::Prefs::SetInt(TrueTime::kOnlineRewardKey, 40);
    StartClock();
    auto& clock = TrueTime::main();
    EXPECT_EQ(clock.time_get_online_reward, 40);
    // One frame more than two seconds, so that both whole seconds are surely over: 40 becomes 42.
    test::Step(121);
    EXPECT_EQ(clock.time_get_online_reward, 42);
    engine::Time::SetTimeScale(0);
    test::Step(120);
    EXPECT_EQ(clock.time_get_online_reward, 42);
    engine::Time::SetTimeScale(1);
    clock.OnResetTimeGetRewardOnline();
    // The default of -1 shows that a zero was written, not that the key is missing.
    EXPECT_EQ(engine::Prefs::GetInt(TrueTime::kOnlineRewardKey, -1), 0);
    clock.time_get_online_reward = 17;
    // Quitting stores the running count, so the 17 set above must reach the preferences.
    engine::Engine::I().BroadcastApplicationQuit();
    EXPECT_EQ(engine::Prefs::GetInt(TrueTime::kOnlineRewardKey), 17);
}

TEST(TrueTime, FramesAddWholeMilliseconds) {
    struct Case {
        float seconds;
        int64_t ms;
    } cases[] = {{0.0005f, 1}, {0.0004f, 0}, {1.0f / 60.0f, 17}, {0.0f, 0}, {0.25f, 250}};
    // Each frame is rounded by itself: 0.5 ms counts as 1, 0.4 ms is lost and 16.67 ms becomes 17.
    for (auto c : cases) EXPECT_EQ(TrueTime::FrameTicks(c.seconds), c.ms * DateTime::kTicksPerMillisecond) << c.seconds;
}

TEST_F(TrueTimeTest, ATaskThatUnschedulesItselfIsNotOfferedTheTimeAgain) {
    std::vector<std::string> log;
    StartClock();
    auto t = std::make_shared<Probe>("once", log);
    // The action removes the very task that is running it. Since the entry stays listed until the
    // next pass, the clock does not drop the task in the middle of its own call.
    t->onRun = [&] { TrueTime::Unschedule(t.get()); };
    TrueTime::Schedule(t);
    test::Step();
    EXPECT_EQ(t->runs, 1);
    EXPECT_EQ(TrueTime::Tasks().size(), 1u);  // still listed until the next pass begins
    test::Step(3);
    EXPECT_EQ(t->runs, 1);
    EXPECT_TRUE(TrueTime::Tasks().empty());
}

TEST(NextCall, SecondsRoundToWholeMillisecondsHalvesToEven) {
    // Only the span is looked at, measured from an unknown clock's fallback time.
    struct Case {
        float seconds;
        int64_t ms;
    } cases[] = {{1.0f, 1000}, {0.0025f, 2}, {0.0015f, 2}, {0.0004f, 0}};
    for (auto c : cases) {
        // The time is unknown here, so the call is measured from the device clock, and a fixed one
        // gives a known base to subtract.
        engine::DeviceClock::SetFake(DateTime{1'000'000'000'000LL});
        auto call = ScheduledTask::NextCall::AfterSeconds(nullptr, c.seconds);
        // Halves go to the even neighbour: 2.5 ms gives 2 and 1.5 ms gives 2 as well.
        EXPECT_EQ((call.time.ticks - 1'000'000'000'000LL) / DateTime::kTicksPerMillisecond, c.ms) << c.seconds;
    }
    // The faked clock is shared state and this test has no fixture to undo it.
    engine::DeviceClock::ClearFake();
}

TEST_F(TrueTimeTest, TheZoneIsTakenAtStartAndSpansMoveTheNextCallFromTheClock) {
    StartClock();  // the device is seven hours ahead of UTC
    EXPECT_EQ(TrueTime::Zone(), TimeSpan::FromHours(7));
    EXPECT_EQ(TimeSpan::Between(TrueTime::Now(), TrueTime::NowLocal()), TimeSpan::FromHours(7));
    std::vector<std::string> log;
    // This probe is never scheduled; only the next call it stores is looked at.
    Probe t("span", log);
    // No frame runs after this, so each span can be compared exactly with the same moment.
    const DateTime now = TrueTime::Now();
    struct Case {
        std::function<void()> set;
        TimeSpan after;
    } cases[] = {
        {[&] { t.SetNextCall(nullptr, TimeSpan::FromMinutes(90)); }, TimeSpan::FromMinutes(90)},
        {[&] { t.SetNextCall(nullptr, -TimeSpan::FromSeconds(3)); }, TimeSpan::FromSeconds(-3)},
        {[&] { t.SetNextCall(nullptr, 2.5f); }, TimeSpan::FromMilliseconds(2500)},
        {[&] { t.SetNextCall(nullptr, now + TimeSpan::FromDays(1)); }, TimeSpan::FromDays(1)},
    };
    // The rows cover a span, a negative span, plain seconds and an absolute time. The negative one
    // is kept, so a next call may lie three seconds in the past.
    for (const auto& c : cases) {
        c.set();
        ASSERT_TRUE(t.nextCall);
        EXPECT_EQ(TimeSpan::Between(now, t.nextCall->time), c.after);
    }
}

TEST_F(TrueTimeTest, ExpiryScheduleCountsDownOnlyWithAKnownTime) {
    auto user = CurrentUser::Create();
    ExpirySchedule s(user, "Test", "testElement", DateTime::kTicksPerHour, ExpirySchedule::FirstStart::ReadySave);
    s.OnResetTimer();  // unknown time: nothing starts
    EXPECT_FALSE(s.ExpiredTime);
    // Had a countdown begun from the fallback time, its end would rest on an unconfirmed clock.
    EXPECT_FALSE(s.IsCountDown());
    StartClock();
    s.OnResetTimer();
    ASSERT_TRUE(s.ExpiredTime);
    EXPECT_TRUE(s.IsCountDown());
    auto first = *s.ExpiredTime;
    s.OnResetTimer();
    EXPECT_EQ(*s.ExpiredTime, first);
    TaskElement e;
    s.Serialize(e);
    // The expiry is written as its plain decimal tick count, so no precision is lost in the text.
    EXPECT_EQ(e.Get("time"), std::to_string(first.ticks));
    // A number followed by other characters has to be refused as a whole and not read as 12.
    EXPECT_FALSE(s.Deserialize({"x", {{"time", "12a"}}}));
}

}  // namespace
}  // namespace kf
