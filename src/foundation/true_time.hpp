#pragma once
// The game clock: reads the device's local time once when it starts, then advances by the real
// duration of each frame and offers the time to every scheduled task. It also counts seconds of
// play toward the online-time reward.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/clock.hpp"
#include "engine/core/routine.hpp"
#include "foundation/scheduled_task.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/time_span.hpp"

namespace kf {

class TrueTime : public SingletonMono<TrueTime> {
public:
    static TrueTime& main() { return I(); }

    static bool IsKnown() { return now_.has_value(); }
    // The clock. Before the time is known this logs an error and answers the device's local time, so
    // a caller that forgot to check IsKnown never crashes.
    static engine::DateTime Now();
    static std::optional<engine::DateTime> TryNow() { return now_; }
    static engine::DateTime NowLocal();
    // Device local time minus device UTC time, taken when the clock started.
    static TimeSpan Zone() { return timeZone_; }

    // Puts a task under the clock (deferred until the time is known); replaces a task of the same id.
    static void Schedule(std::shared_ptr<ScheduledTask> task);
    // Marks a task for removal at the start of the next frame's pass.
    static void Unschedule(const ScheduledTask* task);
    static const std::vector<std::shared_ptr<ScheduledTask>>& Tasks() { return tasks_; }

    // What one frame of that real duration adds to the clock: whole milliseconds, halves away from zero.
    static int64_t FrameTicks(float seconds);

    // Forgets the time and every task (tests, and a fresh start of the clock component).
    static void ResetClock();

    int time_get_online_reward = 0;
    // Sets the online-seconds counter and its stored value to 0.
    void OnResetTimeGetRewardOnline();

    static constexpr const char* kOnlineRewardKey = "time_get_online_reward";
    // Counted seconds between two stores of the counter (besides the one at quitting).
    static constexpr int kOnlineSaveEvery = 10;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Routine Rountine();
    engine::Routine NextOneSecond();
    void Tick();
    int unsavedSeconds_ = 0;

    inline static std::vector<std::shared_ptr<ScheduledTask>> tasks_;
    inline static std::vector<const ScheduledTask*> unscheduledTasks_;
    inline static TimeSpan timeZone_{};
    inline static std::optional<engine::DateTime> now_;
    inline static std::vector<std::function<void(engine::DateTime)>> onGetTime_;
};

}  // namespace kf
