#pragma once
// The casino wheel's eight segments: what each grants and how often it comes up, and the draws
// over them (the segment, the featured hero).
#include <span>
#include <vector>

namespace kf {

enum class CasinoRewardType {
    FIGHTER_0 = 0,
    FIGHTER_1 = 1,
    FIGHTER_2 = 2,
    FIGHTER_3 = 3,
    FIGHTER_4 = 4,
    FIGHTER_5 = 5,
    FIGHTER_RANDOM = 6,
    GOLD = 7,
    GEM = 8,
    EPIC_KEY = 9,
    COMMON_KEY = 10,
    STONE = 11,
    TICKET_SPIN = 12,
};

struct CasinoRewardConfig {
    CasinoRewardType type = CasinoRewardType::GOLD;
    int amount = 0;
    int chance = 0;

    // Coins and gems grow by a quarter of the amount for every chapter reached.
    CasinoRewardConfig(CasinoRewardType type, int amount, int chance);
};

namespace casino {
constexpr int kSegments = 8;
constexpr int kTenSpinPrice = 450;
constexpr int kTicketsToUnlock = 10;
constexpr int kVideoSpinsPerDay = 5;

// The eight segments in wheel order, amounts at the stored chapter.
std::vector<CasinoRewardConfig> BuildTable();
// Weighted pick: r in [0, 1] times the weight sum, walked in order; the last index when none is hit.
int WeightedPick(std::span<const int> weights, float r);
// The segment for a uniform draw r in [0, 1].
int SegmentFor(const std::vector<CasinoRewardConfig>& table, float r);
// The price of one coin spin: 5000 and a quarter more for every chapter reached.
int CoinSpinPrice();
// The featured hero: the hero shop's pick when it made one, else one of the still locked
// candidates (2, 8, 11, 13), hero 13 when all are unlocked.
int FeaturedHero(int idFromShop, float r);
}  // namespace casino

}  // namespace kf
