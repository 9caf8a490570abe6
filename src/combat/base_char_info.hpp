#pragma once
// One team member of a fighter: who it is, its level and rank-ups, its power levels, and the durable
// copy of its HP and KI while it sits on the bench.
#include <vector>

#include "combat/character_info.hpp"

namespace kf {

struct BaseCharInfo {
    int charId = 0;  // hero id for heroes, roster row for enemies
    bool isHero = false;
    int level = 0;
    int rankUp = 0;
    std::vector<CharacterInfo> levelPowerInfo;
    int maxHP = 0;
    int hp = 0;
    float maxKI = 0;
    float ki = 0;
    // The member's own power level, kept while it is benched so a switch never carries another
    // member's level over.
    int powerLevel = 0;
};

}  // namespace kf
