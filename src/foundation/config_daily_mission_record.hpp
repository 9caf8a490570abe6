/*
 * Describes a daily task row as plain data and binds it to the keyed table, where tasks can be
 * looked up by mission number or by text key.
 */
#pragma once
// One daily task: which counter it follows, its target and its reward.
#include <string>
#include <string_view>

#include "foundation/bn_data_table.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

struct ConfigDailyMissionRecord {
    // The number itself is the lookup key when the table is keyed by idMission, so renumbering
    // changes which row a lookup finds.
    enum class TypeMission {
        STORY_MODE_NORMAL = 0,
        TOURNAMENT = 1,
        VIDEOADS = 2,
        CASINO = 3,
        CHEST_EPIC = 4,
        CHEST_COMMON = 5,
        ONLINE_GIFT = 6,
        UPGRADE_HERO = 7,
        UNLOCK_HERO = 8,
        CONVERT_CARD = 9,
        REVIVE = 10,
        LOGIN = 11,
        ALL = 12,
        STORY_MODE_HARD = 13,
        SPLIT = 14,
        MERGE = 15,
    };
    // Numbered separately from TypeMission: TOURNAMENT is 3 here but 1 there, so the two must not
    // be cast into each other.
    enum class EView {
        CASINO = 0,
        CONVERT = 1,
        HEROES = 2,
        TOURNAMENT = 3,
        CAMPAIGN = 4,
        CHEST = 5,
        COIN = 6,
        LIFE = 7,
        GEM = 8,
        ONLINE_REWARD = 9,
        FREE_REWARD = 10,
        SPLIT = 11,
        MERGE = 12,
    };

    EView eView = EView::CAMPAIGN;
    TypeMission idMission = TypeMission::STORY_MODE_NORMAL;
    std::string desciption;  // localization key; {0} takes the target
    int target = 0;
    int reward = 0;
    CurrencyType reward_type = CurrencyType::GOLD;

    static KeyReader<ConfigDailyMissionRecord> KeyField(std::string_view field);
};

using ConfigDailyMission = BNDataTable<ConfigDailyMissionRecord>;

}  // namespace kf
