// A fighter's combat data, the animation names and the designers' hit numbers: any text either loads into usable
// numbers or is refused; never a crash.
#include <cstdint>
#include <string_view>

#include "combat/animation_index.hpp"
#include "combat/character_info.hpp"
#include "combat/hero_hit_data.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto info = kf::CharacterInfo::FromJson(text, "fuzz");
    (void)info;
    (void)kf::AnimationIndex::FromJson(text, "fuzz");
    (void)kf::HeroHitData::ListFromJson(text, "fuzz");
    return 0;
}
