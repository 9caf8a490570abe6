#pragma once
// What a preference store keeps: typed values under string keys, with one level of transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kf::engine {

enum class PrefKind : int { Int = 0, Float = 1, String = 2 };

struct PrefValue {
    PrefKind kind = PrefKind::Int;
    int64_t i = 0;
    double f = 0.0;
    std::string s;

    bool operator==(const PrefValue&) const = default;
};

// A storage backend behind Prefs. Every write outside a transaction is durable when it returns;
// inside one, nothing is durable until Commit.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Begin() = 0;
    // False when the commit did not happen (the writes are then rolled back).
    virtual bool Commit() = 0;
    virtual void Rollback() = 0;
    virtual void Flush() {}
};

}  // namespace kf::engine
