#pragma once
// Stored records that fail to read, or read only in part, are kept aside whole before anything
// overwrites them: each damaged text gets its own copy "<key>.corrupt.<n>" (n counts up per key), and
// the newest five copies of a key are kept, so a later damaged text that may hold newer progress
// never pushes out of the store by an earlier one and none of them is ever overwritten in place.
#include <string>
#include <string_view>
#include <vector>

namespace kf {

class StoredText {
public:
    // Copies kept per key; keeping a sixth drops the oldest.
    static constexpr int kKeptPerKey = 5;

    // Keeps text aside under the next copy of key (with a "[tag]" log line saying why). A text equal to
    // one already kept is not kept twice, so a record that fails at every start fills no slots.
    static void KeepAside(std::string_view key, std::string_view text, std::string_view tag, std::string_view why);
    // The kept copies of key, newest first.
    static std::vector<std::string> KeptAside(std::string_view key);
    // The preference key of copy n of key ("SAVE_GAME_DATA.corrupt.3").
    static std::string CopyKey(std::string_view key, int n);
    // The preference key holding the number of the newest copy of key.
    static std::string LastCopyKey(std::string_view key);
};

}  // namespace kf
