// The working parts of the status panel: the hit counter's series and digits, the trailing HP bar and
// a member button's switch delay.
#include "combat/status_widgets.hpp"

#include <gtest/gtest.h>

namespace kf {
namespace {

TEST(HitCounter, ASeriesContinuesWithinItsWindowLongerDuringAStrongSkill) {
    struct Hit {
        float t;
        bool strong;
        int count;
    };
    struct Case {
        const char* what;
        std::vector<Hit> hits;
    };
    const Case cases[] = {
        {"0.4 s apart continues, 0.6 s later restarts", {{1.0f, false, 1}, {1.4f, false, 2}, {2.0f, false, 1}}},
        {"an ultimate's hits 1.4 s apart continue", {{1.0f, true, 1}, {2.4f, true, 2}, {3.8f, true, 3}}},
        {"but not 1.6 s apart", {{1.0f, true, 1}, {2.6f, true, 1}}},
        {"the window is strict", {{1.0f, false, 1}, {1.5f, false, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitCounter counter;
        for (const Hit& h : c.hits) {
            counter.Count(h.t, h.strong);
            EXPECT_EQ(counter.hitCount(), h.count);
        }
    }
}

TEST(HitCounter, ShowsTwoDigitsAndStopsAtNinetyNineWhileCounting) {
    HitCounter counter;
    struct Case {
        int hits, tens, units;
    };
    const Case cases[] = {{1, 0, 1}, {9, 0, 9}, {10, 1, 0}, {42, 4, 2}, {99, 9, 9}, {100, 9, 9}, {250, 9, 9}};
    int done = 0;
    for (const Case& c : cases) {
        for (; done < c.hits; ++done) counter.Count(0.1f * static_cast<float>(done), false);
        SCOPED_TRACE(c.hits);
        EXPECT_EQ(counter.hitCount(), c.hits);
        EXPECT_EQ(counter.tensDigit(), c.tens);
        EXPECT_EQ(counter.unitsDigit(), c.units);
    }
}

TEST(TrailingHpBar, HoldsTheSeriesStartThenDrainsAndNeverStaysBelowTheHpBar) {
    TrailingHpBar bar;
    bar.mLastTime = -1;
    bar.SetHp(0.8f);
    EXPECT_FLOAT_EQ(bar.delayFill, 1.0f);
    bar.Tick(0.5f);
    bar.SetHp(0.6f);  // within the pause: the trailing bar stays where the series began
    EXPECT_FLOAT_EQ(bar.delayFill, 1.0f);
    bar.Tick(0.7f);
    EXPECT_FLOAT_EQ(bar.delayFill, 1.0f);
    for (int i = 0; i < 10; ++i) bar.Tick(0.1f);  // 0.3 of the bar per second
    EXPECT_NEAR(bar.delayFill, 0.73f, 0.02f);
    for (int i = 0; i < 40; ++i) bar.Tick(0.1f);
    EXPECT_FLOAT_EQ(bar.delayFill, 0.6f);
    // A heal: the HP bar rises above the trailing bar, which joins it once the pause is over.
    bar.SetHp(0.9f);
    EXPECT_FLOAT_EQ(bar.delayFill, 0.6f);
    bar.Tick(0.9f);
    EXPECT_FLOAT_EQ(bar.delayFill, 0.9f);
}

TEST(SwitchDelay, RunsDownWithItsTextAndFillOnlyForAMemberWhoCanFight) {
    SwitchDelay fallen;
    fallen.Start(5, false);
    EXPECT_FALSE(fallen.running());
    SwitchDelay d;
    d.Start(5, true);
    EXPECT_FLOAT_EQ(d.fill(), 1.0f);
    EXPECT_FALSE(d.Tick(2.7f));
    EXPECT_EQ(d.text(), "2.3");
    EXPECT_NEAR(d.fill(), 0.46f, 1e-4f);
    EXPECT_TRUE(d.Tick(2.4f));
    EXPECT_EQ(d.text(), "");
    EXPECT_FLOAT_EQ(d.fill(), 0.0f);
}

}  // namespace
}  // namespace kf
