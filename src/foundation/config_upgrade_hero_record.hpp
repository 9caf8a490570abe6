#pragma once
// The prices of hero level upgrades and hero unlocks (the table's single row serves every hero).
#include <string_view>
#include <vector>

#include "foundation/bn_data_table.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

// An amount in a currency, with the total story level needed before it can be paid.
struct Cost {
    int LevelRequire = 0;
    int value = 0;
    CurrencyType currencyType = CurrencyType::GOLD;
};

// The price of one level upgrade: cost[0] coins or gems, cost[1] fragments.
struct CostUpgrade {
    std::vector<Cost> cost;

    // A copy of the coin or gem price (an empty price, logged, when the row lacks it).
    Cost GetCoin() const;
    // The fragment price (an empty price, logged, when the row lacks it).
    Cost GetFragment() const;
    int LevelRequire() const { return GetCoin().LevelRequire; }
};

struct ConfigUpgradeHeroRecord {
    int LevelRankUp = 10;
    std::vector<CostUpgrade> upgradeCosts;
    std::vector<Cost> gem_unlock;       // per hero id
    std::vector<Cost> fragment_unlock;  // per hero id

    // Per-hero unlock prices; an id outside the arrays gets an empty price with a log line.
    Cost GetGemUnlock(int idHero) const;
    Cost GetFragmentUnlock(int idHero) const;
    // Prices of hero idHero at its current level and rank: the upgrade price at level + LevelRankUp ×
    // (rank − 1), and the fragment price by the level alone.
    CostUpgrade GetCostUpgrade(int idHero) const;
    int GetTrueLevel(int idHero) const;
    int GetFragmentUpgrade(int idHero) const;
    // The upgrade price at a cost index; the last authored price (logged) when the index is past the end.
    CostUpgrade CostAt(int index) const;

    static KeyReader<ConfigUpgradeHeroRecord> KeyField(std::string_view field);
};

using ConfigUpgradeHero = BNDataTable<ConfigUpgradeHeroRecord>;

}  // namespace kf
