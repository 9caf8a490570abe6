// The notification schedule file: any bytes read as a schedule (maybe empty), never a crash; the
// schedule then writes back and reads again as the same reminders.
#include <cstdint>
#include <cstdlib>

#include "engine/platform/desktop_notifications.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("notifications_file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kf::fuzz::ClearDataDir();
    const std::string file = kf::fuzz::PutFile("notifications.json", data, size);
    kf::engine::DesktopNotifications first(file);
    const auto scheduled = first.Scheduled();
    if (!scheduled.empty()) {
        first.Cancel(scheduled.front().id);  // a change writes the file back
        kf::engine::DesktopNotifications again(file);
        if (again.Scheduled().size() + 1 != scheduled.size()) std::abort();
    }
    return 0;
}
