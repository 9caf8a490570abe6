#pragma once
// A label in the UI: font size, colour, alignment in its rectangle, colour tags, an outline or a
// shadow over busy backgrounds, and optionally the largest size that fits (best fit).
#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_anchor.hpp"

namespace kf::engine {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font;  // family name; empty for the default UI font
    float fontSize = 28.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;  // <color=...> tags
    bool wrap = true;      // wrap at the rectangle's width
    float lineSpacing = 1.0f;
    // Shrinks (or grows) the font between the two sizes to the largest that fits the rectangle.
    bool bestFit = false;
    float minSize = 10.0f;
    float maxSize = 40.0f;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 2.0f;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vector2 shadowOffset{2, -2};

    void SetText(std::string s) { text = std::move(s); }
    // The text as shown, colour tags removed when richText.
    std::string shownText() const;
    // Width and height the text takes at its font size without wrapping.
    Vector2 PreferredSize() const override;
    // Font size a draw uses (the best fit when asked).
    float EffectiveFontSize() const;

    void Draw(DrawList& list, float alpha) override;
};

}  // namespace kf::engine
