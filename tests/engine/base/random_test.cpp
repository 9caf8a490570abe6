// The seeded random streams: exact sequences, range ends, and independence of the two streams.
#include "engine/base/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

using kf::engine::Random;

namespace {

// Checks Random from its raw pcg32 outputs up to integer and float ranges, then the two shared
// streams, Game and Cosmetic. The earlier tests own a Random with a fixed seed, so even their
// statistical checks give the same result on each run. The last test works on the shared streams
// and calls SeedAll before each pass to put both back to a known start.
TEST(EngineBaseRandom, MatchesTheReferencePcg32Sequence) {
    // pcg32 seeded with (42, 54): the published first outputs of the reference generator. A fight
    // replayed from a seed depends on these never changing.
    Random r(42, 54);
    const std::vector<uint32_t> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t want : expected) EXPECT_EQ(r.NextU32(), want);
}

TEST(EngineBaseRandom, SameSeedSameSequenceAndReseedingRestarts) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.Range(0, 1000));
        sb.push_back(b.Range(0, 1000));
        sc.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // Seeding again must rewind the whole state, so all 100 draws repeat and not just the first.
    a.Seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), sa[static_cast<size_t>(i)]);
}

struct IntRange {
    int a, b;
};
void PrintTo(const IntRange& r, std::ostream* os) { *os << "[" << r.a << ", " << r.b << ")"; }

class EngineBaseRandomInt : public ::testing::TestWithParam<IntRange> {};

TEST_P(EngineBaseRandomInt, StaysInsideTheHalfOpenRangeAndReachesBothEnds) {
    const auto [a, b] = GetParam();
    Random r(123);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        int v = r.Range(a, b);
        ASSERT_GE(v, a);
        ASSERT_LT(v, b);
        ++seen[v];
    }
    // Widened first because INT_MAX - INT_MIN overflows an int. Wide ranges are left out, since
    // 4000 draws cannot show all their values.
    if (static_cast<int64_t>(b) - a <= 16) {
        EXPECT_EQ(seen.size(), static_cast<size_t>(b - a)) << "every value turns up";
        // Each value must reach half its fair share: for [0, 6) that is 4000 / 6 / 2 = 333 draws.
        for (auto& [v, n] : seen) EXPECT_GT(n, 4000 / (b - a) / 2) << v;
    }
}

// The widest row spans 2^32 - 1 values, more than a signed int can count, and [10, 11) has a
// single possible result.
INSTANTIATE_TEST_SUITE_P(Ranges, EngineBaseRandomInt,
                         ::testing::Values(IntRange{0, 2}, IntRange{0, 6}, IntRange{-5, 5}, IntRange{10, 11},
                                           IntRange{-3, -1}, IntRange{INT_MIN, INT_MAX}, IntRange{0, INT_MAX},
                                           IntRange{INT_MIN, 0}));

TEST(EngineBaseRandom, EmptyOrReversedIntRangeGivesItsStart) {
    Random r(1);
    // With a width of zero or less there is nothing to draw, so the start comes back, even when it
    // lies above the end.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 3), 5);
    EXPECT_EQ(r.Range(-2, -9), -2);
}

TEST(EngineBaseRandom, FloatRangeIncludesBothEnds) {
    Random r(99);
    // Both start outside the range on the wrong side, so the first draw replaces them.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        float v = r.Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // A strip 0.1 wide is 1/65 of the 6.5 range, so about 300 of the 20000 draws should land in
    // it. Hitting an end exactly is not demanded.
    EXPECT_LT(lo, -2.4f);
    EXPECT_GT(hi, 3.9f);
    EXPECT_EQ(r.Range(3.0f, 3.0f), 3.0f);
}

TEST(EngineBaseRandom, CosmeticDrawsNeverShiftTheGameStream) {
    Random::SeedAll(2024);
    std::vector<uint32_t> quiet;
    for (int i = 0; i < 50; ++i) quiet.push_back(Random::Game().NextU32());
    Random::SeedAll(2024);
    std::vector<uint32_t> noisy;
    for (int i = 0; i < 50; ++i) {
        // Between game draws come 0, 1, 2 or 3 cosmetic ones. If the streams shared state, the
        // second game value would already differ.
        for (int k = 0; k < i % 4; ++k) Random::Cosmetic().value();
        noisy.push_back(Random::Game().NextU32());
    }
    EXPECT_EQ(quiet, noisy);
    // One seed feeds both streams, yet they must not produce the same numbers.
    Random::SeedAll(2024);
    EXPECT_NE(Random::Game().NextU32(), Random::Cosmetic().NextU32());
}

}  // namespace
