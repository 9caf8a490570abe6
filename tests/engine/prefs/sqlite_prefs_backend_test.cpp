// The SQLite backend when another connection holds the file: nothing half-done reaches the file and
// the copy in memory stays in step with what the game was told.
#include "engine/prefs/sqlite_prefs_backend.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/base/log.hpp"

namespace fs = std::filesystem;
using namespace kf::engine;
using Capture = kf::engine::log::Capture;

namespace {

PrefValue Int(int64_t i) {
    PrefValue v;
    v.kind = PrefKind::Int;
    v.i = i;
    return v;
}

// Two connections share one file: store_ is the backend under test and other_ is a bare SQLite
// handle whose only job is to take the write lock. Every test starts with coins at 100 already in
// the file.
class LockedFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_sqlite_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = dir_ + "/prefs.sqlite";
        store_ = SqlitePrefsBackend::Open(path_, 20);
        ASSERT_NE(store_, nullptr);
        store_->Set("coins", Int(100));
        ASSERT_EQ(sqlite3_open(path_.c_str(), &other_), SQLITE_OK);
    }
    void TearDown() override {
        // Both connections are closed before their directory is deleted.
        store_.reset();
        sqlite3_close(other_);
        fs::remove_all(dir_);
    }
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so no row
    // has to change to block the store. The ROLLBACK in Unlock leaves the file as it was.
    void Lock() { ASSERT_EQ(sqlite3_exec(other_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); }
    void Unlock() { ASSERT_EQ(sqlite3_exec(other_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK); }
    std::string dir_, path_;
    std::unique_ptr<SqlitePrefsBackend> store_;
    sqlite3* other_ = nullptr;
};

TEST_F(LockedFile, TransactionThatCannotBeginLeavesNothingOnFileOrInMemory) {
    Lock();
    Capture cap;
    // Begin meets the lock here, and the test learns of the failure only from Commit returning
    // false.
    store_->Begin();
    store_->Set("coins", Int(40));
    store_->Set("owned", Int(1));
    Unlock();  // freed before Commit: the writes still must not land one by one
    store_->Set("late", Int(1));
    EXPECT_FALSE(store_->Commit());
    EXPECT_TRUE(cap.Contains("[Prefs]"));
    // Memory must fall back to the value from before Begin, 100 and not 40, because the game was
    // told the commit failed.
    EXPECT_EQ(store_->Get("coins"), Int(100));
    EXPECT_FALSE(store_->Get("owned"));
    EXPECT_FALSE(store_->GetFromFile("owned"));
    EXPECT_FALSE(store_->GetFromFile("late"));
    EXPECT_EQ(store_->GetFromFile("coins"), Int(100));
    // The next transaction works normally.
    store_->Begin();
    store_->Set("coins", Int(40));
    EXPECT_TRUE(store_->Commit());
    EXPECT_EQ(store_->GetFromFile("coins"), Int(40));
}

TEST_F(LockedFile, RefusedPlainWriteIsLoggedAndKeptForThisRun) {
    Lock();
    Capture cap;
    // Outside a transaction the two copies may differ: memory holds 5 for this run while the file
    // keeps 100.
    store_->Set("coins", Int(5));
    EXPECT_TRUE(cap.Contains("[Prefs] Write failed"));
    EXPECT_EQ(store_->Get("coins"), Int(5));
    Unlock();
    EXPECT_EQ(store_->GetFromFile("coins"), Int(100));
    // One refused write does not stop later ones: with the lock gone, 6 reaches the file.
    store_->Set("coins", Int(6));
    EXPECT_EQ(store_->GetFromFile("coins"), Int(6));
}

}  // namespace
