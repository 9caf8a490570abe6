#pragma once
// What the stat and damage formulas read from the game around a fight: the mode, the story stage and
// difficulty, the tournament round, the player's active hero and the player's progress (rank-ups,
// level features, talents). FromGame() gathers it from the game state; tests build one by hand.
#include <functional>

#include "foundation/game_enums.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

struct FightContext {
    bool tutorial = false;
    GameMode gameMode = GameMode::ARCADE;
    int tournamentRound = 0;  // 0 round of sixteen … 3 final
    int levelSelected = 0;    // story level within its map, 0 to 14
    int mapSelected = 0;      // story map, from 0
    bool hard = false;        // story difficulty other than normal

    // The player's fighter: level and hero of the active member, its maximum HP.
    int playerLevel = 0;
    int playerHeroId = 0;
    int playerMaxHP = 0;

    // Rank-ups of a hero (0 when unknown).
    std::function<int(int heroId)> rankUps;
    // The bonus that level features add to a stat of a hero, in the unit of base.
    std::function<float(int heroId, float base, HeroDataRecord::Option option)> bonus;
    // The value of the player's talent of that kind.
    std::function<float(ETalent talent)> talent;
    // The KI cap of a hero at its current rank.
    std::function<int(int heroId)> kiRankCurrent;

    bool IsTournament() const { return gameMode == GameMode::TOURNAMENT; }
    // Story stage index: 15 levels per map.
    int Stage() const { return levelSelected + 15 * mapSelected; }
    // Levels 4, 9 and 14 of a map, and every tournament fight.
    bool IsBossLevel() const;

    int RankUps(int heroId) const { return rankUps ? rankUps(heroId) : 0; }
    float Bonus(int heroId, float base, HeroDataRecord::Option option) const {
        return bonus ? bonus(heroId, base, option) : 0.0f;
    }
    float Talent(ETalent t) const { return talent ? talent(t) : 0.0f; }
    int KiRankCurrent(int heroId) const { return kiRankCurrent ? kiRankCurrent(heroId) : 150; }

    // The context of the fight being played, read from the game state and the player's data.
    static FightContext FromGame();
};

}  // namespace kf
