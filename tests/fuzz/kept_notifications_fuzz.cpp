// The reminders kept across runs: any stored text reads as a list of reminders (maybe empty).
#include <cstdint>
#include <string_view>

#include "foundation/game_notifications_manager.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto kept = kf::GameNotificationsManager::ParseKept(text);
    (void)kept;
    return 0;
}
