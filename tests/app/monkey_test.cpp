// Random play: what the checks catch (a balance changed with nothing sent for it, a balance below
// zero, a daily count past its limit, an error line, a screen with nothing to tap), how a stopped
// run's journal is held against the stored profile, and whole runs on a few seeds that must end
// without a fault.
#include "app/monkey.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "app/options.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/game_save_data.hpp"
#include "shop/casino_view.hpp"

namespace kf::app {
namespace {

namespace fs = std::filesystem;
using engine::Prefs;

TEST(MonkeyJournal, AStoppedRunsProfileMustHoldWhatItHadCredited) {
    const std::string journal =
        "wallet 1 coin=100 gem=5\n"
        "event 40 coin +50\n"
        "wallet 40 coin=150 gem=5\n"
        "event 90 gem -2\n"
        "event 90 coin +10\n";
    struct Case {
        const char* what;
        Wallet stored;
        bool holds;
    };
    const Case cases[] = {
        {"the last wallet written", {{"coin", 150}, {"gem", 5}}, true},
        {"the frame in progress stored in part", {{"coin", 150}, {"gem", 3}}, true},
        {"the frame in progress stored whole", {{"coin", 160}, {"gem", 3}}, true},
        {"a completed frame's reward lost", {{"coin", 100}, {"gem", 5}}, false},
        {"a reward paid that was never sent", {{"coin", 150}, {"gem", 5}, {"stone_1", 3}}, false},
        {"the later event stored without the earlier", {{"coin", 160}, {"gem", 5}}, false},
    };
    for (const Case& c : cases) {
        const std::string why = CheckAgainstJournal(c.stored, journal);
        EXPECT_EQ(why.empty(), c.holds) << c.what << ": " << why;
    }
    EXPECT_EQ(CheckAgainstJournal({{"coin", 9}}, "event 3 coin +9\n"), "") << "no wallet was written yet";
    EXPECT_NE(CheckAgainstJournal({{"coin", 100}}, journal).find("coin 100 in the profile, 150 credited by frame 40"),
              std::string::npos);
}

// The monkey's checks, one frame at a time, on a profile kept in memory.
class MonkeyChecks : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::UseMemory();
        dir_ = fs::temp_directory_path() /
               ("kf_monkey_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        DataManager::currencyEventSink = nullptr;
        DataManager::I().LoadSaveGameData();
        DataManager::I().SaveGameData();
        monkey_ = std::make_unique<Monkey>(7, 100000, dir_.string(), "");
        ASSERT_TRUE(monkey_->CheckEarlierRun());
        monkey_->Step();  // the starting wallet
        ASSERT_FALSE(monkey_->faulted()) << monkey_->report();
    }
    void TearDown() override {
        monkey_.reset();
        DataManager::currencyEventSink = nullptr;
        engine::Engine::I().Reset();
        fs::remove_all(dir_);
    }
    // Writes the stored record with its gold changed behind the game's back.
    void StoreGold(int gold) {
        GameSaveData record = *GameSaveData::FromJson(Prefs::GetString(DataManager::kSaveKey));
        record.gold = gold;
        Prefs::SetString(DataManager::kSaveKey, record.ToJson());
    }
    fs::path dir_;
    std::unique_ptr<Monkey> monkey_;
};

TEST_F(MonkeyChecks, GrantsAndSpendsSentForTheirChangesPass) {
    DataManager::I().AddGold(300, "test");
    DataManager::I().AddFragment(4, 12, "test");
    monkey_->Step();
    DataManager::I().SpendGold(120, "test");
    DataManager::I().EarnStone(3, 2, "test");
    DataManager::I().SpendStone(3, 1, "test");
    monkey_->Step();
    EXPECT_FALSE(monkey_->faulted()) << monkey_->report();
}

TEST_F(MonkeyChecks, ABalanceChangedWithNothingSentIsAFault) {
    const int gold = DataManager::I().gold();
    StoreGold(gold + 500);
    monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("coin went from " + std::to_string(gold) + " to " + std::to_string(gold + 500) +
                                     " while the grants and spends sent for it add up to +0"),
              std::string::npos)
        << monkey_->report();
    EXPECT_NE(monkey_->report().find("(seed 7)"), std::string::npos);
}

TEST_F(MonkeyChecks, AGrantPaidTwiceForOneEventIsAFault) {
    DataManager::I().AddGold(100, "test");
    StoreGold(DataManager::I().gold() + 100);
    monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("add up to +100"), std::string::npos) << monkey_->report();
}

TEST_F(MonkeyChecks, ASpendPastTheBalanceIsAFault) {
    DataManager::I().SpendDiamond(DataManager::I().diamond() + 1, "test");
    monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("gem is below zero: -1"), std::string::npos) << monkey_->report();
}

TEST_F(MonkeyChecks, ADailyCountPastItsLimitIsAFault) {
    Prefs::SetInt(CasinoView::kVideoSpinsTodayKey, 6);
    monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("video casino spins today (remaining.spin) is 6, outside 0 to 5"),
              std::string::npos)
        << monkey_->report();
}

TEST_F(MonkeyChecks, AnErrorLineIsAFault) {
    monkey_->Install();
    engine::log::Error("[Test] Something broke");
    monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("an error was logged: [Test] Something broke"), std::string::npos);
}

TEST_F(MonkeyChecks, ThirtySecondsWithNothingToTapIsADeadEnd) {
    for (int i = 0; i < 30 * 60 + 30 && !monkey_->faulted(); ++i) monkey_->Step();
    ASSERT_TRUE(monkey_->faulted());
    EXPECT_NE(monkey_->report().find("(a dead end)"), std::string::npos) << monkey_->report();
    EXPECT_NE(monkey_->report().find("the last 50 actions"), std::string::npos) << monkey_->report();
}

// Whole headless runs from the boot screen: a few seeds of a few minutes of game time each.
class MonkeyRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kf_monkey_run_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    int Play(uint64_t seed, int seconds, std::string* out) {
        Options opt;
        opt.headless = true;
        opt.seed = seed;
        opt.monkeySeconds = seconds;
        opt.dataDir = (dir_ / ("seed" + std::to_string(seed))).string();
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        const int code = app::Run(opt);
        *out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
        return code;
    }
    // A returning player's profile: the first launch done and the menu seen, so the boot's tap leads
    // into the main menu with the whole team.
    void PastTheFirstLaunch(uint64_t seed) {
        const fs::path folder = dir_ / ("seed" + std::to_string(seed));
        fs::create_directories(folder);
        ASSERT_TRUE(Prefs::UseSqlite((folder / "prefs.db").string()));
        Prefs::SetInt("Zerrant.first", 1);
        Prefs::SetInt("Tarvex.menu.show.first", 1);
        Prefs::Close();
    }
    fs::path dir_;
};

// The first launch goes into the first battle; later launches into the main menu and its screens.
// (Menus play slower than the fight in the sanitizer build; these lengths keep the three under a
// minute of wall time there.)
TEST_F(MonkeyRun, AFewSeedsPlayFromTheFirstLaunchAndFromTheMenuWithoutAFault) {
    struct Case {
        uint64_t seed;
        bool firstLaunch;
        int seconds;
    };
    const Case cases[] = {{1, true, 60}, {5, false, 45}, {6, false, 45}};
    for (const Case& c : cases) {
        if (!c.firstLaunch) PastTheFirstLaunch(c.seed);
        std::string out;
        EXPECT_EQ(Play(c.seed, c.seconds, &out), 0) << out;
        EXPECT_NE(
            out.find("monkey: seed " + std::to_string(c.seed) + ", " + std::to_string(c.seconds * 60) + " frames"),
            std::string::npos)
            << out;
    }
}

}  // namespace
}  // namespace kf::app
