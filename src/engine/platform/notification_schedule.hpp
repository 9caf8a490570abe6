#pragma once
// The bookkeeping every notification backend shares: channels, the waiting list (earliest first,
// one per id), what is on display, foreground state.
#include "engine/platform/notifications.hpp"

namespace kf::engine {

class NotificationSchedule : public Notifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override { return channels_; }
    void Schedule(const LocalNotification& n) override;
    using Notifications::Schedule;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override;
    void DismissAll() override;
    void OnForeground() override { foreground_ = true; }
    void OnBackground() override { foreground_ = false; }
    bool InForeground() const override { return foreground_; }
    std::vector<LocalNotification> Scheduled() const override { return scheduled_; }
    std::vector<LocalNotification> Displayed() const override { return displayed_; }
    void Poll() override;
    void BeginChanges() override { ++batch_; }
    void EndChanges() override;

protected:
    // Called after every change of the waiting list.
    virtual void Changed() {}
    // Called for each notification as it is delivered, before listeners hear of it.
    virtual void Delivering(const LocalNotification&) {}
    // Puts n into the waiting list without telling anybody.
    void Insert(LocalNotification n);
    // Calls Changed now, or at the end of the open batch of changes.
    void Touch();

    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> displayed_;
    bool foreground_ = true;
    int batch_ = 0;
    bool touched_ = false;  // changed during the open batch
};

}  // namespace kf::engine
