#pragma once
// Upper/lower casing of UTF-8 text for the game's languages: ASCII, Latin-1, Latin Extended-A and -B,
// the Vietnamese letters of Latin Extended Additional, basic Greek and Cyrillic. Other characters
// (Japanese, digits, signs) pass unchanged; invalid bytes are kept as they are.
#include <string>
#include <string_view>

namespace kf::engine::unicode {

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
// The first character upper-cased, the rest unchanged.
std::string FirstCharToUpper(std::string_view utf8);
// The whole text lower-cased, then the first letter of every word upper-cased.
std::string ToTitleCase(std::string_view utf8);

}  // namespace kf::engine::unicode
