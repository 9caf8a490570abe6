#pragma once
// The typesetter: lays out and draws text into a draw list: alignment in a box, word wrap (also between
// Japanese characters), line spacing, optional shrink-to-fit, outline and shadow, colour tags.
//
// Sizes and the box are in the units of the draw list's current space; glyphs are rasterised at the
// size they get on screen, so scaled canvases stay sharp. Lines run down the screen whichever way the
// current space's y axis points.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/text/fonts.hpp"

namespace kf::engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // font pixel height at scale 1
    FontWeight weight = FontWeight::Regular;
    Color color = Color::white();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;          // break lines at the box width
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool richText = true;      // read <color=...> tags
    bool bestFit = false;      // shrink (down to minSize) until the text fits the box
    float minSize = 10;
    std::optional<Color> outline;
    float outlineWidth = 2;  // same units as size
    std::optional<Color> shadow;
    Vector2 shadowOffset{2, 2};  // right and down on screen
};

struct GlyphQuad {
    Rect rect;  // in the box, x right and y down from its top-left corner
    Rect uv;
    TextureId texture;
    Color color;
    char32_t codepoint = 0;
    FontWeight weight = FontWeight::Regular;
    int rasterPx = 0;  // the pixel size the glyph was rasterised at
};

struct TextLine {
    size_t firstGlyph = 0, glyphCount = 0;
    float width = 0;
    float baseline = 0;  // from the box top, y down
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;        // of the laid-out block
    float fontSize = 0;  // after shrinking to fit
    Rect box;
    bool fits = true;      // the block lies within the box
    float pixelScale = 1;  // screen pixels per unit the layout was made for
};

class Typesetter {
public:
    // Lays out text in the box. pixelScale = on-screen pixels per unit (glyphs are rasterised at
    // size * pixelScale). A box width of 0 or less never wraps.
    static TextLayout Layout(std::string_view text, Rect box, const TextStyle& style, float pixelScale = 1);
    // Size of the text's block; maxWidth > 0 wraps there.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0, float pixelScale = 1);
    // Draws a layout made for the given box (shadow, then outline, then the glyphs).
    static void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style);
    // Lays out (at the list's current scale) and draws.
    static void Draw(DrawList& list, std::string_view text, Rect box, const TextStyle& style);
    // True when some font draws the code point.
    static bool HasGlyph(char32_t cp);
};

}  // namespace kf::engine
