/*
 * Builds the wheel's segment table and makes the weighted draws over it, scaling coin and gem
 * amounts and the coin price by the current chapter. Callers supply the random number, so the same
 * number, weights and profile give the same result.
 */
#include "shop/casino_reward_config.hpp"

#include <array>
#include <numeric>

#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

CasinoRewardConfig::CasinoRewardConfig(CasinoRewardType t, int a, int c) : type(t), amount(a), chance(c) {
    // The bonus is cut to a whole number: 50 gems at MapCurrent 3 add 37.5, taken as 37, and give
    // 87.
    if (t == CasinoRewardType::GOLD || t == CasinoRewardType::GEM)
        amount =
            a + static_cast<int>(static_cast<float>(DataManager::I().MapCurrent()) * 0.25f * static_cast<float>(a));
}

namespace casino {

std::vector<CasinoRewardConfig> BuildTable() {
    using T = CasinoRewardType;
    return {{T::GOLD, 2000, 25}, {T::TICKET_SPIN, 1, 6}, {T::GOLD, 3000, 17}, {T::GOLD, 10000, 5},
            {T::GOLD, 4000, 13}, {T::GEM, 50, 20},       {T::GOLD, 7000, 7},  {T::TICKET_SPIN, 1, 6}};
}

int WeightedPick(std::span<const int> weights, float r) {
    if (weights.empty()) return 0;
    float rest = r * static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        // The strict comparison keeps an index of weight 0 from winning here. The wheel's weights
        // sum to 99, so r = 0.5 starts at 49.5, loses 25, 6 and 17, and stops at index 3, as 5 is
        // more than 1.5.
        if (static_cast<float>(weights[i]) > rest) return static_cast<int>(i);
        rest -= static_cast<float>(weights[i]);
    }
    return static_cast<int>(weights.size()) - 1;
}

int SegmentFor(const std::vector<CasinoRewardConfig>& table, float r) {
    std::vector<int> w;
    for (const auto& c : table) w.push_back(c.chance);
    return WeightedPick(w, r);
}

int CoinSpinPrice() {
    return static_cast<int>(static_cast<float>(DataManager::I().MapCurrent()) * 0.25f * 5000.0f) + 5000;
}

int FeaturedHero(int idFromShop, float r) {
    if (idFromShop > 0) return idFromShop;
    // Indexed by hero id, so the picked index is the hero: with only 8 and 11 still locked, r =
    // 0.6 passes 8 and gives 11.
    std::array<int, 14> w{};
    for (int id : {2, 8, 11, 13}) w[static_cast<size_t>(id)] = 10;
    const auto& heroes = ConfigDataManager::configHeroData;
    for (int id = 0; id < 14; ++id) {
        if (!heroes || static_cast<size_t>(id) >= heroes->records.size()) continue;
        if (heroes->records[static_cast<size_t>(id)].getUnlocked()) w[static_cast<size_t>(id)] = 0;
    }
    if (std::accumulate(w.begin(), w.end(), 0) == 0) return 13;
    return WeightedPick(w, r);
}

}  // namespace casino
}  // namespace kf
