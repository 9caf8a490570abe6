#pragma once
// One segment of the free-spin wheel: a reward and its relative weight.
#include "foundation/game_enums.hpp"

namespace kf {

struct RewardConfig {
    CurrencyType currencyType = CurrencyType::FRAGMENT;
    int idHero = 0;
    int amount = 0;
    int chance = 0;

    // Turns the segment into a random hero-fragment reward: 2 to 4 fragments plus 2 per story map
    // (mapSelected is the map last selected; -1, none chosen, counts as the first), of a hero drawn
    // uniformly from heroCount heroes (the hero table), every segment weighing 10.
    void OnHero(int mapSelected, int heroCount);
    // The same with the hero count of the hero table.
    void OnHero(int mapSelected);
};

}  // namespace kf
