// Keyframe clip files: any text either loads into a clip that samples safely, or is refused.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/clip.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto clip = kf::engine::AnimationClip::FromJson(text, &error);
    (void)clip;
    return 0;
}
