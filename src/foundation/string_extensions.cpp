#include "foundation/string_extensions.hpp"

#include <cstdint>

namespace kf {

namespace {

// Decodes one UTF-8 code point at i (advancing i); invalid bytes come back as themselves.
uint32_t Decode(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFFFFFFu - b;  // marker for a raw byte
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFFFFFFu - b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

void Encode(uint32_t cp, std::string& out) {
    if (cp >= 0xFFFFFF00u) {
        out.push_back(static_cast<char>(0xFFFFFFFFu - cp));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) return c - 1;
    if (c >= 0x1EA0 && c <= 0x1EFF && (c & 1)) return c - 1;  // Vietnamese letters with tone marks
    if (c == 0x1B0 || c == 0x1A1) return c - 1;               // ư, ơ
    return c;
}

uint32_t Lower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c >= 0x100 && c <= 0x17F && !(c & 1) && c != 0x130 && c != 0x138) return c + 1;
    if (c >= 0x1EA0 && c <= 0x1EFF && !(c & 1)) return c + 1;
    if (c == 0x1AF || c == 0x1A0) return c + 1;
    return c;
}

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0; }

}  // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view input) {
    if (input.empty()) return std::string(input);
    size_t i = 0;
    uint32_t first = Decode(input, i);
    std::string out;
    Encode(Upper(first), out);
    out.append(input.substr(i));
    return out;
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    bool wordStart = true;
    for (size_t i = 0; i < str.size();) {
        uint32_t c = Lower(Decode(str, i));
        if (IsSpace(c)) {
            wordStart = true;
        } else if (wordStart) {
            c = Upper(c);
            wordStart = false;
        }
        Encode(c, out);
    }
    return out;
}

}  // namespace kf
