/*
 * Checks hero upgrade prices, rank-up limits and talent prices against small tables built in the
 * tests, so the expected numbers do not depend on the shipped data. The hero tests swap their
 * tables into ConfigDataManager and write the hero's level and rank-ups to the in-memory Prefs;
 * the records under test read both when asked. Lookups outside a table are expected to settle on
 * the nearest entry and log a line. The talent tests first use a table on its own, then install it
 * and buy through DataManager to see that both agree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/log.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

// A hero table and a price list of our own, so each case sets exactly the rank and level it needs.
class HeroCostsTest : public test::FoundationTest {
protected:
    // The base must run first because it loads the shipped tables. Saving before that would keep
    // older pointers, and swapping before it would have the test's own price list overwritten.
    void SetUp() override {
        FoundationTest::SetUp();
        savedHeroes_ = ConfigDataManager::configHeroData;
        savedPrices_ = ConfigDataManager::configHeroUpgrade;
        ConfigUpgradeHeroRecord prices;
        prices.LevelRankUp = 10;
        // Each row names itself: row i costs 100 * (i + 1) gold, requires level i and asks for i +
        // 1 fragments. A returned price therefore tells which row was used; 2500 gold, for
        // example, can only be row 24.
        for (int i = 0; i < 100; ++i) {
            CostUpgrade c;
            c.cost = {{i, 100 * (i + 1), CurrencyType::GOLD}, {0, i + 1, CurrencyType::FRAGMENT}};
            prices.upgradeCosts.push_back(c);
        }
        auto table = std::make_shared<ConfigUpgradeHero>();
        table->records.push_back(prices);
        ConfigDataManager::configHeroUpgrade = table;
    }
    void TearDown() override {
        ConfigDataManager::configHeroData = savedHeroes_;
        ConfigDataManager::configHeroUpgrade = savedPrices_;
        FoundationTest::TearDown();
    }
    // Hero 0 of the table: a ladder of five ranks from `first`, unlocked, at a stored level and rank-ups.
    static const HeroDataRecord& UseHero(ERank first, int level, int rankUps) {
        HeroDataRecord h;
        h.name = "Case";
        h.saveKey = "case_";
        // The ladder stops at 8, the value of SSS, so a hero starting there has SSS in all five
        // places. Starting at C it runs C, B, A, AA, S.
        for (int i = 0; i < 5; ++i) h.ranks.push_back(static_cast<ERank>(std::min(8, static_cast<int>(first) + i)));
        h.MaxLevel = 59;
        h.MaxLevel_UpRank = 40;
        h.isUnockDefault = true;
        auto table = std::make_shared<ConfigHeroData>();
        table->records.push_back(h);
        ConfigDataManager::configHeroData = table;
        // Level and rank-ups live in Prefs under keys taken from the record, not in the record
        // itself, so they have to be stored for the lookups to see them.
        Prefs::SetInt(h.LevelKey(), level);
        Prefs::SetInt(h.RankUpedKey(), rankUps);
        // The reference points into the table just installed. The next UseHero replaces that
        // table, so a result must not be used after another call.
        return ConfigDataManager::configHeroData->records[0];
    }
    static const ConfigUpgradeHeroRecord& Prices() { return ConfigDataManager::configHeroUpgrade->records[0]; }

    std::shared_ptr<const ConfigHeroData> savedHeroes_;
    std::shared_ptr<const ConfigUpgradeHero> savedPrices_;
};

TEST_F(HeroCostsTest, UpgradePricesFollowLevelAndRankAndStayInsideTheList) {
    struct Case {
        const char* what;
        ERank first;
        int level, rankUps;
        int costIndex;      // the price row used
        int fragmentIndex;  // the fragment row used
        bool logged;
    };
    // The row is (rank - 1) * 10 + level, with D as 1 and LevelRankUp as the 10, held within 0 to
    // 99. One rank-up from C makes B, or 3, so level 4 uses row 2 * 10 + 4 = 24. SSS at level 40
    // would be 110 and becomes 99. Fragments follow the level alone, so that case still uses
    // fragment row 40.
    const Case cases[] = {
        {"rank D, level 0", ERank::D, 0, 0, 0, 0, false},
        {"rank D, level 7", ERank::D, 7, 0, 7, 7, false},
        {"rank C, level 5", ERank::C, 5, 0, 15, 5, false},
        {"rank B, level 4", ERank::B, 4, 0, 24, 4, false},
        {"rank C after one rank-up", ERank::C, 4, 1, 24, 4, false},
        {"rank SSS, level 9", ERank::SSS, 9, 0, 79, 9, false},
        // The lowest rank has no step below it: priced as the first step, never before the list.
        {"lowest rank, level 0", ERank::dd, 0, 0, 0, 0, true},
        {"lowest rank, level 7", ERank::dd, 7, 0, 7, 7, true},
        // Past the authored prices: the last one, logged.
        {"past the list", ERank::SSS, 40, 0, 99, 40, true},
        {"fragments past the list", ERank::D, 150, 0, 99, 99, true},
    };
    for (const auto& c : cases) {
        UseHero(c.first, c.level, c.rankUps);
        // Opened after UseHero and anew for each case, so it holds only what the lookups below
        // write.
        engine::log::Capture cap;
        EXPECT_EQ(Prices().GetCostUpgrade(0).GetCoin().value, 100 * (c.costIndex + 1)) << c.what;
        EXPECT_EQ(Prices().GetCostUpgrade(0).LevelRequire(), c.costIndex) << c.what;
        EXPECT_EQ(Prices().GetFragmentUpgrade(0), c.fragmentIndex + 1) << c.what;
        EXPECT_EQ(cap.Count("[ConfigUpgradeHeroRecord]") > 0, c.logged) << c.what;
    }
}

TEST_F(HeroCostsTest, CapsStonesAndTheNextRankAtEachRankUp) {
    struct Case {
        ERank first;
        // The stored count may be out of range. It is read as 0 to 4, since a ladder of five ranks
        // has four steps: 7 reads as 4 and -2 as 0.
        int storedRankUps;
        int rankUps;  // as read
        int levelCap, nextLevelCap, ki, stones;
        int stoneKind;
        ERank rank, next;
        bool logged;
    };
    // With n rank-ups as read, the level cap is 30 + 10n up to 50, ki is 150 + 50n and the stones
    // are 10 * (n + 1). The stone kind is the current rank minus one, held within 0 to 6: C after
    // one rank-up is B, or 3, which gives kind 2.
    const Case cases[] = {
        {ERank::C, 0, 0, 30, 40, 150, 10, 1, ERank::C, ERank::B, false},
        {ERank::C, 1, 1, 40, 50, 200, 20, 2, ERank::B, ERank::A, false},
        {ERank::C, 3, 3, 50, 50, 300, 40, 4, ERank::AA, ERank::S, false},
        // The top rank: the "next" questions answer the last entry, logged, never past the arrays.
        {ERank::C, 4, 4, 50, 50, 350, 50, 5, ERank::S, ERank::S, true},
        {ERank::C, 7, 4, 50, 50, 350, 50, 5, ERank::S, ERank::S, true},
        {ERank::C, -2, 0, 30, 40, 150, 10, 1, ERank::C, ERank::B, false},
        // A stone kind of -1 (lowest rank, no rank-up yet) takes the nearest kind, logged.
        {ERank::dd, 0, 0, 30, 40, 150, 10, 0, ERank::dd, ERank::D, true},
        {ERank::D, 0, 0, 30, 40, 150, 10, 0, ERank::D, ERank::C, false},
        // Past the seventh kind: the last one, logged.
        {ERank::SSS, 1, 1, 40, 50, 200, 20, 6, ERank::SSS, ERank::SSS, true},
    };
    for (const auto& c : cases) {
        const auto& h = UseHero(c.first, 0, c.storedRankUps);
        engine::log::Capture cap;
        EXPECT_EQ(h.getRank_Upped(), c.rankUps) << c.storedRankUps;
        EXPECT_EQ(h.getMaxLevel_RankCurrent(), c.levelCap) << c.storedRankUps;
        EXPECT_EQ(h.getMaxLevel_RankNext(), c.nextLevelCap) << c.storedRankUps;
        EXPECT_EQ(h.GetKI_RankCurrent(), c.ki) << c.storedRankUps;
        EXPECT_EQ(h.ValueStoneRequire(), c.stones) << c.storedRankUps;
        EXPECT_EQ(h.IDStoneRequire(), c.stoneKind) << static_cast<int>(c.first) << "+" << c.storedRankUps;
        EXPECT_EQ(h.getRank(), c.rank);
        EXPECT_EQ(h.getRankNext(), c.next) << static_cast<int>(c.first) << "+" << c.storedRankUps;
        EXPECT_EQ(cap.Count("[HeroDataRecord]") > 0, c.logged) << static_cast<int>(c.first) << "+" << c.storedRankUps;
    }
}

TEST_F(HeroCostsTest, UpgradeAndRankUpAreOfferedWithinTheCaps) {
    struct Case {
        int level, rankUps;
        bool upgrade, rankup;
    };
    // Both offers end at MaxLevel, 59, so 58 is the last level with an upgrade. A rank-up also
    // needs a step left on the ladder, which is why 58 with four rank-ups shows only the upgrade.
    // The cap of the current rank plays no part: level 58 is above 50 and is still offered.
    const Case cases[] = {
        {0, 0, true, true}, {58, 3, true, true}, {58, 4, true, false}, {59, 0, false, false}, {70, 0, false, false}};
    for (const auto& c : cases) {
        const auto& h = UseHero(ERank::C, c.level, c.rankUps);
        EXPECT_EQ(h.isShowUpgrade(), c.upgrade) << c.level << "/" << c.rankUps;
        EXPECT_EQ(h.isShowRankup(), c.rankup) << c.level << "/" << c.rankUps;
    }
    const auto& top = UseHero(ERank::C, 0, 4);
    top.OnUpRank();
    // Reads Prefs directly because getRank_Upped would turn a stored 5 back into 4 and hide a
    // rank-up that went through at the top.
    EXPECT_EQ(Prefs::GetInt(top.RankUpedKey()), 4);
}

// ---- Talents ----

class TalentTableTest : public test::FoundationTest {
protected:
    static ConfigTalentData Table() {
        ConfigTalentData t;
        t.upgradeCoinBase = 1000;
        t.upCoinRate = 0.1f;
        // Strength is listed twice to show which node wins, and there is no node for RECOVER, so
        // the tests can ask about a talent the table lacks.
        t.talentDatas = {{"Strength", ETalent::STRENGTH, {0, 50, 100}},
                         {"Power", ETalent::POWER, {0.1f, 0.2f}},
                         {"Strength again", ETalent::STRENGTH, {9, 9}}};
        return t;
    }
};

TEST_F(TalentTableTest, ValuesByLevelAndTheTableLimits) {
    const ConfigTalentData t = Table();
    struct Case {
        ETalent talent;
        int level;
        float value;
    };
    // Levels index the value list from 0. Level -1, a level past the end and a talent without a
    // node all give 0; the last value is not repeated, so Strength at level 3 is 0 and not 100.
    const Case cases[] = {
        {ETalent::STRENGTH, -1, 0}, {ETalent::STRENGTH, 0, 0}, {ETalent::STRENGTH, 1, 50}, {ETalent::STRENGTH, 2, 100},
        {ETalent::STRENGTH, 3, 0},  {ETalent::POWER, 1, 0.2f}, {ETalent::RECOVER, 0, 0},   {ETalent::RECOVER, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(t.GetTalentValue(c.talent, c.level), c.value) << static_cast<int>(c.talent) << "@" << c.level;
    EXPECT_EQ(t.GetTalentMaxLevel(ETalent::STRENGTH), 2);  // the later duplicate is ignored
    EXPECT_FLOAT_EQ(t.GetTalentMax(ETalent::STRENGTH), 100);
    EXPECT_EQ(t.GetTalentMaxLevel(ETalent::RECOVER), 0);
    EXPECT_FLOAT_EQ(t.GetTalentMax(ETalent::RECOVER), 0);
    // Adds up the lengths of all the lists, 3 + 2 + 2 = 7. The duplicate Strength node counts here
    // although the lookups by talent pass over it.
    EXPECT_EQ(t.MaxTalentsUpgrade(), 7);
}

TEST_F(TalentTableTest, PricesGrowByTheRateOfTheBasePerUpgradeBought) {
    struct Case {
        int base;
        float rate;
        int bought;
        int price;
    };
    // The growth is linear, not compound: ten purchases at 0.1 double the price to 2000. The
    // fraction is cut off only at the end: 333 + 333 * 0.15 * 7 = 682.65 gives 682, whereas
    // cutting each step to 49 would give 676.
    const Case cases[] = {{1000, 0.1f, 0, 1000}, {1000, 0.1f, 1, 1100}, {1000, 0.1f, 2, 1200}, {1000, 0.1f, 10, 2000},
                          {333, 0.15f, 7, 682},  {500, 0.0f, 9, 500},   {250, 0.25f, 3, 437}};
    for (const auto& c : cases) {
        ConfigTalentData t;
        t.upgradeCoinBase = c.base;
        t.upCoinRate = c.rate;
        EXPECT_EQ(t.UpgradeCoinAfter(c.bought), c.price) << c.base << " " << c.rate << " " << c.bought;
    }
}

TEST_F(TalentTableTest, ThePlayersLevelsReadThroughTheStore) {
    // The table is replaced for this test alone and put back on the last line; the fixture's
    // TearDown does not restore it.
    auto saved = ConfigDataManager::configTalentData;
    ConfigDataManager::configTalentData = std::make_shared<ConfigTalentData>(Table());
    auto& d = DataManager::I();
    d.Init(nullptr);
    const auto& t = *ConfigDataManager::configTalentData;
    // The level of a talent never bought is -1, which is below even the maximum of 0 that a talent
    // without a node has.
    EXPECT_FALSE(t.IsTalentMaxLevel(ETalent::RECOVER));  // never bought: -1
    EXPECT_EQ(t.UpgradeCoin(), 1000);
    // Three purchases raise Strength from -1 through 0 and 1 to 2, worth 100. Each also adds a
    // tenth of the base to the next price: 1000 + 3 * 100 = 1300.
    for (int i = 0; i < 3; ++i) {
        d.AddSlotTalentUpgrade();
        d.UpgradeTalent(ETalent::STRENGTH);
    }
    EXPECT_FLOAT_EQ(t.GetTalentValue(ETalent::STRENGTH), 100);
    EXPECT_TRUE(t.IsTalentMaxLevel(ETalent::STRENGTH));  // three purchases reach the last level
    EXPECT_EQ(t.UpgradeCoin(), 1300);
    d.UpgradeTalent(ETalent::RECOVER);
    EXPECT_TRUE(t.IsTalentMaxLevel(ETalent::RECOVER));  // no node: maximum from level 0 on
    // The Recover purchase above came without a new slot, leaving four upgrades against three
    // slots, so no further one is allowed.
    EXPECT_FALSE(d.CanUpgradeTalent());
    // The record survives a reload of the store.
    d.LoadTalentData();
    EXPECT_EQ(d.GetTalentLevel(ETalent::STRENGTH), 2);
    EXPECT_EQ(d.GetTalentUpgradeCount(), 4);
    // Only the first 40 characters are compared, which fixes the names and order of the two
    // counters and leaves the layout of the talent list open.
    EXPECT_EQ(Prefs::GetString(d.talentDataKey).substr(0, 40), "{\"upgradeCount\":4,\"upgradeSlot\":3,\"talen");
    ConfigDataManager::configTalentData = saved;
}

}  // namespace
}  // namespace kf
