// A purchase (gems spent, fragments and coins received) is one commit: a process killed at any
// moment leaves the balances of some whole number of purchases, never half of one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/prefs/prefs.hpp"
#include "foundation/game_save_data.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;

class DataManagerCrash : public test::FoundationTest {
protected:
    void TearDown() override {
        Prefs::Close();
        Prefs::UseMemory();
        FoundationTest::TearDown();
    }
};

[[noreturn]] void RunPurchases(const std::string& db, int ready) {
    if (!Prefs::UseSqlite(db)) _exit(3);
    auto& d = DataManager::I();
    d.Init(nullptr);
    char go = 1;
    if (write(ready, &go, 1) != 1) _exit(4);
    for (int i = 0; i < 1000000; ++i) {
        Prefs::Transaction tx;
        d.SpendDiamond(1, "crash_test");
        d.AddFragment(0, 1, "crash_test");
        d.AddGold(2, "crash_test");
        tx.Commit();
    }
    _exit(0);
}

TEST_F(DataManagerCrash, KilledPurchasesLeaveAWholePrefix) {
    std::mt19937 rng(1234);
    int sawProgress = 0;
    for (int run = 0; run < 40; ++run) {
        std::string db = (dir_ / ("prefs_" + std::to_string(run) + ".db")).string();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunPurchases(db, pipeFds[1]);
        close(pipeFds[1]);
        // Kill at a random moment once the purchases have begun, however loaded the machine is.
        char go = 0;
        bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        usleep(rng() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "run " << run << ": the purchasing process did not start, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "run " << run;

        ASSERT_TRUE(Prefs::UseSqlite(db)) << "run " << run;
        int fragments = Prefs::GetInt("hero_0", 0);
        std::string text = Prefs::GetString(DataManager::kSaveKey, "");
        int gold = 0, diamond = 0;
        if (!text.empty()) {
            auto rec = GameSaveData::FromJson(text);
            ASSERT_TRUE(rec) << "run " << run << ": " << text;
            gold = rec->gold;
            diamond = rec->diamond;
        }
        EXPECT_EQ(gold, 2 * fragments) << "run " << run;
        EXPECT_EQ(diamond, -fragments) << "run " << run;
        sawProgress += fragments > 0;
        Prefs::Close();
    }
    EXPECT_GT(sawProgress, 0);  // the kills did land in the middle of the work
}

}  // namespace
}  // namespace kf
