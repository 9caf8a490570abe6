#include "foundation/delay_action.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.hpp"

namespace kf {
namespace {

TEST(DelayAction, DrawsEveryWholeFrameFromTheLowBoundUpToButNotTheHighOne) {
    struct Case {
        DelayAction d;
        std::set<int> values;  // every value the draws may give, each seen over many draws
    } cases[] = {
        {{3, 7}, {3, 4, 5, 6}}, {{-2, 1}, {-2, -1, 0}},
        {{5, 6}, {5}},          {{8, 8}, {8}},  // an empty range waits its low bound
        {{9, 4}, {9}},
    };
    engine::Random::SeedAll(42);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(c.d.delay());
        EXPECT_EQ(seen, c.values) << c.d.minFrame << ".." << c.d.maxFrame;
    }
}

}  // namespace
}  // namespace kf
