// The four standard reward lists: kinds in reveal order and amounts within their ranges.
#include "progression/reward_params.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/base/random.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/foundation_fixture.hpp"

namespace kf::test {
namespace {

using Popup::ShowReward::ItemType;
using Popup::ShowReward::RewardParams;

class RewardParamsTest : public FoundationTest {};

// One expected list shape: a coin record first, then the hero records, then one stone record. The
// builder is a member pointer, so each case can run on a fresh RewardParams.
struct Case {
    const char* name;
    void (RewardParams::*build)();
    int mapCurrent;
    int coinLo, coinHi, coinStep;  // the coin amount is a multiple of coinStep
    int heroes;
    std::set<int> fragments;  // every amount a hero record may bring
    std::set<int> stoneKinds;
    // The amount in the single stone record, not a number of records.
    int stones;
};

TEST_F(RewardParamsTest, ListsHoldCoinsHeroesAndAStoneInRange) {
    // The map index counts from 0, so chapter 4 is index 3. Between the two star reward rows the
    // coin range moves up by 6000 and the fragment amounts by 6, which shows that this builder
    // depends on the map.
    const Case cases[] = {
        {"common chest", &RewardParams::OnGecCommonData, 0, 1000, 2999, 1, 1, {3, 4, 5}, {0, 1, 2}, 1},
        {"epic chest", &RewardParams::OnGetEpicData, 0, 5000, 14999, 1, 3, {5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6}, 2},
        {"ten epic chests",
         &RewardParams::OnGetEpicDatax10,
         0,
         50000,
         149990,
         10,
         3,
         {50, 60, 70, 80, 90},
         {0, 1, 2, 3, 4, 5, 6},
         20},
        {"star reward, chapter 1", &RewardParams::OnGetEpicData2, 0, 2000, 4999, 1, 3, {3, 4, 5}, {0, 1, 2}, 2},
        {"star reward, chapter 4", &RewardParams::OnGetEpicData2, 3, 8000, 10999, 1, 3, {9, 10, 11}, {0, 1, 2}, 2},
    };
    for (const Case& c : cases) {
        // Set before the builder runs, since the star reward amounts depend on it.
        DataManager::I().SetMapCurrent(c.mapCurrent);
        std::set<int> fragmentsSeen;
        // Both start outside any possible amount, so the first draw replaces them.
        int coinMin = 1 << 30, coinMax = -1;
        for (int seed = 1; seed <= 300; ++seed) {
            // Fixed seeds make the 300 draws the same on each run, so a failure can be repeated.
            engine::Random::SeedAll(static_cast<uint64_t>(seed));
            RewardParams p;
            (p.*c.build)();
            // The 2 stands for the coin and the stone record. This has to stop the test on
            // failure, because the lines below index into the list.
            ASSERT_EQ(static_cast<int>(p.listData.size()), c.heroes + 2) << c.name;
            const auto& coin = p.listData.front();
            ASSERT_EQ(coin.itemType, ItemType::COIN) << c.name;
            ASSERT_GE(coin.value, c.coinLo) << c.name;
            ASSERT_LE(coin.value, c.coinHi) << c.name;
            ASSERT_EQ(coin.value % c.coinStep, 0) << c.name;
            coinMin = std::min(coinMin, coin.value);
            coinMax = std::max(coinMax, coin.value);
            for (int h = 1; h <= c.heroes; ++h) {
                const auto& hero = p.listData[static_cast<size_t>(h)];
                ASSERT_EQ(hero.itemType, ItemType::HERO) << c.name;
                ASSERT_TRUE(c.fragments.count(hero.value)) << c.name << ": " << hero.value;
                ASSERT_GE(hero.ID, 0) << c.name;
                ASSERT_LT(hero.ID, 15) << c.name;
                fragmentsSeen.insert(hero.value);
            }
            const auto& stone = p.listData.back();
            ASSERT_EQ(stone.itemType, ItemType::STONE) << c.name;
            ASSERT_TRUE(c.stoneKinds.count(stone.ID)) << c.name << ": " << stone.ID;
            ASSERT_EQ(stone.value, c.stones) << c.name;
            for (const auto& r : p.listData) ASSERT_FALSE(r.isCredited) << c.name;
        }
        // The draws cover their ranges: every amount comes up, the coins reach near both ends.
        EXPECT_EQ(fragmentsSeen, c.fragments) << c.name;
        // The lowest and highest draws must fall within a tenth of the range from its ends. For
        // the common chest a tenth is 1999 / 10 = 199, so some draw must be below 1199 and another
        // above 2800.
        EXPECT_LT(coinMin, c.coinLo + (c.coinHi - c.coinLo) / 10) << c.name;
        EXPECT_GT(coinMax, c.coinHi - (c.coinHi - c.coinLo) / 10) << c.name;
    }
}

TEST_F(RewardParamsTest, ABuilderReplacesTheListItHolds) {
    RewardParams p;
    p.OnGetEpicData();
    // Marks the first record of the old list, so a builder that reused it would be caught by the
    // mark.
    p.listData[0].isCredited = true;
    p.OnGecCommonData();
    // Coin, one hero and a stone make 3; appending to the epic list of 5 would give 8.
    ASSERT_EQ(p.listData.size(), 3u);
    EXPECT_FALSE(p.listData[0].isCredited);
}

}  // namespace
}  // namespace kf::test
