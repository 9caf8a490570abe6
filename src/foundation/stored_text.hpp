#pragma once
// Stored records that fail to read are kept aside under "<key>.corrupt" (an earlier kept text is
// never overwritten) so that nothing the player earned is lost.
#include <string>
#include <string_view>

namespace kf {

class StoredText {
public:
    static void KeepAside(std::string_view key, std::string_view text, std::string_view tag, std::string_view why);
};

}  // namespace kf
