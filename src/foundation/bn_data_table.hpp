#pragma once
// A keyed configuration table: rows in authored order plus the name of the field that serves as the
// lookup key. Rows are mostly addressed by position; GetRecord/GetRecords look them up by key.
//
// A record type names its key fields through a static KeyField(name) that returns a reader of that
// field, or null when the record has no comparable field of that name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/log.hpp"

namespace kf {

// A key value: an integer or a text. Keys of different kinds never compare equal.
using KeyValue = std::variant<int64_t, std::string>;

template <class TRecord>
using KeyReader = KeyValue (*)(const TRecord&);

template <class TRecord>
class BNDataTable {
public:
    std::vector<TRecord> records;
    std::string primaryKeyName;

    // First row, in list order, whose key equals value; null when none matches.
    const TRecord* GetRecord(const KeyValue& value) const {
        KeyReader<TRecord> key = ResolveKey();
        if (!key) return nullptr;
        for (const TRecord& r : records)
            if (key(r) == value) return &r;
        return nullptr;
    }

    // All rows with that key, by binary search over rows sorted ascending by key: first the matches
    // before the landing row (nearest first), then the landing row and the matches after it. Empty
    // when nothing matches.
    std::vector<const TRecord*> GetRecords(const KeyValue& value) const {
        std::vector<const TRecord*> out;
        KeyReader<TRecord> key = ResolveKey();
        if (!key || records.empty()) return out;
        int64_t low = 0, high = static_cast<int64_t>(records.size()) - 1, found = -1;
        while (high >= low) {
            int64_t middle = low + (high - low) / 2;
            KeyValue k = key(records[static_cast<size_t>(middle)]);
            if (k.index() != value.index()) {
                engine::log::Errorf("[BNDataTable] Key of '{}' cannot be compared with the value asked",
                                    primaryKeyName);
                return out;
            }
            if (k == value) {
                found = middle;
                break;
            }
            if (value < k)
                high = middle - 1;
            else
                low = middle + 1;
        }
        if (found < 0) return out;
        for (int64_t i = found - 1; i >= 0 && key(records[static_cast<size_t>(i)]) == value; --i)
            out.push_back(&records[static_cast<size_t>(i)]);
        for (size_t i = static_cast<size_t>(found); i < records.size() && key(records[i]) == value; ++i)
            out.push_back(&records[i]);
        return out;
    }

    // Row at a position, or null (with a log line) when the position is outside the table.
    const TRecord* At(int64_t index, std::string_view who = "BNDataTable") const {
        if (index < 0 || index >= static_cast<int64_t>(records.size())) {
            engine::log::Errorf("[{}] Row {} is outside the table ({} rows)", who, index, records.size());
            return nullptr;
        }
        return &records[static_cast<size_t>(index)];
    }

private:
    KeyReader<TRecord> ResolveKey() const {
        if (!keyResolved_) {
            primaryKeyInfo_ = TRecord::KeyField(primaryKeyName);
            keyResolved_ = true;
            if (!primaryKeyInfo_)
                engine::log::Errorf("[BNDataTable] No comparable key field named '{}'", primaryKeyName);
        }
        return primaryKeyInfo_;
    }

    mutable KeyReader<TRecord> primaryKeyInfo_ = nullptr;
    mutable bool keyResolved_ = false;
};

}  // namespace kf
