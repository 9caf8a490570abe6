/*
 * Turns DateTime ticks into ISO 8601 text and back. Write appends the offset it is given without
 * shifting the clock time, while Read moves a time stored under another offset to the device's.
 * The overloads without an offset ask DeviceOffsetMinutes on each call, so both directions follow
 * the device's current zone.
 */
#include "foundation/iso_date_format.hpp"

#include <fmt/format.h>

#include <cmath>

namespace kf {

using engine::DateTime;

int IsoDateFormat::DeviceOffsetMinutes() {
    int64_t diff = engine::DeviceClock::Now().ticks - engine::DeviceClock::UtcNow().ticks;
    // The two clocks are read moments apart, so the difference can miss a whole minute by a few
    // ticks; rounding to nearest keeps 420 from becoming 419.
    return static_cast<int>(std::llround(static_cast<double>(diff) / static_cast<double>(DateTime::kTicksPerMinute)));
}

std::string IsoDateFormat::Write(DateTime t, int offsetMinutes) {
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.Year(), t.Month(), t.Day(), t.Hour(),
                                  t.Minute(), t.Second());
    int64_t fraction = t.ticks % DateTime::kTicksPerSecond;
    if (fraction < 0) fraction += DateTime::kTicksPerSecond;
    if (fraction != 0) {
        // Seven digits with leading zeros keep the place value: 500000 ticks give "0500000", then
        // ".05" once the trailing zeros are gone.
        std::string f = fmt::format("{:07}", fraction);
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    if (t.ticks != 0) {
        int m = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        out += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', m / 60, m % 60);
    }
    return out;
}

std::string IsoDateFormat::Write(DateTime t) { return Write(t, DeviceOffsetMinutes()); }

namespace {
// Leaves out untouched unless all n characters are digits and lie inside s.
bool Digits(std::string_view s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}
}  // namespace

std::optional<DateTime> IsoDateFormat::Read(std::string_view s, int deviceOffsetMinutes) {
    int y, mo, d, h, mi, se;
    if (s.size() < 19 || !Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, se))
        return std::nullopt;
    auto base = DateTime::From(y, mo, d, h, mi, se);
    if (!base) return std::nullopt;
    int64_t ticks = base->ticks;
    size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        ++i;
        int64_t frac = 0;
        size_t n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (n >= 7) return std::nullopt;
            frac = frac * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        if (n == 0) return std::nullopt;
        // Scales to ticks by the digits read: ".05" gives 5 with n = 2, and five more zeros make
        // 500000.
        for (size_t k = n; k < 7; ++k) frac *= 10;
        ticks += frac;
    }
    // Text without an offset is taken as device time and not shifted, which also brings the zero
    // date back as zero in any zone.
    if (i == s.size()) return DateTime{ticks};
    int storedOffset = 0;
    if (s[i] == 'Z' && i + 1 == s.size()) {
        storedOffset = 0;
    } else if ((s[i] == '+' || s[i] == '-') && i + 6 == s.size() && s[i + 3] == ':') {
        int oh, om;
        if (!Digits(s, i + 1, 2, oh) || !Digits(s, i + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
        storedOffset = (oh * 60 + om) * (s[i] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // "12:00:00+02:00" read at device offset 420 moves by 420 - 120 = 300 minutes, to 17:00.
    ticks += static_cast<int64_t>(deviceOffsetMinutes - storedOffset) * DateTime::kTicksPerMinute;
    // Moving to this device's offset must stay within the years 1 to 9999.
    constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime{ticks};
}

std::optional<DateTime> IsoDateFormat::Read(std::string_view s) { return Read(s, DeviceOffsetMinutes()); }

}  // namespace kf
