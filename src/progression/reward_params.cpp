/*
 * Fills listData with the standard reward lists, drawing amounts from the game's random source.
 * Each method builds a local list and moves it in, so an earlier list is replaced, not extended.
 */
#include "progression/reward_params.hpp"

#include "engine/base/random.hpp"
#include "flow/game_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf::Popup::ShowReward {

namespace {
// A whole number from lo to hi, both included.
int Between(int lo, int hi) { return engine::Random::Game().Range(lo, hi + 1); }

CardData Coins(int value) {
    CardData c;  // draws a hero first, like every record of a list
    c.OnSetCoinValue(value);
    return c;
}

CardData Stone(int id, int value) {
    CardData c;
    c.OnSetStone(id, value);
    return c;
}

}  // namespace

void RewardParams::OnGecCommonData() {
    // The draws happen in reveal order: coin amount, coin record, hero, stone.
    const int coins = Between(1000, 2999);
    std::vector<CardData> list;
    list.push_back(Coins(coins));
    // The number is the fragment count; the record draws its own hero.
    list.emplace_back(Between(3, 5));
    list.push_back(Stone(GameManager::I().RandomStoneCommon(), 1));
    listData = std::move(list);
}

void RewardParams::OnGetEpicData() {
    std::vector<CardData> list;
    const int coins = Between(5000, 14999);
    list.push_back(Coins(coins));
    for (int i = 0; i < 3; ++i) list.emplace_back(Between(5, 9));
    list.push_back(Stone(GameManager::I().RandomStoneEpic(), 2));
    listData = std::move(list);
}

void RewardParams::OnGetEpicDatax10() {
    std::vector<CardData> list;
    // One draw times ten gives 50000 to 149990 coins in steps of ten, not the sum of ten separate
    // draws.
    const int coins = Between(5000, 14999) * 10;
    list.push_back(Coins(coins));
    for (int i = 0; i < 3; ++i) list.emplace_back(Between(5, 9) * 10);
    list.push_back(Stone(GameManager::I().RandomStoneEpic(), 20));
    listData = std::move(list);
}

void RewardParams::OnGetEpicData2() {
    const int map = DataManager::I().MapCurrent();
    std::vector<CardData> list;
    // On map 2 this gives 6000 to 8999 coins, and the heroes below get 7 to 9 fragments each.
    const int coins = Between(2000, 4999) + 2000 * map;
    list.push_back(Coins(coins));
    for (int i = 0; i < 3; ++i) list.emplace_back(Between(3, 5) + 2 * map);
    list.push_back(Stone(GameManager::I().RandomStoneCommon(), 2));
    listData = std::move(list);
}

}  // namespace kf::Popup::ShowReward
