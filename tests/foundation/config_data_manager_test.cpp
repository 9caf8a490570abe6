/*
 * Checks keyed lookup in a generic table, the parsing of tables from JSON, the contents of the
 * shipped tables and the way they are loaded. Lookup and parsing use small hand-made data, while
 * the rest reads the tables through ConfigDataManager's static pointers. The loading tests clear
 * those pointers, and one also moves the asset root, so their fixture has to restore both. Loading
 * is a chain of steps: a missing table stops it, the later tables stay null and the callback is
 * not run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "foundation/config_table_parser.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using test::FoundationTest;

// The smallest record a table can hold, with one integer key and one text key. KeyField turns a
// field name into a function that reads that field, and gives null for a name it does not know.
struct Row {
    int key;
    std::string tag;
    static KeyReader<Row> KeyField(std::string_view f) {
        // The int is widened to int64_t, which is why the lookups below pass int64_t{2} and not a
        // plain 2.
        if (f == "key") return [](const Row& r) -> KeyValue { return int64_t{r.key}; };
        if (f == "tag") return [](const Row& r) -> KeyValue { return r.tag; };
        return nullptr;
    }
};

BNDataTable<Row> Table(std::vector<Row> rows, std::string key = "key") {
    BNDataTable<Row> t;
    t.records = std::move(rows);
    t.primaryKeyName = std::move(key);
    return t;
}

TEST(BNDataTable, GetRecordFindsTheFirstMatchInListOrder) {
    auto empty = Table({});
    EXPECT_EQ(empty.GetRecord(int64_t{1}), nullptr);
    auto t = Table({{1, "a"}, {2, "b"}, {2, "c"}});
    ASSERT_NE(t.GetRecord(int64_t{2}), nullptr);
    // Two rows have key 2, and the earlier one in the list, b, must win over c.
    EXPECT_EQ(t.GetRecord(int64_t{2})->tag, "b");
    EXPECT_EQ(t.GetRecord(int64_t{9}), nullptr);
    EXPECT_EQ(t.GetRecord(std::string("2")), nullptr);  // a text never equals an integer key
    auto byTag = Table({{1, "a"}, {2, "b"}}, "tag");
    EXPECT_EQ(byTag.GetRecord(std::string("b"))->key, 2);
}

TEST(BNDataTable, GetRecordsReturnsEveryEqualKeyNearestFirst) {
    auto t = Table({{1, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {3, "e"}});
    // With five rows, indices 0 to 4, the middle is index 2, which is row c. The search must then
    // widen to both sides, or b would be missed.
    auto rows = t.GetRecords(int64_t{2});
    ASSERT_EQ(rows.size(), 3u);
    // The search lands on the middle row (c); the one before it comes first, then c and d.
    EXPECT_EQ(rows[0]->tag, "b");
    EXPECT_EQ(rows[1]->tag, "c");
    EXPECT_EQ(rows[2]->tag, "d");
    EXPECT_TRUE(t.GetRecords(int64_t{7}).empty());
}

TEST(BNDataTable, UnknownKeyFieldAndOutOfRangeRowsAreLoggedNotUndefined) {
    engine::log::Capture cap;
    auto t = Table({{1, "a"}}, "nothing");
    // KeyField returns null for "nothing", so there is no way to read a key. The lookup finds no
    // row and logs instead of calling a null reader.
    EXPECT_EQ(t.GetRecord(int64_t{1}), nullptr);
    EXPECT_TRUE(cap.Contains("[BNDataTable]"));
    // The table has one row, so 0 is the only valid index, and -1 and 1 fall just outside on each
    // side.
    EXPECT_EQ(t.At(-1), nullptr);
    EXPECT_EQ(t.At(1), nullptr);
    EXPECT_NE(t.At(0), nullptr);
}

class ConfigTables : public FoundationTest {};

TEST_F(ConfigTables, ShippedHeroesFormOneCoherentRoster) {
    const auto& heroes = ConfigDataManager::configHeroData->records;
    ASSERT_EQ(heroes.size(), 15u);
    std::set<std::string> keys;
    const auto& up = ConfigDataManager::configHeroUpgrade->records.at(0);
    for (size_t id = 0; id < heroes.size(); ++id) {
        const auto& h = heroes[id];
        SCOPED_TRACE(h.name);
        EXPECT_TRUE(keys.insert(h.saveKey).second);
        // Heroes 0, 10 and 14 are owned from the start, and no others.
        EXPECT_EQ(h.isUnockDefault, id == 0 || id == 10 || id == 14);
        // One form for every ten levels of MaxLevel_UpRank, plus the first, by integer division:
        // 30 gives 4 forms. Each list below must have one entry per form, so adding a form means
        // extending all of them.
        size_t forms = static_cast<size_t>(h.MaxLevel_UpRank / 10 + 1);
        for (size_t n : {h.skin_name.size(), h.levelDataWithRanks.size(), h.sprite_avatar.size(),
                         h.sprite_avatar2.size(), h.btnUltimateSprites.size(), h.btnUltraSprites.size(), h.ranks.size(),
                         h.rankup.MAX_LEVELUP.size(), h.rankup.MAX_KI.size(), h.rankup.StoneRequire.size()})
            EXPECT_EQ(n, forms);
        // Stops the test here if the list is empty, since ranks[0] and back() below would be
        // undefined.
        ASSERT_FALSE(h.ranks.empty());
        EXPECT_GE(static_cast<int>(h.ranks[0]), 1);  // the first rank-up needs a stone kind of 0 or more
        EXPECT_LE(static_cast<int>(h.ranks.back()), 8);
        EXPECT_EQ(h.MaxLevel, h.rankup.MAX_LEVELUP.back() - 1);
        // The required levels may repeat but must not go down along the list.
        for (size_t i = 1; i < h.feature_atlevel.size(); ++i)
            EXPECT_LE(h.feature_atlevel[i - 1].Level_Require, h.feature_atlevel[i].Level_Require);
        // The highest cost index this hero reaches is covered.
        int top = h.MaxLevel + up.LevelRankUp * (static_cast<int>(h.ranks.back()) - 1);
        // The cost index grows with level and rank. For instance, a MaxLevel of 39, a LevelRankUp
        // of 5 and a last rank of 4 give 39 + 5 x 3 = 54, which needs at least 55 costs.
        EXPECT_LT(top, static_cast<int>(up.upgradeCosts.size()));
    }
    // The unlock prices are lists parallel to the heroes, so a new hero needs an entry in both.
    EXPECT_EQ(up.gem_unlock.size(), heroes.size());
    EXPECT_EQ(up.fragment_unlock.size(), heroes.size());
    for (const auto& c : up.upgradeCosts) EXPECT_EQ(c.cost.size(), 2u);
}

TEST_F(ConfigTables, ShippedRosterModesMissionsAndTalentsCoverWhatTheGameReads) {
    const auto& enemies = ConfigDataManager::configFighterNPC->records;
    ASSERT_GE(enemies.size(), 70u);  // the tutorial uses 34, the tournament runs to 69
    for (const auto& e : enemies) {
        EXPECT_FALSE(e.name_show.empty());
        EXPECT_FALSE(e.GetLevelData().at(0).empty());
    }
    EXPECT_GE(ConfigDataManager::configAI->records.size(), 10u);
    EXPECT_FALSE(ConfigDataManager::configBattleMap->records.empty());
    for (int mode = 0; mode <= 4; ++mode)
        EXPECT_NE(ConfigDataManager::configGameMode->GetRecord(int64_t{mode}), nullptr);
    EXPECT_FALSE(ConfigDataManager::configDailyMission->records.empty());
    const auto& t = *ConfigDataManager::configTalentData;
    // A talent missing from the table has a maximum level of 0, so this also proves that each kind
    // is present.
    for (int k = 0; k < kTalentKinds; ++k) EXPECT_GT(t.GetTalentMaxLevel(static_cast<ETalent>(k)), 0);
    EXPECT_EQ(t.UpgradeCoinAfter(0), t.upgradeCoinBase);
}

TEST(ConfigTalentData, ValuesLevelsAndPrices) {
    ConfigTalentData t;
    t.upgradeCoinBase = 1000;
    t.upCoinRate = 0.1f;
    // POWER appears twice on purpose. The first entry is the one read, so level 0 gives 0 and not
    // 7.
    t.talentDatas = {{"Power", ETalent::POWER, {0, 50, 100}}, {"Dup", ETalent::POWER, {7}}};
    struct Case {
        int level;
        float value;
    } cases[] = {{-1, 0}, {0, 0}, {2, 100}, {3, 0}};
    // Levels index the value list directly: 2 is the last of three values, while -1 and 3 lie
    // outside it and give 0 instead of reading past the list.
    for (auto c : cases) EXPECT_EQ(t.GetTalentValue(ETalent::POWER, c.level), c.value) << c.level;
    EXPECT_EQ(t.GetTalentMaxLevel(ETalent::POWER), 2);
    EXPECT_EQ(t.GetTalentMax(ETalent::POWER), 100);
    EXPECT_EQ(t.GetTalentValue(ETalent::ENERGY, 0), 0);
    EXPECT_EQ(t.GetTalentMaxLevel(ETalent::ENERGY), 0);
    EXPECT_EQ(t.MaxTalentsUpgrade(), 4);
    // The price rises by a tenth of the base per upgrade, without compounding: two upgrades cost
    // 1000 + 2 x 100 = 1200, not 1210.
    for (auto [n, price] : {std::pair{0, 1000}, {1, 1100}, {2, 1200}, {10, 2000}})
        EXPECT_EQ(t.UpgradeCoinAfter(n), price);
}

TEST(ConfigTableParser, MalformedTablesAreRefusedAndWrongTypesTakeDefaults) {
    engine::log::Capture cap;
    // A table is refused as a whole when the text is not JSON, when its root is an array, or when
    // it has no records.
    EXPECT_FALSE(ConfigTableParser::HeroData("{not json"));
    EXPECT_FALSE(ConfigTableParser::HeroData("[1,2]"));
    EXPECT_FALSE(ConfigTableParser::GameMode(R"({"primaryKeyName":"id"})"));
    EXPECT_TRUE(cap.Contains("[ConfigDataManager]"));
    auto t = ConfigTableParser::GameMode(
        R"({"primaryKeyName":"id","records":[{"id":"seven","name":"X","reward":300},{"id":2,"reward":1e40}, 5]})");
    ASSERT_TRUE(t);
    // Three elements go in and two records come out: the bare 5 is not an object and is dropped.
    ASSERT_EQ(t->records.size(), 2u);
    // Only the bad field falls back to its default. The id "seven" becomes 0 while the reward
    // beside it keeps its 300.
    EXPECT_EQ(t->records[0].id, 0);
    EXPECT_EQ(t->records[0].reward, 300);
    // 1e40 is a number but far too large for an int, so it also takes the default.
    EXPECT_EQ(t->records[1].reward, 0);
    EXPECT_TRUE(cap.Contains("wrong type"));
}

class ConfigLoading : public FoundationTest {
protected:
    void TearDown() override {
        // The root must be put back before the reload, which reads from it, and the tables cleared
        // so that nothing from the test's own root remains.
        engine::Assets::SetRoot(KF_ASSETS_DIR);
        ConfigDataManager::ClearTables();
        ConfigDataManager::LoadAllNow();
        FoundationTest::TearDown();
    }
};

TEST_F(ConfigLoading, AllTablesPresentRunTheCallbackInTheSameFrame) {
    ConfigDataManager::ClearTables();
    int calls = 0;
    ConfigDataManager::I().Init([&] { ++calls; });
    // No frame has been stepped yet, so the callback must have run inside Init itself. The three
    // frames after it prove that it does not run again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ConfigDataManager::AllLoaded());
    test::Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigLoading, AMissingTableHoldsTheChainAndIsLoggedOnceByPath) {
    // A copy of the shipped tables without the upgrade costs.
    auto root = dir_ / "assets";
    std::filesystem::create_directories(root / "DataTable");
    for (int s = 0; s < 8; ++s) {
        std::string p = ConfigDataManager::StepPath(s);
        // Step 3 is the hero upgrade table, the one left out. Steps 0 to 2 can still load and 4 to
        // 7 lie behind the gap.
        if (s == 3) continue;
        std::filesystem::copy_file(std::filesystem::path(KF_ASSETS_DIR) / (p + ".json"), root / (p + ".json"));
    }
    engine::Assets::SetRoot(root.string());
    ConfigDataManager::ClearTables();
    engine::log::Capture cap;
    int calls = 0;
    ConfigDataManager::I().Init([&] { ++calls; });
    test::Step(5);
    EXPECT_EQ(calls, 0);
    // Five frames have passed, but the missing path must be logged once and not on every frame.
    EXPECT_EQ(cap.Count("DataTable/ConfigHeroUpgrade is missing"), 1);
    EXPECT_EQ(ConfigDataManager::configAI, nullptr);  // later steps never ran
    // Tables before the gap stay loaded, so a stopped chain leaves some pointers set and others
    // null.
    EXPECT_NE(ConfigDataManager::configHeroData, nullptr);
}

}  // namespace
}  // namespace kf
