#pragma once
// Turns the shipped JSON of each configuration table into its table. A text that is not JSON, or not
// shaped as its table (an object with a "records" list and a "primaryKeyName"), gives nullopt with a
// log line; a row member of the wrong type takes its default and is counted in one log line.
#include <optional>
#include <string_view>

#include "foundation/config_ai_record.hpp"
#include "foundation/config_battle_map_record.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/config_fighter_record.hpp"
#include "foundation/config_game_mode_record.hpp"
#include "foundation/config_talent_data.hpp"
#include "foundation/config_upgrade_hero_record.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

class ConfigTableParser {
public:
    static std::optional<ConfigBattleMap> BattleMap(std::string_view text);
    static std::optional<ConfigFighter> Fighter(std::string_view text);
    static std::optional<ConfigHeroData> HeroData(std::string_view text);
    static std::optional<ConfigUpgradeHero> UpgradeHero(std::string_view text);
    static std::optional<ConfigAI> AI(std::string_view text);
    static std::optional<ConfigGameMode> GameMode(std::string_view text);
    static std::optional<ConfigDailyMission> DailyMission(std::string_view text);
    static std::optional<ConfigTalentData> TalentData(std::string_view text);
};

}  // namespace kf
