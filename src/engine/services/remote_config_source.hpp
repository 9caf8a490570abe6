#pragma once
// Remote configuration: values the publisher can change without a new build. Every key has a
// built-in default; a fetch reads the overrides file ("remote_config.json" in the user data folder,
// a JSON object of key → number, text or bool) and completes a few frames later on the game thread,
// never from another thread. Fetched values take effect when the fetch completes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kf::engine {

using RemoteValue = std::variant<int64_t, double, std::string, bool>;

class RemoteConfigSource {
public:
    // overridesFile empty: the user data folder's "remote_config.json".
    explicit RemoteConfigSource(std::string overridesFile = {});
    ~RemoteConfigSource();
    RemoteConfigSource(const RemoteConfigSource&) = delete;
    RemoteConfigSource& operator=(const RemoteConfigSource&) = delete;

    void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults);
    // Starts a fetch; done(ok) runs once, on the game thread, after the fetch delay. ok is false when
    // the overrides file exists but cannot be read (the active values then stay as they were).
    void Fetch(std::function<void(bool ok)> done);
    // Frames between Fetch and its completion (default 3; at least 1).
    void SetFetchDelayFrames(int frames);
    // Makes every fetch fail (tests: no network).
    void SetFetchFails(bool fails);
    bool fetchPending() const;
    // True once any fetch has completed, whatever its outcome.
    bool fetched() const;

    bool Has(std::string_view key) const;
    // The active value (fetched, else default) converted; fallback when missing or not convertible.
    int64_t GetLong(std::string_view key, int64_t fallback) const;
    double GetDouble(std::string_view key, double fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

    // Conversion rules, shared with tests: "12" reads as 12, 2.0 as 2, true as 1; "true"/"1"/"yes"/"on"
    // read as true.
    static std::optional<int64_t> ToLong(const RemoteValue& v);
    static std::optional<double> ToDouble(const RemoteValue& v);
    static std::string ToString(const RemoteValue& v);
    static std::optional<bool> ToBool(const RemoteValue& v);
    // The overrides of a file's text: nullopt when it is not a JSON object; members that are not a
    // number, text or bool are left out with a log line.
    static std::optional<std::map<std::string, RemoteValue, std::less<>>> ParseOverrides(std::string_view text);

private:
    struct State;
    const RemoteValue* Find(std::string_view key) const;
    std::shared_ptr<State> state_;
};

}  // namespace kf::engine
