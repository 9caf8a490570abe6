#pragma once
// A countdown task of the profile (chests, free coins and gems, the game day, sales): it holds one
// optional expiry time; while that lies ahead the schedule is counting down.
#include <memory>
#include <optional>
#include <string>

#include "foundation/scheduled_task.hpp"

namespace kf {

class CurrentUser;

class ExpirySchedule : public ScheduledTask {
public:
    // What a schedule without an expiry does when it is first started.
    enum class FirstStart { StartCounting, ReadySave, ReadyNoSave };

    ExpirySchedule(std::weak_ptr<CurrentUser> user, std::string id, std::string element, int64_t delayTicks,
                   FirstStart firstStart);

    std::optional<engine::DateTime> ExpiredTime;
    std::weak_ptr<CurrentUser> user;
    int64_t delay = 0;  // ticks
    const std::string& elementName() const { return element_; }

    std::optional<NextCall> OnStart(engine::DateTime time) override;
    // Clears a passed expiry and leaves the clock.
    void OnExpired();
    // Counting down: the clock's time is known and the expiry is at or after it. False while the
    // time is unknown.
    bool IsCountDown() const;
    bool IsCounDown() const { return IsCountDown(); }
    // Starts a new countdown unless one runs (or the time is unknown), then saves the profile and
    // sends the schedule's reminders.
    void OnResetTimer();
    // The time left as the screens show it; "..." while it cannot be told.
    virtual std::string GetTimer() const;

    void Serialize(TaskElement& xml) const override;
    bool Deserialize(const TaskElement& xml) override;

protected:
    // The reminders a reset sends (none by default).
    virtual void SendReminders() {}
    // The time left, never below zero; none while the clock's time is unknown or no expiry is stored.
    std::optional<int64_t> RemainingTicks() const;

private:
    void SaveUser() const;
    std::string element_;
    FirstStart firstStart_;
};

}  // namespace kf
