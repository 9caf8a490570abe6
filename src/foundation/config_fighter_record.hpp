#pragma once
// One fighter of the enemy roster; the row index is the enemy id used in teams.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bn_data_table.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

struct ConfigFighterRecord {
    std::string name_show;
    ERank rank = ERank::D;
    std::string name;
    std::string skin_name;
    std::string image;       // sprite under "UI/Intro/"
    std::string level_data;  // comma-separated combat data names; the first is "CharacterInfo/AI_" + it
    int ai_level = 0;
    int unlock_price = 0;
    CurrencyType price_type = CurrencyType::GOLD;

    // level_data split at every comma.
    std::vector<std::string> GetLevelData() const;

    static KeyReader<ConfigFighterRecord> KeyField(std::string_view field);
};

using ConfigFighter = BNDataTable<ConfigFighterRecord>;

}  // namespace kf
