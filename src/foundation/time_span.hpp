#pragma once
// A length of time on the game clock: a signed count of 100-nanosecond ticks. Its shown parts (days,
// hours of the day, minutes, seconds) are whole numbers cut toward zero, each negative for a
// negative span; the totals are the whole span as a fractional number of that unit.
#include <compare>
#include <cstdint>

#include "engine/base/clock.hpp"

namespace kf {

struct TimeSpan {
    int64_t ticks = 0;

    static constexpr int64_t kTicksPerMillisecond = engine::DateTime::kTicksPerMillisecond;
    static constexpr int64_t kTicksPerSecond = engine::DateTime::kTicksPerSecond;
    static constexpr int64_t kTicksPerMinute = engine::DateTime::kTicksPerMinute;
    static constexpr int64_t kTicksPerHour = engine::DateTime::kTicksPerHour;
    static constexpr int64_t kTicksPerDay = engine::DateTime::kTicksPerDay;

    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return {ms * kTicksPerMillisecond}; }
    static constexpr TimeSpan FromSeconds(int64_t s) { return {s * kTicksPerSecond}; }
    static constexpr TimeSpan FromMinutes(int64_t m) { return {m * kTicksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t h) { return {h * kTicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t d) { return {d * kTicksPerDay}; }
    // The span from one moment to another (later minus earlier is positive).
    static constexpr TimeSpan Between(engine::DateTime from, engine::DateTime to) { return {to.ticks - from.ticks}; }

    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((ticks / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / kTicksPerMillisecond) % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return {-ticks}; }
    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
};

// A moment moved by a span.
constexpr engine::DateTime operator+(engine::DateTime t, TimeSpan s) { return {t.ticks + s.ticks}; }
constexpr engine::DateTime operator-(engine::DateTime t, TimeSpan s) { return {t.ticks - s.ticks}; }

}  // namespace kf
