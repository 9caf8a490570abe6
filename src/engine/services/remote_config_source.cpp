/*
 * Serves configuration values from two layers, fetched overrides in front of built-in defaults,
 * and converts them to the type the caller asks for. Fetch registers a frame hook that counts
 * down, reads and parses the overrides file, swaps in the new layer and then reports the outcome.
 * The getters look a key up through Find and pass the value to the matching conversion. Both
 * layers live in a shared State, which a pending hook refers to only weakly.
 */
#include "engine/services/remote_config_source.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/files/stored_file.hpp"
#include "engine/platform/platform.hpp"

namespace fs = std::filesystem;

namespace kf::engine {

namespace {
constexpr size_t kMaxOverridesBytes = 256 * 1024;
}  // namespace

struct RemoteConfigSource::State {
    std::string file;
    std::map<std::string, RemoteValue, std::less<>> defaults;
    std::map<std::string, RemoteValue, std::less<>> fetched;
    int delayFrames = 3;
    bool fails = false;
    // A count rather than a flag, because several fetches may overlap, each with its own
    // countdown.
    int pending = 0;
    bool everFetched = false;

    // Reads the overrides; nullopt when the file exists but does not parse.
    std::optional<std::map<std::string, RemoteValue, std::less<>>> ReadOverrides() const {
        std::map<std::string, RemoteValue, std::less<>> out;
        StoredFile::ReadResult read = StoredFile::Read(file, kMaxOverridesBytes, "RemoteConfig");
        // An oversized file counts as a failed fetch, so the values fetched earlier stay active.
        if (read.status == StoredFile::Status::TooLarge) return std::nullopt;
        // The empty map is a success: it replaces whatever was fetched before, so after the file
        // is deleted the next fetch brings the defaults back.
        if (!read.ok()) return out;  // missing, a folder or unreadable: no overrides
        auto parsed = ParseOverrides(read.bytes);
        if (!parsed) log::Warnf("[RemoteConfig] Overrides \"{}\" do not parse; keeping the current values", file);
        return parsed;
    }
};

std::optional<std::map<std::string, RemoteValue, std::less<>>> RemoteConfigSource::ParseOverrides(
    std::string_view text) {
    std::map<std::string, RemoteValue, std::less<>> out;
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // turns into nullopt together with arrays and bare values.
    auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    // The order of the tests matters: the library also reports unsigned values as integers, so
    // those above INT64_MAX must be caught before the int64_t branch, where they would not fit.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_boolean())
            out[it.key()] = v.get<bool>();
        else if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            out[it.key()] = v.get<double>();  // too big for a whole number: kept as a fraction
        else if (v.is_number_integer())
            out[it.key()] = v.get<int64_t>();
        else if (v.is_number())
            out[it.key()] = v.get<double>();
        else if (v.is_string())
            out[it.key()] = v.get<std::string>();
        else
            log::Warnf("[RemoteConfig] Override \"{}\" is not a number, text or bool; ignored", it.key());
    }
    return out;
}

RemoteConfigSource::RemoteConfigSource(std::string overridesFile) : state_(std::make_shared<State>()) {
    state_->file = overridesFile.empty() ? (fs::path(Platform::UserDataDir()) / "remote_config.json").string()
                                         : std::move(overridesFile);
}

// Pending fetches hold only a weak handle: a source destroyed first simply never answers.
RemoteConfigSource::~RemoteConfigSource() = default;

void RemoteConfigSource::SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) {
    // Replaces the whole set instead of merging. A key listed twice keeps its last value, and
    // fetched overrides still win over the new defaults.
    state_->defaults.clear();
    for (auto& [k, v] : defaults) state_->defaults[std::move(k)] = std::move(v);
}

// Affects later fetches only, since Fetch copies the delay into its request. The failure switch,
// by contrast, is read when a fetch completes, so it also reaches those already pending.
void RemoteConfigSource::SetFetchDelayFrames(int frames) { state_->delayFrames = std::max(1, frames); }
void RemoteConfigSource::SetFetchFails(bool fails) { state_->fails = fails; }
bool RemoteConfigSource::fetchPending() const { return state_->pending > 0; }
bool RemoteConfigSource::fetched() const { return state_->everFetched; }

void RemoteConfigSource::Fetch(std::function<void(bool ok)> done) {
    std::weak_ptr<State> weak = state_;
    state_->pending += 1;
    struct Request {
        int framesLeft;
        Engine::HookId hook = 0;
        bool finished = false;
        std::function<void(bool)> done;
    };
    // The request is shared so that the hook can reach its own id, which is known only after
    // AddHook returns.
    auto req = std::make_shared<Request>(Request{state_->delayFrames, 0, false, std::move(done)});
    // Runs in the animation step of later frames, on the game thread.
    req->hook = Engine::I().AddHook(FrameStep::Animate, [weak, req] {
        if (req->finished) return;
        // With the default delay of 3 the counter goes 2, 1, 0, and the fetch completes on the
        // third run of the hook.
        if (--req->framesLeft > 0) return;
        req->finished = true;
        Engine::I().RemoveHook(req->hook);
        // The lock also keeps the state alive to the end of this run, even if the callback
        // destroys the source.
        auto state = weak.lock();
        if (!state) return;
        state->pending -= 1;
        bool ok = false;
        if (state->fails) {
            log::Warn("[RemoteConfig] Fetch encountered an error.");
        } else if (auto overrides = state->ReadOverrides()) {
            state->fetched = std::move(*overrides);
            ok = true;
            log::Infof("[RemoteConfig] Fetch completed successfully! ({} overrides)", state->fetched.size());
        }
        // Set for failures too, and before the callback, so that done sees the finished state and
        // the new values and may start another fetch.
        state->everFetched = true;
        auto cb = std::move(req->done);
        if (cb) cb(ok);
    });
}

// The pointer refers into one of the maps, so it holds only until the next SetDefaults or
// completed fetch. An override hides the default even when it cannot be converted; the getters
// then return the caller's fallback, not the default.
const RemoteValue* RemoteConfigSource::Find(std::string_view key) const {
    if (auto it = state_->fetched.find(key); it != state_->fetched.end()) return &it->second;
    if (auto it = state_->defaults.find(key); it != state_->defaults.end()) return &it->second;
    return nullptr;
}

bool RemoteConfigSource::Has(std::string_view key) const { return Find(key) != nullptr; }

std::optional<int64_t> RemoteConfigSource::ToLong(const RemoteValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(&v)) {
        // Only whole numbers convert: 2.0 gives 2, 2.5 gives nullopt. The bound lies just under
        // 2^63 (about 9.223e18), beyond which the cast would be undefined.
        if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 9.2e18) return static_cast<int64_t>(*d);
        return std::nullopt;
    }
    const std::string& s = std::get<std::string>(v);
    int64_t out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be consumed: "12" gives 12, while "12px", " 12" and numbers out of range
    // give nullopt.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return out;
}

std::optional<double> RemoteConfigSource::ToDouble(const RemoteValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto* d = std::get_if<double>(&v)) return *d;
    const std::string& s = std::get<std::string>(v);
    double out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return out;
}

std::string RemoteConfigSource::ToString(const RemoteValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
    return std::get<std::string>(v);
}

std::optional<bool> RemoteConfigSource::ToBool(const RemoteValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int64_t>(&v)) return *i != 0;
    if (auto* d = std::get_if<double>(&v)) return *d != 0.0;
    // Text is matched against fixed words, ignoring case, so "12" gives nullopt although the
    // number 12 reads as true.
    std::string s = std::get<std::string>(v);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true" || s == "1" || s == "yes" || s == "on") return true;
    if (s == "false" || s == "0" || s == "no" || s == "off") return false;
    return std::nullopt;
}

int64_t RemoteConfigSource::GetLong(std::string_view key, int64_t fallback) const {
    const RemoteValue* v = Find(key);
    return v ? ToLong(*v).value_or(fallback) : fallback;
}
double RemoteConfigSource::GetDouble(std::string_view key, double fallback) const {
    const RemoteValue* v = Find(key);
    return v ? ToDouble(*v).value_or(fallback) : fallback;
}
std::string RemoteConfigSource::GetString(std::string_view key, std::string_view fallback) const {
    const RemoteValue* v = Find(key);
    return v ? ToString(*v) : std::string(fallback);
}
bool RemoteConfigSource::GetBool(std::string_view key, bool fallback) const {
    const RemoteValue* v = Find(key);
    return v ? ToBool(*v).value_or(fallback) : fallback;
}

}  // namespace kf::engine
