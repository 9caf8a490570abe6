/*
 * Draws short badge words, a padlock and a star as plain shapes. Letter turns a character into
 * strokes in a box one unit high, with Arc supplying the curves; Word measures the letters, finds
 * one scale that fits the box, places the strokes and has DrawStrokes paint them as shadow,
 * outline and fill. Nothing is kept between calls. Shapes go into the draw list from back to
 * front, so the order of the calls decides what covers what.
 */
#include "art/glyphs.hpp"

#include <cmath>
#include <vector>

namespace kf::art {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

namespace {

using Stroke = std::vector<Vector2>;

// Angles are in degrees, and with y down -90 is the top and growing angles turn clockwise. Gives n
// + 1 points, both ends included.
Stroke Arc(Vector2 c, float rx, float ry, float a0, float a1, int n = 10) {
    Stroke s;
    for (int i = 0; i <= n; ++i) {
        float a = (a0 + (a1 - a0) * i / n) * engine::mathf::Deg2Rad;
        s.push_back(c + Vector2{std::cos(a) * rx, std::sin(a) * ry});
    }
    return s;
}

// Strokes of a letter in a box one unit high (y down) and `width` wide.
std::vector<Stroke> Letter(char ch, float& width) {
    // Also the width of B and of unknown characters, which return no strokes and so leave a blank
    // space in the word.
    width = 0.7f;
    switch (ch) {
        case 'A':
            width = 0.78f;
            return {{{0, 1}, {0.39f, 0}, {0.78f, 1}}, {{0.18f, 0.66f}, {0.6f, 0.66f}}};
        case 'B': {
            // B takes two strokes: this one goes along the middle, up the stem and round the upper
            // bowl, and b2 goes round the lower bowl and back up the stem.
            Stroke s = {{0.35f, 0.5f}, {0, 0.5f}, {0, 0}, {0.36f, 0}};
            Stroke top = Arc({0.36f, 0.25f}, 0.26f, 0.25f, -90, 90, 8);
            Stroke bot = Arc({0.38f, 0.75f}, 0.3f, 0.25f, -90, 90, 8);
            Stroke close = {{0.38f, 1}, {0, 1}, {0, 0.5f}};
            s.insert(s.end(), top.begin(), top.end());
            Stroke b2 = {{0.3f, 0.5f}};
            b2.insert(b2.end(), bot.begin(), bot.end());
            b2.insert(b2.end(), close.begin(), close.end());
            return {s, b2};
        }
        case 'C':
            width = 0.72f;
            // Runs from the upper right over the top, left and bottom to the lower right, leaving
            // the gap on the right.
            return {Arc({0.42f, 0.5f}, 0.42f, 0.5f, -45, -315, 16)};
        case 'D': {
            Stroke s = {{0.3f, 1}, {0, 1}, {0, 0}, {0.3f, 0}};
            Stroke arc = Arc({0.3f, 0.5f}, 0.42f, 0.5f, -90, 90, 12);
            s.insert(s.end(), arc.begin(), arc.end());
            return {s};
        }
        case 'S': {
            width = 0.68f;
            // The upper arc turns against the clock and ends at the middle left of centre line,
            // where the lower arc takes over clockwise.
            Stroke s = Arc({0.34f, 0.26f}, 0.32f, 0.26f, -20, -270, 10);
            Stroke b = Arc({0.34f, 0.75f}, 0.34f, 0.25f, -90, 160, 10);
            s.insert(s.end(), b.begin(), b.end());
            return {s};
        }
        case 'L':
            width = 0.56f;
            return {{{0, 0}, {0, 1}, {0.56f, 1}}};
        case 'V':
            width = 0.74f;
            return {{{0, 0}, {0.37f, 1}, {0.74f, 0}}};
        case 'd':
            width = 0.7f;
            return {Arc({0.3f, 0.68f}, 0.3f, 0.32f, 0, 360, 16), {{0.6f, 0.05f}, {0.6f, 1}}};
        default:
            return {};
    }
}

void DrawStrokes(DrawList& list, const std::vector<std::vector<Stroke>>& strokes, float r, Color c) {
    for (auto& letter : strokes)
        for (auto& s : letter) {
            // Neighbouring capsules share an end point, so their round ends close the corners.
            for (size_t i = 0; i + 1 < s.size(); ++i) list.AddCapsule(s[i], s[i + 1], r, r, c, 10);
            if (s.size() == 1) list.AddCircle(s[0], r, c);
        }
}

}  // namespace

void Glyphs::Word(DrawList& list, std::string_view text, Rect box, Color fill, Color ink, Color shadow) {
    // Also keeps size() - 1 below from wrapping round, as it is unsigned.
    if (text.empty()) return;
    const float gap = 0.16f, stroke = 0.2f;
    float total = 0;
    std::vector<float> widths;
    for (char ch : text) {
        float w;
        Letter(ch, w);
        widths.push_back(w);
        total += w;
    }
    total += gap * (text.size() - 1);
    // Fit letter height h so that total*h + stroke*h <= box.width and h*(1+stroke) <= box.height.
    float h = std::min(box.height / (1 + stroke * 1.6f), box.width / (total + stroke * 1.6f));
    // For "AB" in a 100 by 50 box, total is 0.78 + 0.7 + 0.16 = 1.64 and h = min(50 / 1.32, 100 /
    // 1.96) = 37.9, so the word starts 18.9 from the left and 6.1 from the top.
    float x = box.x + (box.width - total * h) * 0.5f, y = box.y + (box.height - h) * 0.5f;
    std::vector<std::vector<Stroke>> placed;
    for (size_t i = 0; i < text.size(); ++i) {
        float w;
        auto strokes = Letter(text[i], w);
        for (auto& s : strokes)
            for (auto& p : s) p = Vector2{x + p.x * h, y + p.y * h};
        placed.push_back(std::move(strokes));
        x += (widths[i] + gap) * h;
    }
    float r = stroke * h * 0.5f, o = h * 0.07f;
    // The shadow is a copy of the placed strokes moved down by 8 percent of the letter height.
    std::vector<std::vector<Stroke>> shadowed = placed;
    for (auto& l : shadowed)
        for (auto& s : l)
            for (auto& p : s) p.y += h * 0.08f;
    // Whole words are painted layer by layer, so one letter's outline cannot cover its neighbour's
    // fill.
    DrawStrokes(list, shadowed, r + o, shadow);
    DrawStrokes(list, placed, r + o, ink);
    DrawStrokes(list, placed, r, fill);
}

void Glyphs::Lock(DrawList& list, Rect r, Color fill, Color ink) {
    // Sizes follow the shorter side, so the lock keeps its shape in a box that is not square.
    float u = std::min(r.width, r.height);
    Vector2 m{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Rect body{m.x - u * 0.36f, m.y - u * 0.06f, u * 0.72f, u * 0.5f};
    // 180 to 360 degrees is the upper half with y down. The ends reach below the top of the inked
    // body, which is drawn later and hides them.
    auto shackle = Arc({m.x, m.y - u * 0.08f}, u * 0.22f, u * 0.26f, 180, 360, 12);
    for (size_t i = 0; i + 1 < shackle.size(); ++i)
        list.AddCapsule(shackle[i], shackle[i + 1], u * 0.1f, u * 0.1f, ink, 8);
    for (size_t i = 0; i + 1 < shackle.size(); ++i)
        list.AddCapsule(shackle[i], shackle[i + 1], u * 0.055f, u * 0.055f, Color(0.78f, 0.8f, 0.86f, 1), 8);
    list.AddRoundedRect({body.x - u * 0.05f, body.y - u * 0.05f, body.width + u * 0.1f, body.height + u * 0.1f},
                        u * 0.12f, ink);
    list.AddRoundedRect(body, u * 0.08f, fill, Color(fill.r * 0.7f, fill.g * 0.7f, fill.b * 0.7f, fill.a));
    list.AddCircle({m.x, body.y + body.height * 0.42f}, u * 0.07f, ink);
    list.AddCapsule({m.x, body.y + body.height * 0.45f}, {m.x, body.y + body.height * 0.75f}, u * 0.035f, u * 0.035f,
                    ink);
}

void Glyphs::Star(DrawList& list, Vector2 c, float radius, Color fill, Color ink) {
    auto pts = [&](float rr) {
        std::vector<Vector2> v;
        for (int i = 0; i < 10; ++i) {
            float a = (-90 + i * 36) * engine::mathf::Deg2Rad;
            // Odd points are pulled in to 0.45 of the radius. At radius 10 the tips are at 10 and
            // the notches at 4.5, and the ink star's tips reach 13.5, beyond `radius`.
            float k = i % 2 ? 0.45f : 1.0f;
            v.push_back(c + Vector2{std::cos(a), std::sin(a)} * rr * k);
        }
        return v;
    };
    auto outer = pts(radius * 1.35f);
    list.AddPolygon(outer, ink);
    auto inner = pts(radius);
    list.AddPolygon(inner, fill);
}

}  // namespace kf::art
