#pragma once
// The single store of the player's progress and wallet: the saved game record, the single values
// kept under their own preference keys (settings, campaign progress, fragments, tickets), the talent
// record and the tournament bracket. Every write reaches the disk at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/callback_list.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/game_enums.hpp"
#include "foundation/game_save_data.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/talent_data.hpp"
#include "foundation/tournament_data.hpp"
#include "foundation/win_cache.hpp"

namespace kf {

class DataManager : public SingletonMono<DataManager> {
public:
    // Receives the virtual-currency events (earn or spend, itemsID, value, action, location); the
    // analytics service installs it. No event is lost when none is installed: it is simply not sent.
    using CurrencyEventSink = std::function<void(bool earn, const std::string& itemsID, const std::string& value,
                                                 const std::string& action, const std::string& location)>;
    inline static CurrencyEventSink currencyEventSink;
    // Receives the grants made with the location "cheat" (developer options, the guided first
    // conversion), which analytics never hear of; random play counts them so its balance checks hold.
    inline static CurrencyEventSink developerGrantSink;

    bool firstLaunch = false;
    GameSaveData saveData;
    CallbackList OnItemChange;
    CallbackList OnDailyQuestUpdate;
    TournamentData tournamentData = TournamentData::Shape();

    static constexpr const char* kSaveKey = "SAVE_GAME_DATA";
    static constexpr const char* kWinCacheKey = "cache.win.level";
    static constexpr const char* kTicketKey = "Vornix.tournament.ticket";
    static constexpr const char* kTournamentKey = "tournament.data";
    static constexpr const char* kTalentFirstKey = "Vornix.talen.data.first";
    const std::string talentDataKey = "Vornix.talen.data";

    // Start-up and saving.
    void Init(std::function<void()> _callback);
    void LoadSaveGameData();
    void SaveGameData();

    // Wallet, read.
    int gold() const { return saveData.gold; }
    int diamond() const { return saveData.diamond; }
    int ticket_spin() const { return saveData.ticket_spin; }
    int epickey() const { return saveData.epickey; }
    int commonkey() const { return saveData.commonkey; }
    int stone_0() const { return saveData.stone_0; }
    int stone_1() const { return saveData.stone_1; }
    int stone_2() const { return saveData.stone_2; }
    int stone_3() const { return saveData.stone_3; }
    int stone_4() const { return saveData.stone_4; }
    int stone_5() const { return saveData.stone_5; }
    int stone_6() const { return saveData.stone_6; }
    int get_online_reward_counter() const { return saveData.get_online_reward_counter; }
    int get_online_reward_counter_video() const { return saveData.get_online_reward_counter_video; }
    int totalAdsWatched() const { return saveData.totalAdsWatched; }
    bool isGetFreeVideoReward() const { return saveData.isGetFreeVideoReward; }
    // Stones of kind 1..6; every other id reads kind 0.
    int GetStone(int id) const;

    // Wallet, change: change, save, raise OnItemChange, send the event. Spending never checks the
    // balance: callers compare first. A spend and what it buys go in one Prefs::Transaction.
    void SpendGold(int gold, const std::string& location);
    void AddGold(int gold, const std::string& location);
    void SpendDiamond(int diamond, const std::string& location);
    void AddDiamond(int diamond, const std::string& location);
    void SpendTicketSpin(int ticket, const std::string& location);
    void AddTicketSpin(int ticket, const std::string& location);
    void SpendEpicKey(int key, const std::string& location);
    void AddEpicKey(int key, const std::string& location);
    void SpendCommonKey(int key, const std::string& location);
    void AddCommonKey(int key, const std::string& location);
    void SpendStone(int id, int value, const std::string& location);
    void EarnStone(int id, int value, const std::string& location);
    void AddAdReward();
    // Spends one stored free revival; false (nothing spent) when none is stored.
    bool SpendFreeRevival(const std::string& location);
    int GetFragment(int index_hero) const;
    void AddFragment(int index_hero, int value, const std::string& location);
    void UnlockNewCharacter(CurrencyType type, int price, const std::string& name, int index_hero);

    // Settings and flags (1 is true; anything else false).
    bool isNotification() const;
    void SetNotification(bool on);
    bool isVibrateOn() const;
    void SetVibrateOn(bool on);
    bool isSoundOn() const;
    void SetSoundOn(bool on);
    bool isMusicOn() const;
    void SetMusicOn(bool on);
    bool isCollectDailyGift() const;
    void SetCollectDailyGift(bool on);

    // Campaign progress.
    int MapCurrent() const;
    void SetMapCurrent(int v);
    int LevelCurrent() const;
    void SetLevelCurrent(int v);
    int MapHardCurrent() const;
    void SetMapHardCurrent(int v);
    int LevelHardCurrent() const;
    void SetLevelHardCurrent(int v);
    int StarReward() const;
    void SetStarReward(int v);
    void OnUnlockedLevel(int level, int dif, int map);
    int OnGetUnlockLevel(int level, int dif, int map) const;
    void SetCompletedLevel(int level, int dif, int map);
    bool GetCompletedLevel(int level, int dif, int map) const;
    void SetStarLevel(int level, int dif, int map, int st);
    int GetStarLevel(int level, int dif, int map, int st) const;

    // Win cache.
    void CacheLevelWin(const WinCache& winCache);
    WinCache GetCacheLevelWin() const;
    void ClearCacheLevelWin();

    // Tournament tickets, 0 to 5.
    int TournamentTicket() const;
    void SetTournamentTicket(int value);

    // Daily missions.
    DailyTaskData& GetDailyMission(int taskID);
    void UpdateDailyMission(ConfigDailyMissionRecord::TypeMission taskID, int num);
    void ClaimedDailyMission(int taskID);
    void ResetDailyTask(bool newday);

    // The day rollover; does nothing while the game day counts down or the clock's time is unknown.
    void CheckResetNewDay();

    // Talent record and tournament bracket (loaded with the saved record).
    void LoadTalentData();
    void SaveTalentData();
    void CheckFirstTalent();
    int GetTalentLevel(ETalent talent) const;
    const TalentData& talentData() const { return talentData_; }
    // Raises a talent by one level (checks neither slots nor price: the talent screen does).
    void UpgradeTalent(ETalent talent);
    void UpTalentUpgradeCount();
    int GetTalentUpgradeCount() const { return talentData_.upgradeCount; }
    // One more upgrade slot, up to the number of purchases the talent table allows.
    void AddSlotTalentUpgrade();
    bool CanUpgradeTalent() const { return talentData_.upgradeCount < talentData_.upgradeSlot; }
    bool IsMaxUpgradeTalent() const;
    // The player won or lost the battle of the current tournament round.
    void OnWinTournament();
    void OnLoseTournament();
    // The fight's result entered in the bracket and stored, in one transaction.
    void RecordTournamentResult(bool win);
    void LoadTournamentData();
    void SaveTournamentData();
    void ResetTournamentData();
    void OnClearTour();

    // Composed keys of the campaign progress.
    static std::string UnlockLevelKey(int level, int dif, int map);
    static std::string CompleteLevelKey(int level, int dif, int map);
    static std::string StarLevelKey(int level, int dif, int map, int st);

private:
    void PlayOutPairs(TournamentRoundData& round);
    void MoveWinnersOn(size_t current);
    void ChangeBalance(int* balance, int delta, bool earn, const std::string& itemsID, int amount,
                       const std::string& location);
    void SendEvent(bool earn, const std::string& itemsID, int amount, const std::string& location) const;
    TalentData talentData_ = TalentData::Fresh();
};

}  // namespace kf
