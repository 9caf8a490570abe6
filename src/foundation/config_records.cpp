// Key fields of the table records and their small operations.
#include <algorithm>

#include "engine/base/log.hpp"
#include "foundation/config_ai_record.hpp"
#include "foundation/config_battle_map_record.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/config_fighter_record.hpp"
#include "foundation/config_game_mode_record.hpp"
#include "foundation/config_talent_data.hpp"
#include "foundation/config_upgrade_hero_record.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

namespace log = engine::log;

// The lambdas capture nothing, so they convert to the plain function pointer KeyReader. Integer
// fields are widened to int64_t to become the integer kind of KeyValue.
KeyReader<ConfigBattleMapRecord> ConfigBattleMapRecord::KeyField(std::string_view f) {
    if (f == "id") return [](const ConfigBattleMapRecord& r) -> KeyValue { return int64_t{r.id}; };
    if (f == "name") return [](const ConfigBattleMapRecord& r) -> KeyValue { return r.name; };
    if (f == "prefab") return [](const ConfigBattleMapRecord& r) -> KeyValue { return r.prefab; };
    return nullptr;
}

KeyReader<ConfigGameModeRecord> ConfigGameModeRecord::KeyField(std::string_view f) {
    if (f == "id") return [](const ConfigGameModeRecord& r) -> KeyValue { return int64_t{r.id}; };
    if (f == "name") return [](const ConfigGameModeRecord& r) -> KeyValue { return r.name; };
    // Several rows can share this value. GetRecord then gives the first, and GetRecords needs the
    // rows sorted by it.
    if (f == "difficult") return [](const ConfigGameModeRecord& r) -> KeyValue { return int64_t{r.difficult}; };
    return nullptr;
}

KeyReader<ConfigDailyMissionRecord> ConfigDailyMissionRecord::KeyField(std::string_view f) {
    // The enum is read as its number, so the row for LOGIN is found with the integer key 11.
    if (f == "idMission")
        return [](const ConfigDailyMissionRecord& r) -> KeyValue { return int64_t{static_cast<int>(r.idMission)}; };
    if (f == "desciption") return [](const ConfigDailyMissionRecord& r) -> KeyValue { return r.desciption; };
    return nullptr;
}

KeyReader<ConfigAIRecord> ConfigAIRecord::KeyField(std::string_view f) {
    if (f == "id") return [](const ConfigAIRecord& r) -> KeyValue { return int64_t{r.id}; };
    if (f == "diffcult") return [](const ConfigAIRecord& r) -> KeyValue { return int64_t{r.diffcult}; };
    return nullptr;
}

// The enemy id is the row position and not a field, so it cannot serve as a key; At serves that
// lookup.
KeyReader<ConfigFighterRecord> ConfigFighterRecord::KeyField(std::string_view f) {
    if (f == "name") return [](const ConfigFighterRecord& r) -> KeyValue { return r.name; };
    if (f == "name_show") return [](const ConfigFighterRecord& r) -> KeyValue { return r.name_show; };
    if (f == "ai_level") return [](const ConfigFighterRecord& r) -> KeyValue { return int64_t{r.ai_level}; };
    return nullptr;
}

// Splits without trimming or dropping empty parts: "a,b" gives "a" and "b", "a," gives "a" and an
// empty text, and an empty level_data gives one empty text. The result therefore has at least one
// element.
std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = level_data.find(',', start);
        out.push_back(level_data.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Both keys are texts, so asking with an integer finds nothing.
KeyReader<HeroDataRecord> HeroDataRecord::KeyField(std::string_view f) {
    if (f == "saveKey") return [](const HeroDataRecord& r) -> KeyValue { return r.saveKey; };
    if (f == "name") return [](const HeroDataRecord& r) -> KeyValue { return r.name; };
    return nullptr;
}

KeyReader<ConfigUpgradeHeroRecord> ConfigUpgradeHeroRecord::KeyField(std::string_view f) {
    if (f == "LevelRankUp") return [](const ConfigUpgradeHeroRecord& r) -> KeyValue { return int64_t{r.LevelRankUp}; };
    return nullptr;
}

// The coin price is the first entry by position; its currency is not checked. An empty list is
// logged and gives a default Cost.
Cost CostUpgrade::GetCoin() const {
    if (cost.empty()) {
        log::Error("[CostUpgrade] No coin price in this upgrade row");
        return {};
    }
    return cost[0];
}

// The fragment price is the second entry, so a row with a single price has none. The fallback
// still carries the FRAGMENT currency, with zeros in the other fields.
Cost CostUpgrade::GetFragment() const {
    if (cost.size() < 2) {
        log::Error("[CostUpgrade] No fragment price in this upgrade row");
        return {0, 0, CurrencyType::FRAGMENT};
    }
    return cost[1];
}

// The lists are indexed directly by hero id, so 3 entries serve heroes 0 to 2. An id outside the
// list gives a default Cost, and `what` serves only to word the log line.
static Cost PerHero(const std::vector<Cost>& costs, int idHero, const char* what) {
    if (idHero < 0 || idHero >= static_cast<int>(costs.size())) {
        log::Errorf("[ConfigUpgradeHeroRecord] No {} price for hero {}", what, idHero);
        return {};
    }
    return costs[static_cast<size_t>(idHero)];
}

Cost ConfigUpgradeHeroRecord::GetGemUnlock(int idHero) const { return PerHero(gem_unlock, idHero, "gem unlock"); }
Cost ConfigUpgradeHeroRecord::GetFragmentUnlock(int idHero) const {
    return PerHero(fragment_unlock, idHero, "fragment unlock");
}

CostUpgrade ConfigUpgradeHeroRecord::CostAt(int index) const {
    if (upgradeCosts.empty()) {
        log::Error("[ConfigUpgradeHeroRecord] The upgrade price list is empty");
        return {};
    }
    // An index outside the list is logged and clamped to the nearest end: with 5 prices, -1 gives
    // entry 0 and 7 gives entry 4. The empty list has to be handled before this, since it has no
    // end to clamp to.
    if (index < 0 || index >= static_cast<int>(upgradeCosts.size())) {
        log::Errorf("[ConfigUpgradeHeroRecord] Cost index {} is outside the {} authored prices", index,
                    upgradeCosts.size());
        return upgradeCosts[index < 0 ? 0 : upgradeCosts.size() - 1];
    }
    return upgradeCosts[static_cast<size_t>(index)];
}

// The first match wins if a talent is listed twice. The pointer leads into talentDatas and is
// valid only while that list is unchanged.
const ConfigTalentDataNode* ConfigTalentData::Node(ETalent talent) const {
    for (const auto& n : talentDatas)
        if (n.talent == talent) return &n;
    return nullptr;
}

// The level is the index into the talent's values, so with values 0, 5 and 10 level 2 gives 10. An
// unknown talent or a level outside the list gives 0 without a log line.
float ConfigTalentData::GetTalentValue(ETalent talent, int level) const {
    const auto* n = Node(talent);
    if (!n || level < 0 || level >= static_cast<int>(n->values.size())) return 0.0f;
    return n->values[static_cast<size_t>(level)];
}

// Takes the last authored value, which is the largest only if the values rise with the level.
float ConfigTalentData::GetTalentMax(ETalent talent) const {
    const auto* n = Node(talent);
    return (n && !n->values.empty()) ? n->values.back() : 0.0f;
}

// The highest level is the last index, so 11 values give level 10. An unknown talent gives 0.
int ConfigTalentData::GetTalentMaxLevel(ETalent talent) const {
    const auto* n = Node(talent);
    return n ? static_cast<int>(n->values.size()) - 1 : 0;
}

// The price grows linearly and does not compound: base 100, rate 0.5 and 3 upgrades give 100 + 150
// = 250. The cast cuts off the fraction of the growth.
int ConfigTalentData::UpgradeCoinAfter(int upgradeCount) const {
    float growth = upCoinRate * static_cast<float>(upgradeCoinBase) * static_cast<float>(upgradeCount);
    return upgradeCoinBase + static_cast<int>(growth);
}

// Uses the level that DataManager holds for the player; the overload with a level leaves the
// player's data out of it.
float ConfigTalentData::GetTalentValue(ETalent talent) const {
    return GetTalentValue(talent, DataManager::I().GetTalentLevel(talent));
}

// The comparison is >= so that a stored level above the list's end also counts as the maximum.
bool ConfigTalentData::IsTalentMaxLevel(ETalent talent) const {
    return DataManager::I().GetTalentLevel(talent) >= GetTalentMaxLevel(talent);
}

// The count passed on is the player's upgrade count from DataManager, not the level of one talent.
int ConfigTalentData::UpgradeCoin() const { return UpgradeCoinAfter(DataManager::I().GetTalentUpgradeCount()); }

// Adds up the list lengths, the entry for level 0 included: two talents with 11 values each give
// 22.
int ConfigTalentData::MaxTalentsUpgrade() const {
    int total = 0;
    for (const auto& n : talentDatas) total += static_cast<int>(n.values.size());
    return total;
}

}  // namespace kf
