// Date-time values: calendar round trips (leap years included), weekdays, and the replaceable clock.
#include "engine/base/clock.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using kf::engine::DateTime;
using kf::engine::DeviceClock;

namespace {

// Checks DateTime against known instants, a table of accepted and refused dates, a calendar
// counted day by day, and DeviceClock driven by hand. A test that needs a valid date builds it
// through D, which calls DateTime::From, records a failure if the fields are refused, and then
// falls back to a default DateTime so the test can carry on without reading an empty optional.
// Checks for refused fields call From directly, because D would report the refusal itself as a
// failure. DeviceClock is reached through static calls and its fake time is shared state, so the
// test that sets it also clears it.
DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    auto t = DateTime::From(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime{});
}

TEST(EngineBaseDateTime, KnownInstants) {
    // Ticks count from the first day of year 1, so that day at midnight is zero.
    EXPECT_EQ(D(1, 1, 1).ticks, 0);
    EXPECT_EQ(D(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
    // 11017 whole days of 86400 seconds: 10957 from 1970 to 2000, then 31 for January and 29 for
    // the leap February.
    EXPECT_EQ(D(2000, 3, 1).ToUnixSeconds(), 951868800);
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToIsoString(), "2023-11-14 22:13:20");
    // The text stops at whole seconds and drops the 999 ms. Rounding up instead would carry into
    // the year 10000.
    EXPECT_EQ(D(9999, 12, 31, 23, 59, 59, 999).ToIsoString(), "9999-12-31 23:59:59");
}

struct Validity {
    int y, m, d;
    bool valid;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; otherwise
// a failing case would show as raw bytes.
void PrintTo(const Validity& v, std::ostream* os) { *os << v.y << "-" << v.m << "-" << v.d; }

class EngineBaseDateTimeFields : public ::testing::TestWithParam<Validity> {};

TEST_P(EngineBaseDateTimeFields, OutOfRangeFieldsAreRefused) {
    const auto c = GetParam();
    EXPECT_EQ(DateTime::From(c.y, c.m, c.d).has_value(), c.valid) << c.y << "-" << c.m << "-" << c.d;
}

// 1900 and 2100 divide by 100 but not by 400, so they have no 29 February, while 2000 and 2400 do.
// The zero, 13 and 10000 rows step just outside the ranges, which are 1 to 12 for months and 1 to
// 9999 for years.
INSTANTIATE_TEST_SUITE_P(Dates, EngineBaseDateTimeFields,
                         ::testing::Values(Validity{2024, 2, 29, true}, Validity{2023, 2, 29, false},
                                           Validity{2000, 2, 29, true}, Validity{1900, 2, 29, false},
                                           Validity{2100, 2, 29, false}, Validity{2400, 2, 29, true},
                                           Validity{2023, 4, 31, false}, Validity{2023, 12, 31, true},
                                           Validity{2023, 13, 1, false}, Validity{2023, 0, 1, false},
                                           Validity{2023, 1, 0, false}, Validity{0, 1, 1, false},
                                           Validity{10000, 1, 1, false}, Validity{1, 1, 1, true}));

TEST(EngineBaseDateTime, TimeFieldsAreRangeChecked) {
    // The first four calls each go one past the largest value of their field, so a 60th second is
    // refused as well; the last goes below zero.
    EXPECT_FALSE(DateTime::From(2024, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::From(2024, 1, 1, 0, 60).has_value());
    EXPECT_FALSE(DateTime::From(2024, 1, 1, 0, 0, 60).has_value());
    EXPECT_FALSE(DateTime::From(2024, 1, 1, 0, 0, 0, 1000).has_value());
    EXPECT_FALSE(DateTime::From(2024, 1, 1, -1).has_value());
    DateTime t = D(2024, 7, 9, 13, 45, 30, 250);
    EXPECT_EQ(t.Hour(), 13);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.Date(), D(2024, 7, 9));
}

TEST(EngineBaseDateTime, EveryDayRoundTripsThroughItsFields) {
    // Day by day across century and leap-year boundaries, checked against a calendar counted here.
    auto leap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The starting weekday is read from the value under test, so the loop proves just that
    // weekdays advance by one. The absolute weekdays are pinned in WeekdaysAndDaysOfYear.
    int y = 1896, m = 1, d = 1, dayOfYear = 1;
    DateTime t = D(y, m, d, 12);
    int weekday = t.DayOfWeek();
    // The year ends the loop, not the counter: 209 years hold at most 209 * 366 = 76494 days, well
    // under the cap of 91500.
    for (int i = 0; i < 250 * 366 && y <= 2104; ++i) {
        ASSERT_EQ(t.Year(), y);
        ASSERT_EQ(t.Month(), m);
        ASSERT_EQ(t.Day(), d) << y << "-" << m;
        ASSERT_EQ(t.DayOfYear(), dayOfYear) << y << "-" << m << "-" << d;
        ASSERT_EQ(t.DayOfWeek(), weekday);
        ASSERT_EQ(t.Hour(), 12);
        ASSERT_EQ(D(y, m, d, 12), t);
        int dim = monthDays[m - 1] + (m == 2 && leap(y) ? 1 : 0);
        if (++d > dim) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
                // Zero, not one, because the increment just below turns it into 1 for 1 January.
                dayOfYear = 0;
            }
        }
        ++dayOfYear;
        weekday = (weekday + 1) % 7;
        t = t.AddDays(1);
    }
    EXPECT_EQ(y, 2105);
}

TEST(EngineBaseDateTime, WeekdaysAndDaysOfYear) {
    // Monday is 1 and Saturday 6, which leaves 0 for Sunday and matches the modulo 7 in the
    // day-by-day test.
    EXPECT_EQ(D(1, 1, 1).DayOfWeek(), 1);      // a Monday
    EXPECT_EQ(D(1970, 1, 1).DayOfWeek(), 4);   // Thursday
    EXPECT_EQ(D(2000, 1, 1).DayOfWeek(), 6);   // Saturday
    EXPECT_EQ(D(2024, 2, 29).DayOfWeek(), 4);  // Thursday
    EXPECT_EQ(D(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(D(2023, 12, 31).DayOfYear(), 365);
    // 31 + 29 + 1 in a leap year.
    EXPECT_EQ(D(2024, 3, 1).DayOfYear(), 61);
}

TEST(EngineBaseDateTime, ArithmeticAndDifferences) {
    DateTime a = D(2023, 12, 31, 23, 59, 30);
    DateTime b = a.AddSeconds(45);
    EXPECT_EQ(b.ToIsoString(), "2024-01-01 00:00:15");
    EXPECT_DOUBLE_EQ(a.SecondsUntil(b), 45.0);
    EXPECT_DOUBLE_EQ(b.SecondsUntil(a), -45.0);
    EXPECT_EQ(D(2024, 2, 28).AddDays(1), D(2024, 2, 29));
    EXPECT_EQ(D(2023, 2, 28).AddDays(1), D(2023, 3, 1));
    EXPECT_EQ(D(2024, 1, 1).AddHours(-1).ToIsoString(), "2023-12-31 23:00:00");
    EXPECT_EQ(D(2024, 1, 1).AddMinutes(90).ToIsoString(), "2024-01-01 01:30:00");
    EXPECT_LT(a, b);
    // The epoch, the last second of its day, midnight of 29 February 2000, and 1 January 2100,
    // which no longer fits in a signed 32-bit count.
    for (int64_t s : {int64_t{0}, int64_t{86399}, int64_t{951782400}, int64_t{4102444800}})
        EXPECT_EQ(DateTime::FromUnixSeconds(s).ToUnixSeconds(), s);
}

TEST(EngineBaseDateTime, AFakeClockIsHeldAndAdvancedByHand) {
    DateTime local = D(2024, 5, 1, 9, 0, 0);
    // The second argument is how far local time runs ahead of UTC, in seconds: 09:00 local less 7
    // hours gives 02:00 UTC.
    DeviceClock::SetFake(local, 7 * 3600);
    EXPECT_TRUE(DeviceClock::IsFake());
    EXPECT_EQ(DeviceClock::Now(), local);
    EXPECT_EQ(DeviceClock::UtcNow(), D(2024, 5, 1, 2, 0, 0));
    // One day in seconds; local and UTC time must move together and keep their 7 hour gap.
    DeviceClock::AdvanceFake(3600 * 24);
    EXPECT_EQ(DeviceClock::Now(), D(2024, 5, 2, 9, 0, 0));
    EXPECT_EQ(DeviceClock::UtcNow(), D(2024, 5, 2, 2, 0, 0));
    DeviceClock::ClearFake();
    EXPECT_FALSE(DeviceClock::IsFake());
    EXPECT_GT(DeviceClock::UtcNow(), D(2020, 1, 1));
}

}  // namespace
