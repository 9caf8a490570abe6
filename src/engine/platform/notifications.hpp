#pragma once
// Local notifications: reminders the device shows at a set time even when the game is closed.
// The game talks to the Notifications interface; the desktop backend keeps the schedule in the user
// data folder and logs what falls due, the fake keeps everything in memory for tests.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.hpp"

namespace kf::engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // 4: pops up
    bool showBadge = true;
    bool lights = false;
    bool vibrate = true;
    bool bypassDoNotDisturb = false;
    int lockScreenVisibility = 1;  // 1: public
    std::vector<int> vibrationPattern;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::string subtitle;
    std::string channel;  // empty: the default channel (the first one registered)
    std::optional<int> badge;
    DateTime fireTime;  // device local time
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const LocalNotification&) const = default;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Schedules n; one still waiting with the same id is replaced.
    virtual void Schedule(const LocalNotification& n) = 0;
    void Schedule(int id, std::string title, std::string body, DateTime fireTime, std::string channel = {});
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Removes notifications already shown.
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
    // The game came to the foreground or went to the background.
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    virtual bool InForeground() const = 0;
    // Waiting notifications, earliest first.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // Shown and not yet dismissed.
    virtual std::vector<LocalNotification> Displayed() const = 0;
    // Delivers what has fallen due by the device clock. The app calls it every frame or so.
    virtual void Poll() = 0;
    // Several changes between these two are kept as one (the desktop backend writes its file once,
    // at the end). Pairs may nest.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}

    // Told of every notification delivered while the game is in the foreground.
    void SetDeliveredListener(std::function<void(const LocalNotification&)> fn) { delivered_ = std::move(fn); }

    // The current backend (default: the desktop one, on the user data folder).
    static Notifications& I();
    // Replaces the backend; null goes back to the default.
    static void Use(std::unique_ptr<Notifications> backend);

protected:
    void NotifyDelivered(const LocalNotification& n) {
        if (delivered_) delivered_(n);
    }

private:
    std::function<void(const LocalNotification&)> delivered_;
};

}  // namespace kf::engine
