/*
 * Writes change values_ at once, even inside a transaction, so Get sees them before Commit; the
 * way back lies in undo_, which Commit merely drops and Rollback replays.
 */
#include "engine/prefs/memory_prefs_backend.hpp"

namespace kf::engine {

std::optional<PrefValue> MemoryPrefsBackend::Get(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryPrefsBackend::Remember(std::string_view key) {
    // Only the first touch counts: if a key holds 1 and is Set to 2, then 3, undo_ still says 1.
    if (!undo_ || undo_->find(key) != undo_->end()) return;
    undo_->emplace(std::string(key), Get(key));
}

void MemoryPrefsBackend::Set(std::string_view key, const PrefValue& value) {
    Remember(key);
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), value);
    else
        it->second = value;
}

void MemoryPrefsBackend::Delete(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Must come before the erase, as it reads the old value through Get.
    Remember(key);
    values_.erase(it);
}

void MemoryPrefsBackend::DeleteAll() {
    if (undo_)
        for (auto& [k, v] : values_) undo_->emplace(k, v);  // keeps an earlier entry for k
    values_.clear();
}

void MemoryPrefsBackend::Begin() {
    // A repeated Begin keeps the open undo_; a new one would lose the values from before the
    // first.
    if (!undo_) undo_.emplace();
}

bool MemoryPrefsBackend::Commit() {
    undo_.reset();
    return true;
}

void MemoryPrefsBackend::Rollback() {
    if (!undo_) return;
    for (auto& [k, old] : *undo_) {
        if (old)
            values_.insert_or_assign(k, std::move(*old));
        else
            values_.erase(k);
    }
    undo_.reset();
}

}  // namespace kf::engine
