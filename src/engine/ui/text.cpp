/*
 * Turns a label's fields into a TextStyle and leaves measuring, layout and drawing to the
 * Typesetter. PreferredSize, EffectiveFontSize and Draw all build their style through StyleOf, so
 * they agree on size, wrap and alignment. No result is kept between calls here, so a changed field
 * takes effect at the next one.
 */
#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/core/rect_transform.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/typesetter.hpp"

namespace kf::engine {
namespace {

TextStyle StyleOf(const Text& t, float alpha, Color color) {
    TextStyle st;
    // Best fit starts from the upper limit; the max keeps that from falling below minSize when the
    // two are set the wrong way round.
    st.size = t.bestFit ? std::max(t.maxSize, t.minSize) : t.fontSize;
    st.weight = t.fontStyle == FontStyle::Bold ? FontWeight::Bold : FontWeight::Regular;
    st.color = color;
    Vector2 a = AnchorFraction(t.alignment);
    // The fractions are exactly 0, 0.5 or 1, so these limits only tell three cases apart:
    // LowerLeft gives {0, 0}, hence Left and Bottom.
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

}  // namespace

std::string Text::shownText() const {
    if (!richText) return text;
    return StripRichText(text);
}

Vector2 Text::PreferredSize() const { return Typesetter::Measure(text, StyleOf(*this, 1.0f, color)); }

float Text::EffectiveFontSize() const {
    if (!bestFit) return fontSize;
    auto* rt = rectTransform();
    if (!rt) return fontSize;
    return Typesetter::Layout(text, rt->rect(), StyleOf(*this, 1.0f, color)).fontSize;
}

void Text::Draw(DrawList& list, float alpha) {
    auto* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color c = DrawColor(alpha, false);
    // A fully transparent fill ends the draw, so its outline and shadow vanish with it.
    if (c.a <= 0.0f) return;
    Typesetter::Draw(list, text, rt->rect(), StyleOf(*this, alpha, c));
}

}  // namespace kf::engine
