// Text tables: a malformed table is read as empty and lookups fall back to the key; never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/localization/localization.hpp"
#include "fuzz_setup.hpp"

namespace {
std::string gTable;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kf::engine::Localization;
    gTable.assign(reinterpret_cast<const char*>(data), size);
    Localization::Reset();
    Localization::SetTextSource([](std::string_view) -> std::optional<std::string> { return gTable; });
    Localization::SetLanguage("VietNam");
    std::string text = Localization::Get("Common.OK", std::string("a"), std::string("b"));
    if (text.empty()) return 0;
    return 0;
}
