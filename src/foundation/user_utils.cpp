/*
 * Stores the profile as text beside a checksum and accepts it back only if the two agree. Writing
 * serializes the user and derives the checksum from that same text; reading recomputes it before
 * parsing. Each failed read ends in a newly created profile.
 */
#include "foundation/user_utils.hpp"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/current_user.hpp"
#include "foundation/stored_text.hpp"

namespace kf {

using engine::Prefs;

namespace {
// UTF-16 code units of a UTF-8 text; a broken byte counts as one unit of its own value.
std::vector<uint16_t> Utf16Units(std::string_view s) {
    std::vector<uint16_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= s.size();
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Only the one byte is consumed, so decoding resumes at the next byte and no later
            // character is lost.
            out.push_back(b);
            ++i;
            continue;
        }
        i += len;
        if (cp >= 0x10000) {
            // Characters above 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(cp));
        }
    }
    return out;
}
}  // namespace

// Position and the preceding unit both weigh in, so order counts: "AB" gives 66 + 8844 = 8910,
// "BA" gives 67 + 8844 = 8911.
double UserUtils::CheckSum(std::string_view utf8) {
    double sum = 0;
    uint32_t previous = 0;
    auto units = Utf16Units(utf8);
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t c = units[i];
        // Unsigned arithmetic wraps by definition; the result is the two's-complement term.
        uint32_t term = (previous + 1u) * static_cast<uint32_t>(i + 1) * (c + 1u);
        // Read as signed before widening, so a term of 0xFFFFFFFF adds -1. Changing this would
        // reject profiles already stored.
        sum += static_cast<double>(static_cast<int32_t>(term));
        previous = c;
    }
    return sum;
}

std::string UserUtils::CheckSumText(std::string_view utf8) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", CheckSum(utf8));
    return buf;
}

void UserUtils::WriteProfileOnDevice(const CurrentUser& user) {
    std::string text = user.Serialize();
    {
        // Reading rejects a text whose checksum differs, so the pair has to change together.
        Prefs::Transaction tx;
        Prefs::SetString(userSaveKey, text);
        Prefs::SetString(userCheckSumKey, CheckSumText(text));
        tx.Commit();
    }
    Prefs::Save();
}

std::shared_ptr<CurrentUser> UserUtils::ReadProfileFromDevice() {
    if (!Prefs::HasKey(userSaveKey)) return CurrentUser::Create();
    std::string text = Prefs::GetString(userSaveKey);
    std::string stored = Prefs::GetString(userCheckSumKey);
    if (stored != CheckSumText(text)) {
        // Kept before a new profile is returned, because the next write replaces the text under
        // this key.
        StoredText::KeepAside(userSaveKey, text, "UserUtils", "its checksum does not match");
        return CurrentUser::Create();
    }
    if (auto u = CurrentUser::Deserialize(text)) return u;
    StoredText::KeepAside(userSaveKey, text, "UserUtils", "it does not read as a profile");
    return CurrentUser::Create();
}

void UserUtils::RemoveProfileFromDevice() {
    Prefs::DeleteKey(userSaveKey);
    Prefs::DeleteKey(userCheckSumKey);
}

}  // namespace kf
