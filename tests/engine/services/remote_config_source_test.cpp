// Remote configuration: defaults until a fetch completes, overrides after; the fetch answers once,
// frames later, on the game thread.
#include "engine/services/remote_config_source.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/base/log.hpp"
#include "support/engine_test.hpp"

namespace fs = std::filesystem;
using namespace kf::engine;
using kf::test::Step;
using Capture = kf::engine::log::Capture;

namespace {

// Gives each test its own temporary folder and a source with four defaults, one of them a string
// and one a double. No overrides file exists until a test writes one.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "kf_remote_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ + "/remote_config.json";
        source_ = std::make_unique<RemoteConfigSource>(file_);
        source_->SetDefaults({{"time_show_inter", int64_t{60}},
                              {"lock_luckycard", int64_t{1}},
                              {"app_id_android", std::string("com.kestrafel.game")},
                              {"ratio", 0.5}});
    }
    void TearDown() override {
        // The source goes before the folder that holds its file.
        source_.reset();
        fs::remove_all(dir_);
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // a fetch can read it. Opening it also empties the old file, and binary mode keeps the bytes
    // exact.
    void WriteOverrides(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
    // Fetches and steps frames until the answer; returns the answer and how many frames it took.
    std::pair<bool, int> FetchAndWait() {
        // The callback below writes to these locals by reference, so the helper has to see the
        // answer before it returns. The limit of 100 frames turns a missing answer into a failed
        // check instead of an endless loop.
        int calls = 0;
        bool ok = false;
        std::thread::id thread;
        source_->Fetch([&](bool r) {
            ++calls;
            ok = r;
            thread = std::this_thread::get_id();
        });
        // The answer must not arrive inside Fetch itself, even when the result could be known at
        // once.
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(source_->fetchPending());
        int frames = 0;
        while (calls == 0 && frames < 100) {
            Step();
            ++frames;
        }
        // Ten further frames would reveal a second answer while the captured locals are still
        // alive.
        Step(10);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(thread, std::this_thread::get_id());
        EXPECT_FALSE(source_->fetchPending());
        return {ok, frames};
    }
    std::string dir_, file_;
    std::unique_ptr<RemoteConfigSource> source_;
};

TEST_F(RemoteConfigTest, OverridesTakeEffectOnlyWhenTheFetchCompletes) {
    WriteOverrides(R"({"time_show_inter": 90, "app_id_android": "com.other", "new_key": true, "nested": {"a": 1}})");
    // The file already says 90, but the getters keep giving the default until a fetch has
    // completed.
    EXPECT_EQ(source_->GetLong("time_show_inter", -1), 60);
    // With a delay of 4, the answer comes during the fourth Step.
    source_->SetFetchDelayFrames(4);
    Capture cap;
    auto [ok, frames] = FetchAndWait();
    EXPECT_TRUE(ok);
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(source_->fetched());
    EXPECT_EQ(source_->GetLong("time_show_inter", -1), 90);
    EXPECT_EQ(source_->GetString("app_id_android", ""), "com.other");
    EXPECT_TRUE(source_->GetBool("new_key", false));
    EXPECT_EQ(source_->GetLong("lock_luckycard", -1), 1);  // not overridden: the default
    // An object cannot be held as a value, so that key is dropped while its neighbours in the same
    // file still apply.
    EXPECT_FALSE(source_->Has("nested"));
    EXPECT_TRUE(cap.Contains("[RemoteConfig]"));
}

TEST_F(RemoteConfigTest, FailedFetchKeepsTheActiveValues) {
    WriteOverrides(R"({"time_show_inter": 90})");
    // Makes 90 the active value first. The checks below can then tell kept overrides (90) from a
    // fall back to the defaults (60).
    ASSERT_TRUE(FetchAndWait().first);
    struct Case {
        const char* name;
        const char* file;  // null: leave the file as it is
        bool networkFails;
    } cases[] = {
        {"unparsable file", "{\"time_show_inter\": ", false},
        {"not an object", "[90]", false},
        {"no network", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) WriteOverrides(c.file);
        // The setting stays on the source between cases, so it is written each time round.
        source_->SetFetchFails(c.networkFails);
        Capture cap;
        EXPECT_FALSE(FetchAndWait().first);
        EXPECT_TRUE(cap.Contains("[RemoteConfig]"));
        EXPECT_EQ(source_->GetLong("time_show_inter", -1), 90);
    }
}

TEST_F(RemoteConfigTest, BrokenOverrideFilesNeverStopTheGame) {
    WriteOverrides(R"({"time_show_inter": 90})");
    ASSERT_TRUE(FetchAndWait().first);
    // The expected time shows which layer answered: 60 is the default, 90 the override active
    // before the fetch, and -1 the caller's fallback for a value that cannot be read as a long.
    struct Case {
        const char* what;
        std::function<void()> make;
        bool ok;       // the fetch's answer
        int64_t time;  // "time_show_inter" afterwards
        bool keptAside;
    };
    // A folder in place of the file counts as no overrides, so the fetch succeeds with defaults.
    // The text of over 300 KiB is refused and moved aside. 6.4e21 and 18446744073709551615 both
    // exceed the int64 maximum of about 9.2e18, so the keys are overridden but unreadable as
    // longs. Values of a wrong type are dropped one by one and let the defaults show through.
    const Case cases[] = {
        {"a folder", [&] { fs::create_directories(file_ + "/x"); }, true, 60, false},
        {"0 bytes", [&] { WriteOverrides(""); }, false, 90, false},
        {"cut short", [&] { WriteOverrides(R"({"time_show_inter": 3)"); }, false, 90, false},
        {"oversize", [&] { WriteOverrides("{\"a\":\"" + std::string(300 * 1024, 'x') + "\"}"); }, false, 90, true},
        {"out of range",
         [&] { WriteOverrides(R"({"time_show_inter": 6.4e21, "lock_luckycard": 18446744073709551615})"); }, true, -1,
         false},
        {"wrong types", [&] { WriteOverrides(R"({"time_show_inter": [1], "lock_luckycard": {"a": 1}})"); }, true, 60,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the good overrides being active.
        fs::remove_all(file_);
        WriteOverrides(R"({"time_show_inter": 90})");
        ASSERT_TRUE(FetchAndWait().first);
        // The path must be free before make runs, because the folder case creates a directory
        // there.
        fs::remove_all(file_);
        // Clears copies set aside by earlier cases, so the search below finds only what this case
        // produced.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        c.make();
        const auto [ok, frames] = FetchAndWait();
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(source_->GetLong("time_show_inter", -1), c.time);
        // The good overrides do not mention this key, so it normally reads as its default, 1. The
        // out-of-range case is the exception: it overrides the key with a number too large for a
        // long, which gives the fallback, -1.
        EXPECT_EQ(source_->GetLong("lock_luckycard", -1), c.ok && c.time == -1 ? -1 : 1);
        bool aside = false;
        for (const auto& e : fs::directory_iterator(dir_))
            aside |= e.path().filename().string().rfind("remote_config.json.corrupt-", 0) == 0;
        EXPECT_EQ(aside, c.keptAside);
    }
}

TEST_F(RemoteConfigTest, NoOverridesFileIsASuccessfulFetchOfDefaults) {
    EXPECT_FALSE(source_->fetched());
    // A missing file is an ordinary state, not an error: the fetch answers true and the defaults
    // stay in force.
    EXPECT_TRUE(FetchAndWait().first);
    EXPECT_EQ(source_->GetLong("time_show_inter", -1), 60);
    EXPECT_EQ(source_->GetLong("missing", -7), -7);
}

TEST_F(RemoteConfigTest, ASourceGoneBeforeTheAnswerNeverCallsBack) {
    int calls = 0;
    source_->Fetch([&](bool) { ++calls; });
    // Destroying the source while its fetch is pending must drop the callback, since whatever a
    // callback captured may be gone by then.
    source_.reset();
    Step(20);
    EXPECT_EQ(calls, 0);
}

// Conversions give nullopt instead of a guess. A fraction does not become a long, so 1.5 has none
// while 2.0 gives 2. Text must be a number from its first character, so " 42" fails. Any non-zero
// number is true, but text needs a known word or digit: "1", "TRUE" and "off" convert, while "42"
// and the empty string do not.
TEST(RemoteConfigConversion, ValuesReadAsOtherTypesByFixedRules) {
    struct Case {
        RemoteValue v;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::string asString;
        std::optional<bool> asBool;
    } cases[] = {
        {int64_t{12}, 12, 12.0, "12", true},
        {int64_t{0}, 0, 0.0, "0", false},
        {2.0, 2, 2.0, "2", true},
        {1.5, std::nullopt, 1.5, "1.5", true},
        {true, 1, 1.0, "true", true},
        {std::string("42"), 42, 42.0, "42", std::nullopt},
        {std::string(" 42"), std::nullopt, std::nullopt, " 42", std::nullopt},
        {std::string("1"), 1, 1.0, "1", true},
        {std::string("TRUE"), std::nullopt, std::nullopt, "TRUE", true},
        {std::string("off"), std::nullopt, std::nullopt, "off", false},
        {std::string(""), std::nullopt, std::nullopt, "", std::nullopt},
        {std::string("3.25"), std::nullopt, 3.25, "3.25", std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(RemoteConfigSource::ToLong(c.v), c.asLong);
        EXPECT_EQ(RemoteConfigSource::ToDouble(c.v), c.asDouble);
        EXPECT_EQ(RemoteConfigSource::ToString(c.v), c.asString);
        EXPECT_EQ(RemoteConfigSource::ToBool(c.v), c.asBool);
    }
}

}  // namespace
