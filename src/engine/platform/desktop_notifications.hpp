#pragma once
// Notifications on a desktop: the schedule is kept as JSON in a file of the user data folder
// ("notifications.json"), so it outlives the run; what falls due is written to the log.
#include <cstddef>
#include <string>

#include "engine/platform/notification_schedule.hpp"

namespace kf::engine {

class DesktopNotifications : public NotificationSchedule {
public:
    // Largest schedule file read; a bigger one is kept aside.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // Reads the schedule kept in file. A file that does not read as a schedule is kept aside as
    // "<file>.corrupt-<time>"; broken reminders in it are dropped one by one, with a log line.
    explicit DesktopNotifications(std::string file);
    const std::string& file() const { return file_; }

protected:
    void Changed() override;
    void Delivering(const LocalNotification& n) override;

private:
    void Load();
    std::string file_;
};

}  // namespace kf::engine
