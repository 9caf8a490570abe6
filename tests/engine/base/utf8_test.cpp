// UTF-8 read one character at a time, and written back.
#include "engine/base/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kf::engine::utf8 {
namespace {

// Checks DecodeAt, which reports a code point, the bytes it took and whether they were well
// formed, and Append, which writes a code point as UTF-8. A reader moves on by the reported
// length, so a malformed sequence still has to report one byte.
TEST(Utf8, ReadsEachWellFormedCharacterAndOnlyItsFirstByteOfAMalformedOne) {
    struct Case {
        const char* name;
        std::string text;
        char32_t codePoint;
        size_t length;
        bool valid;
    };
    // Malformed rows expect the first byte's own value. Decoded without checks, the last three
    // would give 0x2F, 0xD800 and 0x110000.
    const Case cases[] = {
        {"ascii", "a", U'a', 1, true},
        {"two bytes", "\xC3\xA0", U'\u00E0', 2, true},
        {"three bytes", "\xE1\xBA\xA1", U'\u1EA1', 3, true},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
        {"stray continuation byte", "\x80x", 0x80, 1, false},
        {"cut at the end", "\xE1\xBA", 0xE1, 1, false},
        {"broken by a plain byte", "\xC3x", 0xC3, 1, false},
        {"overlong form of '/'", "\xC0\xAF", 0xC0, 1, false},
        {"surrogate", "\xED\xA0\x80", 0xED, 1, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0xF4, 1, false},
    };
    for (const Case& c : cases) {
        const Char ch = DecodeAt(c.text, 0);
        EXPECT_EQ(ch.codePoint, c.codePoint) << c.name;
        EXPECT_EQ(ch.length, c.length) << c.name;
        EXPECT_EQ(ch.valid, c.valid) << c.name;
    }
}

TEST(Utf8, WritesWhatItReadsAndReplacesValuesPastTheLastCodePoint) {
    // Characters of one, two, three, three and four bytes, so text is 13 bytes long for five code
    // points.
    const std::u32string all = U"a\u00E0\u1EA1\u65E5\U0001F600";
    std::string text;
    for (char32_t cp : all) Append(text, cp);
    std::u32string back;
    for (size_t i = 0; i < text.size();) {
        const Char ch = DecodeAt(text, i);
        // Stops at the first bad character, since later offsets would depend on its length.
        ASSERT_TRUE(ch.valid) << i;
        back.push_back(ch.codePoint);
        i += ch.length;
    }
    EXPECT_EQ(back, all);
    std::string past;
    Append(past, 0x110000);
    // These three bytes are U+FFFD, the replacement character.
    EXPECT_EQ(past, "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kf::engine::utf8
