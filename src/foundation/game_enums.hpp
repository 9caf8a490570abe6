#pragma once
// Enumerations shared across the game: hero ranks, talents, currencies and game modes. Their numbers
// are stored in tables and saves, so they never change.
namespace kf {

enum class ERank { dd = 0, D = 1, C = 2, B = 3, A = 4, AA = 5, S = 6, SS = 7, SSS = 8 };

enum class ETalent {
    STRENGTH = 0,
    RECOVER = 1,
    PATROL_EARNINGS = 2,
    DMG_BOOSTER = 3,
    HP_BOOSTER = 4,
    ENERGY = 5,
    SKILL_SPECIAL = 6,
    SKILL_ULTIMATE = 7,
    POWER = 8,
};
inline constexpr int kTalentKinds = 9;

enum class CurrencyType {
    GOLD = 0,
    FRAGMENT = 1,
    GEM = 6,
    KEY_EPIC = 7,
    KEY_COMMON = 8,
    STONE = 9,
    TICKET_SPIN = 10,
    ADS = 11,
};

enum class GameMode { ARCADE = 0, VERSUS = 1, SURVIVAL = 2, TRANING = 3, TOURNAMENT = 4 };

}  // namespace kf
