#pragma once
// The device clock and the game's date-time values.
// A DateTime is a signed 64-bit count of 100-nanosecond ticks since 1 January of the year 1
// (proleptic Gregorian calendar), in the device's local wall-clock time unless said otherwise.
#include <cstdint>
#include <optional>
#include <string>

namespace kf::engine {

struct DateTime {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr auto operator<=>(const DateTime&) const = default;

    // Builds a date-time from calendar fields; nullopt when a field is out of range.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        int millisecond = 0);
    static DateTime FromUnixSeconds(int64_t seconds) { return {kUnixEpochTicks + seconds * kTicksPerSecond}; }
    int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / kTicksPerSecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / kTicksPerMillisecond) % 1000); }
    // 1-based day of the year.
    int DayOfYear() const;
    // 0 = Sunday … 6 = Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
    // Midnight of the same day.
    DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }

    DateTime AddSeconds(double s) const { return {ticks + static_cast<int64_t>(s * kTicksPerSecond)}; }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from this to other (other - this).
    double SecondsUntil(DateTime other) const {
        return static_cast<double>(other.ticks - ticks) / static_cast<double>(kTicksPerSecond);
    }
    // "YYYY-MM-DD HH:MM:SS" for logs.
    std::string ToIsoString() const;
};

// The device's clock. Game logic reads the date and time only through here; tests set it.
class DeviceClock {
public:
    // Local wall-clock time of the device.
    static DateTime Now();
    static DateTime UtcNow();
    // Fixes the clock at a given local time (the UTC offset stays as set); tests and tools.
    static void SetFake(DateTime localNow, int64_t utcOffsetSeconds = 0);
    static void AdvanceFake(double seconds);
    static void ClearFake();
    static bool IsFake();
};

}  // namespace kf::engine
