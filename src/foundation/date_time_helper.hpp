#pragma once
// Date-time shortcuts on the device clock.
#include <cstdint>

#include "engine/base/clock.hpp"

namespace kf {

class DateTimeHelper {
public:
    static engine::DateTime GetTimeNow();
    static engine::DateTime GetTimeNow(int64_t ticks);
    // Whole seconds from now until 23:59:59.999 of today's local date.
    static int TimeEndOfDay();
};

}  // namespace kf
