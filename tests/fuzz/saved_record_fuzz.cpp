// The saved game record as read from the preference store: any text either reads as a record that
// writes back to a text reading as the same record, or is refused.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/game_save_data.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto rec = kf::GameSaveData::FromJson(text);
    if (!rec) return 0;
    std::string once = rec->ToJson();
    auto again = kf::GameSaveData::FromJson(once);
    if (!again || again->ToJson() != once) std::abort();
    return 0;
}
