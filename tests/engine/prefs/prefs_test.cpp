// The preference store: types, literal storage of awkward text, transactions, and durability of a
// committed write when the process is killed.
#include "engine/prefs/prefs.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/log.hpp"

namespace fs = std::filesystem;
using kf::engine::Prefs;
using Capture = kf::engine::log::Capture;

namespace {

std::string MakeTempDir() {
    std::string tmpl = (fs::temp_directory_path() / "kf_prefs_XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    return made ? std::string(made) : std::string();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "prefix" followed by n.
std::string Numbered(const char* prefix, size_t n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

enum class Backend { Memory, Sqlite };

// Every behaviour of the store runs against both backends.
class PrefsStore : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        dir_ = MakeTempDir();
        ASSERT_FALSE(dir_.empty());
        path_ = dir_ + "/prefs.sqlite";
        if (GetParam() == Backend::Sqlite)
            ASSERT_TRUE(Prefs::UseSqlite(path_));
        else
            Prefs::UseMemory();
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir_);
    }
    // Sqlite: closes and reopens the file, so reads come from disk. Memory: nothing to do.
    void Reopen() {
        if (GetParam() != Backend::Sqlite) return;
        Prefs::Close();
        ASSERT_TRUE(Prefs::UseSqlite(path_));
    }
    std::string dir_, path_;
};

INSTANTIATE_TEST_SUITE_P(Backends, PrefsStore, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return info.param == Backend::Sqlite ? "Sqlite" : "Memory"; });

TEST_P(PrefsStore, EachGetterReadsOnlyItsOwnKindAndGivesTheDefaultOtherwise) {
    Prefs::SetInt("i", 42);
    Prefs::SetFloat("f", 2.5f);
    Prefs::SetString("s", "7");
    Reopen();
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    } cases[] = {
        {"i", 42, -1.0f, "dflt"},
        {"f", -1, 2.5f, "dflt"},
        {"s", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "dflt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(Prefs::GetString(c.key, "dflt"), c.asString);
        EXPECT_EQ(Prefs::HasKey(c.key), std::string(c.key) != "missing");
    }
}

TEST_P(PrefsStore, WritingAnotherKindReplacesTheValueAndItsKind) {
    Prefs::SetString("k", "text");
    Prefs::SetInt("k", 5);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("k"), 5);
    EXPECT_EQ(Prefs::GetString("k", "none"), "none");
    Prefs::SetFloat("k", 1.5f);
    EXPECT_EQ(Prefs::GetInt("k", -3), -3);
    EXPECT_EQ(Prefs::GetFloat("k"), 1.5f);
}

TEST_P(PrefsStore, ExtremeNumbersComeBackExactly) {
    const int ints[] = {INT_MIN, -1, 0, INT_MAX};
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < std::size(ints); ++i) Prefs::SetInt(Numbered("i", i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat(Numbered("f", i), floats[i]);
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Reopen();
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(Prefs::GetInt(Numbered("i", i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = Prefs::GetFloat(Numbered("f", i), 7.0f);
        EXPECT_EQ(got, floats[i]) << i;
        EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 7.0f)));
}

TEST_P(PrefsStore, AwkwardKeysAndValuesAreStoredLiterally) {
    std::string binaryish;
    for (int b = 1; b < 256; ++b) binaryish.push_back(static_cast<char>(b));
    const std::string texts[] = {
        "",
        "it's \"quoted\" `twice`",
        "'); DROP TABLE prefs;--",
        "\"; DELETE FROM prefs; SELECT \"",
        "%s %d %n ? ?1 :name @p $x",
        "Tiếng Việt — 日本語 — 🥋",
        binaryish,
        "line\nbreak\ttab\r\n",
        std::string(100000, 'x'),
    };
    Prefs::SetInt("sentinel", 99);
    for (size_t i = 0; i < std::size(texts); ++i) {
        Prefs::SetString(texts[i], texts[(i + 1) % std::size(texts)]);
        Prefs::SetString(Numbered("value", i), texts[i]);
    }
    Reopen();
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Prefs::HasKey(texts[i]));
        EXPECT_EQ(Prefs::GetString(texts[i]), texts[(i + 1) % std::size(texts)]);
        EXPECT_EQ(Prefs::GetString(Numbered("value", i), "missing"), texts[i]);
    }
    EXPECT_EQ(Prefs::GetInt("sentinel"), 99);
    // A key that merely looks like a prefix or a pattern matches nothing else.
    EXPECT_FALSE(Prefs::HasKey("value%"));
    EXPECT_FALSE(Prefs::HasKey("'"));
}

TEST_P(PrefsStore, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "2");
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never-there");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(Prefs::GetString("b"), "2");
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    Prefs::SetInt("after", 3);
    EXPECT_EQ(Prefs::GetInt("after"), 3);
}

TEST_P(PrefsStore, CommittedTransactionKeepsEveryWrite) {
    Prefs::SetInt("coins", 100);
    {
        Prefs::Transaction t;
        EXPECT_TRUE(Prefs::InTransaction());
        Prefs::SetInt("coins", 40);
        Prefs::SetString("owned", "sword");
        t.Commit();
    }
    EXPECT_FALSE(Prefs::InTransaction());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    EXPECT_EQ(Prefs::GetString("owned"), "sword");
}

TEST_P(PrefsStore, TransactionEndedWithoutCommitLeavesNothing) {
    Prefs::SetInt("coins", 100);
    Prefs::SetString("keep", "me");
    {
        Prefs::Transaction t;
        Prefs::SetInt("coins", 40);
        Prefs::SetInt("coins", 41);  // touched twice: the value before the transaction comes back
        Prefs::SetString("owned", "sword");
        Prefs::SetString("made-and-dropped", "x");
        Prefs::DeleteKey("made-and-dropped");
        Prefs::DeleteKey("keep");
        // Reads inside the transaction see its own writes.
        EXPECT_EQ(Prefs::GetInt("coins"), 41);
        Prefs::DeleteAll();
        EXPECT_FALSE(Prefs::HasKey("coins"));
    }
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
    EXPECT_EQ(Prefs::GetString("keep"), "me");
    EXPECT_FALSE(Prefs::HasKey("owned"));
    EXPECT_FALSE(Prefs::HasKey("made-and-dropped"));
    // The store takes plain writes again afterwards.
    Prefs::SetInt("later", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("later"), 1);
}

TEST_P(PrefsStore, NestedTransactionsJoinTheOutermost) {
    struct Case {
        const char* name;
        bool innerCommits, outerCommits, kept;
    } cases[] = {
        {"both commit", true, true, true},
        {"inner abandons", false, true, false},
        {"outer abandons", true, false, false},
        {"neither commits", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetInt("base", 1);
        Capture cap;
        {
            Prefs::Transaction outer;
            Prefs::SetInt("outer", 1);
            {
                Prefs::Transaction inner;
                Prefs::SetInt("inner", 1);
                if (c.innerCommits) inner.Commit();
            }
            // The inner commit is not durable on its own: it waits for the outer one.
            EXPECT_TRUE(Prefs::InTransaction());
            Prefs::SetInt("after-inner", 1);
            if (c.outerCommits) outer.Commit();
        }
        EXPECT_FALSE(Prefs::InTransaction());
        Reopen();
        EXPECT_EQ(Prefs::GetInt("base"), 1);
        for (const char* k : {"outer", "inner", "after-inner"}) EXPECT_EQ(Prefs::HasKey(k), c.kept) << k;
        if (!c.innerCommits && c.outerCommits) {
            EXPECT_TRUE(cap.Contains("[Prefs]"));
        }
    }
}

TEST_P(PrefsStore, ReplacingTheStoreInsideATransactionDropsItsWrites) {
    {
        Prefs::Transaction t;
        Prefs::SetInt("pending", 1);
        Prefs::UseMemory();
        Prefs::SetInt("fresh", 2);
        t.Commit();  // belongs to the old store: changes nothing here
    }
    EXPECT_FALSE(Prefs::InTransaction());
    EXPECT_EQ(Prefs::GetInt("fresh"), 2);
    EXPECT_FALSE(Prefs::HasKey("pending"));
    if (GetParam() == Backend::Sqlite) {
        ASSERT_TRUE(Prefs::UseSqlite(path_));
        EXPECT_FALSE(Prefs::HasKey("pending"));
    }
}

// ---- the file itself ---------------------------------------------------------------------------

class PrefsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = MakeTempDir();
        ASSERT_FALSE(dir_.empty());
        path_ = dir_ + "/prefs.sqlite";
    }
    void TearDown() override {
        Prefs::Close();
        fs::remove_all(dir_);
    }
    // Runs body in a child process that then kills itself with SIGKILL, without closing anything.
    void RunAndKill(const std::function<void()>& body) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            body();
            raise(SIGKILL);
            _exit(3);  // not reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }
    std::string dir_, path_;
};

TEST_F(PrefsFile, CommittedWritesSurviveTheProcessBeingKilled) {
    RunAndKill([&] {
        if (!Prefs::UseSqlite(path_)) _exit(4);
        Prefs::SetInt("coins", 1234);
        Prefs::SetString("profile", "{\"level\":7}");
        Prefs::Transaction t;
        Prefs::SetInt("gems", 5);
        Prefs::SetFloat("volume", 0.25f);
        t.Commit();
        // Killed in the middle of a second spend: none of it may land.
        Prefs::Transaction open;
        Prefs::SetInt("coins", 0);
        Prefs::SetInt("half-bought", 1);
        raise(SIGKILL);
    });
    ASSERT_TRUE(Prefs::UseSqlite(path_));
    EXPECT_EQ(Prefs::GetInt("coins"), 1234);
    EXPECT_EQ(Prefs::GetString("profile"), "{\"level\":7}");
    EXPECT_EQ(Prefs::GetInt("gems"), 5);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(Prefs::HasKey("half-bought"));
}

// Files kept aside next to path ("<path>.corrupt-<time>…"), without their journal companions.
std::vector<std::string> KeptAside(const std::string& path) {
    std::vector<std::string> out;
    const std::string stem = fs::path(path).filename().string() + ".corrupt-";
    for (const auto& e : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(stem, 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path().string());
    }
    return out;
}

TEST_F(PrefsFile, AStoreThatCannotBeKeptAnywhereFallsBackToMemoryAndSaysSo) {
    // No folder to keep it in (a file stands where the folder should be).
    std::ofstream(dir_ + "/plain") << "x";
    const std::string paths[] = {dir_ + "/no/such/folder/prefs.sqlite", dir_ + "/plain/prefs.sqlite"};
    for (const auto& p : paths) {
        SCOPED_TRACE(p);
        Capture cap;
        EXPECT_FALSE(Prefs::UseSqlite(p));
        EXPECT_TRUE(cap.Contains("Progress cannot be saved"));
        EXPECT_FALSE(Prefs::IsPersistent());
        EXPECT_TRUE(Prefs::SavingFailed());
        Prefs::SetInt("still-works", 1);
        EXPECT_EQ(Prefs::GetInt("still-works"), 1);
    }
    ASSERT_TRUE(Prefs::UseSqlite(path_));
    EXPECT_FALSE(Prefs::SavingFailed());
}

TEST_F(PrefsFile, ADamagedOrEmptyStoreIsSetAsideWithItsJournalAndAFreshOneKeepsWrites) {
    std::string damaged;
    {
        // A real store with a row, then its first page overwritten.
        ASSERT_TRUE(Prefs::UseSqlite(path_));
        Prefs::SetInt("old", 1);
        Prefs::Close();
        damaged = ReadFile(path_);
        ASSERT_GT(damaged.size(), 100u);
        for (size_t i = 0; i < 100; ++i) damaged[i] = 'Z';
    }
    struct Case {
        const char* what;
        std::string bytes;
        std::string wal;  // empty: no journal beside it
    };
    const Case cases[] = {
        {"foreign bytes", std::string(4096, 'Z'), ""},
        {"a damaged header", damaged, "journal bytes"},
        {"0 bytes", "", ""},
        {"a folder", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& old : KeptAside(path_)) fs::remove_all(old);
        const bool folder = std::string(c.what) == "a folder";
        fs::remove_all(path_);
        if (folder)
            fs::create_directories(path_ + "/inside");
        else
            std::ofstream(path_, std::ios::binary | std::ios::trunc) << c.bytes;
        fs::remove(path_ + "-wal");
        fs::remove(path_ + "-shm");
        if (!c.wal.empty()) std::ofstream(path_ + "-wal", std::ios::binary) << c.wal;
        Capture cap;
        ASSERT_TRUE(Prefs::UseSqlite(path_));
        EXPECT_TRUE(Prefs::IsPersistent());
        EXPECT_FALSE(Prefs::SavingFailed());
        EXPECT_TRUE(cap.Contains("kept aside")) << "the log says what happened";
        auto aside = KeptAside(path_);
        ASSERT_EQ(aside.size(), 1u);
        if (folder)
            EXPECT_TRUE(fs::is_directory(aside[0] + "/inside")) << "the folder is kept as it was";
        else
            EXPECT_EQ(ReadFile(aside[0]), c.bytes) << "the bad store is kept as it was";
        if (!c.wal.empty()) {
            EXPECT_EQ(ReadFile(aside[0] + "-wal"), c.wal) << "its journal moves with it";
        }
        Prefs::SetInt("new", 2);
        Prefs::Close();
        ASSERT_TRUE(Prefs::UseSqlite(path_));
        EXPECT_EQ(Prefs::GetInt("new"), 2) << "the fresh store is on disk";
        EXPECT_FALSE(Prefs::HasKey("old"));
        Prefs::Close();
    }
}

TEST_F(PrefsFile, UsesTheWriteAheadJournal) {
    ASSERT_TRUE(Prefs::UseSqlite(path_));
    EXPECT_TRUE(Prefs::IsPersistent());
    Prefs::SetInt("x", 1);
    EXPECT_TRUE(fs::exists(path_ + "-wal"));
}

}  // namespace
