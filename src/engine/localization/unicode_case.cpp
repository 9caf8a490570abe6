#include "engine/localization/unicode_case.hpp"

#include <unordered_map>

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

const Tables& T() {
    static const Tables t;
    return t;
}

// Decodes one character at i (advancing i); invalid bytes come back as themselves with ok = false.
char32_t Decode(std::string_view s, size_t& i, bool& ok) {
    auto b = static_cast<unsigned char>(s[i]);
    ok = true;
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        ok = false;
        ++i;
        return b;
    }
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ok = false;
        ++i;
        return b;
    }
    for (int k = 1; k <= extra; ++k) {
        auto nb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((nb & 0xC0) != 0x80) {
            ok = false;
            ++i;
            return b;
        }
        c = (c << 6) | (nb & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class F>
std::string Map(std::string_view s, F&& f) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    size_t index = 0;
    while (i < s.size()) {
        size_t start = i;
        bool ok = true;
        char32_t c = Decode(s, i, ok);
        if (!ok) {
            out += s[start];
        } else {
            Encode(f(c, index), out);
        }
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
    auto& m = T().upper;
    auto it = m.find(c);
    return it == m.end() ? c : it->second;
}

char32_t ToLower(char32_t c) {
    auto& m = T().lower;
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
