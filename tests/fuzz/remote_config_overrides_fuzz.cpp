// The remote-configuration overrides: any text gives overrides or a refusal, and every getter then
// answers without a crash or an unchecked conversion.
#include <cstdint>
#include <string_view>

#include "engine/services/remote_config_source.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("remote_config_overrides");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kf::engine::RemoteConfigSource;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto overrides = RemoteConfigSource::ParseOverrides(text);
    if (!overrides) return 0;
    for (const auto& [key, value] : *overrides) {
        (void)RemoteConfigSource::ToLong(value);
        (void)RemoteConfigSource::ToDouble(value);
        (void)RemoteConfigSource::ToString(value);
        (void)RemoteConfigSource::ToBool(value);
        // The game's getters take whole numbers as 32-bit ints.
        if (auto v = RemoteConfigSource::ToLong(value)) (void)static_cast<int>(*v);
    }
    return 0;
}
