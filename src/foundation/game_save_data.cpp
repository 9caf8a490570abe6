/*
 * Builds, clears and converts the player's record, with JSON text as its stored form. ToJson
 * writes each member under a fixed key, and FromJson reads the same keys back into a freshly
 * constructed record, so a member added to one must be added to the other. Dates pass through
 * IsoDateFormat both ways, and the daily tasks travel as a nested object keyed by type number.
 * Reading tolerates damage: only a text that isn't a JSON object is refused, while smaller faults
 * are counted and the remaining members still load.
 */
#include "foundation/game_save_data.hpp"

#include <string>

#include "foundation/iso_date_format.hpp"
#include "foundation/json_fields.hpp"

namespace kf {

using engine::DateTime;
using nlohmann::ordered_json;

namespace {
// The same wall-clock moment one calendar year earlier (29 February becomes 28 February).
DateTime OneYearBefore(DateTime t) {
    // A leap year never follows another leap year, so 29 February has no counterpart one year
    // earlier. 2024-02-29 10:30 becomes 2023-02-28 10:30.
    int day = t.Day();
    if (t.Month() == 2 && day == 29) day = 28;
    auto d = DateTime::From(t.Year() - 1, t.Month(), day);
    // If no date can be formed for the earlier year, the answer is the zero date.
    if (!d) return DateTime{0};
    // The difference is the time elapsed since midnight, put back on the new date so the clock
    // time survives.
    return DateTime{d->ticks + (t.ticks - t.Date().ticks)};
}
}  // namespace

GameSaveData::GameSaveData() { lastFreeCasino = OneYearBefore(engine::DeviceClock::Now()); }

// Assigns only the members named here. Others, such as dailyTask, lastLogin and the ad counters,
// keep what they held, so calling this on a used record doesn't equal constructing a new one.
void GameSaveData::InitData() {
    stone_0 = stone_1 = stone_2 = stone_3 = stone_4 = stone_5 = stone_6 = 0;
    commonkey = epickey = 0;
    gold = diamond = ticket_spin = 0;
    dayLogin = rewardVideoView = lastHeroChoose = playedDay = 0;
    isGetFreeVideoReward = false;
    get_online_reward_counter = -1;
    get_online_reward_counter_video = -1;
    lastFreeCasino = OneYearBefore(engine::DeviceClock::Now());
}

// The pointer leads into this record: writing through it changes the stored count, and it is valid
// only as long as the record lives. Callers must test for null before use.
int* GameSaveData::Stone(int id) {
    switch (id) {
        case 0:
            return &stone_0;
        case 1:
            return &stone_1;
        case 2:
            return &stone_2;
        case 3:
            return &stone_3;
        case 4:
            return &stone_4;
        case 5:
            return &stone_5;
        case 6:
            return &stone_6;
        default:
            return nullptr;
    }
}

std::string GameSaveData::ToJson() const { return ToJson(IsoDateFormat::DeviceOffsetMinutes()); }

std::string GameSaveData::ToJson(int offsetMinutes) const {
    // The ordered variant keeps insertion order; the plain json type would sort the keys
    // alphabetically.
    ordered_json j;
    // The same counter is written again below as "playedDay". FromJson reads that key later, so it
    // wins if the two differ.
    j["playedDay_"] = playedDay;
    j["cv"] = codeVersion;
    j["stone_0"] = stone_0;
    j["stone_1"] = stone_1;
    j["stone_2"] = stone_2;
    j["stone_3"] = stone_3;
    j["stone_4"] = stone_4;
    j["stone_5"] = stone_5;
    j["stone_6"] = stone_6;
    j["isGetFreeVideoReward"] = isGetFreeVideoReward;
    j["get_online_reward_counter"] = get_online_reward_counter;
    j["get_online_reward_counter_video"] = get_online_reward_counter_video;
    j["commonkey"] = commonkey;
    j["epickey"] = epickey;
    j["ticket_spin"] = ticket_spin;
    j["gold"] = gold;
    j["diamond"] = diamond;
    j["buffgold"] = buffgold;
    j["dayLogin"] = dayLogin;
    j["playedDay"] = playedDay;
    j["ratingCounter"] = ratingCounter;
    j["rewardVideoView"] = rewardVideoView;
    j["doubleDailyTaskReward"] = doubleDailyTaskReward;
    j["refreshDailyTaskReward"] = refreshDailyTaskReward;
    j["dailyDiamondRemain"] = dailyDiamondRemain;
    j["tyrantAdsWatched"] = tyrantAdsWatched;
    j["futureAdsWatched"] = futureAdsWatched;
    j["tyrant3AdsWatched"] = tyrant3AdsWatched;
    j["blueRivalAdsWatched"] = blueRivalAdsWatched;
    j["totalAdsWatched"] = totalAdsWatched;
    // Created as an explicit object so that an empty task map is written as {} and not as null,
    // which FromJson would count as a fault.
    ordered_json dt = ordered_json::object();
    for (const auto& [type, task] : dailyTask) {
        ordered_json e;
        e["n"] = task.number;
        e["ic"] = task.isClaimed;
        // JSON keys must be text, so the type number is converted here and parsed back in
        // FromJson.
        dt[std::to_string(type)] = std::move(e);
    }
    j["dt"] = std::move(dt);
    j["lastHeroChoose"] = lastHeroChoose;
    j["lastLogin"] = IsoDateFormat::Write(lastLogin, offsetMinutes);
    j["lastFreeCasino"] = IsoDateFormat::Write(lastFreeCasino, offsetMinutes);
    j["freeRevival"] = freeRevival;
    return j.dump();
}

std::optional<GameSaveData> GameSaveData::FromJson(std::string_view text, int* faults) {
    // The final false turns parse exceptions off; malformed text yields a discarded value, tested
    // on the next line.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    // Starts from the constructor's defaults, which is what a member absent from the text ends up
    // with.
    GameSaveData r;
    detail::JsonFields f;
    f.numbersFromText = true;  // a stored number is never lost to its written form
    f.Read(j, "playedDay_", r.playedDay);
    f.Read(j, "cv", r.codeVersion);
    f.Read(j, "stone_0", r.stone_0);
    f.Read(j, "stone_1", r.stone_1);
    f.Read(j, "stone_2", r.stone_2);
    f.Read(j, "stone_3", r.stone_3);
    f.Read(j, "stone_4", r.stone_4);
    f.Read(j, "stone_5", r.stone_5);
    f.Read(j, "stone_6", r.stone_6);
    f.Read(j, "isGetFreeVideoReward", r.isGetFreeVideoReward);
    f.Read(j, "get_online_reward_counter", r.get_online_reward_counter);
    f.Read(j, "get_online_reward_counter_video", r.get_online_reward_counter_video);
    f.Read(j, "commonkey", r.commonkey);
    f.Read(j, "epickey", r.epickey);
    f.Read(j, "ticket_spin", r.ticket_spin);
    f.Read(j, "gold", r.gold);
    f.Read(j, "diamond", r.diamond);
    f.Read(j, "buffgold", r.buffgold);
    f.Read(j, "dayLogin", r.dayLogin);
    f.Read(j, "playedDay", r.playedDay);
    f.Read(j, "ratingCounter", r.ratingCounter);
    f.Read(j, "rewardVideoView", r.rewardVideoView);
    f.Read(j, "doubleDailyTaskReward", r.doubleDailyTaskReward);
    f.Read(j, "refreshDailyTaskReward", r.refreshDailyTaskReward);
    f.Read(j, "dailyDiamondRemain", r.dailyDiamondRemain);
    f.Read(j, "tyrantAdsWatched", r.tyrantAdsWatched);
    f.Read(j, "futureAdsWatched", r.futureAdsWatched);
    f.Read(j, "tyrant3AdsWatched", r.tyrant3AdsWatched);
    f.Read(j, "blueRivalAdsWatched", r.blueRivalAdsWatched);
    f.Read(j, "totalAdsWatched", r.totalAdsWatched);
    if (auto it = j.find("dt"); it != j.end()) {
        if (!it->is_object()) {
            ++f.faults;
        } else {
            for (auto e = it->begin(); e != it->end(); ++e) {
                const std::string& k = e.key();
                int type = 0;
                size_t used = 0;
                // At most nine characters are accepted, so the largest key, 999999999, still fits
                // in an int.
                bool ok = !k.empty() && k.size() < 10;
                if (ok) {
                    try {
                        type = std::stoi(k, &used);
                    } catch (...) {
                        ok = false;
                    }
                }
                // The used count catches trailing characters: for "12a" stoi returns 12 but
                // consumes only 2 of 3, so the entry is counted as a fault and skipped while its
                // neighbours load.
                if (!ok || used != k.size() || !e->is_object()) {
                    ++f.faults;
                    continue;
                }
                DailyTaskData d;
                f.Read(*e, "n", d.number);
                f.Read(*e, "ic", d.isClaimed);
                r.dailyTask[type] = d;
            }
        }
    }
    f.Read(j, "lastHeroChoose", r.lastHeroChoose);
    // Both dates share one path: read as text first, then parse. A text that isn't a date adds a
    // fault and leaves the default, the zero date for lastLogin and one year ago for
    // lastFreeCasino.
    for (auto [key, field] : {std::pair{"lastLogin", &r.lastLogin}, std::pair{"lastFreeCasino", &r.lastFreeCasino}}) {
        std::string s;
        if (!f.Read(j, key, s)) continue;
        if (auto d = IsoDateFormat::Read(s))
            *field = *d;
        else
            ++f.faults;
    }
    f.Read(j, "freeRevival", r.freeRevival);
    // Two defaulted members and one number read from text report 3; zero means the text was in the
    // writer's form.
    if (faults) *faults = f.faults + f.converted;
    return r;
}

}  // namespace kf
