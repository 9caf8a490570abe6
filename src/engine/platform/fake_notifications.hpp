#pragma once
// Notifications held in memory only, with a way to deliver one on demand (tests).
#include "engine/platform/notification_schedule.hpp"

namespace kf::engine {

class FakeNotifications : public NotificationSchedule {
public:
    // Delivers the waiting notification id now, whatever its time; false when none waits.
    bool Deliver(int id);
    // Every notification delivered so far, in order.
    const std::vector<LocalNotification>& delivered() const { return delivered_; }

protected:
    void Delivering(const LocalNotification& n) override { delivered_.push_back(n); }

private:
    std::vector<LocalNotification> delivered_;
};

}  // namespace kf::engine
