/*
 * Drives the DataManager singleton against a preference store and checks balances, saved text and
 * reported currency events after each step. A test usually writes raw stored values first, then
 * calls Store(), whose Init reads them, so anything meant to be loaded at start has to be in Prefs
 * before that call. The fixture collects the reported events in a vector, and reloads are imitated
 * by calling Init again on the same instance. Damaged records are a recurring theme: what can be
 * read is used, and the original text is looked up again through StoredText::KeptAside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "foundation/stored_text.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

// One report from the currency sink. The action text is left out because the sink itself checks
// that it is empty.
struct Event {
    bool earn;
    std::string itemsID, value, location;
};

class DataManagerTest : public test::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Installed after the base SetUp and before a test calls Store(), so operations on the
        // store land in events in call order.
        DataManager::currencyEventSink = [this](bool earn, const std::string& id, const std::string& v,
                                                const std::string& action, const std::string& loc) {
            EXPECT_EQ(action, "");
            events.push_back({earn, id, v, loc});
        };
    }
    // Returns the one shared DataManager after a fresh Init, not a new object. Calling it a second
    // time in a test therefore acts like a restart on the current Prefs, and earlier references
    // stay usable because they name the same instance.
    DataManager& Store() {
        auto& d = DataManager::I();
        d.Init(nullptr);
        return d;
    }
    std::vector<Event> events;
};

// Runs the wallet operations one after another on a single store and expects exactly one change
// notice and one event from each.
TEST_F(DataManagerTest, WalletOperationsChangeSaveRaiseAndReport) {
    auto& d = Store();
    EXPECT_TRUE(d.firstLaunch);
    int changes = 0;
    d.OnItemChange.Add([&] {
        ++changes;
        // Listeners see the new value already stored.
        EXPECT_EQ(GameSaveData::FromJson(Prefs::GetString(DataManager::kSaveKey))->ToJson(), d.saveData.ToJson());
    });
    // The rows share one store, so order matters: an expected balance builds on the rows above it.
    // Gold goes 0 + 100 = 100, then 100 - 150 = -50, which shows that spending is not stopped at
    // zero. In the last row kind 9 does not exist, so the event still names stone_9 while the
    // stone of kind 0 stays at 0.
    struct Case {
        std::function<void()> op;
        std::function<int()> balance;
        int expected;
        bool earn;
        const char* itemsID;
    } cases[] = {
        {[&] { d.AddGold(100, "shop"); }, [&] { return d.gold(); }, 100, true, "coin"},
        {[&] { d.SpendGold(150, "shop"); }, [&] { return d.gold(); }, -50, false, "coin"},
        {[&] { d.AddDiamond(30, "shop"); }, [&] { return d.diamond(); }, 30, true, "gem"},
        {[&] { d.SpendDiamond(10, "shop"); }, [&] { return d.diamond(); }, 20, false, "gem"},
        {[&] { d.AddTicketSpin(3, "shop"); }, [&] { return d.ticket_spin(); }, 3, true, "ticket_spin"},
        {[&] { d.SpendTicketSpin(1, "shop"); }, [&] { return d.ticket_spin(); }, 2, false, "ticket_spin"},
        {[&] { d.AddEpicKey(2, "shop"); }, [&] { return d.epickey(); }, 2, true, "epic_key"},
        {[&] { d.SpendEpicKey(1, "shop"); }, [&] { return d.epickey(); }, 1, false, "epic_key"},
        {[&] { d.AddCommonKey(4, "shop"); }, [&] { return d.commonkey(); }, 4, true, "common_key"},
        {[&] { d.SpendCommonKey(4, "shop"); }, [&] { return d.commonkey(); }, 0, false, "common_key"},
        {[&] { d.EarnStone(3, 7, "shop"); }, [&] { return d.GetStone(3); }, 7, true, "stone_3"},
        {[&] { d.SpendStone(3, 2, "shop"); }, [&] { return d.GetStone(3); }, 5, false, "stone_3"},
        {[&] { d.SpendStone(9, 1, "shop"); }, [&] { return d.GetStone(0); }, 0, false, "stone_9"},
    };
    // Counts the operations done so far. Comparing both totals with it after each row catches an
    // operation that notifies twice or not at all, which a check at the end could miss if two
    // errors cancelled out.
    int n = 0;
    for (auto& c : cases) {
        c.op();
        ++n;
        EXPECT_EQ(c.balance(), c.expected) << c.itemsID;
        EXPECT_EQ(changes, n);
        ASSERT_EQ(events.size(), static_cast<size_t>(n));
        EXPECT_EQ(events.back().earn, c.earn);
        EXPECT_EQ(events.back().itemsID, c.itemsID);
        EXPECT_EQ(events.back().location, "shop");
    }
}

// The reason text "cheat" silences grants of gold and fragments, but a spend with the same reason
// is still reported. The event count therefore stays at 1 after the fragment grant.
TEST_F(DataManagerTest, CheatGrantsSendNoEventButCheatSpendsDo) {
    auto& d = Store();
    d.AddGold(100, "cheat");
    EXPECT_EQ(d.gold(), 100);
    EXPECT_TRUE(events.empty());
    d.SpendGold(100, "cheat");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, "100");
    d.AddFragment(3, 5, "cheat");
    EXPECT_EQ(events.size(), 1u);
}

// Random play's balance checks hear of the unreported grants through a hook of their own.
TEST_F(DataManagerTest, CheatGrantsReachOnlyTheDeveloperGrantHook) {
    auto& d = Store();
    std::vector<std::string> heard;
    // Records a grant as sign, item and amount, so 100 cheat gold becomes "+coin 100". The
    // ordinary grant of 7 with the reason "Shop" must be missing here and arrive in events
    // instead.
    DataManager::developerGrantSink = [&](bool earn, const std::string& item, const std::string& value,
                                          const std::string&, const std::string&) {
        heard.push_back((earn ? "+" : "-") + item + " " + value);
    };
    d.AddGold(100, "cheat");
    d.AddFragment(3, 5, "cheat");
    d.AddGold(7, "Shop");
    // The hook is static and its lambda refers to the local vector, so it has to be cleared before
    // the test returns or a later grant would write to a dead object.
    DataManager::developerGrantSink = nullptr;
    EXPECT_EQ(heard, (std::vector<std::string>{"+coin 100", "+hero_3 5"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, "7");
}

TEST_F(DataManagerTest, StonesOutsideTheSevenKindsReadKindZero) {
    auto& d = Store();
    d.saveData.stone_0 = 11;
    d.saveData.stone_6 = 66;
    // Valid kinds run from 0 to 6. The ids 7, -1 and 100 fall back to kind 0 and read 11, while 6
    // is still inside the range and reads its own 66.
    for (int id : {0, 7, -1, 100}) EXPECT_EQ(d.GetStone(id), 11) << id;
    EXPECT_EQ(d.GetStone(6), 66);
}

// The sign of the amount decides the direction of the event, and the value is reported without it.
// Adding 0, 8 and -5 leaves 3 fragments, and the three events carry "0", "8" and "5". Zero does
// not count as earning, yet it is still reported.
TEST_F(DataManagerTest, FragmentsAreSignedAndReportedByAbsoluteAmount) {
    auto& d = Store();
    d.AddFragment(3, 0, "x");
    d.AddFragment(3, 8, "x");
    d.AddFragment(3, -5, "x");
    EXPECT_EQ(d.GetFragment(3), 3);
    EXPECT_EQ(Prefs::GetInt("hero_3"), 3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].earn);
    EXPECT_EQ(events[0].value, "0");
    EXPECT_TRUE(events[1].earn);
    EXPECT_FALSE(events[2].earn);
    EXPECT_EQ(events[2].value, "5");
    EXPECT_EQ(events[2].itemsID, "hero_3");
}

TEST_F(DataManagerTest, FlagsTicketsAndProgressKeys) {
    auto& d = Store();
    EXPECT_TRUE(d.isSoundOn());
    // With no stored key the sound is on, as checked above. A stored 2 reads as off, so the flag
    // is not a plain test for nonzero.
    Prefs::SetInt("SoundOn", 2);
    EXPECT_FALSE(d.isSoundOn());
    d.SetMusicOn(false);
    EXPECT_EQ(Prefs::GetInt("MusicOn"), 0);
    EXPECT_EQ(d.TournamentTicket(), 5);
    // The ticket count is clamped to 0..5 before it is stored: 9 becomes 5, -2 becomes 0 and 3
    // passes unchanged.
    for (auto [in, stored] : {std::pair{9, 5}, {-2, 0}, {3, 3}}) {
        d.SetTournamentTicket(in);
        EXPECT_EQ(Prefs::GetInt(DataManager::kTicketKey), stored);
    }
    // The arguments are level, difficulty and map, in the same order as in the key text. These
    // keys are what existing saves contain, so a change in their spelling would lose stored
    // progress.
    d.OnUnlockedLevel(3, 1, 10);
    EXPECT_EQ(Prefs::GetInt("storymode.level.3.dif.1.map10"), 1);
    d.SetCompletedLevel(0, 0, 2);
    EXPECT_TRUE(d.GetCompletedLevel(0, 0, 2));
    // Stars have a key each, so setting star 2 leaves star 1 of the same map at 0.
    d.SetStarLevel(14, 0, 2, 2);
    EXPECT_EQ(Prefs::GetInt("campaign.star.level.14.dif.0.map2.st2"), 1);
    EXPECT_EQ(d.GetStarLevel(14, 0, 2, 1), 0);
}

TEST_F(DataManagerTest, WinCacheRoundTripsAndAnUnreadableOneIsKeptAside) {
    auto& d = Store();
    WinCache none = d.GetCacheLevelWin();
    EXPECT_FALSE(none.isWin);
    EXPECT_EQ(none.isStars, (std::array<bool, 3>{false, false, false}));
    // The initializer follows the order level, map, difficulty, which differs from the level,
    // difficulty, map order of the progress calls. The exact text is compared because it is the
    // stored format.
    d.CacheLevelWin({4, 1, 0, true, {true, false, true}});
    EXPECT_EQ(Prefs::GetString(DataManager::kWinCacheKey),
              R"({"level":4,"map":1,"dif":0,"isWin":true,"isStars":[true,false,true]})");
    WinCache w = d.GetCacheLevelWin();
    EXPECT_EQ(w.level, 4);
    EXPECT_TRUE(w.isStars[2]);
    d.ClearCacheLevelWin();
    EXPECT_FALSE(d.GetCacheLevelWin().isWin);
    Prefs::SetString(DataManager::kWinCacheKey, "{\"level\":");
    // The capture has to exist before the read, since the read is what logs the problem. The
    // cut-off text then gives the same default as an empty cache, with the original kept aside.
    engine::log::Capture cap;
    EXPECT_FALSE(d.GetCacheLevelWin().isWin);
    EXPECT_EQ(StoredText::KeptAside(DataManager::kWinCacheKey), std::vector<std::string>{"{\"level\":"});
    EXPECT_TRUE(cap.Contains("[DataManager]"));
}

// A record that is present but cannot be parsed gives zero balances without setting firstLaunch,
// so a damaged save stays distinguishable from a new player.
TEST_F(DataManagerTest, AnUnreadableSavedRecordIsKeptAsideAndNotTreatedAsANewPlayer) {
    const std::string broken = R"({"gold":5000,"diamond":)";
    Prefs::SetString(DataManager::kSaveKey, broken);
    engine::log::Capture cap;
    auto& d = Store();
    EXPECT_FALSE(d.firstLaunch);
    EXPECT_EQ(d.gold(), 0);
    EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey), std::vector<std::string>{broken});
    EXPECT_TRUE(cap.Contains("SAVE_GAME_DATA"));
    d.AddGold(10, "x");  // playing on never loses the kept copy
    EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey), std::vector<std::string>{broken});
}

TEST_F(DataManagerTest, ASavedRecordReadInPartIsKeptWholeAndLosesNothingAtTheNextSave) {
    GameSaveData rec;
    rec.gold = 500;
    rec.diamond = 40;
    rec.stone_3 = 7;
    rec.dailyTask[11].number = 2;
    const std::string good = rec.ToJson();
    // Cuts the whole lastLogin member out of the good text, because its value depends on the clock
    // and cannot be written as a literal. The cut ends before the comma in front of
    // lastFreeCasino, so replacing it keeps the JSON valid. It relies on these two members being
    // neighbours in that order.
    const std::string login =
        good.substr(good.find("\"lastLogin\":"), good.find(",\"lastFreeCasino\"") - good.find("\"lastLogin\":"));
    // Returns a copy of the good text with one part swapped. If the part is not found, the test
    // fails and the text comes back unchanged, because replacing at npos would throw. Without that
    // check a change in the JSON layout would silently turn a damage case into a good one.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // The numbers are what must be read from the text, with mission being the count of daily
    // mission 11, and kept tells whether the original must be set aside. A value that can be
    // converted, such as "500" or 40.0, is used but still marks the text as damaged. One that
    // cannot, such as 99999999999 for an int, reads as 0 and leaves its neighbours alone: gold
    // stays 500 when diamond is lost.
    struct Case {
        const char* name;
        std::string text;
        int gold, diamond, mission;
        bool kept;
    } cases[] = {
        {"written by the game", good, 500, 40, 2, false},
        {"a number as a numeric text", with("\"gold\":500", "\"gold\":\"500\""), 500, 40, 2, true},
        {"a number as a whole float", with("\"diamond\":40", "\"diamond\":40.0"), 500, 40, 2, true},
        {"a number as other text", with("\"gold\":500", "\"gold\":\"lots\""), 0, 40, 2, true},
        {"a number for a text", with(login, "\"lastLogin\":12"), 500, 40, 2, true},
        {"an array for an object", with("\"dt\":{\"11\":{\"n\":2,\"ic\":false}}", "\"dt\":[2]"), 500, 40, 0, true},
        {"a number out of range", with("\"diamond\":40", "\"diamond\":99999999999"), 500, 0, 2, true},
        {"a fraction for a count", with("\"diamond\":40", "\"diamond\":40.5"), 500, 0, 2, true},
        {"a flag as a number", with("\"buffgold\":false", "\"buffgold\":1"), 500, 40, 2, true},
    };
    for (const auto& c : cases) {
        // A new memory store per case keeps the kept-aside copies of earlier cases from being
        // counted in this one.
        Prefs::UseMemory();
        Prefs::SetString(DataManager::kSaveKey, c.text);
        auto& d = Store();
        EXPECT_FALSE(d.firstLaunch) << c.name;
        EXPECT_EQ(d.gold(), c.gold) << c.name;
        EXPECT_EQ(d.diamond(), c.diamond) << c.name;
        EXPECT_EQ(d.stone_3(), 7) << c.name;
        EXPECT_EQ(d.GetDailyMission(11).number, c.mission) << c.name;
        EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey),
                  c.kept ? std::vector<std::string>{c.text} : std::vector<std::string>{})
            << c.name;
        // The next wallet save rewrites the record; the original text stays kept, the good members stay.
        d.AddGold(1, "x");
        // Reads back what AddGold has just saved. That text is well formed, so the number of kept
        // copies must not grow, and gold is one more than the value recovered from the damaged
        // text.
        DataManager::I().Init(nullptr);
        EXPECT_EQ(DataManager::I().gold(), c.gold + 1) << c.name;
        EXPECT_EQ(DataManager::I().diamond(), c.diamond) << c.name;
        EXPECT_EQ(DataManager::I().stone_3(), 7) << c.name;
        EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey).size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST_F(DataManagerTest, TwoDamagedSavedRecordsInARowAreBothKept) {
    const std::string first = R"({"gold":700,"diamond":)";
    const std::string second = R"({"gold":"many","diamond":90,"stone_1":3})";
    Prefs::SetString(DataManager::kSaveKey, first);
    // This save overwrites the first damaged text in the main key, so from here on the kept copy
    // is its sole trace.
    Store().AddGold(5, "x");
    Prefs::SetString(DataManager::kSaveKey, second);
    auto& d = Store();
    EXPECT_EQ(d.diamond(), 90);
    // Kept copies are listed newest first. From the second text diamond is still read as 90, even
    // though its gold is not a number.
    EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey), (std::vector<std::string>{second, first}));
    Store();  // the same damaged text at the next start is not kept twice
    EXPECT_EQ(StoredText::KeptAside(DataManager::kSaveKey).size(), 2u);
}

TEST_F(DataManagerTest, OtherStoredRecordsReadInPartKeepTheirTextAndShiftNothing) {
    // A damaged entry in the middle of a list must not hand its neighbour's value to another slot.
    const std::string win = R"({"level":"4","map":1,"dif":0,"isWin":true,"isStars":[false,0,true]})";
    const std::string talent =
        R"({"upgradeCount":"3","upgradeSlot":5,"talents":[{"talent":0,"level":2},7,{"talent":2,"level":4}]})";
    // The talent record has to be stored before Store(), because Init loads it. The win cache
    // further down can be stored afterwards, because GetCacheLevelWin reads it on demand.
    Prefs::SetString("Vornix.talen.data", talent);
    auto& d = Store();
    EXPECT_EQ(d.GetTalentUpgradeCount(), 3);
    EXPECT_EQ(d.GetTalentLevel(static_cast<ETalent>(0)), 2);
    // The bare 7 in the middle of the list leaves talent 1 at -1, the level of a talent without an
    // entry. Talent 2 still gets its own level 4.
    EXPECT_EQ(d.GetTalentLevel(static_cast<ETalent>(1)), -1);
    EXPECT_EQ(d.GetTalentLevel(static_cast<ETalent>(2)), 4);
    EXPECT_EQ(StoredText::KeptAside("Vornix.talen.data"), std::vector<std::string>{talent});
    Prefs::SetString(DataManager::kWinCacheKey, win);
    WinCache w = d.GetCacheLevelWin();
    EXPECT_EQ(w.level, 4);
    EXPECT_TRUE(w.isWin);
    // The 0 in the star list is not a flag, so that star reads false, and the third star keeps its
    // place.
    EXPECT_EQ(w.isStars, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(StoredText::KeptAside(DataManager::kWinCacheKey), std::vector<std::string>{win});
}

TEST_F(DataManagerTest, SavedRecordReloadsAndShortTextsCountAsNone) {
    {
        auto& d = Store();
        d.AddGold(321, "x");
        // The LOGIN type is stored as daily mission 11, which is the id read back after the
        // reload.
        d.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::LOGIN, 1);
    }
    DataManager::I().Init(nullptr);
    EXPECT_EQ(DataManager::I().gold(), 321);
    // A valid record of normal length clears firstLaunch. The text stored next is valid JSON too,
    // yet it is so short that it counts as no record, so its 9 gold are ignored.
    EXPECT_FALSE(DataManager::I().firstLaunch);
    EXPECT_EQ(DataManager::I().GetDailyMission(11).number, 1);
    Prefs::SetString(DataManager::kSaveKey, "{\"gold\":9}");  // 10 characters: no record
    DataManager::I().Init(nullptr);
    EXPECT_TRUE(DataManager::I().firstLaunch);
    EXPECT_EQ(DataManager::I().gold(), 0);
}

TEST_F(DataManagerTest, DailyMissionsCountClaimAndReset) {
    auto& d = Store();
    int updates = 0;
    d.OnDailyQuestUpdate.Add([&] { ++updates; });
    EXPECT_EQ(d.GetDailyMission(5).number, 0);
    // CASINO counts towards mission 3. Two updates add up, 2 + 3 = 5, and each one raises
    // OnDailyQuestUpdate.
    d.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::CASINO, 2);
    d.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::CASINO, 3);
    EXPECT_EQ(d.GetDailyMission(3).number, 5);
    EXPECT_EQ(updates, 2);
    // Mission 7 has no entry yet. Claiming it creates one with a count of 0 and saves it at once,
    // which the search in the stored text confirms.
    d.ClaimedDailyMission(7);
    EXPECT_TRUE(d.GetDailyMission(7).isClaimed);
    EXPECT_NE(Prefs::GetString(DataManager::kSaveKey).find(R"("7":{"n":0,"ic":true})"), std::string::npos);
    d.saveData.refreshDailyTaskReward = d.saveData.doubleDailyTaskReward = true;
    // Passing false keeps the refresh reward flag, while the double reward flag and the task
    // entries are cleared in any case here.
    d.ResetDailyTask(false);
    EXPECT_TRUE(d.saveData.refreshDailyTaskReward);
    EXPECT_FALSE(d.saveData.doubleDailyTaskReward);
    EXPECT_TRUE(d.saveData.dailyTask.empty());
    EXPECT_EQ(d.saveData.lastLogin, engine::DeviceClock::Now());
}

// Walks through the day change in order: no known time, first day, expired day, then a second call
// on the same day. The stored counters are set up first so that a reset at the wrong step would
// show.
TEST_F(DataManagerTest, NewDayResetsOnceAndWaitsForTheClock) {
    auto& d = Store();
    Prefs::SetInt("remaining.spin", 3);
    Prefs::SetInt("freegift_2", 4);
    Prefs::SetInt("freegift_3", 20);
    d.SetTournamentTicket(1);
    d.CheckResetNewDay();  // the clock does not know the time yet
    EXPECT_EQ(Prefs::GetInt("remaining.spin"), 3);
    StartClock();
    // A fresh profile starts its day at once: no reset on the first day.
    d.CheckResetNewDay();
    EXPECT_EQ(d.saveData.playedDay, 0);
    auto day = CurrentUser::main()->_OnedaySchedule;
    // Removing the expiry time makes the day schedule count as finished, so the next check sees a
    // new day without waiting for the clock.
    day->ExpiredTime.reset();
    d.CheckResetNewDay();
    EXPECT_EQ(d.saveData.playedDay, 1);
    EXPECT_EQ(Prefs::GetInt("remaining.spin"), 0);
    EXPECT_EQ(Prefs::GetInt("freegift_2"), 4);
    // The reset treats the two gift counters differently: 4 in freegift_2 survives, while 20 in
    // freegift_3 goes to 0. Tickets are refilled from 1 to 5.
    EXPECT_EQ(Prefs::GetInt("freegift_3"), 0);
    EXPECT_EQ(d.TournamentTicket(), 5);
    EXPECT_EQ(d.saveData.get_online_reward_counter, -1);
    EXPECT_TRUE(day->IsCountDown());
    // The reset started the countdown again, so a second check on the same day must not raise
    // playedDay past 1.
    d.CheckResetNewDay();
    EXPECT_EQ(d.saveData.playedDay, 1);
    EXPECT_EQ(GameSaveData::FromJson(Prefs::GetString(DataManager::kSaveKey))->playedDay, 1);
}

TEST_F(DataManagerTest, TalentRecordAndBracketLoadDefensively) {
    Prefs::SetString("Vornix.talen.data", "nonsense");
    Prefs::SetString(DataManager::kTournamentKey, R"({"roundCurrent":"two","rounds":[{"unlock":true}]})");
    auto& d = Store();
    EXPECT_EQ(StoredText::KeptAside("Vornix.talen.data"), std::vector<std::string>{"nonsense"});
    EXPECT_EQ(d.GetTalentLevel(ETalent::POWER), -1);
    // An index beyond the talents gives -1, like a talent that has no level, so callers can pass
    // it without a range check of their own.
    EXPECT_EQ(d.GetTalentLevel(static_cast<ETalent>(40)), -1);
    EXPECT_EQ(d.tournamentData.roundCurrent, 0);
    // A stored bracket of another shape cannot be played: it is kept aside and a fresh one is drawn.
    EXPECT_EQ(StoredText::KeptAside(DataManager::kTournamentKey),
              std::vector<std::string>{R"({"roundCurrent":"two","rounds":[{"unlock":true}]})"});
    // Stops the test before the fixed indexes below, which would read outside the vectors if the
    // shape were wrong.
    ASSERT_TRUE(d.tournamentData.HasStandardShape());
    EXPECT_EQ(d.tournamentData.rounds[0].nodes[15].CharId2, d.tournamentData.rounds[0].nodes[15].CharId + 1);
    d.OnClearTour();
    d.LoadTournamentData();
    ASSERT_EQ(d.tournamentData.rounds.size(), 4u);  // keeps its shape, filled afresh
}

TEST_F(DataManagerTest, FreshBracketFillsRoundZeroOnly) {
    auto& d = Store();
    const auto& t = d.tournamentData;
    ASSERT_EQ(t.rounds.size(), 4u);
    EXPECT_TRUE(t.rounds[0].unlock);
    // The three ids of a node have to stay within 23..69, and the second follows directly on the
    // first.
    for (const auto& n : t.rounds[0].nodes) {
        EXPECT_GE(n.CharId, 23);
        EXPECT_EQ(n.CharId2, n.CharId + 1);
        EXPECT_LE(n.CharId3, 69);
    }
    // Later rounds start locked and undrawn: their ids are -1, and node 0 is already marked as the
    // user's.
    for (size_t r = 1; r < 4; ++r) {
        EXPECT_FALSE(t.rounds[r].unlock);
        EXPECT_TRUE(t.rounds[r].nodes[0].isUser);
        for (const auto& n : t.rounds[r].nodes) EXPECT_EQ(n.CharId, -1);
    }
    // Comparing the two JSON texts covers all stored members at once, without needing an equality
    // operator on the types.
    auto back = TournamentData::FromJson(t.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), t.ToJson());
}

TEST_F(DataManagerTest, FirstTalentGrantCountsWonLevelsOnce) {
    // Seven wins are stored before the first Init, because the grant is worked out while loading.
    // They give 3 upgrade slots.
    for (int level = 0; level <= 5; ++level) Prefs::SetInt(DataManager::CompleteLevelKey(level, 0, 0), 1);
    Prefs::SetInt(DataManager::CompleteLevelKey(0, 0, 1), 1);
    auto& d = Store();
    EXPECT_EQ(d.talentData().upgradeSlot, 3);
    Prefs::DeleteKey("Vornix.talen.data");
    // Loading again without a talent record, while the wins are still stored, gives 0 slots.
    // Losing that record therefore does not repeat the grant.
    d.LoadTalentData();
    EXPECT_EQ(d.talentData().upgradeSlot, 0);
}

}  // namespace
}  // namespace kf
