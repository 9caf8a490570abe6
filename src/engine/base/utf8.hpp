#pragma once
// UTF-8 read and written one character at a time, with the one rule for malformed text that the
// text layout, the casing tables and the game's string helpers share.
#include <cstddef>
#include <string>
#include <string_view>

namespace kf::engine::utf8 {

// One character of a text: its code point and its length in bytes. A malformed or cut sequence (a
// stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF) reads as its first
// byte alone, with valid false and that byte's value as the code point.
struct Char {
    char32_t codePoint = 0;
    size_t length = 1;
    bool valid = true;
};

// The character that starts at byte i of the text (i must lie inside it).
Char DecodeAt(std::string_view text, size_t i);
// Appends the code point's UTF-8 form; a value past U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t codePoint);

}  // namespace kf::engine::utf8
