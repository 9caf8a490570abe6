// Chest openings: the payment is checked and taken with the records in one commit, a refused
// payment changes nothing, ten chests are one list and one mission step, and a free opening
// restarts its timer.
#include "shop/chest_opening.hpp"

#include <gtest/gtest.h>

#include "shop/store_fixture.hpp"

namespace kf::test {
namespace {

using ConfigMission = ConfigDailyMissionRecord::TypeMission;

// Opens chests by gems, by key and by the free timer, and compares the wallet before and after.
// Open returns the list of records it has already credited, or null when the payment is refused.
// The expected wallet is therefore built from the returned list, not from fixed amounts, and a
// refusal must leave the snapshot unchanged.
class ChestOpeningTest : public StoreTest {};

TEST_F(ChestOpeningTest, GemOpeningsTakeTheExactPriceOrNothing) {
    struct Case {
        ChestKind kind;
        int gems;
        bool opens;
        size_t records;  // coins, heroes, the stones
    };
    // Each price is tried exactly and one gem short. The tenfold chest costs 3600, less than ten
    // single ones at 400, and still gives 5 records because the amounts grow, not the list.
    const Case cases[] = {{ChestKind::Common, 100, true, 3},   {ChestKind::Common, 99, false, 0},
                          {ChestKind::Epic, 400, true, 5},     {ChestKind::Epic, 399, false, 0},
                          {ChestKind::EpicX10, 3600, true, 5}, {ChestKind::EpicX10, 3599, false, 0}};
    for (const Case& c : cases) {
        DataManager& data = DataManager::I();
        // Adds the difference, which may be negative, to bring the balance to exactly c.gems: with
        // 99 left from a refusal, the 400 case adds 301.
        data.AddDiamond(c.gems - data.diamond(), "test");
        const Wallet before = Wallet::Now();
        auto params = ChestOpening::Open(c.kind, ChestPay::Gems);
        ASSERT_EQ(params != nullptr, c.opens) << c.gems;
        if (!c.opens) {
            EXPECT_EQ(Wallet::Now(), before);
            continue;
        }
        EXPECT_EQ(params->listData.size(), c.records);
        for (const auto& r : params->listData) EXPECT_TRUE(r.isCredited);
        Wallet expected = before.With(params->listData);
        expected.gem -= c.gems;
        EXPECT_EQ(Wallet::Now(), expected) << c.gems;
        // The balance was set to the exact price, so zero also shows that the chest itself gave no
        // gems.
        EXPECT_EQ(data.diamond(), 0);
    }
}

TEST_F(ChestOpeningTest, TenEpicChestsAreOneListOfTenfoldAmountsAndOneMissionStep) {
    DataManager& data = DataManager::I();
    data.AddDiamond(3600 - data.diamond(), "test");
    const int mission = data.GetDailyMission(static_cast<int>(ConfigMission::CHEST_EPIC)).number;
    auto params = ChestOpening::Open(ChestKind::EpicX10, ChestPay::Gems);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(data.GetDailyMission(static_cast<int>(ConfigMission::CHEST_EPIC)).number, mission + 1);
    for (const auto& r : params->listData) EXPECT_EQ(r.value % 10, 0) << "every amount is ten chests' worth";
}

TEST_F(ChestOpeningTest, AKeyOpensItsOwnChestOnly) {
    DataManager& data = DataManager::I();
    data.AddCommonKey(1, "test");
    // The refused epic opening must leave the common key in place, as the next opening needs it.
    EXPECT_EQ(ChestOpening::Open(ChestKind::Epic, ChestPay::Key), nullptr);
    const int mission = data.GetDailyMission(static_cast<int>(ConfigMission::CHEST_COMMON)).number;
    ASSERT_NE(ChestOpening::Open(ChestKind::Common, ChestPay::Key), nullptr);
    EXPECT_EQ(data.commonkey(), 0);
    EXPECT_EQ(data.GetDailyMission(static_cast<int>(ConfigMission::CHEST_COMMON)).number, mission + 1);
    EXPECT_EQ(ChestOpening::Open(ChestKind::Common, ChestPay::Key), nullptr);
}

TEST_F(ChestOpeningTest, AFreeOpeningRestartsTheTimerAndIsRefusedWhileItCounts) {
    auto& common = *User()._CommonChestSchedule;
    ASSERT_FALSE(common.IsCounDown()) << "a new profile's common chest is ready";
    const Wallet before = Wallet::Now();
    auto params = ChestOpening::Open(ChestKind::Common, ChestPay::Free);
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(Wallet::Now(), before.With(params->listData));
    ASSERT_TRUE(common.IsCounDown());
    // The comparison is exact, so it holds only while no game time passes between the opening and
    // this line.
    EXPECT_EQ(common.ExpiredTime->ticks - TrueTime::Now().ticks, 24 * kHour);
    const Wallet after = Wallet::Now();
    EXPECT_EQ(ChestOpening::Open(ChestKind::Common, ChestPay::Free), nullptr);
    EXPECT_EQ(Wallet::Now(), after);
    // The epic chest counts down from the profile's first start.
    EXPECT_EQ(ChestOpening::Open(ChestKind::Epic, ChestPay::Free), nullptr);
    // Sets the epic timer to nothing left, so the same opening that was just refused now succeeds
    // and starts its own wait of 72 hours.
    Left(*User()._EpicChestSchedule, 0);
    ASSERT_NE(ChestOpening::Open(ChestKind::Epic, ChestPay::Free), nullptr);
    EXPECT_EQ(User()._EpicChestSchedule->ExpiredTime->ticks - TrueTime::Now().ticks, 72 * kHour);
}

TEST_F(ChestOpeningTest, NoFreeChestWhileTheGameClockDoesNotKnowTheTime) {
    // A new profile's common chest would be ready, so the refusal here comes from the unknown time
    // alone.
    TrueTime::ResetClock();
    EXPECT_FALSE(ChestOpening::CanPay(ChestKind::Common, ChestPay::Free));
    const Wallet before = Wallet::Now();
    EXPECT_EQ(ChestOpening::Open(ChestKind::Common, ChestPay::Free), nullptr);
    EXPECT_EQ(Wallet::Now(), before);
}

}  // namespace
}  // namespace kf::test
