#pragma once
// Notifications on a desktop: the schedule is kept as JSON in a file of the user data folder
// ("notifications.json"), so it outlives the run; what falls due is written to the log.
#include <string>

#include "engine/platform/notification_schedule.hpp"

namespace kf::engine {

class DesktopNotifications : public NotificationSchedule {
public:
    // Reads the schedule kept in file; an unreadable file is kept aside as file + ".corrupt".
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
