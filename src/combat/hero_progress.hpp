#pragma once
// The questions the fight asks about a hero's progress (level, rank-ups, rank, skin, combat data name,
// KI cap), answered from the hero's table row and its stored keys. Where the hero row answers them
// itself, its answers are used; indexes past the end of a per-rank list read its last entry.
#include <string>

#include "foundation/game_enums.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

class HeroProgress {
public:
    // The hero's row, or null (logged) when the table is missing or the id outside it.
    static const HeroDataRecord* Hero(int heroId);

    static int RankUpped(const HeroDataRecord& hero);
    // Stored level; the rank-up cap while the tutorial runs.
    static int Level(const HeroDataRecord& hero);
    static bool Unlocked(const HeroDataRecord& hero);
    static ERank Rank(const HeroDataRecord& hero);
    static std::string Skin(const HeroDataRecord& hero);
    static std::string LevelData(const HeroDataRecord& hero);
    static int KiRankCurrent(const HeroDataRecord& hero);

    // The same by hero id, with safe answers for an unknown hero.
    static int RankUpped(int heroId);
    static int KiRankCurrent(int heroId);
};

}  // namespace kf
