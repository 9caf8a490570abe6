#pragma once
// The talent table: for each talent kind its bonus at every talent level, and the coin price of
// talent upgrades. A talent never bought has level -1 and reads as 0.
#include <string>
#include <vector>

#include "foundation/game_enums.hpp"

namespace kf {

struct ConfigTalentDataNode {
    std::string name;
    ETalent talent = ETalent::STRENGTH;
    std::vector<float> values;
};

class ConfigTalentData {
public:
    int upgradeCoinBase = 0;
    float upCoinRate = 0;
    std::vector<ConfigTalentDataNode> talentDatas;
    bool autoName = false;

    // The value at the player's current level of that talent.
    float GetTalentValue(ETalent talent) const;
    // The player's level of that talent has reached the table's last level.
    bool IsTalentMaxLevel(ETalent talent) const;
    // Price of the next talent upgrade for the player.
    int UpgradeCoin() const;
    // values[level] of the first node of that kind; 0 without a node or outside the array.
    float GetTalentValue(ETalent talent, int level) const;
    // The node's last value; 0 without a node.
    float GetTalentMax(ETalent talent) const;
    // The node's values length - 1; 0 without a node.
    int GetTalentMaxLevel(ETalent talent) const;
    // Price of the next upgrade after upgradeCount bought ones.
    int UpgradeCoinAfter(int upgradeCount) const;
    // Number of talent purchases the table allows in all.
    int MaxTalentsUpgrade() const;

private:
    const ConfigTalentDataNode* Node(ETalent talent) const;
};

}  // namespace kf
