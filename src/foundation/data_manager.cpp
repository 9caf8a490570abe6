/*
 * Loads, changes and stores the player's progress. The wallet and daily state live in saveData,
 * which SaveGameData writes whole as JSON; the talents and the tournament bracket are JSON texts
 * under their own keys, while settings, campaign marks, fragments and tickets are single Prefs
 * values read on demand. LoadSaveGameData has to run before the rest, since it also loads the
 * bracket and the talents. Currency in saveData changes through ChangeBalance, which saves,
 * reports the event and then wakes the listeners of OnItemChange. CheckResetNewDay touches several
 * of these stores at once and so works inside one transaction.
 */
#include "foundation/data_manager.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/stored_text.hpp"
#include "foundation/true_time.hpp"

namespace kf {

using engine::Prefs;
namespace log = engine::log;

namespace {
// The default counts only while the key is unset: sound, music, vibration and notifications pass 1
// and so start on, while the daily gift mark passes 0 and starts off.
bool Flag(std::string_view key, int def) { return Prefs::GetInt(key, def) == 1; }
void SetFlag(std::string_view key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }

// A record read in part (members defaulted, or numbers read from text): its good members are used,
// and the whole stored text is kept aside first, so the next save cannot take what the reading missed.
void KeepIfPartial(std::string_view key, std::string_view text, int faults) {
    // A complete reading has zero faults and leaves no copy aside.
    if (faults <= 0) return;
    StoredText::KeepAside(
        key, text, "DataManager",
        std::to_string(faults) + (faults == 1 ? " member was" : " members were") + " not in the saved form");
}
}  // namespace

// ---- Start-up and saving ----

void DataManager::Init(std::function<void()> _callback) {
    // Loading comes before the callback, so whatever the callback starts can already read the
    // wallet and the progress.
    LoadSaveGameData();
    if (_callback) _callback();
}

void DataManager::LoadSaveGameData() {
    std::string text = Prefs::GetString(kSaveKey, "");
    firstLaunch = false;
    // SaveGameData uses the same limit and never writes a text of ten characters or fewer, so a
    // text that short is taken as no record at all and the player as new.
    if (text.size() > 10) {
        int faults = 0;
        if (auto rec = GameSaveData::FromJson(text, &faults)) {
            KeepIfPartial(kSaveKey, text, faults);
            saveData = std::move(*rec);
        } else {
            // Not a new player: keep what is stored, start from defaults, and never run the first-run steps.
            StoredText::KeepAside(kSaveKey, text, "DataManager", "it is not a JSON record");
            saveData = GameSaveData();
            saveData.InitData();
        }
    } else {
        saveData = GameSaveData();
        saveData.InitData();
        firstLaunch = true;
    }
    // The bracket and the talents have keys of their own, so they load the same way whether the
    // main record was read, refused or absent.
    LoadTournamentData();
    LoadTalentData();
}

void DataManager::SaveGameData() {
    std::string text = saveData.ToJson();
    // A text this short would be read as a first launch by LoadSaveGameData, so it is not allowed
    // to replace the stored record.
    if (text.size() <= 10) return;
    Prefs::SetString(kSaveKey, text);
    Prefs::Save();
}

// ---- Wallet ----

int DataManager::GetStone(int id) const {
    switch (id) {
        case 1:
            return saveData.stone_1;
        case 2:
            return saveData.stone_2;
        case 3:
            return saveData.stone_3;
        case 4:
            return saveData.stone_4;
        case 5:
            return saveData.stone_5;
        case 6:
            return saveData.stone_6;
        default:
            return saveData.stone_0;
    }
}

void DataManager::SendEvent(bool earn, const std::string& itemsID, int amount, const std::string& location) const {
    // Only earnings marked "cheat" are diverted to developerGrantSink. A spend with that location
    // still goes to currencyEventSink, and with no developer sink installed the grant is dropped
    // rather than sent to the other one.
    if (earn && location == "cheat") {
        if (developerGrantSink) developerGrantSink(earn, itemsID, std::to_string(amount), "", location);
        return;
    }
    if (currencyEventSink) currencyEventSink(earn, itemsID, std::to_string(amount), "", location);
}

// The one path for currency held in saveData. The signed delta changes the balance, while amount
// is the unsigned figure for the event: spending 30 gold passes -30 and 30. With a null balance
// nothing is added, but the save, the event and the notice still happen.
void DataManager::ChangeBalance(int* balance, int delta, bool earn, const std::string& itemsID, int amount,
                                const std::string& location) {
    // Wrapping int arithmetic would be undefined; balances saturate instead.
    if (balance) {
        // The sum is made in 64 bits and then clamped: 2147483647 plus 100 stays 2147483647. There
        // is no floor at zero, so spending 50 out of 30 leaves -20.
        int64_t v = static_cast<int64_t>(*balance) + delta;
        *balance = static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    }
    // Stored before anyone is told, so a listener that reads the saved record finds the new
    // balance.
    SaveGameData();
    // The event goes out as soon as the change is stored, before the screens redraw for it.
    SendEvent(earn, itemsID, amount, location);
    OnItemChange.Invoke();
}

void DataManager::SpendGold(int v, const std::string& l) { ChangeBalance(&saveData.gold, -v, false, "coin", v, l); }
void DataManager::AddGold(int v, const std::string& l) { ChangeBalance(&saveData.gold, v, true, "coin", v, l); }
bool DataManager::SpendFreeRevival(const std::string& l) {
    // Unlike the other spends here, this one checks the stored count itself, so a call with none
    // left changes, saves and reports nothing.
    if (saveData.freeRevival <= 0) return false;
    ChangeBalance(&saveData.freeRevival, -1, false, "free_revival", 1, l);
    return true;
}
void DataManager::SpendDiamond(int v, const std::string& l) {
    ChangeBalance(&saveData.diamond, -v, false, "gem", v, l);
}
void DataManager::AddDiamond(int v, const std::string& l) { ChangeBalance(&saveData.diamond, v, true, "gem", v, l); }
void DataManager::SpendTicketSpin(int v, const std::string& l) {
    ChangeBalance(&saveData.ticket_spin, -v, false, "ticket_spin", v, l);
}
void DataManager::AddTicketSpin(int v, const std::string& l) {
    ChangeBalance(&saveData.ticket_spin, v, true, "ticket_spin", v, l);
}
void DataManager::SpendEpicKey(int v, const std::string& l) {
    ChangeBalance(&saveData.epickey, -v, false, "epic_key", v, l);
}
void DataManager::AddEpicKey(int v, const std::string& l) {
    ChangeBalance(&saveData.epickey, v, true, "epic_key", v, l);
}
void DataManager::SpendCommonKey(int v, const std::string& l) {
    ChangeBalance(&saveData.commonkey, -v, false, "common_key", v, l);
}
void DataManager::AddCommonKey(int v, const std::string& l) {
    ChangeBalance(&saveData.commonkey, v, true, "common_key", v, l);
}
void DataManager::SpendStone(int id, int v, const std::string& l) {
    // The event name is built from the id as given, so stone 3 is reported as "stone_3".
    ChangeBalance(saveData.Stone(id), -v, false, "stone_" + std::to_string(id), v, l);
}
void DataManager::EarnStone(int id, int v, const std::string& l) {
    ChangeBalance(saveData.Stone(id), v, true, "stone_" + std::to_string(id), v, l);
}

// Counts one watched advertisement. No currency event is sent, and CheckResetNewDay sets the count
// back to zero, so despite its name it holds the number since the last rollover.
void DataManager::AddAdReward() {
    ++saveData.totalAdsWatched;
    SaveGameData();
    OnItemChange.Invoke();
}

// Fragments are kept outside saveData, one value for each hero: index 7 is stored under "hero_7",
// and a hero without a stored value has 0.
int DataManager::GetFragment(int index_hero) const { return Prefs::GetInt("hero_" + std::to_string(index_hero), 0); }

// Serves both gains and spends: the sign of value gives the direction of the event and its
// absolute value the amount. SaveGameData is not needed because the count is not part of saveData.
void DataManager::AddFragment(int index_hero, int value, const std::string& location) {
    int64_t v = static_cast<int64_t>(GetFragment(index_hero)) + value;
    Prefs::SetInt("hero_" + std::to_string(index_hero), static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
    // INT32_MIN has no positive counterpart in an int, so std::abs would be undefined for it; the
    // reported amount is capped at INT32_MAX instead.
    int amount = value == INT32_MIN ? INT32_MAX : std::abs(value);
    // Here the location alone decides, so a negative "cheat" change also goes to
    // developerGrantSink, whereas SendEvent diverts earnings only.
    if (location == "cheat") {
        if (developerGrantSink)
            developerGrantSink(value > 0, "hero_" + std::to_string(index_hero), std::to_string(amount), "", location);
    } else if (currencyEventSink) {
        currencyEventSink(value > 0, "hero_" + std::to_string(index_hero), std::to_string(amount), "", location);
    }
    OnItemChange.Invoke();
}

void DataManager::UnlockNewCharacter(CurrencyType, int, const std::string&, int) {}

// ---- Settings ----

bool DataManager::isNotification() const { return Flag("NotificationOn", 1); }
void DataManager::SetNotification(bool on) { SetFlag("NotificationOn", on); }
bool DataManager::isVibrateOn() const { return Flag("VibrateOn", 1); }
void DataManager::SetVibrateOn(bool on) { SetFlag("VibrateOn", on); }
bool DataManager::isSoundOn() const { return Flag("SoundOn", 1); }
void DataManager::SetSoundOn(bool on) { SetFlag("SoundOn", on); }
bool DataManager::isMusicOn() const { return Flag("MusicOn", 1); }
void DataManager::SetMusicOn(bool on) { SetFlag("MusicOn", on); }
bool DataManager::isCollectDailyGift() const { return Flag("isCollectDailyGift", 0); }
void DataManager::SetCollectDailyGift(bool on) { SetFlag("isCollectDailyGift", on); }

// ---- Campaign ----

int DataManager::MapCurrent() const { return Prefs::GetInt("campaign.target.map", 0); }
void DataManager::SetMapCurrent(int v) { Prefs::SetInt("campaign.target.map", v); }
int DataManager::LevelCurrent() const { return Prefs::GetInt("campaign.target.level", 0); }
void DataManager::SetLevelCurrent(int v) { Prefs::SetInt("campaign.target.level", v); }
int DataManager::MapHardCurrent() const { return Prefs::GetInt("campaign.target.map.hard", 0); }
void DataManager::SetMapHardCurrent(int v) { Prefs::SetInt("campaign.target.map.hard", v); }
int DataManager::LevelHardCurrent() const { return Prefs::GetInt("campaign.target.level.hard", 0); }
void DataManager::SetLevelHardCurrent(int v) { Prefs::SetInt("campaign.target.level.hard", v); }
int DataManager::StarReward() const { return Prefs::GetInt("campaign.starreward", 0); }
void DataManager::SetStarReward(int v) { Prefs::SetInt("campaign.starreward", v); }

// These key builders define how progress is addressed on the device, so changing a character would
// hide what players have already stored. Level 3, difficulty 1, map 2 gives
// "storymode.level.3.dif.1.map2", with no dot between "map" and its number.
std::string DataManager::UnlockLevelKey(int level, int dif, int map) {
    return "storymode.level." + std::to_string(level) + ".dif." + std::to_string(dif) + ".map" + std::to_string(map);
}
std::string DataManager::CompleteLevelKey(int level, int dif, int map) {
    return "campaign.complete.level." + std::to_string(level) + ".dif." + std::to_string(dif) + ".map" +
           std::to_string(map);
}
// Each star has a key of its own: level 3, difficulty 0, map 1, star 2 gives
// "campaign.star.level.3.dif.0.map1.st2". Setting one star therefore leaves the others as they
// were.
std::string DataManager::StarLevelKey(int level, int dif, int map, int st) {
    return "campaign.star.level." + std::to_string(level) + ".dif." + std::to_string(dif) + ".map" +
           std::to_string(map) + ".st" + std::to_string(st);
}

void DataManager::OnUnlockedLevel(int level, int dif, int map) { Prefs::SetInt(UnlockLevelKey(level, dif, map), 1); }
// Returns the stored number, 1 once unlocked and 0 when nothing is stored, where GetCompletedLevel
// turns its value into a bool.
int DataManager::OnGetUnlockLevel(int level, int dif, int map) const {
    return Prefs::GetInt(UnlockLevelKey(level, dif, map), 0);
}
void DataManager::SetCompletedLevel(int level, int dif, int map) {
    Prefs::SetInt(CompleteLevelKey(level, dif, map), 1);
}
bool DataManager::GetCompletedLevel(int level, int dif, int map) const {
    return Prefs::GetInt(CompleteLevelKey(level, dif, map), 0) == 1;
}
void DataManager::SetStarLevel(int level, int dif, int map, int st) {
    Prefs::SetInt(StarLevelKey(level, dif, map, st), 1);
}
int DataManager::GetStarLevel(int level, int dif, int map, int st) const {
    return Prefs::GetInt(StarLevelKey(level, dif, map, st), 0);
}

// ---- Win cache ----

void DataManager::CacheLevelWin(const WinCache& winCache) {
    Prefs::SetString(kWinCacheKey, winCache.ToJson());
    Prefs::Save();
}

WinCache DataManager::GetCacheLevelWin() const {
    std::string text = Prefs::GetString(kWinCacheKey, "");
    // An empty text is the form ClearCacheLevelWin leaves behind, so it means no cached win and is
    // not reported as a damaged record.
    if (text.empty()) return {};
    int faults = 0;
    if (auto w = WinCache::FromJson(text, &faults)) {
        KeepIfPartial(kWinCacheKey, text, faults);
        return *w;
    }
    StoredText::KeepAside(kWinCacheKey, text, "DataManager", "it is not a JSON record");
    return {};
}

void DataManager::ClearCacheLevelWin() {
    Prefs::SetString(kWinCacheKey, "");
    Prefs::Save();
}

// ---- Tournament tickets ----

int DataManager::TournamentTicket() const { return Prefs::GetInt(kTicketKey, 5); }
void DataManager::SetTournamentTicket(int value) {
    // Clamping here keeps the count in range for every caller of this setter: 7 is stored as 5 and
    // -1 as 0.
    Prefs::SetInt(kTicketKey, std::clamp(value, 0, 5));
    Prefs::Save();
}

// ---- Daily missions ----

DailyTaskData& DataManager::GetDailyMission(int taskID) { return saveData.dailyTask[taskID]; }

void DataManager::UpdateDailyMission(ConfigDailyMissionRecord::TypeMission taskID, int num) {
    auto& e = saveData.dailyTask[static_cast<int>(taskID)];
    // Added in 64 bits and clamped, as in ChangeBalance, so a huge step cannot overflow the
    // counter.
    int64_t n = static_cast<int64_t>(e.number) + num;
    e.number = static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
    // Listeners run before the save, so anything they change in saveData is stored by the same
    // write.
    OnDailyQuestUpdate.Invoke();
    SaveGameData();
}

// Only sets the mark. Neither the progress nor an earlier claim is checked, and no reward is paid
// here, so the caller sees to both.
void DataManager::ClaimedDailyMission(int taskID) {
    saveData.dailyTask[taskID].isClaimed = true;
    SaveGameData();
}

// Clears the mission progress and its reward marks in memory only; the caller has to follow with
// SaveGameData. With newday false, refreshDailyTaskReward survives, so a refresh within the day
// does not erase that mark.
void DataManager::ResetDailyTask(bool newday) {
    if (newday) saveData.refreshDailyTaskReward = false;
    saveData.doubleDailyTaskReward = false;
    saveData.rewardVideoView = 0;
    saveData.dailyTask = {};
    saveData.lastLogin = engine::DeviceClock::Now();
}

// ---- New day ----

void DataManager::CheckResetNewDay() {
    // Without a known time the day cannot be judged: a reset now could hand out a second day.
    if (!TrueTime::IsKnown()) return;
    auto user = CurrentUser::main();
    if (!user || !user->_OnedaySchedule) return;
    // While the one-day countdown runs, the current game day is not over. The timer is restarted
    // further down, which is what closes this gate again after a rollover.
    if (user->_OnedaySchedule->IsCountDown()) return;
    {
        // The Prefs values, the saved record and the tickets are written under one transaction and
        // committed together at the end, so a new write belonging to the rollover has to stand
        // before Commit.
        Prefs::Transaction tx;
        for (int i = 0; i < 5; ++i) Prefs::SetInt("mission.complete.id" + std::to_string(i), 0);
        Prefs::SetInt("mission.all", 0);
        for (const char* k : {"remaining.spin", "remaining.x2", "remaining.freespin", "freegift_0", "freegift_1",
                              "daily_freegift_0", "daily_freegift_1", "daily_freegift_2", "daily_freegift_3"})
            Prefs::SetInt(k, 0);
        // These two counters are cleared only when they have reached their limit, so a partial
        // count carries over: freegift_2 at 3 stays 3, at 5 it returns to 0. For freegift_3 the
        // limit is 20.
        if (Prefs::GetInt("freegift_2", 0) >= 5) Prefs::SetInt("freegift_2", 0);
        if (Prefs::GetInt("freegift_3", 0) >= 20) Prefs::SetInt("freegift_3", 0);
        Prefs::SetInt("casinoview.free.today", 0);
        Prefs::SetInt("remainning.life", 0);
        SetCollectDailyGift(false);
        // Goes up by one for each rollover carried out, not for each calendar day that went by.
        ++saveData.playedDay;
        saveData.isGetFreeVideoReward = false;
        saveData.get_online_reward_counter = -1;
        saveData.get_online_reward_counter_video = -1;
        saveData.totalAdsWatched = 0;
        for (int i = 0; i < 5; ++i) Prefs::SetInt("onlinereward.itemonline" + std::to_string(i), 0);
        user->_OnedaySchedule->OnResetTimer();
        TrueTime::main().OnResetTimeGetRewardOnline();
        ResetDailyTask(true);
        SetTournamentTicket(5);
        // ResetDailyTask and the assignments above changed saveData in memory only; this writes
        // them, and it has to come before Commit to be part of the transaction.
        SaveGameData();
        tx.Commit();
    }
}

// ---- Talents ----

void DataManager::LoadTalentData() {
    std::string text = Prefs::GetString(talentDataKey, "");
    if (text.empty()) {
        // Nothing stored yet: the record starts fresh, and CheckFirstTalent credits the campaign
        // levels already completed and saves it.
        talentData_ = TalentData::Fresh();
        CheckFirstTalent();
        return;
    }
    int faults = 0;
    if (auto t = TalentData::FromJson(text, &faults)) {
        KeepIfPartial(talentDataKey, text, faults);
        talentData_ = std::move(*t);
        return;
    }
    StoredText::KeepAside(talentDataKey, text, "DataManager", "it is not a JSON record");
    // An unreadable record starts fresh without that credit, and nothing overwrites the stored
    // text until the next talent change is saved.
    talentData_ = TalentData::Fresh();
}

void DataManager::SaveTalentData() {
    Prefs::SetString(talentDataKey, talentData_.ToJson());
    Prefs::Save();
}

// Grants upgrade slots once for campaign progress made before the talent record existed. The mark
// under kTalentFirstKey makes later calls return at once.
void DataManager::CheckFirstTalent() {
    if (Prefs::GetInt(kTalentFirstKey, 0) == 1) return;
    Prefs::SetInt(kTalentFirstKey, 1);
    // The talent table should be loaded by now: without it max is 0 and the loop below adds no
    // slot.
    int max = ConfigDataManager::configTalentData ? ConfigDataManager::configTalentData->MaxTalentsUpgrade() : 0;
    // Each completed level of difficulty 0 gives one slot, except the first four levels of map 0.
    // That makes at most 10 from map 0 and 14 from each of the nine other maps, 136 together, cut
    // off at max.
    for (int map = 0; map <= 9; ++map)
        for (int level = 0; level <= 13; ++level)
            if ((map > 0 || level >= 4) && GetCompletedLevel(level, 0, map) && talentData_.upgradeSlot < max)
                ++talentData_.upgradeSlot;
    SaveTalentData();
}

void DataManager::UpgradeTalent(ETalent talent) {
    auto i = static_cast<int>(talent);
    // The level is raised in memory first, because UpTalentUpgradeCount ends with the save that
    // stores both the level and the count.
    if (i >= 0 && i < static_cast<int>(talentData_.talents.size())) ++talentData_.talents[static_cast<size_t>(i)].level;
    UpTalentUpgradeCount();
}

void DataManager::UpTalentUpgradeCount() {
    ++talentData_.upgradeCount;
    SaveTalentData();
}

void DataManager::AddSlotTalentUpgrade() {
    int max = ConfigDataManager::configTalentData ? ConfigDataManager::configTalentData->MaxTalentsUpgrade() : 0;
    // Slots are the allowance and upgradeCount is what has been used of it: with 4 slots and 3
    // upgrades, CanUpgradeTalent permits one more. At the cap nothing changes and nothing is
    // written.
    if (talentData_.upgradeSlot >= max) return;
    ++talentData_.upgradeSlot;
    SaveTalentData();
}

bool DataManager::IsMaxUpgradeTalent() const {
    // With no talent table max is 0, so the answer is true and no upgrade looks available.
    int max = ConfigDataManager::configTalentData ? ConfigDataManager::configTalentData->MaxTalentsUpgrade() : 0;
    return talentData_.upgradeCount >= max;
}

int DataManager::GetTalentLevel(ETalent talent) const {
    auto i = static_cast<int>(talent);
    // An unknown talent gives -1, which stays distinct from a talent at level 0.
    if (i < 0 || i >= static_cast<int>(talentData_.talents.size())) return -1;
    return talentData_.talents[static_cast<size_t>(i)].level;
}

// ---- Tournament bracket ----

void DataManager::LoadTournamentData() {
    std::string text = Prefs::GetString(kTournamentKey, "");
    if (!text.empty()) {
        int faults = 0;
        auto t = TournamentData::FromJson(text, &faults);
        if (t && t->HasStandardShape() && t->HasKnownFighters()) {
            KeepIfPartial(kTournamentKey, text, faults);
            tournamentData = std::move(*t);
            return;
        }
        // A bracket of another shape would send the round operations past its slots: start afresh.
        StoredText::KeepAside(kTournamentKey, text, "DataManager",
                              !t                       ? "it is not a JSON record"
                              : !t->HasStandardShape() ? "it is not a bracket of four rounds of 16, 8, 4 and 2 slots"
                                                       : "it names fighters outside the roster");
    }
    // ResetTournamentData refills existing slots but creates no rounds, so the shape has to be
    // there before it is called.
    if (tournamentData.rounds.empty()) {
        log::Error("[DataManager] The tournament bracket has no rounds; using the standard shape");
        tournamentData = TournamentData::Shape();
    }
    ResetTournamentData();
}

// Sets the value without Prefs::Save; RecordTournamentResult commits it through its transaction.
void DataManager::SaveTournamentData() { Prefs::SetString(kTournamentKey, tournamentData.ToJson()); }

// Empties every round, fills the first one with random trios and unlocks only that round.
void DataManager::ResetTournamentData() {
    // Each entry is the first of three consecutive fighter ids: 23 stands for 23, 24 and 25.
    // LoadTournamentData refuses a bracket with fighters outside the roster, so a base added here
    // needs all three of its ids to be known there.
    static constexpr int kBases[] = {23, 26, 31, 34, 38, 42, 45, 48, 52, 55, 58, 61, 64, 67};
    for (auto& r : tournamentData.rounds) {
        r.unlock = false;
        for (auto& n : r.nodes) {
            n.isWin = false;
            // -1 marks a free slot, and MoveWinnersOn looks for exactly this value when it places
            // a winner.
            n.CharId = n.CharId2 = n.CharId3 = -1;
        }
        // Slot 0 belongs to the player in each round. OnLoseTournament clears this mark in later
        // rounds, so it is set again here.
        if (!r.nodes.empty()) r.nodes[0].isUser = true;
    }
    if (tournamentData.rounds.empty()) return;
    auto& first = tournamentData.rounds[0];
    for (size_t i = 0; i < first.nodes.size() && i < 16; ++i) {
        // The upper bound is excluded, so the index runs from 0 to 13 over the fourteen bases.
        // Draws are independent, and the same trio can fill several slots.
        int base = kBases[engine::Random::Game().Range(0, 14)];
        first.nodes[i].CharId = base;
        first.nodes[i].CharId2 = base + 1;
        first.nodes[i].CharId3 = base + 2;
    }
    tournamentData.roundCurrent = 0;
    tournamentData.prizeTaken = false;
    first.unlock = true;
}

// Decides the battles the player is not part of. It begins at slot 2 because the callers set slots
// 0 and 1 themselves; a round of 16 leaves seven pairs to draw and a round of 2 leaves none.
void DataManager::PlayOutPairs(TournamentRoundData& round) {
    for (size_t i = 2; i + 1 < round.nodes.size(); i += 2) {
        float number = engine::Random::Game().Range(0.0f, 1.0f);
        round.nodes[i].isWin = number > 0.5f;
        // Exactly one of each pair wins, so MoveWinnersOn finds half as many winners as slots,
        // which is the size of the next round.
        round.nodes[i + 1].isWin = !round.nodes[i].isWin;
    }
}

// Unlocks the first locked round and copies the winners there in slot order. The winner of slots 0
// and 1 lands in slot 0, that of slots 4 and 5 in slot 2, so a winning player stays in slot 0. The
// caller guarantees that current is a valid index.
void DataManager::MoveWinnersOn(size_t current) {
    auto& rounds = tournamentData.rounds;
    size_t next = 0;
    while (next < rounds.size() && rounds[next].unlock) ++next;
    // After the final no locked round is left and next falls back to 0. The first round has had
    // all its slots filled since the reset, so no winner finds a free one and nothing is copied.
    if (next == rounds.size())
        next = 0;
    else
        rounds[next].unlock = true;
    for (const auto& slot : rounds[current].nodes) {
        if (!slot.isWin) continue;
        for (auto& target : rounds[next].nodes)
            if (target.CharId == -1) {
                target.CharId = slot.CharId;
                target.CharId2 = slot.CharId2;
                target.CharId3 = slot.CharId3;
                break;
            }
    }
}

// Advances the bracket in memory by one round; RecordTournamentResult does the storing. After a
// won final roundCurrent is 4, and a further call is stopped by the range check.
void DataManager::OnWinTournament() {
    int current = tournamentData.roundCurrent;
    if (current < 0 || current >= static_cast<int>(tournamentData.rounds.size())) {
        log::Errorf("[DataManager] No tournament round {} to win", current);
        return;
    }
    auto& round = tournamentData.rounds[static_cast<size_t>(current)];
    if (round.unlock && round.nodes.size() >= 2) {
        // The player's pair is settled before PlayOutPairs, and both before MoveWinnersOn, which
        // reads the isWin marks of the whole round.
        round.nodes[0].isWin = true;
        round.nodes[1].isWin = false;
        PlayOutPairs(round);
    }
    MoveWinnersOn(static_cast<size_t>(current));
    ++tournamentData.roundCurrent;
}

// Plays the bracket to its end without the player. After a loss in round 1, rounds 1, 2 and 3 are
// all decided in this one call, and roundCurrent then becomes Lose.
void DataManager::OnLoseTournament() {
    // Kept apart because roundCurrent moves on inside the loop.
    const int lost = tournamentData.roundCurrent;
    while (tournamentData.roundCurrent >= 0 && tournamentData.roundCurrent <= 3 &&
           tournamentData.roundCurrent < static_cast<int>(tournamentData.rounds.size())) {
        auto& round = tournamentData.rounds[static_cast<size_t>(tournamentData.roundCurrent)];
        if (round.unlock && round.nodes.size() >= 2) {
            round.nodes[0].isWin = false;
            // Only the round that was lost keeps the player's mark. In later rounds slot 0 holds
            // the opponent who moved on instead, and slot 1 is simply declared the winner of that
            // pair.
            round.nodes[0].isUser = tournamentData.roundCurrent == lost;
            round.nodes[1].isWin = true;
            PlayOutPairs(round);
        }
        MoveWinnersOn(static_cast<size_t>(tournamentData.roundCurrent));
        ++tournamentData.roundCurrent;
    }
    tournamentData.roundCurrent = static_cast<int>(ETounamentRound::Lose);
}

void DataManager::RecordTournamentResult(bool win) {
    engine::Prefs::Transaction tx;
    if (win)
        OnWinTournament();
    else
        OnLoseTournament();
    // The bracket is changed first and then serialized, so the stored text holds the finished
    // result.
    SaveTournamentData();
    tx.Commit();
}

// Empties the stored text only and leaves the bracket in memory as it is; the next
// LoadTournamentData finds nothing stored and deals a new one.
void DataManager::OnClearTour() { Prefs::SetString(kTournamentKey, ""); }

}  // namespace kf
