#pragma once
// The player's saved game record: wallet, soul stones, daily-mission progress and daily and lifetime
// counters. Stored as one JSON text (members in a fixed order) under "SAVE_GAME_DATA".
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.hpp"
#include "foundation/daily_task_data.hpp"

namespace kf {

class GameSaveData {
public:
    // Defaults of a new record; lastFreeCasino is one year before the device's local time now.
    GameSaveData();

    int codeVersion = 0;
    int stone_0 = 0, stone_1 = 0, stone_2 = 0, stone_3 = 0, stone_4 = 0, stone_5 = 0, stone_6 = 0;
    bool isGetFreeVideoReward = false;
    int get_online_reward_counter = -1;
    int get_online_reward_counter_video = -1;
    int commonkey = 0;
    int epickey = 0;
    int ticket_spin = 0;
    int gold = 0;
    int diamond = 0;
    bool buffgold = false;
    int dayLogin = 0;
    int playedDay = 0;  // also written as "playedDay_"
    int ratingCounter = 0;
    int rewardVideoView = 0;
    bool doubleDailyTaskReward = false;
    bool refreshDailyTaskReward = false;
    int dailyDiamondRemain = 0;
    int tyrantAdsWatched = 0;
    int futureAdsWatched = 0;
    int tyrant3AdsWatched = 0;
    int blueRivalAdsWatched = 0;
    int totalAdsWatched = 0;
    std::map<int, DailyTaskData> dailyTask;  // "dt", keyed by mission type number
    int lastHeroChoose = 0;
    engine::DateTime lastLogin{};  // the zero date until the first daily-task reset
    engine::DateTime lastFreeCasino{};
    int freeRevival = 0;  // stored free revivals of the revive popup; nothing grants them yet

    // The mirror of playedDay under its second name.
    int playedDay_() const { return playedDay; }

    // The values of a new player.
    void InitData();

    // The stone count of kind 0..6 (null outside).
    int* Stone(int id);

    // The stored text: one object, no spaces, members in the record's order.
    std::string ToJson() const;
    std::string ToJson(int offsetMinutes) const;
    // Reads a stored text: nullopt when it is not a JSON object. Missing members keep their defaults,
    // unknown members are skipped, a number written as a numeric text is read as that number, and
    // other members of the wrong type take their defaults. faults counts the members that were not
    // in the writer's form (defaulted or read from text), so the caller can keep the original aside.
    static std::optional<GameSaveData> FromJson(std::string_view text, int* faults = nullptr);
};

}  // namespace kf
