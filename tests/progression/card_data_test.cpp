// The first reward a profile ever draws brings the first hero of the table; later draws are free.
#include "progression/card_data.hpp"

#include <gtest/gtest.h>

#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/foundation_fixture.hpp"
#include "progression/reward_params.hpp"

namespace kf::test {
namespace {

using engine::Prefs;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;
using Popup::ShowReward::RewardParams;

class CardDataTest : public FoundationTest {};

TEST_F(CardDataTest, TheFirstListOfAFreshProfileSpendsTheRuleOnItsCoinRecord) {
    engine::Random::SeedAll(77);
    RewardParams p;
    p.OnGecCommonData();
    ASSERT_EQ(p.listData.size(), 3u);
    EXPECT_EQ(p.listData[0].itemType, ItemType::COIN);
    EXPECT_EQ(p.listData[0].ID, 0);
    EXPECT_EQ(Prefs::GetInt(CardData::kFirstChestKey, 0), 1);
}

TEST_F(CardDataTest, OnlyTheVeryFirstRecordIsForcedToTheFirstHero) {
    // Drawn heroes with the rule spent: across many draws some other hero comes up.
    CardData first;
    EXPECT_EQ(first.ID, 0);
    bool other = false;
    for (int seed = 1; seed <= 40 && !other; ++seed) {
        engine::Random::SeedAll(static_cast<uint64_t>(seed));
        other = CardData(3).ID != 0;
    }
    EXPECT_TRUE(other);
}

TEST_F(CardDataTest, AGivenHeroNeverTouchesTheRule) {
    CardData given(5, 7);
    EXPECT_EQ(given.ID, 5);
    EXPECT_EQ(given.value, 7);
    EXPECT_EQ(given.itemType, ItemType::HERO);
    EXPECT_FALSE(Prefs::HasKey(CardData::kFirstChestKey));
    // The rule is still there for the first drawn record.
    CardData drawn(4);
    EXPECT_EQ(drawn.ID, 0);
    EXPECT_EQ(drawn.value, 4);
}

TEST_F(CardDataTest, AFlagOtherThanZeroMeansTheRuleIsSpent) {
    Prefs::SetInt(CardData::kFirstChestKey, 1);
    bool other = false;
    for (int seed = 1; seed <= 40 && !other; ++seed) {
        engine::Random::SeedAll(static_cast<uint64_t>(seed));
        other = CardData().ID != 0;
    }
    EXPECT_TRUE(other);
    EXPECT_EQ(Prefs::GetInt(CardData::kFirstChestKey, 0), 1);
}

TEST_F(CardDataTest, DrawnRecordsBringTwoOrThreeFragmentsUnlessGivenAnAmount) {
    bool two = false, three = false;
    for (int seed = 1; seed <= 60; ++seed) {
        engine::Random::SeedAll(static_cast<uint64_t>(seed));
        CardData c;
        ASSERT_GE(c.value, 2);
        ASSERT_LE(c.value, 3);
        two |= c.value == 2;
        three |= c.value == 3;
    }
    EXPECT_TRUE(two && three);
}

}  // namespace
}  // namespace kf::test
