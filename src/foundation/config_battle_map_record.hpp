#pragma once
// One battle arena: its id, the stage name shown, and the map template loaded from "Map/" + prefab.
#include <string>
#include <string_view>

#include "foundation/bn_data_table.hpp"

namespace kf {

struct ConfigBattleMapRecord {
    int id = 0;
    std::string name;
    std::string prefab;

    static KeyReader<ConfigBattleMapRecord> KeyField(std::string_view field);
};

using ConfigBattleMap = BNDataTable<ConfigBattleMapRecord>;

}  // namespace kf
