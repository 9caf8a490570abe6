/*
 * Fills the configuration tables from JSON text. A ConfigTableParser method parses the text,
 * checks that the expected list is there, then lets a JsonFields object read the rows, where the
 * type being filled selects the ReadRecord overload. Tables with a "records" list share
 * ParseTable, while the talent table has its own layout and method. A text of the wrong shape
 * gives nullopt; a member of the wrong type only raises the fault count, and the table is still
 * returned.
 */
#include "foundation/config_table_parser.hpp"

#include "engine/base/log.hpp"
#include "foundation/json_fields.hpp"

namespace kf {

using detail::JsonFields;
using nlohmann::json;

// Read results are ignored here because faults add up in f. The quoted keys stand apart from the
// C++ members, so renaming a member must leave its key alone.
void ReadRecord(JsonFields& f, const json& j, ConfigBattleMapRecord& r) {
    f.Read(j, "id", r.id);
    f.Read(j, "name", r.name);
    f.Read(j, "prefab", r.prefab);
}

void ReadRecord(JsonFields& f, const json& j, ConfigGameModeRecord& r) {
    f.Read(j, "id", r.id);
    f.Read(j, "name", r.name);
    f.Read(j, "reward", r.reward);
    f.Read(j, "limit_time", r.limit_time);
    f.Read(j, "trainer_img", r.trainer_img);
    f.Read(j, "rule", r.rule);
    f.Read(j, "difficult", r.difficult);
}

void ReadRecord(JsonFields& f, const json& j, ConfigDailyMissionRecord& r) {
    f.Read(j, "eView", r.eView);
    f.Read(j, "idMission", r.idMission);
    f.Read(j, "desciption", r.desciption);
    f.Read(j, "target", r.target);
    f.Read(j, "reward", r.reward);
    f.Read(j, "reward_type", r.reward_type);
}

void ReadRecord(JsonFields& f, const json& j, ConfigAIRecord& r) {
    f.Read(j, "id", r.id);
    f.Read(j, "diffcult", r.diffcult);
    f.Read(j, "melee_range", r.melee_range);
    f.Read(j, "defend_move_range", r.defend_move_range);
    f.Read(j, "strong_atk_range", r.strong_atk_range);
    f.Read(j, "defend_rate", r.defend_rate);
    f.Read(j, "counter_atk_rate", r.counter_atk_rate);
    f.Read(j, "counter_strong_atk_rate", r.counter_strong_atk_rate);
    f.Read(j, "counter_counter_rate", r.counter_counter_rate);
    f.Read(j, "counter_block_rate", r.counter_block_rate);
    f.Read(j, "block_counter_rate", r.block_counter_rate);
    f.Read(j, "melee_rate", r.melee_rate);
    f.Read(j, "atk_combo_rate", r.atk_combo_rate);
    f.Read(j, "atk_strong_rate", r.atk_strong_rate);
    f.Read(j, "counter_tate", r.counter_tate);
    f.Read(j, "stop_atk_rate", r.stop_atk_rate);
    f.Read(j, "dash_counter_rate", r.dash_counter_rate);
    f.Read(j, "dash_atk_combo_rate", r.dash_atk_combo_rate);
    f.Read(j, "dash_atk_strong_rate", r.dash_atk_strong_rate);
    f.Read(j, "dash_atk_counter_rate", r.dash_atk_counter_rate);
    f.Read(j, "normal_skill_rate", r.normal_skill_rate);
    f.Read(j, "super_skill_rate", r.super_skill_rate);
    f.Read(j, "ultra_skill_rate", r.ultra_skill_rate);
    f.Read(j, "charge_rate", r.charge_rate);
    f.Read(j, "transorm_rate", r.transorm_rate);
    f.Read(j, "action_delay", r.action_delay);
    f.Read(j, "idle_time", r.idle_time);
}

void ReadRecord(JsonFields& f, const json& j, ConfigFighterRecord& r) {
    f.Read(j, "name_show", r.name_show);
    f.Read(j, "rank", r.rank);
    f.Read(j, "name", r.name);
    f.Read(j, "skin_name", r.skin_name);
    f.Read(j, "image", r.image);
    f.Read(j, "level_data", r.level_data);
    f.Read(j, "ai_level", r.ai_level);
    f.Read(j, "unlock_price", r.unlock_price);
    f.Read(j, "price_type", r.price_type);
}

void ReadRecord(JsonFields& f, const json& j, HeroDataRecord::FeatureAtLevel& r) {
    f.Read(j, "feature", r.feature);
    f.Read(j, "idOption", r.idOption);
    f.Read(j, "percent", r.percent);
    f.Read(j, "isAllHeroes", r.isAllHeroes);
    f.Read(j, "Level_Require", r.Level_Require);
}

void ReadRecord(JsonFields& f, const json& j, HeroDataRecord::ButtonSkillSprite& r) {
    f.Read(j, "normal", r.normal);
    f.Read(j, "locked", r.locked);
    f.Read(j, "locked_LV", r.locked_LV);
}

void ReadRecord(JsonFields& f, const json& j, HeroDataRecord::Rankup& r) {
    f.Read(j, "MAX_LEVELUP", r.MAX_LEVELUP);
    f.Read(j, "MAX_KI", r.MAX_KI);
    f.Read(j, "StoneRequire", r.StoneRequire);
}

// Both the single and the per-rank forms are read whatever useLevelDataWithRank and
// useIconSkillWithRank say; the flags are only stored here, and acting on them is left to the
// table's users.
void ReadRecord(JsonFields& f, const json& j, HeroDataRecord& r) {
    f.Read(j, "name", r.name);
    f.Read(j, "saveKey", r.saveKey);
    f.Read(j, "levelData", r.levelData);
    f.Read(j, "skin_name", r.skin_name);
    f.Read(j, "useLevelDataWithRank", r.useLevelDataWithRank);
    f.Read(j, "levelDataWithRanks", r.levelDataWithRanks);
    f.Read(j, "feature_atlevel", r.feature_atlevel);
    f.Read(j, "spriteLocked", r.spriteLocked);
    f.Read(j, "spriteLocked2", r.spriteLocked2);
    f.Read(j, "sprite_avatar", r.sprite_avatar);
    f.Read(j, "sprite_avatar2", r.sprite_avatar2);
    f.Read(j, "btnUltimateSprite", r.btnUltimateSprite);
    f.Read(j, "btnUltraSprite", r.btnUltraSprite);
    f.Read(j, "useIconSkillWithRank", r.useIconSkillWithRank);
    f.Read(j, "btnUltimateSprites", r.btnUltimateSprites);
    f.Read(j, "btnUltraSprites", r.btnUltraSprites);
    f.Read(j, "ranks", r.ranks);
    f.Read(j, "MaxLevel", r.MaxLevel);
    f.Read(j, "MaxLevel_UpRank", r.MaxLevel_UpRank);
    f.Read(j, "isUnockDefault", r.isUnockDefault);
    f.Read(j, "rankup", r.rankup);
}

// A member of the wrong type keeps its default: 0 for LevelRequire and value, GOLD for
// currencyType. An entry with the text "x" as its value thus becomes a price of 0 and raises the
// fault count.
void ReadRecord(JsonFields& f, const json& j, Cost& r) {
    f.Read(j, "LevelRequire", r.LevelRequire);
    f.Read(j, "value", r.value);
    f.Read(j, "currencyType", r.currencyType);
}

void ReadRecord(JsonFields& f, const json& j, CostUpgrade& r) { f.Read(j, "cost", r.cost); }

// Prices nest: upgradeCosts holds CostUpgrade rows, which hold Cost entries in a fixed order.
// LevelRankUp falls back to 10, not 0, and takes part in the price index level + LevelRankUp ×
// (rank − 1): level 3 at rank 2 gives 3 + 10 × 1 = 13. Changing it shifts the prices of ranks
// above the first.
void ReadRecord(JsonFields& f, const json& j, ConfigUpgradeHeroRecord& r) {
    f.Read(j, "LevelRankUp", r.LevelRankUp);
    f.Read(j, "upgradeCosts", r.upgradeCosts);
    f.Read(j, "gem_unlock", r.gem_unlock);
    f.Read(j, "fragment_unlock", r.fragment_unlock);
}

// Positions in values are talent levels counted from 0, so five values mean a last level of 4. A
// talent member of the wrong type falls back to STRENGTH, and lookups take the first node of a
// kind, so row order then decides which values count.
void ReadRecord(JsonFields& f, const json& j, ConfigTalentDataNode& r) {
    f.Read(j, "name", r.name);
    f.Read(j, "talent", r.talent);
    f.Read(j, "values", r.values);
}

namespace {

json ParseText(std::string_view text, std::string_view table) {
    // The false argument turns exceptions off, so bad text comes back as a discarded value, which
    // callers must test first. The text null is valid JSON and is not discarded; the object check
    // turns it away later.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) engine::log::Errorf("[ConfigDataManager] {} is not valid JSON", table);
    return j;
}

template <class TRecord>
std::optional<BNDataTable<TRecord>> ParseTable(std::string_view text, std::string_view table) {
    json j = ParseText(text, table);
    if (j.is_discarded()) return std::nullopt;
    // The object test comes first because operator[] with a string key throws on an array, and
    // contains keeps it from adding a missing "records" as null. An empty list passes.
    if (!j.is_object() || !j.contains("records") || !j["records"].is_array()) {
        engine::log::Errorf("[ConfigDataManager] {} has no list of records", table);
        return std::nullopt;
    }
    BNDataTable<TRecord> out;
    JsonFields f;
    // A missing key name is only warned about; the rows are still read and returned.
    if (!f.Read(j, "primaryKeyName", out.primaryKeyName))
        engine::log::Warnf("[ConfigDataManager] {} names no primary key", table);
    f.Convert(j["records"], out.records);
    if (f.faults > 0)
        engine::log::Warnf("[ConfigDataManager] {}: {} members of the wrong type took their defaults", table, f.faults);
    return out;
}

}  // namespace

std::optional<ConfigBattleMap> ConfigTableParser::BattleMap(std::string_view t) {
    return ParseTable<ConfigBattleMapRecord>(t, "ConfigBattleMap");
}
std::optional<ConfigFighter> ConfigTableParser::Fighter(std::string_view t) {
    return ParseTable<ConfigFighterRecord>(t, "ConfigFighter");
}
std::optional<ConfigHeroData> ConfigTableParser::HeroData(std::string_view t) {
    return ParseTable<HeroDataRecord>(t, "ConfigHeroData");
}
// The log calls this table "ConfigHeroUpgrade", unlike the type name ConfigUpgradeHero; the label
// has no effect on parsing.
std::optional<ConfigUpgradeHero> ConfigTableParser::UpgradeHero(std::string_view t) {
    return ParseTable<ConfigUpgradeHeroRecord>(t, "ConfigHeroUpgrade");
}
std::optional<ConfigAI> ConfigTableParser::AI(std::string_view t) { return ParseTable<ConfigAIRecord>(t, "ConfigAI"); }
std::optional<ConfigGameMode> ConfigTableParser::GameMode(std::string_view t) {
    return ParseTable<ConfigGameModeRecord>(t, "ConfigGameMode");
}
std::optional<ConfigDailyMission> ConfigTableParser::DailyMission(std::string_view t) {
    return ParseTable<ConfigDailyMissionRecord>(t, "ConfigDailyMission");
}

// ParseTable does not fit this layout: the rows sit under "talentDatas", no primary key is read,
// and the upgrade price settings stand beside the rows.
std::optional<ConfigTalentData> ConfigTableParser::TalentData(std::string_view text) {
    json j = ParseText(text, "ConfigTalentData");
    if (j.is_discarded()) return std::nullopt;
    if (!j.is_object() || !j.contains("talentDatas") || !j["talentDatas"].is_array()) {
        engine::log::Error("[ConfigDataManager] ConfigTalentData has no list of talents");
        return std::nullopt;
    }
    ConfigTalentData out;
    JsonFields f;
    f.Read(j, "upgradeCoinBase", out.upgradeCoinBase);
    f.Read(j, "upCoinRate", out.upCoinRate);
    f.Read(j, "talentDatas", out.talentDatas);
    f.Read(j, "autoName", out.autoName);
    if (f.faults > 0)
        engine::log::Warnf("[ConfigDataManager] ConfigTalentData: {} members of the wrong type took their defaults",
                           f.faults);
    return out;
}

}  // namespace kf
