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
    // A transaction keeps a snapshot of the whole store and puts it back on rollback.
    void Begin() override;
    bool Commit() override;
    void Rollback() override;

private:
    std::map<std::string, PrefValue, std::less<>> values_;
    std::optional<std::map<std::string, PrefValue, std::less<>>> snapshot_;
};

}  // namespace kf::engine
