#pragma once
// Where analytics events go: a JSON-lines log in the user data folder ("analytics.jsonl") in the
// game, a recorder in tests. Parameters keep the order the game gives them.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

struct AnalyticsParam {
    std::string name;
    std::string value;
    bool operator==(const AnalyticsParam&) const = default;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params = {}) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
};

// Appends one JSON object per line: {"time","kind":"event"|"property"|"user","name","params"|"value"}.
class JsonLinesAnalytics : public AnalyticsSink {
public:
    explicit JsonLinesAnalytics(std::string file) : file_(std::move(file)) {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params = {}) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    const std::string& file() const { return file_; }

private:
    void Append(const std::string& line);
    std::string file_;
};

// Keeps everything in memory (tests).
class RecordingAnalytics : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParam> params;
    };
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params = {}) override {
        events.push_back({std::string(name), params});
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties[std::string(key)] = std::string(value);
    }
    void SetUserId(std::string_view id) override { userId = id; }
    // How many events of that name were logged.
    int Count(std::string_view name) const;

    std::vector<Event> events;
    std::map<std::string, std::string> properties;
    std::string userId;
};

class Analytics {
public:
    // The current sink (default: the JSON-lines log in the user data folder).
    static AnalyticsSink& I();
    // Replaces the sink; null goes back to the default.
    static void Use(std::unique_ptr<AnalyticsSink> sink);
};

}  // namespace kf::engine
