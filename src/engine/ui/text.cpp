#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/core/rect_transform.hpp"
#ifdef KF_UI_HAS_TEXT
#include "engine/text/rich_text.hpp"
#endif

namespace kf::engine {
namespace {

// Tags removed without the text module: anything between '<color' or '</color' and '>'.
std::string StripTags(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<' && (s.compare(i, 7, "<color=") == 0 || s.compare(i, 8, "</color>") == 0)) {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                i = end;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// Code points in UTF-8 text (continuation bytes do not count).
int CodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Rough metrics for when no font is at hand: an average advance of 0.55 em, lines of 1.2 em.
Vector2 Estimate(const std::string& shown, float size, float lineSpacing) {
    int lines = 1, longest = 0, cur = 0;
    size_t start = 0;
    for (size_t i = 0; i <= shown.size(); ++i) {
        if (i == shown.size() || shown[i] == '\n') {
            cur = CodePoints(std::string_view(shown).substr(start, i - start));
            longest = std::max(longest, cur);
            if (i < shown.size()) ++lines;
            start = i + 1;
        }
    }
    return {longest * size * 0.55f, lines * size * 1.2f * lineSpacing};
}

}  // namespace

std::string Text::shownText() const {
    if (!richText) return text;
#ifdef KF_UI_HAS_TEXT
    return StripRichText(text);
#else
    return StripTags(text);
#endif
}

Vector2 Text::PreferredSize() const { return Estimate(shownText(), fontSize, lineSpacing); }

float Text::EffectiveFontSize() const {
    if (!bestFit) return fontSize;
    auto* rt = rectTransform();
    if (!rt) return fontSize;
    Vector2 box = rt->size();
    std::string shown = shownText();
    // the size scales the estimate linearly, so the largest size that fits is a ratio
    Vector2 unit = Estimate(shown, 1.0f, lineSpacing);
    float best = maxSize;
    if (unit.x > 0) best = std::min(best, box.x / unit.x);
    if (unit.y > 0) best = std::min(best, box.y / unit.y);
    return std::clamp(best, minSize, std::max(minSize, maxSize));
}

void Text::Draw(DrawList&, float) {
    // Drawn by the text module when it is part of the build; without it a label shows nothing.
}

}  // namespace kf::engine
