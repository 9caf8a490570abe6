#include "foundation/true_time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf {

using engine::DateTime;
using engine::Prefs;

DateTime TrueTime::Now() {
    if (now_) return *now_;
    engine::log::Error("[TrueTime] Current time is unknow. NTP servers are not avaliable.");
    return engine::DeviceClock::Now();
}

DateTime TrueTime::NowLocal() { return Now() + timeZone_; }

void TrueTime::Schedule(std::shared_ptr<ScheduledTask> task) {
    if (!task) return;
    if (!now_) {
        onGetTime_.push_back([task](DateTime) { Schedule(task); });
        return;
    }
    if (!task->uniqueID.empty()) {
        std::erase_if(tasks_, [&](const std::shared_ptr<ScheduledTask>& t) { return t->uniqueID == task->uniqueID; });
    }
    tasks_.push_back(task);
    task->Initialize(*now_);
}

void TrueTime::Unschedule(const ScheduledTask* task) { unscheduledTasks_.push_back(task); }

void TrueTime::ResetClock() {
    tasks_.clear();
    unscheduledTasks_.clear();
    timeZone_ = {};
    now_.reset();
    onGetTime_.clear();
}

void TrueTime::OnResetTimeGetRewardOnline() {
    time_get_online_reward = 0;
    unsavedSeconds_ = 0;
    Prefs::SetInt(kOnlineRewardKey, 0);
}

void TrueTime::Awake() {
    time_get_online_reward = Prefs::GetInt(kOnlineRewardKey, 0);
    StartRoutine(Rountine());
    StartRoutine(NextOneSecond());
}

void TrueTime::OnApplicationQuit() { Prefs::SetInt(kOnlineRewardKey, time_get_online_reward); }

int64_t TrueTime::FrameTicks(float seconds) {
    // The float is widened first, so 0.0005f (a hair above half a millisecond) rounds up.
    double ms = std::round(static_cast<double>(seconds) * 1000.0);
    return static_cast<int64_t>(ms) * DateTime::kTicksPerMillisecond;
}

void TrueTime::Tick() {
    now_ = DateTime{now_->ticks + FrameTicks(engine::Time::unscaledDeltaTime())};
    if (!unscheduledTasks_.empty()) {
        for (const ScheduledTask* gone : unscheduledTasks_) {
            auto it = std::find_if(tasks_.begin(), tasks_.end(), [&](auto& t) { return t.get() == gone; });
            if (it != tasks_.end()) tasks_.erase(it);
        }
        unscheduledTasks_.clear();
    }
    // Walk a snapshot: a task action may schedule or replace tasks without disturbing this pass.
    auto snapshot = tasks_;
    for (auto& task : snapshot) {
        // A task replaced during this pass (same id scheduled anew) is no longer offered the time.
        if (std::find(tasks_.begin(), tasks_.end(), task) == tasks_.end()) continue;
        task->Update(*now_);
    }
}

engine::Routine TrueTime::Rountine() {
    timeZone_ = TimeSpan::Between(engine::DeviceClock::UtcNow(), engine::DeviceClock::Now());
    now_ = engine::DeviceClock::Now();
    auto pending = std::move(onGetTime_);
    onGetTime_.clear();
    for (auto& fn : pending)
        if (fn) fn(*now_);
    while (true) {
        Tick();
        co_await engine::Wait::NextFrame();
    }
}

engine::Routine TrueTime::NextOneSecond() {
    while (true) {
        co_await engine::Wait::Seconds(1.0f);
        ++time_get_online_reward;
        // Stored every few counted seconds as well, so a killed game loses at most that much.
        if (++unsavedSeconds_ >= kOnlineSaveEvery) {
            unsavedSeconds_ = 0;
            Prefs::SetInt(kOnlineRewardKey, time_get_online_reward);
        }
    }
}

}  // namespace kf
