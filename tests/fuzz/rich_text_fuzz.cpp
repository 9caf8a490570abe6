// Colour markup in shown texts: any text splits into runs whose letters are the text with its
// tags taken out, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/rich_text.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("rich_text");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kf::engine;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = ParseRichText(text, Color{1, 1, 1, 1});
    std::string joined;
    for (const auto& r : runs) joined += r.text;
    if (joined != StripRichText(text)) std::abort();
    (void)ParseColorValue(text);
    (void)DecodeUtf8(text);
    return 0;
}
