#pragma once
// Preferences held in memory only: tests, and the fallback when no file can be opened.
#include <map>
#include <optional>

#include "engine/prefs/prefs_backend.hpp"

namespace kf::engine {

class MemoryPrefsBackend : public PrefsBackend {
public:
    std::optional<PrefValue> Get(std::string_view key) override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    // A transaction remembers the earlier value of each key it touches and puts those back on rollback.
    void Begin() override;
    bool Commit() override;
    void Rollback() override;

private:
    // Remembers the value key had before this transaction first touched it.
    void Remember(std::string_view key);

    std::map<std::string, PrefValue, std::less<>> values_;
    // Open transaction: key → value before it (nullopt: the key did not exist).
    std::optional<std::map<std::string, std::optional<PrefValue>, std::less<>>> undo_;
};

}  // namespace kf::engine
