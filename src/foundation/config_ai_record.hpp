/*
 * Holds the numbers of one AI level as a plain row and binds that row type to the keyed table,
 * which asks KeyField for the reader of its key column.
 */
#pragma once
// One AI level: ranges in world units, rates in whole percent, times in seconds.
#include <string_view>

#include "foundation/bn_data_table.hpp"

namespace kf {

struct ConfigAIRecord {
    int id = 0;
    // KeyField matches this name as text, so a table's primaryKeyName must use the same spelling.
    int diffcult = 0;
    float melee_range = 0;
    float defend_move_range = 0;
    float strong_atk_range = 0;
    int defend_rate = 0;
    int counter_atk_rate = 0;
    int counter_strong_atk_rate = 0;
    int counter_counter_rate = 0;
    int counter_block_rate = 0;
    int block_counter_rate = 0;
    int melee_rate = 0;
    int atk_combo_rate = 0;
    int atk_strong_rate = 0;
    int counter_tate = 0;
    int stop_atk_rate = 0;
    int dash_counter_rate = 0;
    int dash_atk_combo_rate = 0;
    int dash_atk_strong_rate = 0;
    int dash_atk_counter_rate = 0;
    int normal_skill_rate = 0;
    int super_skill_rate = 0;
    int ultra_skill_rate = 0;
    int charge_rate = 0;
    int transorm_rate = 0;
    float action_delay = 0;
    float idle_time = 0;

    // Accepts only "id" and "diffcult"; another name gives null, and the table's key lookups then
    // find nothing.
    static KeyReader<ConfigAIRecord> KeyField(std::string_view field);
};

using ConfigAI = BNDataTable<ConfigAIRecord>;

}  // namespace kf
