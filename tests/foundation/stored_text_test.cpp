#include "foundation/stored_text.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation_fixture.hpp"

namespace kf {
namespace {

using engine::Prefs;
using Texts = std::vector<std::string>;

class StoredTextTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::UseMemory(); }
};

TEST_F(StoredTextTest, EveryDamagedTextIsKeptNewestFirstAndTheNewestFiveStay) {
    struct Case {
        Texts kept;      // texts kept aside in this order
        Texts expected;  // KeptAside afterwards
    } cases[] = {
        {{"a"}, {"a"}},
        {{"a", "b"}, {"b", "a"}},
        {{"a", "b", "a"}, {"b", "a"}},  // a text already kept is not kept twice
        {{"1", "2", "3", "4", "5", "6", "7"}, {"7", "6", "5", "4", "3"}},
    };
    for (const auto& c : cases) {
        Prefs::UseMemory();
        engine::log::Capture cap;
        for (const auto& t : c.kept) StoredText::KeepAside("SAVE_GAME_DATA", t, "DataManager", "it is not JSON");
        EXPECT_EQ(StoredText::KeptAside("SAVE_GAME_DATA"), c.expected);
        EXPECT_TRUE(cap.Contains("[DataManager]"));
        EXPECT_TRUE(StoredText::KeptAside("currentUser").empty());  // copies belong to their key
    }
    // The dropped copies are gone from the store, the kept ones sit under their own numbers.
    EXPECT_FALSE(Prefs::HasKey(StoredText::CopyKey("SAVE_GAME_DATA", 2)));
    EXPECT_EQ(Prefs::GetString("SAVE_GAME_DATA.corrupt.7"), "7");
}

TEST_F(StoredTextTest, ADamagedCounterNeverOverwritesAKeptCopy) {
    StoredText::KeepAside("k", "first", "T", "x");
    StoredText::KeepAside("k", "second", "T", "x");
    Prefs::SetInt(StoredText::LastCopyKey("k"), -4);
    StoredText::KeepAside("k", "third", "T", "x");
    EXPECT_EQ(Prefs::GetString(StoredText::CopyKey("k", 1)), "first");
    EXPECT_EQ(Prefs::GetString(StoredText::CopyKey("k", 2)), "second");
    EXPECT_EQ(StoredText::KeptAside("k"), (Texts{"third", "second", "first"}));
}

// Keeps damaged texts aside without end; copy n holds the text "t<n>". Says it is ready once the
// rotation has begun.
[[noreturn]] void KeepAsideForever(const std::string& db, int ready) {
    if (!Prefs::UseSqlite(db)) _exit(3);
    for (int i = 1; i < 1000000; ++i) {
        StoredText::KeepAside("SAVE_GAME_DATA", "t" + std::to_string(i), "T", "x");
        // Ready once the oldest copies have begun to go, so every kill lands in the rotation.
        if (i == StoredText::kKeptPerKey + 1) {
            char go = 1;
            if (write(ready, &go, 1) != 1) _exit(4);
        }
    }
    _exit(0);
}

class StoredTextCrash : public test::FoundationTest {
protected:
    void TearDown() override {
        Prefs::Close();
        Prefs::UseMemory();
        FoundationTest::TearDown();
    }
};

TEST_F(StoredTextCrash, AKillWhileKeepingLeavesTheNewestFiveWholeAndNumbered) {
    std::mt19937 rng(77);
    for (int run = 0; run < 20; ++run) {
        std::string db = (dir_ / ("prefs_" + std::to_string(run) + ".db")).string();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) KeepAsideForever(db, pipeFds[1]);
        close(pipeFds[1]);
        char go = 0;
        bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        usleep(rng() % 30000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "run " << run;

        ASSERT_TRUE(Prefs::UseSqlite(db)) << "run " << run;
        const int last = Prefs::GetInt(StoredText::LastCopyKey("SAVE_GAME_DATA"), 0);
        Texts expected;
        for (int n = last; n > 0 && n > last - StoredText::kKeptPerKey; --n)
            expected.push_back("t" + std::to_string(n));
        EXPECT_EQ(StoredText::KeptAside("SAVE_GAME_DATA"), expected) << "run " << run;
        if (last > StoredText::kKeptPerKey) {
            EXPECT_FALSE(Prefs::HasKey(StoredText::CopyKey("SAVE_GAME_DATA", last - StoredText::kKeptPerKey)))
                << "run " << run;
        }
        EXPECT_FALSE(Prefs::HasKey(StoredText::CopyKey("SAVE_GAME_DATA", last + 1))) << "run " << run;
        EXPECT_GT(last, StoredText::kKeptPerKey) << "run " << run;
        Prefs::Close();
    }
}

}  // namespace
}  // namespace kf
