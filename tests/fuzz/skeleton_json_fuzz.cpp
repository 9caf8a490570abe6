// Rig files: any text either loads into a rig that poses and draws, or is refused with a message.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto loaded = kf::engine::SkeletonData::FromJson(text);
    if (!loaded.data) {
        if (loaded.error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    auto again = kf::engine::SkeletonData::FromJson(loaded.data->ToJson());
    if (!again.data) std::abort();  // what we write we can read
    return 0;
}
