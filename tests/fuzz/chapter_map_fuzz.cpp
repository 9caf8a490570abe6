// Chapter maps: a damaged map asset is refused with its reason, or read as 15 levels in order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_setup.hpp"
#include "menus/select_level_group.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    auto map = kf::ChapterMap::Read(std::string_view(reinterpret_cast<const char*>(data), size), &why);
    if (!map) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (map->levelNodes.size() != kf::ChapterMap::kLevels) std::abort();
    for (size_t i = 0; i < map->levelNodes.size(); ++i)
        if (map->levelNodes[i].levelId != static_cast<int>(i)) std::abort();
    return 0;
}
