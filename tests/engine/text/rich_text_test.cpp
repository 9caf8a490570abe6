// Colour tags: nesting, names and hex forms, and malformed or unbalanced tags shown as text.
#include "engine/text/rich_text.hpp"

#include <gtest/gtest.h>

#include "engine/base/utf8.hpp"

namespace kf::engine {
namespace {

// W is the base colour handed to the parser; the others are the values expected from the names
// red, lime and orange and from their hex forms.
const Color W = Color::white();
const Color R = Color::Hex(0xFF0000);
const Color G = Color::Hex(0x00FF00);
const Color O = Color::Hex(0xFFA500);

TEST(TextRichText, SplitsTextIntoColouredRuns) {
    struct Case {
        const char* in;
        std::vector<TextRun> out;
    };
    // Runs that would be empty are left out, and neighbours of the same colour merge, as in "ab".
    // Eight hex digits carry alpha, so 80 becomes 128. A close tag pairs with the nearest open
    // one: in "<color=red>a<color=lime>b</color>c" the lime pair works, while the red tag stays as
    // text in the base colour. A malformed open tag leaves its close tag unmatched, so both stay
    // visible.
    const Case cases[] = {
        {"plain", {{"plain", W}}},
        {"", {}},
        {"a <color=#FF0000>red</color> b", {{"a ", W}, {"red", R}, {" b", W}}},
        {"<color=#ff000080>half</color>", {{"half", Color::FromRGBA8(255, 0, 0, 128)}}},
        {"<color=orange>o</color>", {{"o", O}}},
        {"<COLOR=Lime>g</Color>", {{"g", G}}},
        {"<color=\"#FF0000\">q</color>", {{"q", R}}},
        {"<color=red>r<color=lime>g</color>r</color>w", {{"r", R}, {"g", G}, {"r", R}, {"w", W}}},
        {"<color=red></color>", {}},
        {"<color=red>a</color><color=red>b</color>", {{"ab", R}}},
        // Malformed tags stay as they were typed.
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", W}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", W}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", W}}},
        {"<color=red x", {{"<color=red x", W}}},
        {"a < b > c", {{"a < b > c", W}}},
        {"<b>bold</b>", {{"<b>bold</b>", W}}},
        // Unbalanced: a close without an open, an open never closed.
        {"x</color>y", {{"x</color>y", W}}},
        {"<color=red>never closed", {{"<color=red>never closed", W}}},
        {"<color=red>a<color=lime>b</color>c", {{"<color=red>a", W}, {"b", G}, {"c", W}}},
        {"<color=red>a</color></color>", {{"a", R}, {"</color>", W}}},
        {"<<color=red>x</color>", {{"<", W}, {"x", R}}},
        {"Xin chào <color=red>Việt</color>", {{"Xin chào ", W}, {"Việt", R}}},
    };
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.in, W);
        EXPECT_EQ(runs, c.out) << c.in;
    }
    // Stripping follows the same pairing, so the unclosed second tag survives.
    EXPECT_EQ(StripRichText("<color=red>Hi</color> <color=#00FF00>there"), "Hi <color=#00FF00>there");
}

TEST(TextRichText, DecodesUtf8AndReplacesBrokenSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // For C3 A0, the low bits 3 and 0x20 combine to 3 * 64 + 32 = 0xE0. Overlong and surrogate
    // sequences give one U+FFFD per byte, so C0 AF yields two. The literals with a stray 80 are
    // split because a hex escape would otherwise take in the A that follows.
    const Case cases[] = {
        {"A", U"A"},
        {"\xC3\xA0", U"\u00E0"},                        // à
        {"\xE1\xBB\x87", U"\u1EC7"},                    // ệ
        {"\xE6\x97\xA5\xE6\x9C\xAC", U"\u65E5\u672C"},  // 日本
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},  // cut short
        {"\x80"
         "A",
         U"\uFFFD"
         "A"},                                    // stray continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
    std::string back;
    // The four characters need one, two, three and four bytes, so the round trip covers each
    // encoded length.
    for (char32_t cp : std::u32string_view(U"a\u00E0\u65E5\U0001F600")) utf8::Append(back, cp);
    EXPECT_EQ(DecodeUtf8(back), std::u32string(U"a\u00E0\u65E5\U0001F600"));
}

}  // namespace
}  // namespace kf::engine
