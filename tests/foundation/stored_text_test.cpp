#include "foundation/stored_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"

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

}  // namespace
}  // namespace kf
