/*
 * Reads the device clock and measures what remains of the local day.
 */
#include "foundation/date_time_helper.hpp"

namespace kf {

using engine::DateTime;

DateTime DateTimeHelper::GetTimeNow() { return engine::DeviceClock::Now(); }
DateTime DateTimeHelper::GetTimeNow(int64_t ticks) { return DateTime{ticks}; }

int DateTimeHelper::TimeEndOfDay() {
    DateTime now = GetTimeNow();
    // At 23:59:00 the span is 59.999 seconds, which the division cuts to 59.
    DateTime end{now.Date().ticks + DateTime::kTicksPerDay - DateTime::kTicksPerMillisecond};
    return static_cast<int>((end.ticks - now.ticks) / DateTime::kTicksPerSecond);
}

}  // namespace kf
