/*
 * Checks how a text is found, filled in and refreshed: first in the table of the current language,
 * then in the English one, and at last the key itself stands in. Localization is static state, so
 * the fixture and the last test reset it before and after use. The fixture then hands in a text
 * source that reads from its own map, while the last test works on the shipped tables.
 */
#include "engine/localization/localization.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/log.hpp"

using namespace kf::engine;

namespace {

// Tables handed in by the test instead of the shipped files.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        // The source captures the fixture, so it must not outlive it; the Reset in TearDown drops
        // it. An empty optional means that there is no such table, which is different from a table
        // with broken text.
        Localization::SetTextSource([this](std::string_view lang) -> std::optional<std::string> {
            auto it = tables.find(std::string(lang));
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { Localization::Reset(); }

    // Only.English is missing from the other tables to force the fallback. The two broken ones
    // fail in different ways: BDN does not parse, while TBN is valid JSON but not an object.
    std::map<std::string, std::string> tables{
        {"English", R"({"Chest.Open":"Open","Only.English":"Fallback","Task.Kill":"Defeat {0} enemies in {1} s"})"},
        {"VietNam", R"({"Chest.Open":"Mở","Task.Kill":"Hạ {0} kẻ địch trong {1} giây"})"},
        {"Japan", R"({"Chest.Open":"開ける"})"},
        {"BDN", R"({"Chest.Open":"Abrir")"},  // broken: no closing brace
        {"TBN", R"(["not", "an", "object"])"},
    };
};

// Numbers without a table, such as 0, -1 and 40, one past the highest number tested, give English
// rather than an error.
TEST(LocalizationNames, StoredLanguageNumbersPickTheirTables) {
    struct Case {
        int number;
        const char* name;
    };
    for (const Case& c : {Case{10, "English"}, Case{39, "VietNam"}, Case{22, "Japan"}, Case{28, "BDN"}, Case{34, "TBN"},
                          Case{0, "English"}, Case{-1, "English"}, Case{40, "English"}}) {
        EXPECT_EQ(Localization::LanguageNameFor(c.number), c.name) << c.number;
    }
}

TEST_F(LocalizationTest, LookupFallsBackToEnglishThenToTheKey) {
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"VietNam", "Chest.Open", "Mở"},           {"VietNam", "Only.English", "Fallback"},
        {"VietNam", "No.Such.Key", "No.Such.Key"}, {"Japan", "Chest.Open", "開ける"},
        {"English", "Chest.Open", "Open"},         {"English", "No.Such.Key", "No.Such.Key"},
    };
    for (const Case& c : cases) {
        // Several rows set the language that is already current, and that must return true as
        // well.
        ASSERT_TRUE(Localization::SetLanguage(c.language));
        EXPECT_EQ(Localization::Get(c.key), c.expected) << c.language << " " << c.key;
    }
}

// A broken table does not make SetLanguage fail. It counts as empty, so even the readable Abrir is
// dropped and the English text is used. The capture is made first because the message comes while
// the language is being set.
TEST_F(LocalizationTest, MalformedTableIsLoggedAndReadsAsEmpty) {
    for (const char* lang : {"BDN", "TBN"}) {
        log::Capture capture;
        ASSERT_TRUE(Localization::SetLanguage(lang));
        EXPECT_TRUE(capture.Contains("[Localization]")) << lang;
        EXPECT_EQ(Localization::Get("Chest.Open"), "Open") << lang;
    }
}

TEST_F(LocalizationTest, ArgumentsFillNumberedPlaceholders) {
    Localization::SetLanguage("VietNam");
    EXPECT_EQ(Localization::Get("Task.Kill", 5, 30), "Hạ 5 kẻ địch trong 30 giây");
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("Task.Kill", "three", 1.5), "Defeat three enemies in 1.5 s");
    struct Case {
        const char* text;
        const char* expected;
    };
    // A placeholder may repeat or come out of order. With two arguments {2} has no value and stays
    // as written, as do {x} and a lone brace. In the last case only the first closing brace
    // belongs to the placeholder.
    for (const Case& c :
         {Case{"{1}-{0}-{1}", "b-a-b"}, Case{"{2} stays", "{2} stays"}, Case{"{x} {", "{x} {"}, Case{"{0}}", "a}"}}) {
        EXPECT_EQ(Localization::FormatArgs(c.text, {"a", "b"}), c.expected) << c.text;
    }
}

// The listener looks up a text during the notice and must already get the new language. An unknown
// language returns false and leaves Japan in place.
TEST_F(LocalizationTest, LanguageChangeTellsSubscribersUntilTheyLeave) {
    int calls = 0;
    std::string seen;
    auto id = Localization::AddLanguageChangedListener([&] {
        ++calls;
        seen = Localization::Get("Chest.Open");
    });
    Localization::SetLanguage("Japan");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "開ける");
    Localization::SetLanguage("Japan");  // no change, no notice
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::currentLanguage(), "Japan");
    Localization::RemoveLanguageChangedListener(id);
    Localization::SetLanguage("English");
    EXPECT_EQ(calls, 1);
}

TEST(LocalizationAssets, EveryShippedTableHasTheCommonKeys) {
    Localization::Reset();
    for (const std::string& lang : Localization::LanguageNames()) {
        auto ok = Localization::Find(lang, "Common.OK");
        // Stops before the empty optional would be read on the next line.
        ASSERT_TRUE(ok.has_value()) << lang;
        EXPECT_FALSE(ok->empty()) << lang;
    }
    EXPECT_EQ(Localization::Find("VietNam", "Common.Cancel"), "Hủy");
    Localization::Reset();
}

}  // namespace
