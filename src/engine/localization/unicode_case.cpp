#include "engine/localization/unicode_case.hpp"

#include <unordered_map>

#include "engine/base/utf8.hpp"

namespace kf::engine::unicode {
namespace {

struct Tables {
    std::unordered_map<char32_t, char32_t> upper;  // lower -> upper
    std::unordered_map<char32_t, char32_t> lower;  // upper -> lower

    void Pair(char32_t up, char32_t low) {
        upper[low] = up;
        lower[up] = low;
    }
    // Alternating pairs: upper at first, lower at first + 1, for every pair up to last.
    void Alternating(char32_t first, char32_t last) {
        for (char32_t c = first; c + 1 <= last; c += 2) Pair(c, c + 1);
    }
    // Pairs at a fixed distance: [first, last] upper, +offset lower.
    void Offset(char32_t first, char32_t last, char32_t offset) {
        for (char32_t c = first; c <= last; ++c) Pair(c, c + offset);
    }

    Tables() {
        Offset(U'A', U'Z', 0x20);
        // Latin-1: À..Þ except × ; ÿ upper-cases to Ÿ.
        for (char32_t c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) Pair(c, c + 0x20);
        Pair(0x178, 0xFF);
        // Latin Extended-A.
        Alternating(0x100, 0x12F);
        Alternating(0x132, 0x137);
        Alternating(0x139, 0x148);
        Alternating(0x14A, 0x177);
        Alternating(0x179, 0x17E);
        upper[0x131] = U'I';  // dotless i
        lower[0x130] = U'i';  // I with dot
        upper[0x17F] = U'S';  // long s
        // Latin Extended-B: the regular runs, then the letters that pair with IPA forms.
        Alternating(0x182, 0x185);
        Alternating(0x1A0, 0x1A5);  // Ơ ơ and neighbours
        Alternating(0x1DE, 0x1EF);
        Alternating(0x1F8, 0x21F);
        Alternating(0x222, 0x233);
        Alternating(0x246, 0x24F);
        for (char32_t c = 0x1CD; c <= 0x1DB; c += 2) Pair(c, c + 1);
        Pair(0x187, 0x188);
        Pair(0x18B, 0x18C);
        Pair(0x191, 0x192);
        Pair(0x198, 0x199);
        Pair(0x1A7, 0x1A8);
        Pair(0x1AC, 0x1AD);
        Pair(0x1AF, 0x1B0);  // Ư ư
        Pair(0x1B3, 0x1B4);
        Pair(0x1B5, 0x1B6);
        Pair(0x1B8, 0x1B9);
        Pair(0x1BC, 0x1BD);
        Pair(0x1F4, 0x1F5);
        Pair(0x23B, 0x23C);
        Pair(0x241, 0x242);
        Pair(0x181, 0x253);
        Pair(0x186, 0x254);
        Pair(0x189, 0x256);
        Pair(0x18A, 0x257);
        Pair(0x18E, 0x1DD);
        Pair(0x18F, 0x259);
        Pair(0x190, 0x25B);
        Pair(0x193, 0x260);
        Pair(0x194, 0x263);
        Pair(0x196, 0x269);
        Pair(0x197, 0x268);
        Pair(0x19C, 0x26F);
        Pair(0x19D, 0x272);
        Pair(0x19F, 0x275);
        Pair(0x1A6, 0x280);
        Pair(0x1A9, 0x283);
        Pair(0x1AE, 0x288);
        Pair(0x1B1, 0x28A);
        Pair(0x1B2, 0x28B);
        Pair(0x1B7, 0x292);
        Pair(0x1F6, 0x195);
        Pair(0x1F7, 0x1BF);
        Pair(0x220, 0x19E);
        Pair(0x23D, 0x19A);
        Pair(0x243, 0x180);
        Pair(0x244, 0x289);
        Pair(0x245, 0x28C);
        // The two-letter digraphs DŽ Dž dž, LJ Lj lj, NJ Nj nj, DZ Dz dz.
        for (char32_t base : {char32_t{0x1C4}, char32_t{0x1C7}, char32_t{0x1CA}, char32_t{0x1F1}}) {
            upper[base + 1] = base;
            upper[base + 2] = base;
            lower[base] = base + 2;
            lower[base + 1] = base + 2;
        }
        // Latin Extended Additional (Vietnamese ạ ả ấ ầ ẩ ẫ ậ … ỹ live here).
        Alternating(0x1E00, 0x1E95);
        Alternating(0x1EA0, 0x1EFF);
        upper[0x1E9B] = 0x1E60;
        lower[0x1E9E] = 0xDF;  // capital sharp s
        // Greek and Cyrillic basics.
        for (char32_t c = 0x391; c <= 0x3A9; ++c)
            if (c != 0x3A2) Pair(c, c + 0x20);
        upper[0x3C2] = 0x3A3;  // final sigma
        Offset(0x410, 0x42F, 0x20);
        Offset(0x400, 0x40F, 0x50);
    }
};

const Tables& CaseTables() {
    static const Tables t;
    return t;
}

template <class F>
std::string Map(std::string_view s, F&& f) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    size_t index = 0;
    while (i < s.size()) {
        const utf8::Char c = utf8::DecodeAt(s, i);
        if (!c.valid)
            out += s[i];
        else
            utf8::Append(out, f(c.codePoint, index));
        i += c.length;
        ++index;
    }
    return out;
}

bool IsSeparator(char32_t c) {
    switch (c) {
        case U' ':
        case U'\t':
        case U'\n':
        case U'\r':
        case U'-':
        case U'_':
        case U'/':
        case U'.':
        case U',':
        case U';':
        case U':':
        case U'!':
        case U'?':
        case U'(':
        case U')':
        case U'[':
        case U']':
        case U'"':
        case 0xA0:
        case 0x3000:
            return true;
        default:
            return false;
    }
}

}  // namespace

char32_t ToUpper(char32_t c) {
    auto& m = CaseTables().upper;
    auto it = m.find(c);
    return it == m.end() ? c : it->second;
}

char32_t ToLower(char32_t c) {
    auto& m = CaseTables().lower;
    auto it = m.find(c);
    return it == m.end() ? c : it->second;
}

std::string ToUpper(std::string_view utf8) {
    return Map(utf8, [](char32_t c, size_t) { return ToUpper(c); });
}

std::string ToLower(std::string_view utf8) {
    return Map(utf8, [](char32_t c, size_t) { return ToLower(c); });
}

std::string FirstCharToUpper(std::string_view utf8) {
    return Map(utf8, [](char32_t c, size_t index) { return index == 0 ? ToUpper(c) : c; });
}

std::string ToTitleCase(std::string_view utf8) {
    bool wordStart = true;
    return Map(utf8, [&](char32_t c, size_t) {
        char32_t out = wordStart ? ToUpper(c) : ToLower(c);
        wordStart = IsSeparator(c);
        return out;
    });
}

}  // namespace kf::engine::unicode
