#pragma once
// Text casing for localized labels (UTF-8; Latin letters with their accented forms).
#include <string>
#include <string_view>

namespace kf {

class StringExtensions {
public:
    // The first letter upper-cased, the rest unchanged; an empty text comes back unchanged.
    static std::string FirstCharToUpper(std::string_view input);
    // Lower-cases the text, then upper-cases the first letter of every word.
    static std::string ToTitleCase(std::string_view str);
};

}  // namespace kf
