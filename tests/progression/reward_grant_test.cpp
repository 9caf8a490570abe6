// The one grant: each kind of record lands in its own balance, once, with its analytics location.
#include "progression/reward_grant.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "reward_fixture.hpp"

namespace kf::test {
namespace {

using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

class RewardGrantTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Flattens each currency event into one line, such as "earn stone_4 2 @PopupShowReward",
        // so a test can compare item, amount and location at once. The fourth argument is ignored.
        DataManager::currencyEventSink = [this](bool earn, const std::string& itemsID, const std::string& value,
                                                const std::string&, const std::string& location) {
            events.push_back((earn ? "earn " : "spend ") + itemsID + " " + value + " @" + location);
        };
    }
    std::vector<std::string> events;
};

TEST_F(RewardGrantTest, EachKindCreditsItsBalanceOnce) {
    struct Case {
        ItemType type;
        int id, value;
        const char* event;
    };
    // No location is passed to the grant in this test, so the expected lines also pin its default,
    // PopupShowReward. The ids matter for stones and heroes: stone 4 with value 2 must raise the
    // fifth stone balance by 2 and no other.
    const Case cases[] = {
        {ItemType::COIN, 0, 1500, "earn coin 1500 @PopupShowReward"},
        {ItemType::GEM, 0, 25, "earn gem 25 @PopupShowReward"},
        {ItemType::EPIC_KEY, 0, 2, "earn epic_key 2 @PopupShowReward"},
        {ItemType::COMMON_KEY, 0, 3, "earn common_key 3 @PopupShowReward"},
        {ItemType::STONE, 4, 2, "earn stone_4 2 @PopupShowReward"},
        {ItemType::HERO, 6, 9, "earn hero_6 9 @PopupShowReward"},
        {ItemType::TICKET_SPIN, 0, 1, "earn ticket_spin 1 @PopupShowReward"},
    };
    for (const Case& c : cases) {
        events.clear();
        // Taken anew for each case, because the balances keep growing from one case to the next.
        const Wallet before = Wallet::Now();
        CardData card = Record(c.type, c.id, c.value);
        EXPECT_TRUE(GrantReward(card));
        EXPECT_TRUE(card.isCredited);
        EXPECT_EQ(Wallet::Now(), before.With({card})) << c.event;
        ASSERT_EQ(events.size(), 1u) << c.event;
        EXPECT_EQ(events[0], c.event);
        // Marked now: a second grant of the same record pays nothing.
        EXPECT_TRUE(GrantReward(card));
        // Still compared with the snapshot from before the first grant, so a double payment of
        // 1500 coins would show as 3000.
        EXPECT_EQ(Wallet::Now(), before.With({card})) << c.event;
        EXPECT_EQ(events.size(), 1u) << c.event;
    }
}

TEST_F(RewardGrantTest, AListCreditsOnlyItsUnmarkedRecordsWithTheGivenLocation) {
    // The hero record is marked from the start and stands between two unmarked ones, so the grant
    // has to skip it and still go on to the stone.
    std::vector<CardData> list = {Record(ItemType::COIN, 0, 100), Record(ItemType::HERO, 2, 4, true),
                                  Record(ItemType::STONE, 1, 1)};
    const Wallet before = Wallet::Now();
    GrantRewards(list, "TabChestCommon");
    // Expects 100 coins and one stone of kind 1 more; the 4 fragments of hero 2 must not appear.
    EXPECT_EQ(Wallet::Now(), before.With({list[0], list[2]}));
    for (const auto& r : list) EXPECT_TRUE(r.isCredited);
    EXPECT_EQ(events, (std::vector<std::string>{"earn coin 100 @TabChestCommon", "earn stone_1 1 @TabChestCommon"}));
}

TEST_F(RewardGrantTest, AnUnknownKindPaysNothingAndStaysUnmarked) {
    // The value 42 matches no enumerator, so no balance can take the 500.
    CardData card = Record(static_cast<ItemType>(42), 0, 500);
    const Wallet before = Wallet::Now();
    EXPECT_FALSE(GrantReward(card));
    EXPECT_FALSE(card.isCredited);
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_TRUE(events.empty());
}

TEST_F(RewardGrantTest, ASpendAndItsListAreOneCommitThatARollbackUndoes) {
    std::vector<CardData> list = {Record(ItemType::COIN, 0, 300), Record(ItemType::HERO, 1, 5)};
    {
        // Leaving the block without a commit rolls back what was written inside it, both the key
        // spent and the rewards.
        engine::Prefs::Transaction tx;
        DataManager::I().SpendEpicKey(1, "TabChestEpic");
        GrantRewards(list);
        // No commit: the payer failed before the end.
    }
    // Reads the stored value itself: a grant that had escaped the transaction would leave 5 here.
    EXPECT_EQ(engine::Prefs::GetInt("hero_1", 0), 0);
}

}  // namespace
}  // namespace kf::test
