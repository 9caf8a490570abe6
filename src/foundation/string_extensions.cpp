/*
 * Changes case one code point at a time, decoding and re-encoding UTF-8 through the engine. Upper
 * and Lower are fixed range rules that need no locale, and they return a character outside their
 * ranges unchanged.
 */
#include "foundation/string_extensions.hpp"

#include <cstdint>

#include "engine/base/utf8.hpp"

namespace kf {

namespace {

uint32_t Upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // é (U+00E9) becomes É (U+00C9); U+00F7 is the division sign, which has no capital. U+00FF is
    // left out because its capital is not 32 below it.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) return c - 1;
    if (c >= 0x1EA0 && c <= 0x1EFF && (c & 1)) return c - 1;  // Vietnamese letters with tone marks
    if (c == 0x1B0 || c == 0x1A1) return c - 1;               // ư, ơ
    return c;
}

uint32_t Lower(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // U+00D7 is the multiplication sign, so it stays as it is.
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
    const engine::utf8::Char first = engine::utf8::DecodeAt(input, 0);
    // A malformed first character returns the whole text untouched.
    if (!first.valid) return std::string(input);
    std::string out;
    engine::utf8::Append(out, Upper(first.codePoint));
    out.append(input.substr(first.length));
    return out;
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    bool wordStart = true;
    for (size_t i = 0; i < str.size();) {
        const engine::utf8::Char ch = engine::utf8::DecodeAt(str, i);
        i += ch.length;
        if (!ch.valid) {  // a malformed byte is kept as it is and ends a word's start
            out.push_back(str[i - 1]);
            wordStart = false;
            continue;
        }
        // Lowering comes before the word-start test, so "hELLO wORLD" becomes "Hello World".
        uint32_t c = Lower(ch.codePoint);
        if (IsSpace(c)) {
            wordStart = true;
        } else if (wordStart) {
            // Any character but a space uses up the word start, so "(abc" stays "(abc" and "3d"
            // stays "3d".
            c = Upper(c);
            wordStart = false;
        }
        engine::utf8::Append(out, c);
    }
    return out;
}

}  // namespace kf
