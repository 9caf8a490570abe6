/*
 * Checks case mapping on UTF-8 strings by comparing whole results with tables of literals. The
 * first test maps its rows in both directions, the second feeds text that must come back unchanged
 * along with malformed bytes, and the third covers the first-character and per-word forms. The
 * tests keep no state between them, so their order does not matter.
 */
#include "engine/localization/unicode_case.hpp"

#include <gtest/gtest.h>

using namespace kf::engine;

namespace {

struct CaseRow {
    const char* lower;
    const char* upper;
};

TEST(UnicodeCase, UpperAndLowerRoundTripAcrossTheGamesAlphabets) {
    const CaseRow rows[] = {
        {"đặng", "ĐẶNG"},
        {"ação", "AÇÃO"},
        {"tiếng việt có dấu: ơ ư ă â ê ô", "TIẾNG VIỆT CÓ DẤU: Ơ Ư Ă Â Ê Ô"},
        {"ỳ ỷ ỹ ỵ ạ ả ấ ầ ẩ ẫ ậ", "Ỳ Ỷ Ỹ Ỵ Ạ Ả Ấ Ầ Ẩ Ẫ Ậ"},
        {"coração português", "CORAÇÃO PORTUGUÊS"},
        {"niño, señal, ¿qué?", "NIÑO, SEÑAL, ¿QUÉ?"},
        {"œuvre ł ž ğ ş ő", "ŒUVRE Ł Ž Ğ Ş Ő"},
        {"ǎ ǐ ǒ ǔ ȁ ș ț", "Ǎ Ǐ Ǒ Ǔ Ȁ Ș Ț"},
        {"hp 100 / ki 50", "HP 100 / KI 50"},
        {"ключ αβγ", "КЛЮЧ ΑΒΓ"},
    };
    for (const CaseRow& r : rows) {
        EXPECT_EQ(unicode::ToUpper(r.lower), r.upper);
        EXPECT_EQ(unicode::ToLower(r.upper), r.lower);
    }
}

TEST(UnicodeCase, UncasedTextAndBrokenBytesPassThrough) {
    // ß has to stay one letter both ways instead of growing to SS.
    const char* unchanged[] = {"宝箱を開ける", "ß", "123 !?", ""};
    for (const char* s : unchanged) {
        EXPECT_EQ(unicode::ToUpper(s), s);
        EXPECT_EQ(unicode::ToLower(s), s);
    }
    // C3 wants a second byte, FF never occurs in UTF-8 and E1 BA lacks its third byte. The
    // literals are split because \xC3b would read as one hex escape.
    const std::string broken = std::string("a\xC3") + "b\xFF" + "\xE1\xBA";  // cut and stray bytes
    EXPECT_EQ(unicode::ToUpper(broken), std::string("A\xC3") + "B\xFF" + "\xE1\xBA");
}

TEST(UnicodeCase, FirstCharAndTitleCase) {
    struct Row {
        const char* in;
        const char* first;
        const char* title;
    };
    const Row rows[] = {
        {"đặng văn lâm", "Đặng văn lâm", "Đặng Văn Lâm"},
        {"ÁGUA FRESCA", "ÁGUA FRESCA", "Água Fresca"},
        {"ưu đãi-đặc biệt", "Ưu đãi-đặc biệt", "Ưu Đãi-Đặc Biệt"},
        {"x", "X", "X"},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(unicode::FirstCharToUpper(r.in), r.first) << r.in;
        EXPECT_EQ(unicode::ToTitleCase(r.in), r.title) << r.in;
    }
}

}  // namespace
