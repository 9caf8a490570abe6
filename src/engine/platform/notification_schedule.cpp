/*
 * Keeps the waiting and displayed lists and moves notifications from one to the other when they
 * fall due. Scheduling, cancelling and polling report through Touch, which either calls Changed at
 * once or leaves a mark for the EndChanges that closes the outermost batch. Poll relies on the
 * ordering Insert maintains and updates both lists before it reports anything.
 */
#include "engine/platform/notification_schedule.hpp"

#include <algorithm>

namespace kf::engine {

void Notifications::Schedule(int id, std::string title, std::string body, DateTime fireTime, std::string channel) {
    LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.body = std::move(body);
    n.fireTime = fireTime;
    n.channel = std::move(channel);
    Schedule(n);
}

void NotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

void NotificationSchedule::Insert(LocalNotification n) {
    // With no channel registered yet, the field stays empty.
    if (n.channel.empty() && !channels_.empty()) n.channel = channels_.front().id;
    std::erase_if(scheduled_, [&](const auto& s) { return s.id == n.id; });
    // Equal times keep insertion order: a new 10:00 entry lands after the 10:00 entries already
    // there.
    auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), n.fireTime,
                               [](DateTime t, const LocalNotification& s) { return t < s.fireTime; });
    scheduled_.insert(at, std::move(n));
}

void NotificationSchedule::Touch() {
    if (batch_ > 0)
        touched_ = true;
    else
        Changed();
}

void NotificationSchedule::EndChanges() {
    // An unmatched call is ignored, and with two batches open the first end only lowers the count
    // to 1.
    if (batch_ == 0 || --batch_ > 0 || !touched_) return;
    touched_ = false;
    Changed();
}

void NotificationSchedule::Schedule(const LocalNotification& n) {
    Insert(n);
    Touch();
}

void NotificationSchedule::Cancel(int id) {
    if (std::erase_if(scheduled_, [&](const auto& s) { return s.id == id; }) > 0) Touch();
}

void NotificationSchedule::CancelAll() {
    if (scheduled_.empty()) return;
    scheduled_.clear();
    Touch();
}

void NotificationSchedule::Dismiss(int id) {
    std::erase_if(displayed_, [&](const auto& s) { return s.id == id; });
}

void NotificationSchedule::DismissAll() { displayed_.clear(); }

void NotificationSchedule::Poll() {
    const DateTime now = DeviceClock::Now();
    // Due entries leave the list before callbacks run, so a listener may schedule or cancel
    // without disturbing the loop.
    std::vector<LocalNotification> due;
    while (!scheduled_.empty() && scheduled_.front().fireTime <= now) {
        due.push_back(std::move(scheduled_.front()));
        scheduled_.erase(scheduled_.begin());
    }
    if (due.empty()) return;
    for (auto& n : due) {
        std::erase_if(displayed_, [&](const auto& s) { return s.id == n.id; });
        displayed_.push_back(n);
    }
    Touch();
    for (auto& n : due) {
        Delivering(n);
        if (foreground_) NotifyDelivered(n);
    }
}

}  // namespace kf::engine
