/*
 * Keeps the notification schedule in a JSON file, which Load reads on construction and Changed
 * rewrites as a whole. ToJson and Load share the same keys and have to change together. Reading is
 * lenient about texts and the badge, but a reminder without a usable id or fire time is dropped.
 * The end of the file holds the one current backend, which is a DesktopNotifications unless Use
 * has installed another before the first call of I.
 */
#include "engine/platform/desktop_notifications.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
#include "engine/files/stored_file.hpp"
#include "engine/platform/platform.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace kf::engine {
namespace {

json ToJson(const LocalNotification& n) {
    json j = {{"id", n.id},
              {"title", n.title},
              {"body", n.body},
              {"subtitle", n.subtitle},
              {"channel", n.channel},
              {"fireTicks", n.fireTime.ticks},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon}};
    // Written only when set, so a reminder without a badge reads back without one instead of with
    // 0.
    if (n.badge) j["badge"] = *n.badge;
    return j;
}

// A whole number member that fits T; fallback for anything else (a text, a fraction, 6.4e21…).
template <class T>
T Whole(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    // Unsigned and signed values are range-checked in their own type. 9223372036854775808 is
    // stored as unsigned and exceeds the int64_t maximum, so it gives the fallback instead of
    // wrapping to a negative number.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(v) : fallback;
    }
    const auto v = it->get<int64_t>();
    return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                   v <= static_cast<int64_t>(std::numeric_limits<T>::max())
               ? static_cast<T>(v)
               : fallback;
}

std::string Text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string file) : file_(std::move(file)) { Load(); }

void DesktopNotifications::Load() {
    StoredFile::ReadResult read = StoredFile::Read(file_, kMaxFileBytes, "Notifications");
    if (!read.ok()) return;
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    json doc = json::parse(read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
        StoredFile::KeepAside(file_, "Notifications", "does not read as a schedule");
        return;
    }
    int skipped = 0;
    for (const json& j : doc["scheduled"]) {
        // The fallbacks lie outside the accepted ranges, so one test below covers missing,
        // mistyped and oversized values. Reading the id as 64 bits lets 3000000000 be seen as too
        // large for an int instead of being cut to another id.
        const auto id = j.is_object() ? Whole<int64_t>(j, "id", INT64_MIN) : INT64_MIN;
        const auto fire = j.is_object() ? Whole<int64_t>(j, "fireTicks", -1) : -1;
        if (id < INT32_MIN || id > INT32_MAX || fire < 0) {
            ++skipped;
            continue;
        }
        LocalNotification n;
        n.id = static_cast<int>(id);
        n.title = Text(j, "title");
        n.body = Text(j, "body");
        n.subtitle = Text(j, "subtitle");
        n.channel = Text(j, "channel");
        n.fireTime = DateTime{fire};
        n.smallIcon = Text(j, "smallIcon");
        n.largeIcon = Text(j, "largeIcon");
        if (auto b = j.find("badge"); b != j.end()) {
            // A badge that is no whole number or does not fit an int is left unset; the reminder
            // itself is kept.
            const auto badge = Whole<int64_t>(j, "badge", INT64_MIN);
            if (badge >= INT32_MIN && badge <= INT32_MAX) n.badge = static_cast<int>(badge);
        }
        Insert(std::move(n));
    }
    if (skipped > 0) log::Warnf("[Notifications] {} reminders of \"{}\" are broken and were dropped", skipped, file_);
}

void DesktopNotifications::Changed() {
    json list = json::array();
    for (const auto& n : scheduled_) list.push_back(ToJson(n));
    StoredFile::Write(file_, json{{"scheduled", list}}.dump(1), "Notifications");
}

void DesktopNotifications::Delivering(const LocalNotification& n) {
    log::Infof("[Notifications] Delivered #{} at {} on \"{}\": {} — {}", n.id, n.fireTime.ToIsoString(), n.channel,
               n.title, n.body);
}

namespace {
std::unique_ptr<Notifications>& Current() {
    static std::unique_ptr<Notifications> current;
    return current;
}
}  // namespace

// Builds the desktop backend on first use, and again after Use was given null.
Notifications& Notifications::I() {
    auto& c = Current();
    if (!c)
        c = std::make_unique<DesktopNotifications>((fs::path(Platform::UserDataDir()) / "notifications.json").string());
    return *c;
}

void Notifications::Use(std::unique_ptr<Notifications> backend) { Current() = std::move(backend); }

}  // namespace kf::engine
