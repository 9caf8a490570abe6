#include "foundation/time_span.hpp"

#include <gtest/gtest.h>

namespace kf {
namespace {

TEST(TimeSpan, PartsAreCutTowardZeroAndTotalsAreFractional) {
    const TimeSpan mixed = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                           TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
    struct Case {
        const char* name;
        TimeSpan span;
        int days, hours, minutes, seconds;
        double totalHours, totalMinutes;
    } cases[] = {
        {"1d 2h 3m 4.005s", mixed, 1, 2, 3, 4, 26.0511125, 1563.06675},
        {"its negative", -mixed, -1, -2, -3, -4, -26.0511125, -1563.06675},
        {"30 hours", TimeSpan::FromHours(30), 1, 6, 0, 0, 30.0, 1800.0},
        {"minus 90 seconds", TimeSpan::FromSeconds(-90), 0, 0, -1, -30, -0.025, -1.5},
        {"a tick short of a minute",
         {TimeSpan::kTicksPerMinute - 1},
         0,
         0,
         0,
         59,
         1.0 / 60 - 1e-7 / 3600,
         1.0 - 1e-7 / 60},
        {"nothing", {}, 0, 0, 0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.name;
        EXPECT_EQ(c.span.Hours(), c.hours) << c.name;
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.name;
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.name;
        EXPECT_NEAR(c.span.TotalHours(), c.totalHours, 1e-9) << c.name;
        EXPECT_NEAR(c.span.TotalMinutes(), c.totalMinutes, 1e-9) << c.name;
    }
}

TEST(TimeSpan, MovesAMomentAndMeasuresBetweenTwo) {
    const auto start = *engine::DateTime::From(2026, 12, 31, 23, 30);
    const auto later = start + TimeSpan::FromMinutes(45);
    EXPECT_EQ(later, *engine::DateTime::From(2027, 1, 1, 0, 15));
    EXPECT_EQ(later - TimeSpan::FromMinutes(45), start);
    EXPECT_EQ(TimeSpan::Between(start, later), TimeSpan::FromMinutes(45));
    EXPECT_EQ(TimeSpan::Between(later, start), -TimeSpan::FromMinutes(45));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace kf
