/*
 * Lays out text in a box and emits it as textured quads. Prepare turns the string into code points
 * with one colour each, BreakLines splits them by advance width, and LayoutAt places the lines and
 * collects glyph images. Layout may call LayoutAt several times without rasterising to find a size
 * that fits, then once more to produce the quads. Positions stay in box space with y down until
 * Draw maps them to the list's space. Advances are measured at a whole raster size and scaled back
 * to layout units, so both unit systems meet in LayoutAt.
 */
#include "engine/text/typesetter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/text/rich_text.hpp"

namespace kf::engine {

namespace {

// advance is in layout units, already scaled down from raster pixels.
struct Item {
    char32_t cp;
    Color color;
    float advance;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks that must not start a line.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x30FC:
        case 0xFF01:
        case 0xFF1F:
        case 0x3063:
        case 0x30C3:
        case 0x3083:
        case 0x30E3:
        case 0x3085:
        case 0x30E5:
        case 0x3087:
        case 0x30E7:
            return true;
        default:
            return false;
    }
}

// Trailing spaces are left out, so they don't push centred or right-aligned text sideways.
float LineWidth(const std::vector<Item>& line) {
    size_t end = line.size();
    while (end > 0 && IsSpace(line[end - 1].cp)) --end;
    float w = 0;
    for (size_t i = 0; i < end; ++i) w += line[i].advance;
    return w;
}

// Returns at least one line, even for no items, and a final newline adds an empty last line. A
// maxW of 0 or less leaves only explicit newlines as breaks.
std::vector<std::vector<Item>> BreakLines(const std::vector<Item>& items, float maxW) {
    std::vector<std::vector<Item>> lines(1);
    float curW = 0;
    bool wrap = maxW > 0;
    // Trims the finished line before opening the next. The last line does not pass through here,
    // which is why LineWidth skips trailing spaces itself.
    auto newLine = [&] {
        auto& cur = lines.back();
        while (!cur.empty() && IsSpace(cur.back().cp)) cur.pop_back();
        lines.emplace_back();
        curW = 0;
    };
    size_t i = 0, n = items.size();
    while (i < n) {
        char32_t c = items[i].cp;
        if (c == '\n') {
            newLine();
            ++i;
            continue;
        }
        if (IsSpace(c)) {
            if (!lines.back().empty() || lines.size() == 1) {  // a wrapped line does not start with spaces
                lines.back().push_back(items[i]);
                curW += items[i].advance;
            }
            ++i;
            continue;
        }
        // One word: up to a space or newline; a character of a spaceless script is a word of its own
        // (with any closing marks that follow it).
        size_t j = i + 1;
        if (BreaksAnywhere(c) || NoBreakBefore(c)) {
            while (j < n && NoBreakBefore(items[j].cp)) ++j;
        } else {
            while (j < n && items[j].cp != '\n' && !IsSpace(items[j].cp) && !BreaksAnywhere(items[j].cp)) ++j;
        }
        float wordW = 0;
        for (size_t k = i; k < j; ++k) wordW += items[k].advance;
        // curW includes the spaces before the word. With maxW 100, a line at 40 and a word of 65,
        // the sum of 105 starts a new line. A line holding only spaces has width 0 and is kept, so
        // leading spaces don't force an empty line.
        if (wrap && !lines.back().empty() && LineWidth(lines.back()) > 0 && curW + wordW > maxW) newLine();
        if (wrap && wordW > maxW) {
            // Longer than the box: break inside it.
            for (size_t k = i; k < j; ++k) {
                // The empty-line test lets a character wider than the box still get a line to
                // itself. With advances of 10 and maxW 25, two characters fit and the third,
                // reaching 30, opens a new line.
                if (!lines.back().empty() && curW + items[k].advance > maxW) newLine();
                lines.back().push_back(items[k]);
                curW += items[k].advance;
            }
        } else {
            for (size_t k = i; k < j; ++k) lines.back().push_back(items[k]);
            curW += wordW;
        }
        i = j;
    }
    return lines;
}

// Large sizes are rasterised in steps, so a zooming camera does not fill the atlas with every size.
int RasterPx(float size, float pixelScale) {
    int px = static_cast<int>(std::lround(size * pixelScale));
    if (px > 64)
        px = (px + 2) / 4 * 4;
    else if (px > 32)
        px = (px + 1) / 2 * 2;
    return std::clamp(px, Fonts::kMinPx, Fonts::kMaxPx);
}

// colors must be as long as cps, since both are read with one index. With raster false the lines
// and sizes are computed but no glyph image is requested, which keeps trial sizes out of the
// atlas.
TextLayout LayoutAt(const std::u32string& cps, const std::vector<Color>& colors, Rect box, const TextStyle& style,
                    float size, float pixelScale, bool raster) {
    TextLayout out;
    out.box = box;
    out.fontSize = size;
    out.pixelScale = pixelScale;
    int px = RasterPx(size, pixelScale);
    // Undoes the rounding of RasterPx. Size 70 at scale 1 is rasterised at 72, and a unit of 70/72
    // brings it back to 70 on screen.
    float unit = size / static_cast<float>(px);  // layout units per raster pixel
    std::vector<Item> items;
    items.reserve(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        // A carriage return becomes a space, so in CRLF text it is trimmed when the newline closes
        // the line. Tabs are measured as four spaces.
        char32_t c = cps[i] == '\r' ? U' ' : cps[i];
        float adv = c == '\n' ? 0 : Fonts::Glyph(style.weight, px, c == '\t' ? U' ' : c).advance * unit;
        if (c == '\t') adv *= 4;
        items.push_back({c, colors[i], adv});
    }
    float maxW = style.wrap ? box.width : 0;
    auto lines = BreakLines(items, maxW);
    float lineH = Fonts::LineSkip(style.weight, px) * unit * style.lineSpacing;
    float ascent = Fonts::Ascent(style.weight, px) * unit;
    float blockH = lineH * static_cast<float>(lines.size());
    float blockW = 0;
    for (auto& l : lines) blockW = std::max(blockW, LineWidth(l));
    out.size = {blockW, blockH};
    float slack = 0.5f * unit;  // half a raster pixel
    out.fits = blockH <= box.height + slack && (box.width <= 0 || blockW <= box.width + slack);
    float y0 = 0;
    // When the block is taller than the box, y0 is negative: Middle then overflows evenly at both
    // ends and Bottom overflows at the top.
    if (style.vAlign == VAlign::Middle)
        y0 = (box.height - blockH) / 2;
    else if (style.vAlign == VAlign::Bottom)
        y0 = box.height - blockH;
    // Centre the font's own height within a spaced line.
    float lead = (lineH - Fonts::LineSkip(style.weight, px) * unit) / 2;
    for (size_t li = 0; li < lines.size(); ++li) {
        TextLine tl;
        tl.width = LineWidth(lines[li]);
        tl.baseline = y0 + lineH * static_cast<float>(li) + lead + ascent;
        tl.firstGlyph = out.glyphs.size();
        float x = 0;
        if (style.hAlign == HAlign::Center)
            x = (box.width - tl.width) / 2;
        else if (style.hAlign == HAlign::Right)
            x = box.width - tl.width;
        if (raster) {
            for (const Item& it : lines[li]) {
                if (const Fonts::Image* img = Fonts::Raster(style.weight, px, it.cp)) {
                    // Snap the pen to whole screen pixels so glyphs stay crisp.
                    float penX = std::round(x * pixelScale) / pixelScale;
                    // Only the drawn position is rounded; x keeps its fraction, so rounding errors
                    // don't add up along the line. At pixelScale 2, 10.3 becomes 20.6, then 21,
                    // then 10.5.
                    float base = std::round(tl.baseline * pixelScale) / pixelScale;
                    out.glyphs.push_back({{penX + img->x * unit, base + img->y * unit, img->w * unit, img->h * unit},
                                          img->uv,
                                          img->texture,
                                          it.color,
                                          it.cp,
                                          style.weight,
                                          px});
                }
                // Runs for glyphs without an image too, since spaces still move the pen.
                x += it.advance;
            }
        }
        tl.glyphCount = out.glyphs.size() - tl.firstGlyph;
        out.lines.push_back(tl);
    }
    return out;
}

void Prepare(std::string_view text, const TextStyle& style, std::u32string& cps, std::vector<Color>& colors) {
    cps.clear();
    colors.clear();
    if (style.richText) {
        for (const auto& run : ParseRichText(text, style.color)) {
            std::u32string part = DecodeUtf8(run.text);
            // Tagged colours fade with the text's own alpha; untagged runs already carry it.
            Color c = run.color;
            // A tag with alpha 1 in a style with alpha 0.5 ends at 0.5. Multiplying an untagged
            // run as well would fade it twice.
            if (!(run.color == style.color)) c.a *= style.color.a;
            cps += part;
            colors.insert(colors.end(), part.size(), c);
        }
    } else {
        cps = DecodeUtf8(text);
        colors.assign(cps.size(), style.color);
    }
}

}  // namespace

TextLayout Typesetter::Layout(std::string_view text, Rect box, const TextStyle& style, float pixelScale) {
    if (pixelScale <= 0) pixelScale = 1;
    std::u32string cps;
    std::vector<Color> colors;
    Prepare(text, style, cps, colors);
    float size = style.size > 0 ? style.size : 1.0f;
    if (style.bestFit) {
        // Shrink a raster pixel or a few at a time, so world-sized and pixel-sized text behave alike.
        float minSize = std::clamp(style.minSize, 1e-3f, size);
        for (int guard = 0; guard < 100 && size > minSize; ++guard) {
            if (LayoutAt(cps, colors, box, style, size, pixelScale, false).fits) break;
            int px = RasterPx(size, pixelScale);
            // Steps grow with the size: 56 drops by 4 to 52, while anything below 28 drops by 1.
            // Each trial lays out the text again, so larger steps save work on big text.
            int nextPx = px - std::max(1, px / 14);
            if (nextPx < Fonts::kMinPx) {
                size = minSize;
                break;
            }
            size = std::max(minSize, static_cast<float>(nextPx) / pixelScale);
        }
    }
    // This is reached even if nothing fitted; the result then has fits false at the smallest size
    // tried.
    return LayoutAt(cps, colors, box, style, size, pixelScale, true);
}

Vector2 Typesetter::Measure(std::string_view text, const TextStyle& style, float maxWidth, float pixelScale) {
    if (pixelScale <= 0) pixelScale = 1;
    std::u32string cps;
    std::vector<Color> colors;
    Prepare(text, style, cps, colors);
    TextStyle s = style;
    // maxWidth decides the wrapping and overrides style.wrap. Best fit is not applied here, so the
    // result is for the full style size.
    s.wrap = maxWidth > 0;
    return LayoutAt(cps, colors, {0, 0, maxWidth, 0}, s, style.size > 0 ? style.size : 1.0f, pixelScale, false).size;
}

void Typesetter::Draw(DrawList& list, const TextLayout& layout, const TextStyle& style) {
    if (layout.glyphs.empty()) return;
    const Rect& box = layout.box;
    // When y points up in the list's space, box.y is the lower edge. With box.y 100 and height 50,
    // a point 10 below the top maps to 140.
    bool yUp = list.CurrentTransform().d < 0;
    // Box space (y down from the top) -> the list's current space.
    auto corner = [&](float x, float y) {
        return yUp ? Vector2{box.x + x, box.y + box.height - y} : Vector2{box.x + x, box.y + y};
    };
    auto emit = [&](Vector2 offset, std::optional<Color> tint) {
        for (const GlyphQuad& g : layout.glyphs) {
            // The glyph's alpha scales the tint, so shadow and outline fade along with a
            // half-transparent glyph.
            Color c = tint ? tint->WithAlpha(tint->a * g.color.a) : g.color;
            float x = g.rect.x + offset.x, y = g.rect.y + offset.y;
            list.AddQuad(corner(x, y), corner(x + g.rect.width, y), corner(x + g.rect.width, y + g.rect.height),
                         corner(x, y + g.rect.height), c, g.uv, g.texture, BlendMode::Alpha);
        }
    };
    // Shadow and outline shrink with best-fit text: size 40 shrunk to 30 gives 0.75, so an outline
    // of 4 becomes 3.
    float scale = layout.fontSize > 0 && style.size > 0 ? layout.fontSize / style.size : 1.0f;
    if (style.shadow) emit(style.shadowOffset * scale, style.shadow);
    if (style.outline && style.outlineWidth > 0) {
        // Rasterised outlines where the width is a whole number of pixels the font can grow by;
        // eight shifted copies otherwise.
        int outlinePx = static_cast<int>(std::lround(style.outlineWidth * scale * layout.pixelScale));
        bool rastered = outlinePx >= 1 && outlinePx <= Fonts::kMaxOutlinePx;
        if (rastered) {
            for (const GlyphQuad& g : layout.glyphs) {
                if (g.rasterPx <= 0) continue;
                const Fonts::Image* plain = Fonts::Raster(g.weight, g.rasterPx, g.codepoint);
                const Fonts::Image* o = Fonts::RasterOutline(g.weight, g.rasterPx, g.codepoint, outlinePx);
                if (!plain || !o) continue;
                float unit = layout.fontSize / static_cast<float>(g.rasterPx);
                // Shifts from the plain image's corner to the outline's. Starting from the glyph's
                // snapped rect keeps the two aligned.
                float x = g.rect.x + (o->x - plain->x) * unit, y = g.rect.y + (o->y - plain->y) * unit;
                float w = o->w * unit, h = o->h * unit;
                Color c = style.outline->WithAlpha(style.outline->a * g.color.a);
                list.AddQuad(corner(x, y), corner(x + w, y), corner(x + w, y + h), corner(x, y + h), c, o->uv,
                             o->texture, BlendMode::Alpha);
            }
        }
        float w = rastered ? 0.0f : style.outlineWidth * scale;
        // About 1/√2, so the diagonal copies lie as far from the glyph as the straight ones.
        const float d = 0.7071f;
        const Vector2 dirs[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        if (!rastered)
            for (Vector2 dir : dirs) emit(dir * w, style.outline);
    }
    emit({0, 0}, std::nullopt);
}

void Typesetter::Draw(DrawList& list, std::string_view text, Rect box, const TextStyle& style) {
    const Affine& t = list.CurrentTransform();
    // The square root of the determinant gives the scale regardless of rotation or flipping: a =
    // 2, d = -2 with b = c = 0 gives 2. A collapsed transform gives 0 and falls back to 1.
    float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    Draw(list, Layout(text, box, style, scale > 0 ? scale : 1.0f), style);
}

bool Typesetter::HasGlyph(char32_t cp) {
    if (!Fonts::Init()) return false;
    return Fonts::Glyph(FontWeight::Regular, 16, cp).provided;
}

}  // namespace kf::engine
