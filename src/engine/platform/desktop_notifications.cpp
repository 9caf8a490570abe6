#include "engine/platform/desktop_notifications.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.hpp"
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
    if (n.badge) j["badge"] = *n.badge;
    return j;
}

template <class T>
T Member(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string file) : file_(std::move(file)) { Load(); }

void DesktopNotifications::Load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
        log::Warnf("[Notifications] Schedule \"{}\" does not parse; kept aside as .corrupt", file_);
        fs::rename(file_, file_ + ".corrupt", ec);
        return;
    }
    for (const json& j : doc["scheduled"]) {
        if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) continue;
        LocalNotification n;
        n.id = Member<int>(j, "id", 0);
        n.title = Member<std::string>(j, "title", "");
        n.body = Member<std::string>(j, "body", "");
        n.subtitle = Member<std::string>(j, "subtitle", "");
        n.channel = Member<std::string>(j, "channel", "");
        n.fireTime = DateTime{Member<int64_t>(j, "fireTicks", 0)};
        n.smallIcon = Member<std::string>(j, "smallIcon", "");
        n.largeIcon = Member<std::string>(j, "largeIcon", "");
        if (j.contains("badge") && j["badge"].is_number_integer()) n.badge = Member<int>(j, "badge", 0);
        Insert(std::move(n));
    }
}

void DesktopNotifications::Changed() {
    json list = json::array();
    for (const auto& n : scheduled_) list.push_back(ToJson(n));
    const std::string tmp = file_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << json{{"scheduled", list}}.dump(1);
        if (!out) {
            log::Errorf("[Notifications] Cannot write the schedule to \"{}\"", tmp);
            return;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file_, ec);
    if (ec) log::Errorf("[Notifications] Cannot keep the schedule in \"{}\": {}", file_, ec.message());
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

Notifications& Notifications::I() {
    auto& c = Current();
    if (!c)
        c = std::make_unique<DesktopNotifications>((fs::path(Platform::UserDataDir()) / "notifications.json").string());
    return *c;
}

void Notifications::Use(std::unique_ptr<Notifications> backend) { Current() = std::move(backend); }

}  // namespace kf::engine
