/*
 * Refills lives over time through a chain of scheduled calls: OnStart picks the first one, and
 * Update sets the next each time it runs for the current profile. nextLifeTime and
 * unlimitedLivesEnd are serialized with the task, while the count itself is kept in Prefs. AddLife
 * and Refuel change this shared state and then bring the reminder in line with it.
 */
#include "foundation/life_system_task.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/game_notifications_manager.hpp"
#include "foundation/true_time.hpp"

namespace kf {

using engine::DateTime;
using GNM = GameNotificationsManager;

namespace {
constexpr float kOneSecond = 1.0f;
}

LifeSystemTask::LifeSystemTask(std::weak_ptr<CurrentUser> u) : user(std::move(u)) { uniqueID = "Life"; }

int LifeSystemTask::LifeCurrent() const { return engine::Prefs::GetInt(kLifeKey, 150); }
void LifeSystemTask::SetLifeCurrent(int value) { engine::Prefs::SetInt(kLifeKey, value); }

void LifeSystemTask::SaveUser() const {
    if (auto u = user.lock()) u->Save();
}

bool LifeSystemTask::IsCurrentUser() const {
    auto u = user.lock();
    return u && u == CurrentUser::main();
}

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(DateTime time) {
    cooldownTime = TimeLife * DateTime::kTicksPerMinute;
    // Full lives still get a call after a second, since that poll is what notices a later spend
    // and starts the refill.
    if (LifeCurrent() >= MaxLife) return NextCall::AfterSeconds([this] { Update(); }, kOneSecond);
    if (unlimitedLivesEnd) return NextCall::At([this] { Update(); }, *unlimitedLivesEnd);
    // A stored time is kept even when it has passed, because Update counts the missed lives from
    // it.
    if (!nextLifeTime) {
        nextLifeTime = DateTime{time.ticks + cooldownTime};
        SaveUser();
    }
    UpdateNotification();
    return NextCall::At([this] { Update(); }, *nextLifeTime);
}

void LifeSystemTask::Update() {
    // Ends the chain once another profile is current: the life key in Prefs carries no user, so an
    // old task would add to the new profile's count.
    if (!IsCurrentUser()) {
        TrueTime::Unschedule(this);
        return;
    }
    const DateTime now = TrueTime::Now();
    // No lives are refilled during an unlimited period. When it ends, the normal path below takes
    // over a second later.
    if (unlimitedLivesEnd) {
        if (*unlimitedLivesEnd <= now) {
            unlimitedLivesEnd.reset();
            SetNextCallSeconds([this] { Update(); }, kOneSecond);
        } else {
            SetNextCall([this] { Update(); }, *unlimitedLivesEnd);
            UpdateNotification();
        }
        SaveUser();
        return;
    }
    int lives = LifeCurrent();
    if (lives >= MaxLife) {
        nextLifeTime.reset();
        SetNextCallSeconds([this] { Update(); }, kOneSecond);
        return;
    }
    if (nextLifeTime) {
        // Every whole step that began before now brings one life, up to the limit. Counted, not
        // walked, so a next-life time far in the past costs nothing.
        int64_t counter = 0;
        if (*nextLifeTime < now && cooldownTime > 0) {
            int64_t behind = now.ticks - nextLifeTime->ticks;
            // Rounds up, so a step that has just begun counts: 7 minutes behind with 3-minute
            // steps gives 2 + 1 = 3 lives, and nextLifeTime moves 9 minutes, to 2 minutes from
            // now.
            int64_t due = behind / cooldownTime + (behind % cooldownTime != 0 ? 1 : 0);
            // At 98 lives no more than 2 are added, however many are due; lives is below MaxLife
            // here, so the bounds stay in order.
            counter = std::clamp<int64_t>(due, 0, static_cast<int64_t>(MaxLife) - lives);
        }
        nextLifeTime = DateTime{nextLifeTime->ticks + counter * cooldownTime};
        lives = static_cast<int>(lives + counter);
        SetLifeCurrent(lives);
        if (lives >= MaxLife) {
            nextLifeTime.reset();
            // The stored next-life time goes with the lives that filled up.
            if (counter > 0) SaveUser();
        }
        UpdateNotification();
        DataManager::I().OnItemChange.Invoke();
    } else {
        nextLifeTime = DateTime{now.ticks + cooldownTime};
        UpdateNotification();
    }
    if (nextLifeTime) {
        SetNextCall([this] { Update(); }, *nextLifeTime);
        SaveUser();
    } else {
        SetNextCallSeconds([this] { Update(); }, kOneSecond);
    }
}

// A spend from full lives does not set nextLifeTime here; the Update polling each second does. The
// sum is taken in 64 bits so that it can be clamped to the int range instead of overflowing.
void LifeSystemTask::AddLife(int life) {
    if (TrueTime::IsKnown() && unlimitedLivesEnd) return;
    int lives = LifeCurrent();
    if (life > 0 || lives > 0) {
        int64_t v = static_cast<int64_t>(lives) + life;
        SetLifeCurrent(static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
    }
    SaveUser();
    DataManager::I().OnItemChange.Invoke();
    UpdateNotification();
}

bool LifeSystemTask::IsFull() const { return !nextLifeTime || LifeCurrent() >= MaxLife; }

std::string LifeSystemTask::GetTimer() const {
    int64_t span = cooldownTime;
    if (GetUnlimitedHours() > 0) {
        span = unlimitedLivesEnd->ticks - TrueTime::Now().ticks;
    } else {
        if (!TrueTime::IsKnown() || !nextLifeTime) return "...";
        DateTime now = TrueTime::Now();
        if (LifeCurrent() < MaxLife && *nextLifeTime > now) span = nextLifeTime->ticks - now.ticks;
    }
    int64_t s = std::max<int64_t>(0, span) / DateTime::kTicksPerSecond;
    // Hours are not wrapped at 24, so 30 hours left show as "30:00:00".
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

float LifeSystemTask::GetLifeProgression() const {
    if (!TrueTime::IsKnown()) return 0.0f;
    DateTime now = TrueTime::Now();
    if (!nextLifeTime || LifeCurrent() >= MaxLife || *nextLifeTime <= now || cooldownTime <= 0) return 1.0f;
    double left = static_cast<double>(nextLifeTime->ticks - now.ticks) / DateTime::kTicksPerMinute;
    double step = static_cast<double>(cooldownTime) / DateTime::kTicksPerMinute;
    return std::clamp(static_cast<float>(1.0 - left / step), 0.0f, 1.0f);
}

// Turns negative between the end of the period and the Update that clears it, so callers compare
// with 0 instead of testing for it.
float LifeSystemTask::GetUnlimitedHours() const {
    if (!TrueTime::IsKnown() || !unlimitedLivesEnd) return 0.0f;
    return static_cast<float>(static_cast<double>(unlimitedLivesEnd->ticks - TrueTime::Now().ticks) /
                              DateTime::kTicksPerHour);
}

bool LifeSystemTask::HasLife() const { return GetUnlimitedHours() > 0 || LifeCurrent() > 0; }

void LifeSystemTask::SetUnlimitedLives(int hours, int minutes) {
    if (!TrueTime::IsKnown()) {
        engine::log::Warn("[LifeSystemTask] Unlimited lives asked before the clock knows the time; nothing changes");
        return;
    }
    // A running period is extended from its end: 2 hours left plus 1 hour gives 3.
    DateTime start = GetUnlimitedHours() <= 0 ? TrueTime::Now() : *unlimitedLivesEnd;
    unlimitedLivesEnd = DateTime{start.ticks + hours * DateTime::kTicksPerHour + minutes * DateTime::kTicksPerMinute};
    Refuel();
}

void LifeSystemTask::Refuel() {
    if (LifeCurrent() < MaxLife) SetLifeCurrent(MaxLife);
    nextLifeTime.reset();
    // Update must come after the new count and the reset, so that it takes the unlimited or the
    // full-lives path and schedules the matching call.
    if (TrueTime::IsKnown()) Update();
    SaveUser();
    UpdateNotification();
}

int LifeSystemTask::NotificationId() { return GNM::IdForText(kFullLivesBody); }

void LifeSystemTask::UpdateNotification() {
    engine::log::Info("UpdateNotification");
    if (!GNM::Initialized()) return;
    auto& notifications = GNM::I();
    const int lives = LifeCurrent();
    // With the lives already full there is nothing to announce: a reminder timed from the count
    // would fall in the past.
    if (unlimitedLivesEnd || !nextLifeTime || lives >= MaxLife) {
        notifications.CancelNotification(NotificationId());
        return;
    }
    // nextLifeTime itself brings the first missing life, so one step fewer remains: at 97 lives
    // the reminder falls 2 steps, or 6 minutes, after it.
    DateTime at{nextLifeTime->ticks + cooldownTime * (MaxLife - 1 - lives)};
    notifications.SendNotification(NotificationId(), GNM::kAppDisplayName,
                                   engine::Localization::Get("Notify.LivesFull.Body"), at, std::nullopt, true, "",
                                   GNM::kSmallIcon, GNM::kLargeIcon);
}

void LifeSystemTask::Serialize(TaskElement& xml) const {
    xml.SetTime("time", nextLifeTime);
    xml.SetTime("unlimited", unlimitedLivesEnd);
}

bool LifeSystemTask::Deserialize(const TaskElement& xml) {
    return xml.GetTime("time", nextLifeTime) && xml.GetTime("unlimited", unlimitedLivesEnd);
}

}  // namespace kf
