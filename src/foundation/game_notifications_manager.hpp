#pragma once
// The game's local reminders: the free chest, coin and gem reminders, the full-lives reminder and
// the fourteen daily come-back reminders laid out at every start. Sits on the device's
// notification facility; while the player has switched notifications off nothing new is scheduled.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.hpp"
#include "engine/core/routine.hpp"
#include "engine/platform/notifications.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

// Flags: 1 queue while in the foreground, 2 clear when returning to the foreground, 4 reschedule
// after clearing.
enum class OperatingMode {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

// One notification as the game builds it, before and after the facility has it.
struct GameNotification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string subtitle;
    std::string group;  // the channel
    std::optional<int> badgeNumber;
    std::optional<engine::DateTime> deliveryTime;  // device local time
    bool scheduled = false;                        // the facility has it
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const GameNotification&) const = default;
};

struct PendingNotification {
    GameNotification notification;
    bool Reschedule = false;
};

class GameNotificationsManager : public SingletonMono<GameNotificationsManager> {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    // Largest file of kept notifications read; a bigger one is kept aside.
    static constexpr size_t kMaxKeptBytes = 1u << 20;
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr int64_t MinimumNotificationTime = 2 * engine::DateTime::kTicksPerSecond;
    static constexpr const char* kSmallIcon = "notify_icon_small";
    static constexpr const char* kLargeIcon = "notify_large_icon";
    // The application's display name: the title of the daily series and of the full-lives reminder.
    static constexpr const char* kAppDisplayName = "Kestrafel";

    // Identifier ranges. The daily series takes 1 to 14; the reward reminders have a range of their
    // own so that laying out the series never replaces a waiting chest, coin or gem reminder.
    static constexpr int kDailySeriesDays = 14;
    static constexpr int kRewardReminderBase = 100;
    static constexpr int kEpicChestReminderId = kRewardReminderBase + 8;
    static constexpr int kCommonChestReminderId = kRewardReminderBase + 9;
    static constexpr int kFreeCoinReminderId = kRewardReminderBase + 10;
    static constexpr int kFreeGemReminderId = kRewardReminderBase + 11;
    // Identifiers below this are reserved for the fixed ranges above.
    static constexpr int kFixedIdLimit = 1000;

    // A fixed 32-bit hash of a text (FNV-1a over its bytes): the same on every run and build.
    static int32_t StableHash(std::string_view text);
    // A notification identifier made from a text: its stable hash, kept clear of the fixed ranges.
    static int IdForText(std::string_view text);

    // Whether the manager is ready; reminders sent before that are dropped.
    static bool Initialized() { return initialized_; }

    OperatingMode mode = OperatingMode::NoQueue;
    bool autoBadging = true;
    std::vector<std::function<void(const PendingNotification&)>> LocalNotificationDelivered;
    std::vector<std::function<void(const PendingNotification&)>> LocalNotificationExpired;
    engine::Notifications* Platform = nullptr;
    std::vector<PendingNotification> PendingNotifications;
    bool inForeground = true;

    // Schedules one notification unless notifications are off or the manager is not ready.
    void SendNotification(int id, const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                          const std::string& smallIcon, const std::string& largeIcon);
    void CancelNotification(int notificationId);
    // The settings switch: stores the setting; switching off cancels everything scheduled.
    void SetEnableNotification(bool enable);
    // One come-back text at random, in the player's language.
    static std::string GetMessageNotification();
    // Lays out the fourteen daily reminders, one per day from now.
    engine::Routine IMissYouNotification();

    // False (logged "NotificationsManager already initialized.") when already initialised.
    bool Initialize(const std::vector<engine::NotificationChannel>& channels);
    // A blank notification; none (logged) before Initialize.
    std::optional<GameNotification> CreateNotification();
    // Hands the notification over (or queues it); the pending record, or null.
    PendingNotification* ScheduleNotification(GameNotification notification);
    void CancelAllNotifications();
    void DismissNotification(int notificationId);
    void DismissAllNotifications();
    void OnForegrounding();
    void OnNotificationReceived(const engine::LocalNotification& delivered);
    // The game goes to the background: queued reminders are handed over and the keepers written.
    void OnBackgrounding();

    // The three channels registered at start, the default first.
    static std::vector<engine::NotificationChannel> DefaultChannels();
    // The stored form of the kept notifications, and its defensive reading (a damaged line is
    // skipped, never fatal).
    static std::string FormatKept(const std::vector<GameNotification>& kept);
    static std::vector<GameNotification> ParseKept(std::string_view text);
    // Forgets the ready state (tests, and a manager destroyed with its facility).
    static void ResetState() { initialized_ = false; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    engine::Routine IEStart();
    bool CheckInitialized(const char* what) const;
    void HandOver(GameNotification& n);
    std::string KeptPath() const;
    void WriteKept() const;
    std::vector<GameNotification> ReadKept() const;

    inline static bool initialized_ = false;
};

}  // namespace kf
