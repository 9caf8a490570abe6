#pragma once
// The lives of the profile: the count under "life", refilled by one every three minutes up to 100
// (also while the game is closed: the next-life time is stored in the profile and the lives that
// came due meanwhile are added when the game runs again), and the full-lives reminder.
#include <memory>
#include <optional>
#include <string>

#include "foundation/scheduled_task.hpp"

namespace kf {

class CurrentUser;

class LifeSystemTask : public ScheduledTask {
public:
    static constexpr int MaxLife = 100;
    static constexpr int TimeLife = 3;  // minutes per life
    static constexpr const char* kLifeKey = "life";
    // The reminder's body as first written; its hash is the reminder's identifier in every language.
    static constexpr const char* kFullLivesBody = "Your energy are full!. It's time to play!";

    explicit LifeSystemTask(std::weak_ptr<CurrentUser> user);

    int64_t cooldownTime = TimeLife * engine::DateTime::kTicksPerMinute;
    std::optional<engine::DateTime> nextLifeTime;
    std::optional<engine::DateTime> unlimitedLivesEnd;
    std::weak_ptr<CurrentUser> user;

    // The count (a new player has 150, above the refill limit).
    int LifeCurrent() const;
    void SetLifeCurrent(int value);

    std::optional<NextCall> OnStart(engine::DateTime time) override;
    using ScheduledTask::Update;
    // The task's action: catches up the lives that came due and sets the next look.
    void Update();
    // Adds lives (negative to spend; a spend at 0 lives changes nothing). Ignored while unlimited.
    void AddLife(int life);
    // No next-life time, or at least 100 lives.
    bool IsFull() const;
    // Time to the next life, or the rest of the unlimited period, as "00:02:05".
    std::string GetTimer() const;
    // Progress toward the next life, 0 to 1.
    float GetLifeProgression() const;
    // Total hours left of the unlimited period; 0 when there is none.
    float GetUnlimitedHours() const;
    bool HasLife() const;
    void SetUnlimitedLives(int hours, int minutes);
    // Fills the lives up to 100.
    void Refuel();
    // Brings the full-lives reminder up to date (cancelled while the lives are full or unlimited).
    void UpdateNotification();
    // The reminder's identifier: the stable hash of its body.
    static int NotificationId();

    void Serialize(TaskElement& xml) const override;
    bool Deserialize(const TaskElement& xml) override;

private:
    void SaveUser() const;
    bool IsCurrentUser() const;
};

}  // namespace kf
