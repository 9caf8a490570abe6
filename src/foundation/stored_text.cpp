/*
 * Keeps damaged texts in the preferences as numbered copies, with a counter key naming the newest.
 * KeepAside first asks KeptAside whether the text is already there, then writes copy and counter
 * in one transaction and drops the copy that falls out of the window.
 */
#include "foundation/stored_text.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf {

using engine::Prefs;

std::string StoredText::CopyKey(std::string_view key, int n) {
    return std::string(key) + ".corrupt." + std::to_string(n);
}

std::string StoredText::LastCopyKey(std::string_view key) { return std::string(key) + ".corrupt.last"; }

std::vector<std::string> StoredText::KeptAside(std::string_view key) {
    std::vector<std::string> kept;
    const int last = Prefs::GetInt(LastCopyKey(key), 0);
    // With last = 7 this visits copies 7, 6, 5, 4 and 3; a counter of zero or below visits none.
    for (int n = last; n > 0 && n > last - kKeptPerKey; --n) {
        std::string copy = CopyKey(key, n);
        if (Prefs::HasKey(copy)) kept.push_back(Prefs::GetString(copy));
    }
    return kept;
}

void StoredText::KeepAside(std::string_view key, std::string_view text, std::string_view tag, std::string_view why) {
    auto kept = KeptAside(key);
    if (std::find(kept.begin(), kept.end(), text) != kept.end()) {
        engine::log::Errorf("[{}] Stored \"{}\" does not read whole ({}); the same text is already kept aside", tag,
                            key, why);
        return;
    }
    int last = Prefs::GetInt(LastCopyKey(key), 0);
    // The upper limit also keeps last + 1 from overflowing.
    if (last < 0 || last >= INT32_MAX - kKeptPerKey) last = 0;  // a damaged counter numbers afresh...
    int n = last + 1;
    while (Prefs::HasKey(CopyKey(key, n)) && n < INT32_MAX - kKeptPerKey) ++n;  // ...over no kept copy
    std::string copy = CopyKey(key, n);
    {
        // The copy and its number land together, and the oldest copy goes only once the new one is in.
        Prefs::Transaction tx;
        Prefs::SetString(copy, text);
        Prefs::SetInt(LastCopyKey(key), n);
        // Writing copy 6 deletes copy 1, which leaves 2 to 6.
        if (n > kKeptPerKey) Prefs::DeleteKey(CopyKey(key, n - kKeptPerKey));
        tx.Commit();
    }
    // Saved at once, after the commit, rather than left to a later save.
    Prefs::Save();
    engine::log::Errorf("[{}] Stored \"{}\" does not read whole ({}); kept under \"{}\"", tag, key, why, copy);
}

}  // namespace kf
