#include "engine/prefs/memory_prefs_backend.hpp"

namespace kf::engine {

std::optional<PrefValue> MemoryPrefsBackend::Get(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsBackend::Set(std::string_view key, const PrefValue& value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

void MemoryPrefsBackend::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefsBackend::DeleteAll() { values_.clear(); }

void MemoryPrefsBackend::Begin() {
    if (!snapshot_) snapshot_ = values_;
}

bool MemoryPrefsBackend::Commit() {
    snapshot_.reset();
    return true;
}

void MemoryPrefsBackend::Rollback() {
    if (snapshot_) values_ = std::move(*snapshot_);
    snapshot_.reset();
}

}  // namespace kf::engine
