/*
 * Pins the stored JSON form of the player's record and the date format used inside it. ToJson
 * writes the members in a fixed order, with dates in local time plus an offset, and FromJson turns
 * the text back into a record. Reading is tolerant member by member: a bad value leaves the
 * default and raises a fault count, while text that is not a JSON object gives no record at all.
 * The date tests call IsoDateFormat directly, including its conversion between offsets.
 */
#include "foundation/game_save_data.hpp"

#include <gtest/gtest.h>

#include "foundation/iso_date_format.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::DateTime;

class GameSaveDataTest : public test::FoundationTest {};

TEST_F(GameSaveDataTest, WritesMembersInTheRecordOrderWithoutSpaces) {
    GameSaveData d;
    d.playedDay = 4;
    d.gold = 120;
    d.dailyTask[11] = {1, true};
    d.lastFreeCasino = *DateTime::From(2025, 12, 30, 10, 0, 0);
    // The offset is in minutes, so 420 gives the +07:00 in the text. It matches the fixture's
    // device clock, whose offset of 7 * 3600 is in seconds.
    std::string s = d.ToJson(7 * 60);
    // Compared as one exact string, so a renamed, moved or added member fails here. The played day
    // appears twice, as playedDay_ and playedDay, both from the same field. The untouched
    // lastLogin has zero ticks and is written without an offset, and the two online reward
    // counters start at -1, not 0.
    EXPECT_EQ(s, R"({"playedDay_":4,"cv":0,"stone_0":0,"stone_1":0,"stone_2":0,"stone_3":0,"stone_4":0,"stone_5":0,)"
                 R"("stone_6":0,"isGetFreeVideoReward":false,"get_online_reward_counter":-1,)"
                 R"("get_online_reward_counter_video":-1,"commonkey":0,"epickey":0,"ticket_spin":0,"gold":120,)"
                 R"("diamond":0,"buffgold":false,"dayLogin":0,"playedDay":4,"ratingCounter":0,"rewardVideoView":0,)"
                 R"("doubleDailyTaskReward":false,"refreshDailyTaskReward":false,"dailyDiamondRemain":0,)"
                 R"("tyrantAdsWatched":0,"futureAdsWatched":0,"tyrant3AdsWatched":0,"blueRivalAdsWatched":0,)"
                 R"("totalAdsWatched":0,"dt":{"11":{"n":1,"ic":true}},"lastHeroChoose":0,)"
                 R"("lastLogin":"0001-01-01T00:00:00","lastFreeCasino":"2025-12-30T10:00:00+07:00",)"
                 R"("freeRevival":0})");
}

TEST_F(GameSaveDataTest, EveryPropertySurvivesAWriteAndRead) {
    GameSaveData d;
    // Pointers to the integer members let one loop fill them all. A new integer member has to be
    // added here to be covered.
    int* fields[] = {&d.codeVersion,
                     &d.stone_0,
                     &d.stone_1,
                     &d.stone_2,
                     &d.stone_3,
                     &d.stone_4,
                     &d.stone_5,
                     &d.stone_6,
                     &d.get_online_reward_counter,
                     &d.get_online_reward_counter_video,
                     &d.commonkey,
                     &d.epickey,
                     &d.ticket_spin,
                     &d.gold,
                     &d.diamond,
                     &d.dayLogin,
                     &d.playedDay,
                     &d.ratingCounter,
                     &d.rewardVideoView,
                     &d.dailyDiamondRemain,
                     &d.tyrantAdsWatched,
                     &d.futureAdsWatched,
                     &d.tyrant3AdsWatched,
                     &d.blueRivalAdsWatched,
                     &d.totalAdsWatched,
                     &d.lastHeroChoose,
                     &d.freeRevival};
    int v = 1;
    // Gives -13, -6, 1, 8 and so on up to 169. All values differ, so two swapped members would
    // show, and none equals the defaults 0 or -1, so a member that is not read back would show
    // too.
    for (int* f : fields) *f = v++ * 7 - 20;
    d.isGetFreeVideoReward = d.buffgold = d.doubleDailyTaskReward = d.refreshDailyTaskReward = true;
    d.dailyTask = {{0, {3, false}}, {11, {1, true}}, {13, {0, false}}};
    // Adds 1234567 ticks of 100 ns, or 0.1234567 s. All seven fraction digits must survive, which
    // the tick comparison below checks exactly.
    d.lastLogin = DateTime{DateTime::From(2026, 12, 30, 8, 5, 9)->ticks + 1234567};
    auto back = GameSaveData::FromJson(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), d.ToJson());
    EXPECT_EQ(back->lastLogin, d.lastLogin);
    EXPECT_EQ(back->dailyTask.size(), 3u);
    GameSaveData empty;
    auto e = GameSaveData::FromJson(empty.ToJson());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->dailyTask.empty());
    // A record stored before free revivals were kept reads none.
    auto old = GameSaveData::FromJson(R"({"gold":5,"diamond":2})");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->freeRevival, 0);
}

TEST_F(GameSaveDataTest, ReadingKeepsDefaultsForMissingAndWrongTypedMembers) {
    struct Case {
        const char* text;
        // Faults counts members present but not in the saved form; missing and unknown members
        // cost nothing. In the last row, the task key "x" is not a number and the "2" is a text,
        // which makes two. A leading space, a fraction such as 4.5 and hexadecimal text are
        // refused, and 99999999999 does not fit an int.
        int gold, playedDay, counter, faults;
    } cases[] = {
        {R"({"gold":5})", 5, 0, -1, 0},
        {R"({"playedDay_":3})", 0, 3, -1, 0},
        {R"({"playedDay":6,"old_member":[1,2],"$type":"Other"})", 0, 6, -1, 0},
        {R"({"gold":"lots","get_online_reward_counter":2})", 0, 0, 2, 1},
        // Numbers written as numeric texts or whole floats are read, and counted as not in the saved form.
        {R"({"gold":"500","playedDay":4.0,"get_online_reward_counter":"-3"})", 500, 4, -3, 3},
        {R"({"gold":" 500","playedDay":4.5,"get_online_reward_counter":"0x10"})", 0, 0, -1, 3},
        {R"({"gold":99999999999,"dt":[],"lastLogin":"yesterday"})", 0, 0, -1, 3},
        {R"({"dt":{"x":{"n":1},"4":{"n":"2","ic":true}}})", 0, 0, -1, 2},
    };
    for (const auto& c : cases) {
        // Starts at -1, a count that cannot occur, so a row expecting 0 passes only if FromJson
        // really writes the count.
        int faults = -1;
        auto d = GameSaveData::FromJson(c.text, &faults);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->gold, c.gold) << c.text;
        EXPECT_EQ(d->playedDay, c.playedDay) << c.text;
        EXPECT_EQ(d->get_online_reward_counter, c.counter) << c.text;
        EXPECT_EQ(faults, c.faults) << c.text;
    }
    // Here there is nothing to fall back on: the text is broken, or its top level is not an
    // object, so the result is empty and no record full of defaults is returned.
    for (const char* bad : {"", "{", "[]", "42", "\"text\"", "{\"gold\":1,}"})
        EXPECT_FALSE(GameSaveData::FromJson(bad)) << bad;
}

TEST(IsoDateFormat, WritesAndReadsTheStoredForm) {
    auto t = *DateTime::From(2026, 3, 4, 5, 6, 7);
    struct Case {
        DateTime value;
        int offset;
        const char* text;
    } cases[] = {
        {t, 420, "2026-03-04T05:06:07+07:00"},
        {DateTime{t.ticks + 1230000}, -330, "2026-03-04T05:06:07.123-05:30"},
        {DateTime{t.ticks + 1}, 0, "2026-03-04T05:06:07.0000001+00:00"},
        {DateTime{0}, 420, "0001-01-01T00:00:00"},
    };
    // Trailing zeros of the fraction are dropped: 1230000 ticks are 0.123 s and print as .123,
    // while a single tick needs all seven digits. An offset of -330 minutes prints as -05:30, and
    // zero prints as +00:00. Zero ticks carry no offset and read back as zero whatever offset is
    // passed.
    for (const auto& c : cases) {
        EXPECT_EQ(IsoDateFormat::Write(c.value, c.offset), c.text);
        auto back = IsoDateFormat::Read(c.text, c.offset);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->ticks, c.value.ticks) << c.text;
    }
    // A time stored on a device two hours further east reads as the same moment here.
    EXPECT_EQ(IsoDateFormat::Read("2026-03-04T07:06:07+09:00", 420)->ticks, t.ticks);
    // In order: a month out of range, a space in place of the T, a point without digits, an
    // incomplete offset, eight fraction digits where seven is the most, and plain junk.
    for (const char* bad : {"2026-13-04T05:06:07", "2026-03-04 05:06:07", "2026-03-04T05:06:07.",
                            "2026-03-04T05:06:07+7", "2026-03-04T05:06:07.12345678", "x"})
        EXPECT_FALSE(IsoDateFormat::Read(bad, 0)) << bad;
}

}  // namespace
}  // namespace kf
