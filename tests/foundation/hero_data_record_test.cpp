/*
 * Pins down how hero records, upgrade prices, talents and the tournament bracket behave at their
 * edges. The first two tests use a hand-built hero whose progress lives in Prefs under its save
 * key, so writing a key directly stands in for a stored game. The later tests read the shipped
 * configuration tables and drive the DataManager singleton, which is initialised before talents or
 * rounds are touched. Out-of-range input is expected to give a clamped or empty answer.
 */
#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

class HeroDataRecordTest : public test::FoundationTest {
protected:
    // A hero of starting rank C with four rank-ups.
    static HeroDataRecord Hero() {
        HeroDataRecord h;
        h.name = "Test";
        h.saveKey = "t_";
        h.ranks = {ERank::C, ERank::B, ERank::A, ERank::AA, ERank::S};
        h.skin_name = {"s0", "s1", "s2", "s3", "s4"};
        h.sprite_avatar = {"a0", "a1", "a2", "a3", "a4"};
        // Two entries against five ranks: at rank index 4 getSprite2 has to fall back to the last
        // one, b1.
        h.sprite_avatar2 = {"b0", "b1"};
        h.spriteLocked = "locked";
        h.spriteLocked2 = "locked2";
        h.MaxLevel = 49;
        h.MaxLevel_UpRank = 40;
        return h;
    }
};

TEST_F(HeroDataRecordTest, FreshInstallAndStoredProgress) {
    HeroDataRecord h = Hero();
    EXPECT_FALSE(h.getUnlocked());
    h.isUnockDefault = true;
    EXPECT_TRUE(h.getUnlocked());
    EXPECT_EQ(h.getLevel(), 0);
    EXPECT_EQ(h.getRank_Upped(), 0);
    // The count is clamped on reading to 0 up to the last rank index, so with five ranks 7 reads
    // as 4 and -3 reads as 0. Ranking up at the top stores the clamped 4, not 8.
    Prefs::SetInt("t_.rankuped", 7);
    EXPECT_EQ(h.getRank_Upped(), 4);
    h.OnUpRank();
    EXPECT_EQ(Prefs::GetInt("t_.rankuped"), 4);
    Prefs::SetInt("t_.rankuped", -3);
    EXPECT_EQ(h.getRank_Upped(), 0);
    h.AddLevel();
    EXPECT_EQ(Prefs::GetInt("t_level"), 1);
    // While the flag is up getLevel answers 40 although 1 is stored. The flag is static, so it has
    // to be lowered again before the next checks.
    TutorialScene::isTutorial = true;
    EXPECT_EQ(h.getLevel(), 40);
    TutorialScene::isTutorial = false;
    Prefs::SetInt("t_level", 49);
    EXPECT_FALSE(h.isShowUpgrade());
    EXPECT_FALSE(h.isShowRankup());
}

TEST_F(HeroDataRecordTest, LockedLooksStonesAndTopRankFallbacks) {
    HeroDataRecord h = Hero();
    EXPECT_EQ(h.GetKI_RankCurrent(), 150);
    // The argument set to true skips the lock check, which is why a0 comes back for a hero that is
    // still locked.
    EXPECT_EQ(h.getSprite(false), "locked");
    EXPECT_EQ(h.getSprite(true), "a0");
    EXPECT_EQ(h.getSprite2(false), "locked2");
    Prefs::SetInt("t_.rankuped", 1);
    EXPECT_EQ(h.IDStoneRequire(), 2);
    EXPECT_EQ(h.ValueStoneRequire(), 20);
    h.setUnlocked();
    EXPECT_EQ(h.GetKI_RankCurrent(), 200);
    EXPECT_EQ(h.getSprite(false), "a1");
    EXPECT_EQ(h.OnGetAvatarRankNext(), "");  // a short array answers none
    // At the top rank the "next" questions answer the last entry, logged, never past the end.
    Prefs::SetInt("t_.rankuped", 4);
    engine::log::Capture cap;
    EXPECT_EQ(h.getRankNext(), ERank::S);
    EXPECT_EQ(h.GetKI_RankNext(), 350);
    EXPECT_EQ(h.getSprite2(false), "b1");
    EXPECT_TRUE(cap.Contains("[HeroDataRecord]"));
    // A default record has no ranks or sprites at all, so each lookup must cope with an empty
    // array.
    HeroDataRecord empty;
    EXPECT_EQ(empty.getSkin(), "");
    EXPECT_EQ(empty.IDStoneRequire(), 0);
}

TEST_F(HeroDataRecordTest, UpgradePricesIndexByLevelAndRank) {
    // Shipped hero 4 starts at rank B (3).
    const auto& hero = ConfigDataManager::configHeroData->records.at(4);
    ASSERT_EQ(hero.ranks.at(0), ERank::B);
    Prefs::SetInt(hero.LevelKey(), 4);
    // One hero reads two rows: coins come from row 24, its level 4 plus 20, while fragments come
    // from row 4, the plain level. In a row, cost[0] is coins and cost[1] fragments.
    const auto& up = ConfigDataManager::configHeroUpgrade->records.at(0);
    EXPECT_EQ(up.GetTrueLevel(4), 24);
    EXPECT_EQ(up.GetCostUpgrade(4).GetCoin().value, up.upgradeCosts[24].cost[0].value);
    EXPECT_EQ(up.GetFragmentUpgrade(4), up.upgradeCosts[4].cost[1].value);
    engine::log::Capture cap;
    // An unknown id costs 0, whereas a row past the table's end gives the last row.
    EXPECT_EQ(up.GetFragmentUpgrade(-1), 0);
    EXPECT_EQ(up.GetGemUnlock(99).value, 0);
    EXPECT_EQ(up.CostAt(10000).GetCoin().value, up.upgradeCosts.back().cost[0].value);
    EXPECT_GE(cap.Count("["), 3);
}

TEST_F(HeroDataRecordTest, TalentsCountSlotsAndValues) {
    auto& d = DataManager::I();
    d.Init(nullptr);
    const auto& table = *ConfigDataManager::configTalentData;
    EXPECT_EQ(table.GetTalentValue(ETalent::POWER), 0);
    EXPECT_FALSE(table.IsTalentMaxLevel(ETalent::POWER));
    EXPECT_FALSE(d.CanUpgradeTalent());
    d.AddSlotTalentUpgrade();
    EXPECT_TRUE(d.CanUpgradeTalent());
    d.UpgradeTalent(ETalent::POWER);
    // Levels count from 0, so the first upgrade brings the talent to level 0 and its value to the
    // table's entry for that level.
    EXPECT_EQ(d.GetTalentLevel(ETalent::POWER), 0);
    EXPECT_EQ(table.GetTalentValue(ETalent::POWER), table.GetTalentValue(ETalent::POWER, 0));
    EXPECT_EQ(table.UpgradeCoin(), 1100);
    d.UpgradeTalent(static_cast<ETalent>(30));  // counts, changes no talent
    EXPECT_EQ(d.GetTalentUpgradeCount(), 2);
    // No save is called here: the upgrade itself must have written the data under this key.
    auto stored = TalentData::FromJson(Prefs::GetString("Vornix.talen.data"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->upgradeCount, 2);
    for (int i = 0; i < 200; ++i) d.AddSlotTalentUpgrade();
    EXPECT_EQ(d.talentData().upgradeSlot, table.MaxTalentsUpgrade());
}

TEST_F(HeroDataRecordTest, TournamentWinMovesTheWinnersOnAndALossPlaysItOut) {
    auto& d = DataManager::I();
    d.Init(nullptr);
    auto& t = d.tournamentData;
    // A copy, so the comparison still holds the original entrant after the bracket changes.
    auto slot0 = t.rounds[0].nodes[0];
    d.OnWinTournament();
    EXPECT_EQ(t.roundCurrent, 1);
    EXPECT_TRUE(t.rounds[1].unlock);
    EXPECT_EQ(t.rounds[1].nodes[0].CharId, slot0.CharId);
    int filled = 0;
    for (const auto& n : t.rounds[1].nodes) filled += n.CharId != -1;
    EXPECT_EQ(filled, 8);
    // Opponents sit side by side, 0 with 1 up to 14 with 15, so 16 nodes give 8 winners, one from
    // each pair.
    for (size_t i = 0; i < 16; i += 2) EXPECT_NE(t.rounds[0].nodes[i].isWin, t.rounds[0].nodes[i + 1].isWin);
    d.OnLoseTournament();
    // 5 stands for a finished bracket. The rounds after the loss are filled without the user, and
    // further results leave the number at 5.
    EXPECT_EQ(t.roundCurrent, 5);
    EXPECT_TRUE(t.rounds[1].nodes[0].isUser);
    EXPECT_FALSE(t.rounds[1].nodes[0].isWin);
    EXPECT_TRUE(t.rounds[3].unlock);
    EXPECT_FALSE(t.rounds[2].nodes[0].isUser);
    EXPECT_FALSE(t.rounds[3].nodes[0].isUser);
    EXPECT_NE(t.rounds[3].nodes[1].CharId, -1);
    d.OnLoseTournament();
    EXPECT_EQ(t.roundCurrent, 5);
    engine::log::Capture cap;
    d.OnWinTournament();  // no round 5: logged, nothing read past the bracket
    EXPECT_EQ(t.roundCurrent, 5);
    EXPECT_TRUE(cap.Contains("[DataManager]"));
}

}  // namespace
}  // namespace kf
