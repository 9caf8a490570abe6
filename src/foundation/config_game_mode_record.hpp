#pragma once
// One game mode row, looked up by id = mode number + 4 × difficulty.
#include <string>
#include <string_view>

#include "foundation/bn_data_table.hpp"

namespace kf {

struct ConfigGameModeRecord {
    int id = 0;
    std::string name;
    int reward = 0;      // base coin reward of a won battle
    int limit_time = 0;  // authored, not read
    std::string trainer_img;
    std::string rule;
    int difficult = 0;

    static KeyReader<ConfigGameModeRecord> KeyField(std::string_view field);
};

using ConfigGameMode = BNDataTable<ConfigGameModeRecord>;

}  // namespace kf
