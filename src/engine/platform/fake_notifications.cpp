/*
 * Lets a test force one waiting notification through the delivery steps Poll uses, without
 * consulting the clock.
 */
#include "engine/platform/fake_notifications.hpp"

#include <algorithm>

namespace kf::engine {

bool FakeNotifications::Deliver(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; });
    if (it == scheduled_.end()) return false;
    // Held locally, n survives whatever callbacks do to the lists.
    LocalNotification n = std::move(*it);
    scheduled_.erase(it);
    std::erase_if(displayed_, [&](const auto& s) { return s.id == id; });
    displayed_.push_back(n);
    Changed();
    Delivering(n);
    if (foreground_) NotifyDelivered(n);
    return true;
}

}  // namespace kf::engine
