#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/core/rect_transform.hpp"
#ifdef KF_UI_HAS_TEXT
#include "engine/render/draw_list.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/typesetter.hpp"
#endif

namespace kf::engine {
namespace {

#ifndef KF_UI_HAS_TEXT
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
#endif

#ifdef KF_UI_HAS_TEXT
TextStyle StyleOf(const Text& t, float alpha, Color color) {
    TextStyle st;
    st.size = t.bestFit ? std::max(t.maxSize, t.minSize) : t.fontSize;
    st.weight = t.fontStyle == FontStyle::Bold ? FontWeight::Bold : FontWeight::Regular;
    st.color = color;
    Vector2 a = AnchorFraction(t.alignment);
    st.hAlign = a.x < 0.25f ? HAlign::Left : a.x > 0.75f ? HAlign::Right : HAlign::Center;
    st.vAlign = a.y > 0.75f ? VAlign::Top : a.y < 0.25f ? VAlign::Bottom : VAlign::Middle;
    st.wrap = t.wrap;
    st.lineSpacing = t.lineSpacing;
    st.richText = t.richText;
    st.bestFit = t.bestFit;
    st.minSize = t.minSize;
    if (t.outline) {
        Color o = t.outlineColor;
        o.a *= alpha;
        st.outline = o;
        st.outlineWidth = t.outlineWidth;
    }
    if (t.shadow) {
        Color s = t.shadowColor;
        s.a *= alpha;
        st.shadow = s;
        st.shadowOffset = {t.shadowOffset.x, -t.shadowOffset.y};  // ours is in canvas units, y up
    }
    return st;
}
#endif

}  // namespace

std::string Text::shownText() const {
    if (!richText) return text;
#ifdef KF_UI_HAS_TEXT
    return StripRichText(text);
#else
    return StripTags(text);
#endif
}

Vector2 Text::PreferredSize() const {
#ifdef KF_UI_HAS_TEXT
    return Typesetter::Measure(text, StyleOf(*this, 1.0f, color));
#else
    return Estimate(shownText(), fontSize, lineSpacing);
#endif
}

float Text::EffectiveFontSize() const {
    if (!bestFit) return fontSize;
    auto* rt = rectTransform();
    if (!rt) return fontSize;
#ifdef KF_UI_HAS_TEXT
    return Typesetter::Layout(text, rt->rect(), StyleOf(*this, 1.0f, color)).fontSize;
#else
    Vector2 box = rt->size();
    // the size scales the estimate linearly, so the largest size that fits is a ratio
    Vector2 unit = Estimate(shownText(), 1.0f, lineSpacing);
    float best = maxSize;
    if (unit.x > 0) best = std::min(best, box.x / unit.x);
    if (unit.y > 0) best = std::min(best, box.y / unit.y);
    return std::clamp(best, minSize, std::max(minSize, maxSize));
#endif
}

#ifdef KF_UI_HAS_TEXT
void Text::Draw(DrawList& list, float alpha) {
    auto* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color c = DrawColor(alpha, false);
    if (c.a <= 0.0f) return;
    Typesetter::Draw(list, text, rt->rect(), StyleOf(*this, alpha, c));
}
#else
void Text::Draw(DrawList&, float) {
    // without the text module in the build a label shows nothing
}
#endif

}  // namespace kf::engine
