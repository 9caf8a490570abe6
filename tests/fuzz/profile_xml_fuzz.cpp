// The stored profile and its JSON form: any text either reads as a profile whose form reads back the
// same, or is refused; the checksum takes any bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/current_user.hpp"
#include "foundation/user_utils.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)kf::UserUtils::CheckSumText(text);
    if (auto fromJson = kf::CurrentUser::DeserializeJSON(text)) {
        std::string json = fromJson->SerializeJSON();
        auto again = kf::CurrentUser::DeserializeJSON(json);
        if (!again || again->SerializeJSON() != json) std::abort();
    }
    auto user = kf::CurrentUser::Deserialize(text);
    if (!user) return 0;
    std::string once = user->Serialize();
    auto again = kf::CurrentUser::Deserialize(once);
    if (!again || again->Serialize() != once) std::abort();
    return 0;
}
