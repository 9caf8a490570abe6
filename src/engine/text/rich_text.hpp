#pragma once
// Colour tags inside texts: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color>, nested.
// A tag that does not parse, a close without an open and an open that is never closed are shown as
// the plain text they are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits the text into runs of one colour each (adjacent runs of the same colour are merged).
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// The text as shown, tags removed.
std::string StripRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" or a colour name (red, orange, lime, ...), any case; nullopt otherwise.
std::optional<Color> ParseColorValue(std::string_view value);
// Code points of UTF-8 text; a malformed sequence gives U+FFFD and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace kf::engine
