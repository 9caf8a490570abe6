/*
 * Schedules local notifications through the engine's facility and mirrors them in a pending list.
 * Three seconds after Start, Initialize connects the facility and restores the kept list, then the
 * daily reminder series is sent. Requests pass from SendNotification through ScheduleNotification,
 * which either hands them over at once or queues them, as the mode flags decide. Going to the
 * background hands over what is queued and writes the kept file; returning to the foreground
 * rebuilds the list from that file. Calls that need the facility are refused until Initialize has
 * run.
 */
#include "foundation/game_notifications_manager.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/files/stored_file.hpp"
#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

using engine::DateTime;
using engine::DeviceClock;
namespace log = engine::log;

namespace {
constexpr int kMissYouTexts = 9;

bool Has(OperatingMode mode, int flag) { return (static_cast<int>(mode) & flag) != 0; }
// The mode is a set of bits. Queue holds timed notifications in the pending list until the app
// goes to the background. Clear cancels everything at the facility on return, and reschedule,
// which is consulted only together with clear, hands the kept ones over again.
constexpr int kQueueFlag = 1;
constexpr int kClearFlag = 2;
constexpr int kRescheduleFlag = 4;

// The local time as "yyMMddHHmmssffffff": the seed of an identifier for a queued notification.
std::string TimeStamp(DateTime t) {
    char buf[32];
    int micro = static_cast<int>((t.ticks % DateTime::kTicksPerSecond) / 10);
    std::snprintf(buf, sizeof buf, "%02d%02d%02d%02d%02d%02d%06d", t.Year() % 100, t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second(), micro);
    return buf;
}

// Turns the time hash into a positive identifier. INT32_MIN has no positive counterpart in 32
// bits, so it becomes INT32_MAX. Results below kFixedIdLimit are shifted up by that amount, which
// leaves the low numbers to fixed identifiers such as the day numbers of the reminder series.
int IdFromTime(DateTime t) {
    int32_t h = GameNotificationsManager::StableHash(TimeStamp(t));
    int id = h == INT32_MIN ? INT32_MAX : (h < 0 ? -h : h);
    if (id < GameNotificationsManager::kFixedIdLimit) id += GameNotificationsManager::kFixedIdLimit;
    return id;
}
}  // namespace

// This is 32-bit FNV-1a, so a text gives the same value in every run and on every platform, which
// std::hash does not promise. The bytes are taken as unsigned to avoid sign extension, and the
// multiplication wraps by definition. An empty text gives the starting value, -2128831035 as a
// signed number.
int32_t GameNotificationsManager::StableHash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

int GameNotificationsManager::IdForText(std::string_view text) {
    int32_t h = StableHash(text);
    // Only 0 up to kFixedIdLimit - 1 is reserved, so negative hashes stay as they are, unlike in
    // IdFromTime.
    if (h >= 0 && h < kFixedIdLimit) h += kFixedIdLimit;
    return h;
}

std::vector<engine::NotificationChannel> GameNotificationsManager::DefaultChannels() {
    // The channels differ in identifier, name and description alone; a setting changed here
    // applies to all three.
    auto make = [](const char* id, const char* name, const char* description) {
        engine::NotificationChannel c;
        c.id = id;
        c.name = name;
        c.description = description;
        c.importance = 4;
        c.showBadge = true;
        c.lights = false;
        c.vibrate = true;
        c.bypassDoNotDisturb = false;
        c.lockScreenVisibility = 1;
        return c;
    };
    return {make(ChannelId, "Default Game Channel", "Generic notifications"),
            make(NewsChannelId, "News Channel", "News feed notifications"),
            make(ReminderChannelId, "Reminder Channel", "Reminder notifications")};
}

// ---- Life cycle ----

// The reminders serve the whole run: the manager outlives scene loads.
void GameNotificationsManager::Awake() { engine::SceneManager::DontDestroyOnLoad(gameObject()); }

void GameNotificationsManager::Start() { StartRoutine(IEStart()); }

engine::Routine GameNotificationsManager::IEStart() {
    co_await engine::Wait::Seconds(3.0f);
    // A refusal means the manager is already initialised, so this routine ends without sending a
    // second series.
    if (!Initialize(DefaultChannels())) co_return;
    StartRoutine(IMissYouNotification());
}

bool GameNotificationsManager::Initialize(const std::vector<engine::NotificationChannel>& channels) {
    if (initialized_) {
        log::Error("[GameNotificationsManager] NotificationsManager already initialized.");
        return false;
    }
    Platform = &engine::Notifications::I();
    for (const auto& c : channels) Platform->RegisterChannel(c);
    PendingNotifications.clear();
    // The listener holds a bare this pointer, which is why OnDestroy has to take it off the
    // facility.
    Platform->SetDeliveredListener([this](const engine::LocalNotification& n) { OnNotificationReceived(n); });
    initialized_ = true;
    // This start counts as a return to the foreground: it loads the kept file into the list and,
    // in clear mode, empties the facility first. It must come before new notifications are sent,
    // since it clears the pending list.
    OnForegrounding();
    return true;
}

void GameNotificationsManager::OnDestroy() {
    // The facility may have been replaced meanwhile; only the live one is told.
    if (Platform && Platform == &engine::Notifications::I()) Platform->SetDeliveredListener(nullptr);
    Platform = nullptr;
    inForeground = false;
    // Without its facility the manager can send nothing; a new one initialises afresh.
    initialized_ = false;
}

bool GameNotificationsManager::CheckInitialized(const char* what) const {
    if (initialized_ && Platform) return true;
    log::Errorf("[GameNotificationsManager] {}: Must call Initialize() first.", what);
    return false;
}

// ---- Sending and cancelling ----

std::optional<GameNotification> GameNotificationsManager::CreateNotification() {
    if (!CheckInitialized("CreateNotification")) return std::nullopt;
    return GameNotification{};
}

void GameNotificationsManager::SendNotification(int id, const std::string& title, const std::string& body,
                                                DateTime deliveryTime, std::optional<int> badgeNumber, bool reschedule,
                                                const std::string& channelId, const std::string& smallIcon,
                                                const std::string& largeIcon) {
    // With reminders switched off, or before Initialize, the request is dropped without a log
    // entry.
    if (!DataManager::I().isNotification() || !initialized_) return;
    auto n = CreateNotification();
    if (!n) return;
    n->id = id;
    n->title = title;
    n->body = body;
    n->group = channelId.empty() ? ChannelId : channelId;
    n->deliveryTime = deliveryTime;
    n->smallIcon = smallIcon;
    n->largeIcon = largeIcon;
    if (badgeNumber) n->badgeNumber = badgeNumber;
    // The pointer leads into the pending vector and is good only until that list next changes, so
    // the flag is set straight away.
    if (auto* rec = ScheduleNotification(std::move(*n))) rec->Reschedule = reschedule;
}

// Needs a live Platform, which callers check beforehand. A missing identifier is filled in on the
// record itself, so the list and the facility agree on it. A missing delivery time means now, but
// only in the facility's copy.
void GameNotificationsManager::HandOver(GameNotification& n) {
    if (!n.id) n.id = IdFromTime(DeviceClock::Now());
    engine::LocalNotification ln;
    ln.id = *n.id;
    ln.title = n.title;
    ln.body = n.body;
    ln.subtitle = n.subtitle;
    ln.channel = n.group;
    ln.badge = n.badgeNumber;
    ln.fireTime = n.deliveryTime.value_or(DeviceClock::Now());
    ln.smallIcon = n.smallIcon;
    ln.largeIcon = n.largeIcon;
    Platform->Schedule(ln);
    // This mark stops OnBackgrounding from handing the same record over again, and WriteKept saves
    // only records that carry it.
    n.scheduled = true;
}

PendingNotification* GameNotificationsManager::ScheduleNotification(GameNotification notification) {
    if (!CheckInitialized("ScheduleNotification")) return nullptr;
    // Without queue mode, or without a delivery time, the notification goes to the facility at
    // once. Otherwise it waits in the list for OnBackgrounding and needs just an identifier for
    // now.
    if (!Has(mode, kQueueFlag) || !notification.deliveryTime)
        HandOver(notification);
    else if (!notification.id)
        notification.id = IdFromTime(DeviceClock::Now());
    // The facility keeps one notification per identifier; so does the pending list.
    std::erase_if(PendingNotifications, [&](const PendingNotification& p) {
        return p.notification.id && p.notification.id == notification.id;
    });
    PendingNotifications.push_back({std::move(notification), false});
    return &PendingNotifications.back();
}

void GameNotificationsManager::CancelNotification(int notificationId) {
    if (!CheckInitialized("CancelNotification")) return;
    // The facility is told even if the list has no such entry, because it can hold reminders that
    // the list does not.
    Platform->Cancel(notificationId);
    auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                           [&](const PendingNotification& p) { return p.notification.id == notificationId; });
    if (it != PendingNotifications.end()) PendingNotifications.erase(it);
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!CheckInitialized("CancelAllNotifications")) return;
    Platform->CancelAll();
    PendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int notificationId) {
    if (!CheckInitialized("DismissNotification")) return;
    // The pending list is left alone here, unlike in CancelNotification.
    Platform->Dismiss(notificationId);
}

void GameNotificationsManager::DismissAllNotifications() {
    if (!CheckInitialized("DismissAllNotifications")) return;
    Platform->DismissAll();
}

// The setting is stored first, so SendNotification refuses new requests from then on. Switching on
// schedules nothing by itself.
void GameNotificationsManager::SetEnableNotification(bool enable) {
    DataManager::I().SetNotification(enable);
    if (enable) return;
    if (initialized_) {
        CancelAllNotifications();
    } else {
        // Switched off in the first seconds: reminders left from the last run go as well.
        engine::Notifications::I().CancelAll();
        PendingNotifications.clear();
    }
}

std::string GameNotificationsManager::GetMessageNotification() {
    int i = engine::Random::Cosmetic().Range(0, kMissYouTexts);
    // A draw of 4 looks up the key Notify.Miss4.
    return engine::Localization::Get("Notify.Miss" + std::to_string(i));
}

engine::Routine GameNotificationsManager::IMissYouNotification() {
    // SendNotification would silently drop the whole series before initialisation.
    co_await engine::Wait::Until([] { return initialized_; });
    std::vector<std::pair<int, std::string>> series;
    for (int day = 1; day <= kDailySeriesDays; ++day) series.emplace_back(day, GetMessageNotification());
    // One reading of the clock serves the whole series, so the reminders lie whole days apart:
    // sent on a Monday at 18:00, number 1 is due on Tuesday at 18:00 and number 14 two weeks after
    // the start. The day doubles as the identifier, so each new run replaces the previous series
    // instead of adding to it.
    DateTime now = DeviceClock::Now();
    // The fourteen reminders are kept by the facility in one write.
    if (Platform) Platform->BeginChanges();
    for (const auto& [day, text] : series)
        SendNotification(day, kAppDisplayName, text, now.AddDays(day), std::nullopt, true, "", kSmallIcon, kLargeIcon);
    if (Platform) Platform->EndChanges();
}

// ---- Foreground, background, deliveries ----

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    // Focus changes in the first seconds are ignored; Initialize does its own foreground pass.
    if (!Platform || !initialized_) return;
    if (hasFocus) {
        inForeground = true;
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void GameNotificationsManager::OnBackgrounding() {
    if (!Platform || !initialized_) return;
    // From here on OnNotificationReceived ignores deliveries, so the handlers hear only of those
    // that arrive in the foreground.
    inForeground = false;
    Platform->OnBackground();
    if (Has(mode, kQueueFlag)) {
        DateTime now = DeviceClock::Now();
        std::erase_if(PendingNotifications, [&](const PendingNotification& p) {
            const auto& n = p.notification;
            // Queued entries that are due too soon, or already past and so with a negative
            // difference, are dropped instead of handed over.
            return !n.scheduled && n.deliveryTime && n.deliveryTime->ticks - now.ticks < MinimumNotificationTime;
        });
        bool anyBadge =
            std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                        [](const PendingNotification& p) { return p.notification.badgeNumber.has_value(); });
        std::vector<PendingNotification*> badged;
        // Automatic badges apply only when no entry brings its own number. They count the entries
        // not yet handed over, in order of delivery: with one already scheduled for 9:00 and two
        // queued for 10:00 and 11:00, the queued ones get 1 and 2. The pointers in badged stay
        // good because the list is neither sorted nor resized after they are taken.
        if (!anyBadge && autoBadging) {
            std::stable_sort(PendingNotifications.begin(), PendingNotifications.end(),
                             [](const PendingNotification& a, const PendingNotification& b) {
                                 return a.notification.deliveryTime.value_or(DateTime{}) <
                                        b.notification.deliveryTime.value_or(DateTime{});
                             });
            int badge = 1;
            for (auto& p : PendingNotifications)
                if (!p.notification.scheduled) {
                    p.notification.badgeNumber = badge++;
                    badged.push_back(&p);
                }
        }
        for (auto& p : PendingNotifications)
            if (!p.notification.scheduled) HandOver(p.notification);
        // The facility has its copy by now. Clearing the temporary numbers keeps them out of the
        // kept file and from counting as badges set by a caller in a later pass.
        for (auto* p : badged) p->notification.badgeNumber.reset();
    }
    // Written in every mode, and after the hand-over, because WriteKept skips records that are not
    // yet scheduled.
    WriteKept();
}

void GameNotificationsManager::OnForegrounding() {
    // The kept file is the source of the list from here on; entries that were not written to it
    // are gone.
    PendingNotifications.clear();
    if (!Platform) return;
    Platform->OnForeground();
    std::vector<GameNotification> kept = ReadKept();
    DateTime now = DeviceClock::Now();
    if (Has(mode, kClearFlag)) {
        // The cancel comes before the kept entries are handed over again, or it would remove them
        // too.
        Platform->CancelAll();
        // Kept reminders come back only while the player allows reminders.
        if (!Has(mode, kRescheduleFlag) || !DataManager::I().isNotification()) return;
        for (auto& n : kept) {
            if (!n.deliveryTime || *n.deliveryTime <= now) continue;
            n.scheduled = false;
            HandOver(n);
            // The copy is taken after HandOver, so it carries the identifier and the scheduled
            // mark. The true sets Reschedule, which the file does not store and without which the
            // next WriteKept would leave the entry out.
            PendingNotifications.push_back({n, true});
        }
    } else {
        // Without clear mode the facility still holds its schedule, so only the list is restored
        // and nothing is handed over twice.
        for (auto& n : kept)
            if (n.deliveryTime && *n.deliveryTime > now) PendingNotifications.push_back({n, false});
    }
}

void GameNotificationsManager::Update() {
    if (!Has(mode, kQueueFlag)) return;
    DateTime now = DeviceClock::Now();
    // Expired entries are copied out and erased before the handlers run, so a handler may schedule
    // or cancel without disturbing the pass over the list. An entry due exactly now stays until a
    // later frame, and one without a time never expires here.
    std::vector<PendingNotification> expired;
    std::erase_if(PendingNotifications, [&](const PendingNotification& p) {
        if (!p.notification.deliveryTime || *p.notification.deliveryTime >= now) return false;
        expired.push_back(p);
        return true;
    });
    for (const auto& p : expired)
        for (auto& fn : LocalNotificationExpired)
            if (fn) fn(p);
}

void GameNotificationsManager::OnNotificationReceived(const engine::LocalNotification& delivered) {
    if (!inForeground) return;
    auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                           [&](const PendingNotification& p) { return p.notification.id == delivered.id; });
    if (it == PendingNotifications.end()) return;
    // The record is copied and erased before the handlers are called, so they see a list without
    // it and may change that list.
    PendingNotification p = *it;
    PendingNotifications.erase(it);
    for (auto& fn : LocalNotificationDelivered)
        if (fn) fn(p);
}

// ---- Kept notifications ----

std::string GameNotificationsManager::KeptPath() const {
    return (std::filesystem::path(engine::Platform::UserDataDir()) / DefaultFilename).string();
}

// Optional fields are left out when unset, so ParseKept reads them back as unset and not as zero.
// The time is stored as whole ticks and loses no precision.
std::string GameNotificationsManager::FormatKept(const std::vector<GameNotification>& kept) {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const auto& n : kept) {
        nlohmann::ordered_json j;
        if (n.id) j["id"] = *n.id;
        j["title"] = n.title;
        j["body"] = n.body;
        j["subtitle"] = n.subtitle;
        j["group"] = n.group;
        if (n.badgeNumber) j["badge"] = *n.badgeNumber;
        if (n.deliveryTime) j["time"] = n.deliveryTime->ticks;
        j["scheduled"] = n.scheduled;
        j["smallIcon"] = n.smallIcon;
        j["largeIcon"] = n.largeIcon;
        arr.push_back(std::move(j));
    }
    return arr.dump();
}

// Reads leniently: text that is not a JSON array gives an empty list, elements that are not
// objects are skipped, and a field that is missing or of the wrong type falls back to empty, unset
// or false.
std::vector<GameNotification> GameNotificationsManager::ParseKept(std::string_view text) {
    std::vector<GameNotification> out;
    nlohmann::json arr = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (arr.is_discarded() || !arr.is_array()) return out;
    auto str = [](const nlohmann::json& j, const char* k) {
        auto it = j.find(k);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto integer = [](const nlohmann::json& j, const char* k) -> std::optional<int64_t> {
        auto it = j.find(k);
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        // An unsigned value above INT64_MAX would turn negative in the conversion, so it counts as
        // unset.
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        return it->get<int64_t>();
    };
    for (const auto& j : arr) {
        if (!j.is_object()) continue;
        GameNotification n;
        // An identifier outside the int range, such as 3000000000, is dropped but the entry stays;
        // HandOver gives it a new one if it is sent again.
        if (auto id = integer(j, "id"); id && *id >= INT32_MIN && *id <= INT32_MAX) n.id = static_cast<int>(*id);
        n.title = str(j, "title");
        n.body = str(j, "body");
        n.subtitle = str(j, "subtitle");
        n.group = str(j, "group");
        if (auto b = integer(j, "badge"); b && *b >= INT32_MIN && *b <= INT32_MAX) n.badgeNumber = static_cast<int>(*b);
        if (auto t = integer(j, "time")) n.deliveryTime = DateTime{*t};
        auto s = j.find("scheduled");
        n.scheduled = s != j.end() && s->is_boolean() && s->get<bool>();
        n.smallIcon = str(j, "smallIcon");
        n.largeIcon = str(j, "largeIcon");
        out.push_back(std::move(n));
    }
    return out;
}

void GameNotificationsManager::WriteKept() const {
    std::vector<GameNotification> kept;
    for (const auto& p : PendingNotifications) {
        const auto& n = p.notification;
        // In clear mode the file holds just the entries that are to be handed over again, so with
        // reschedule off an empty list replaces the earlier one. Otherwise every scheduled entry
        // is kept, timed or not.
        if (Has(mode, kClearFlag)) {
            if (Has(mode, kRescheduleFlag) && p.Reschedule && n.scheduled && n.deliveryTime) kept.push_back(n);
        } else if (n.scheduled) {
            kept.push_back(n);
        }
    }
    engine::StoredFile::Write(KeptPath(), FormatKept(kept), "GameNotificationsManager");
}

std::vector<GameNotification> GameNotificationsManager::ReadKept() const {
    const std::string path = KeptPath();
    engine::StoredFile::ReadResult read = engine::StoredFile::Read(path, kMaxKeptBytes, "GameNotificationsManager");
    if (!read.ok()) return {};
    // The syntax is checked here because ParseKept would return an empty list without a word, and
    // the next WriteKept goes to the same path. Valid JSON of another shape passes this check and
    // reads as an empty list.
    if (!nlohmann::json::accept(read.bytes)) {
        engine::StoredFile::KeepAside(path, "GameNotificationsManager", "does not read as a list of reminders");
        return {};
    }
    return ParseKept(read.bytes);
}

}  // namespace kf
