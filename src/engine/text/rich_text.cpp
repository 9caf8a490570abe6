/*
 * Turns text with colour tags into runs of one colour in three steps: ReadTag cuts the text into
 * tokens, a stack of indices pairs opens with closes, and a stack of colours then builds the runs.
 * Tokens are views into the caller's text; bytes are copied when a run is built. StripRichText
 * goes through the same parser, so stripped text matches what is shown. DecodeUtf8 stands apart
 * and turns a run's bytes into code points.
 */
#include "engine/text/rich_text.hpp"

#include <cctype>

#include "engine/base/utf8.hpp"

namespace kf::engine {

namespace {

struct Named {
    const char* name;
    uint32_t rgb;
};
constexpr Named kNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00},
};

// Compares byte by byte, ignoring case. The cast to unsigned char is needed because tolower is
// undefined for negative values, which UTF-8 bytes can be where char is signed.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// raw points into the string given to ParseRichText, so a token must not outlive it. matched is
// set once a tag has found its partner.
struct Token {
    enum Kind { Text, Open, Close } kind;
    std::string_view raw;
    Color color;
    bool matched = false;
};

// Reads a tag starting at text[i] == '<'; returns its length or 0 when it is not one of ours.
size_t ReadTag(std::string_view text, size_t i, Token& tok) {
    size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(i + 1, close - i - 1);
    // A second '<' means the '>' found belongs to a later tag. In "a < b <color=red>" the first
    // '<' is refused here and the scan goes on to the real tag.
    if (body.find('<') != std::string_view::npos) return 0;
    if (IEquals(body, "/color")) {
        tok = {Token::Close, text.substr(i, close - i + 1), {}};
        return close - i + 1;
    }
    if (body.size() > 6 && IEquals(body.substr(0, 6), "color=")) {
        std::string_view v = body.substr(6);
        // Quotes are stripped as a matching pair; with a quote on one side only, the value stays
        // as it is and then fails to parse.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        if (auto c = ParseColorValue(v)) {
            tok = {Token::Open, text.substr(i, close - i + 1), *c};
            return close - i + 1;
        }
    }
    return 0;
}

}  // namespace

std::optional<Color> ParseColorValue(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour and eight overwrite it. For
        // "#FF800080" the bytes become 255, 128, 0, 128.
        uint8_t bytes[4] = {0, 0, 0, 255};
        for (size_t k = 0; k < hex.size(); k += 2) {
            int hi = HexDigit(hex[k]), lo = HexDigit(hex[k + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[k / 2] = static_cast<uint8_t>(hi * 16 + lo);
        }
        return Color::FromRGBA8(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& n : kNames)
        if (IEquals(v, n.name)) return Color::Hex(n.rgb);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        Token tok{Token::Text, {}, {}};
        size_t len = ReadTag(text, i, tok);
        if (!len) continue;
        // Flushes the plain text before the tag. A refused '<' leaves textStart alone, so it stays
        // part of the surrounding text.
        if (i > textStart) tokens.push_back({Token::Text, text.substr(textStart, i - textStart), {}});
        tokens.push_back(tok);
        // The loop's own ++i supplies the last step past the '>'.
        i += len - 1;
        textStart = i + 1;
    }
    if (textStart < text.size()) tokens.push_back({Token::Text, text.substr(textStart), {}});

    // Pair opens with closes; whatever stays unpaired is shown as text.
    std::vector<size_t> open;
    // A close takes the nearest open still waiting. In "<color=red>a<color=blue>b</color>" the
    // close pairs with blue, and the red tag stays unmatched.
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind == Token::Open)
            open.push_back(k);
        else if (tokens[k].kind == Token::Close && !open.empty()) {
            tokens[open.back()].matched = true;
            tokens[k].matched = true;
            open.pop_back();
        }
    }

    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    auto add = [&](std::string_view s) {
        if (s.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back())
            runs.back().text.append(s);
        else
            runs.push_back({std::string(s), stack.back()});
    };
    for (const Token& t : tokens) {
        // Unmatched tags take the text path, so every pop has an earlier push and the base colour
        // stays at the bottom of the stack.
        if (t.kind == Token::Text || !t.matched)
            add(t.raw);
        else if (t.kind == Token::Open)
            stack.push_back(t.color);
        else
            stack.pop_back();
    }
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& r : ParseRichText(text, Color::white())) out += r.text;
    return out;
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    // Steps by the decoded length, so progress depends on DecodeAt reporting at least 1 even for
    // malformed bytes.
    for (size_t i = 0; i < s.size();) {
        const utf8::Char c = utf8::DecodeAt(s, i);
        out.push_back(c.valid ? c.codePoint : U'\uFFFD');
        i += c.length;
    }
    return out;
}

}  // namespace kf::engine
