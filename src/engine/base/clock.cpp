/*
 * Converts between calendar fields and 100-nanosecond ticks, and reads the device's time, real or
 * faked. Dates go through a day number counted from 0001-01-01: From packs fields into ticks, and
 * the date getters unpack them again. While the fake is on, Now and UtcNow both come from one
 * stored local time and its offset, so they agree with each other.
 */
#include "engine/base/clock.hpp"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace kf::engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // Howard Hinnant's days_from_civil, shifted to 0001-01-01.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted by 399 to round down
    // instead.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Counts days from 1 March, which puts the leap day at the end of the year where it shifts no
    // other month. 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    const int64_t daysFrom1970 = era * 146097 + static_cast<int64_t>(doe) - 719468;
    return daysFrom1970 + 719162;  // 1970-01-01 is day 719162 after 0001-01-01
}

// The inverse of DaysFromCivil; the two must use the same shifts. Day 0 becomes z = 306, which
// gives month index 10 and so 1 January of year 1.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of a leap year does not spill into
    // the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month index 0 is March; 10 and 11 are January and February, which belong to the next
    // calendar year, hence the added year below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

struct FakeState {
    bool on = false;
    DateTime local;
    int64_t offset = 0;
};
FakeState& Fake() {
    static FakeState f;
    return f;
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    // The month was range-checked above, so the table index is valid here.
    int dim = kDays[month - 1] + ((month == 2 && IsLeap(year)) ? 1 : 0);
    if (day > dim || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        return std::nullopt;
    int64_t t = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
    return DateTime{t};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y = Year();
    // 1 February is 31 days after 1 January, so it gives 32.
    return static_cast<int>(ticks / kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

DateTime DeviceClock::UtcNow() {
    // Local 10:00 with an offset of 3600 seconds is 09:00 UTC.
    if (Fake().on) return {Fake().local.ticks - Fake().offset * DateTime::kTicksPerSecond};
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // One microsecond is ten ticks.
    return {DateTime::kUnixEpochTicks + us * 10};
}

DateTime DeviceClock::Now() {
    if (Fake().on) return Fake().local;
    DateTime utc = UtcNow();
    std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    // The offset is the one in force at that moment, daylight saving included.
    return {utc.ticks + static_cast<int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond};
}

void DeviceClock::SetFake(DateTime localNow, int64_t utcOffsetSeconds) {
    Fake() = FakeState{true, localNow, utcOffsetSeconds};
}
// The faked time stands still between these calls.
void DeviceClock::AdvanceFake(double seconds) { Fake().local = Fake().local.AddSeconds(seconds); }
void DeviceClock::ClearFake() { Fake().on = false; }
bool DeviceClock::IsFake() { return Fake().on; }

}  // namespace kf::engine
