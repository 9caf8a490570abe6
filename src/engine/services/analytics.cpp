/*
 * Turns analytics calls into JSON records appended to a file, one per line, and holds the
 * process-wide sink that receives them. Each logging method stamps a record with time, kind and
 * name, adds its own payload, then passes it through Line to Append. The default sink is built on
 * first use, unless Use has installed another.
 */
#include "engine/services/analytics.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"

namespace kf::engine {
namespace {

using Json = nlohmann::ordered_json;

Json Stamped(const char* kind, std::string_view name) {
    return Json{{"time", DeviceClock::UtcNow().ToIsoString()}, {"kind", kind}, {"name", std::string(name)}};
}

std::string Line(const Json& j) {
    // Texts that are not valid UTF-8 are written with replacement characters rather than dropped.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::unique_ptr<AnalyticsSink>& Current() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

}  // namespace

// The file is opened and closed for each record, so nothing stays buffered between calls. When it
// cannot be opened, the record is dropped with a warning.
void JsonLinesAnalytics::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line << '\n';
    if (!out) log::Warnf("[Analytics] Cannot append to \"{}\"", file_);
}

void JsonLinesAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    Json j = Stamped("event", name);
    Json p = Json::object();
    // A repeated name keeps its first place and takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    for (const auto& param : params) p[param.name] = param.value;
    j["params"] = std::move(p);
    Append(Line(j));
}

void JsonLinesAnalytics::SetUserProperty(std::string_view key, std::string_view value) {
    Json j = Stamped("property", key);
    j["value"] = std::string(value);
    Append(Line(j));
}

void JsonLinesAnalytics::SetUserId(std::string_view id) {
    Json j = Stamped("user", "user_id");
    j["value"] = std::string(id);
    Append(Line(j));
}

int RecordingAnalytics::Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

AnalyticsSink& Analytics::I() {
    auto& s = Current();
    if (!s)
        s = std::make_unique<JsonLinesAnalytics>(
            (std::filesystem::path(Platform::UserDataDir()) / "analytics.jsonl").string());
    return *s;
}

// Destroys the previous sink, so references obtained from I() earlier must not be used afterwards.
void Analytics::Use(std::unique_ptr<AnalyticsSink> sink) { Current() = std::move(sink); }

}  // namespace kf::engine
