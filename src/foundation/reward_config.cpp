/*
 * Turns a wheel segment into a random hero-fragment reward, with the hero count taken from the
 * hero table or 0 when there is none.
 */
#include "foundation/reward_config.hpp"

#include "engine/base/random.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

void RewardConfig::OnHero(int mapSelected, int heroCount) {
    auto& rng = engine::Random::Game();
    // Map 3 gives 2 to 4 plus 6, so 8 to 10.
    amount = rng.Range(2, 5) + 2 * (mapSelected > 0 ? mapSelected : 0);  // no chapter chosen counts as the first
    currencyType = CurrencyType::FRAGMENT;
    idHero = heroCount > 0 ? rng.Range(0, heroCount) : 0;
    chance = 10;
}

void RewardConfig::OnHero(int mapSelected) {
    int heroes =
        ConfigDataManager::configHeroData ? static_cast<int>(ConfigDataManager::configHeroData->records.size()) : 0;
    OnHero(mapSelected, heroes);
}

}  // namespace kf
