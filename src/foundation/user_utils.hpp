#pragma once
// Reads, writes and removes the stored profile: the XML under "currentUser" and its checksum text
// under "currentUser@", always written together in one commit.
#include <memory>
#include <string>
#include <string_view>

namespace kf {

class CurrentUser;

class UserUtils {
public:
    inline static const char* const userSaveKey = "currentUser";
    inline static const char* const userCheckSumKey = "currentUser@";

    static void WriteProfileOnDevice(const CurrentUser& user);
    // The stored profile when its checksum matches and it reads back; otherwise a new profile (a
    // stored text that fails is kept aside under "currentUser.corrupt" with a log line).
    static std::shared_ptr<CurrentUser> ReadProfileFromDevice();
    static void RemoveProfileFromDevice();

    // Sum over the UTF-16 code units c[i] of (previous + 1) × (i + 1) × (c[i] + 1), each term in
    // wrapping 32-bit integers, summed as a double.
    static double CheckSum(std::string_view utf8);
    // The checksum as stored: general format, at most 15 significant digits.
    static std::string CheckSumText(std::string_view utf8);
};

}  // namespace kf
