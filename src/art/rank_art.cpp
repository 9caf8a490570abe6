/*
 * Draws rank-coloured art as layers of flat shapes appended to a draw list: a shield badge, a card
 * background and a hero-tile background. Each drawing looks up one base colour by rank and derives
 * its tones with Mix and Shade, so changing a palette entry carries into all three. Sizes come
 * from the rectangle, mostly as fractions of its shorter side u, so the art scales with it. Later
 * shapes cover earlier ones, which is why the dark ink goes down before the lighter layers.
 * Nothing is kept between calls.
 */
#include "art/rank_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/glyphs.hpp"

namespace kf::art {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

namespace {
// Indexed by rank, like kColours below. Both tables need kRankCount entries in the same order,
// because Name and Color check only against that count.
const char* const kNames[] = {"dd", "D", "C", "B", "A", "AA", "S", "SS", "SSS"};
// Grey, green, blue, violet, orange, red, gold, magenta, and the prismatic cyan of the top rank.
const uint32_t kColours[] = {0x9aa3ad, 0x4cc95a, 0x3a9cf5, 0xa05cf0, 0xff9a1f, 0xff4545, 0xffd23a, 0xff4fcf, 0x5ff5ff};

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Scales red, green and blue but leaves alpha alone, so a translucent colour stays just as
// translucent.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
const Color kInk = Color::Hex(0x160d1f);

// Shield outline in a rectangle (y down), as a convex polygon.
std::vector<Vector2> Shield(Rect r, float inset) {
    // The points are fractions of the inset box, listed from the bottom tip up the left side, over
    // the top and down the right. They must stay convex, since DrawBadge fills them with
    // AddConvexPolygon. The inset has to stay below half the shorter side or the box turns inside
    // out.
    float x0 = r.x + inset, x1 = r.x + r.width - inset, y0 = r.y + inset, y1 = r.y + r.height - inset;
    float w = x1 - x0, h = y1 - y0;
    return {
        {x0 + w * 0.5f, y1}, {x0 + w * 0.08f, y0 + h * 0.62f}, {x0, y0 + h * 0.16f}, {x0 + w * 0.22f, y0 + h * 0.04f},
        {x0 + w * 0.5f, y0}, {x0 + w * 0.78f, y0 + h * 0.04f}, {x1, y0 + h * 0.16f}, {x1 - w * 0.08f, y0 + h * 0.62f}};
}
}  // namespace

const char* RankArt::Name(int rank) { return rank >= 0 && rank < kRankCount ? kNames[rank] : "?"; }

// A rank outside the range takes the nearest end of the palette, so -1 gives grey and 12 the top
// cyan, where Name gives a question mark. Inside RankArt's members the plain name Color means this
// function, which is why they spell the type engine::Color.
Color RankArt::Color(int rank) { return engine::Color::Hex(kColours[std::clamp(rank, 0, kRankCount - 1)]); }

void RankArt::DrawBadge(DrawList& list, Rect r, int rank) {
    // Clamped here as well as in Color, because the rank also decides the glow, the star count and
    // the letters: rank 12 is drawn as SSS throughout.
    rank = std::clamp(rank, 0, kRankCount - 1);
    engine::Color c = Color(rank);
    float u = std::min(r.width, r.height);
    float line = u * 0.05f;
    // Wings for the S ranks, a soft halo for the top three.
    if (rank >= 6) {
        Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.45f};
        list.AddRadialGlow(centre, u * 0.62f, c.WithAlpha(0.55f), c.WithAlpha(0), engine::BlendMode::Alpha);
    }
    // Three nested shields, each leaving a rim of the one beneath. With u = 100 the insets are 4,
    // 9 and 15.
    auto outer = Shield(r, u * 0.04f);
    list.AddConvexPolygon(outer, kInk);
    auto body = Shield(r, u * 0.04f + line);
    list.AddConvexPolygon(body, Shade(c, 0.62f));
    auto inner = Shield(r, u * 0.04f + line * 2.2f);
    list.AddConvexPolygon(inner, c);
    // Highlight band across the upper half.
    Rect band{r.x + r.width * 0.2f, r.y + r.height * 0.12f, r.width * 0.6f, r.height * 0.12f};
    list.AddRoundedRect(band, band.height * 0.5f, Mix(c, engine::Color::white(), 0.55f).WithAlpha(0.8f),
                        Mix(c, engine::Color::white(), 0.2f).WithAlpha(0.3f));
    // Stars by tier under the letters.
    int stars = rank >= 6 ? rank - 5 : 0;
    // Ranks 6, 7 and 8 get one, two and three stars. Offsets count from the middle of the row, so
    // three stars sit at 0.34, 0.5 and 0.66 of the width and two at 0.42 and 0.58.
    for (int i = 0; i < stars; ++i) {
        float sx = r.x + r.width * (0.5f + (i - (stars - 1) * 0.5f) * 0.16f), sy = r.y + r.height * 0.82f;
        Glyphs::Star(list, {sx, sy}, u * 0.06f, engine::Color::white(), kInk);
    }
    Rect text{r.x + r.width * 0.16f, r.y + r.height * 0.26f, r.width * 0.68f, r.height * 0.42f};
    Glyphs::Word(list, Name(rank), text, engine::Color::white(), kInk, rank >= 6 ? Shade(c, 0.5f) : Shade(c, 0.45f));
}

void RankArt::DrawCardBackground(DrawList& list, Rect r, int rank) {
    rank = std::clamp(rank, 0, kRankCount - 1);
    engine::Color c = Color(rank);
    float u = std::min(r.width, r.height);
    float rad = u * 0.08f;
    list.AddRoundedRect(r, rad, kInk);
    Rect in{r.x + u * 0.03f, r.y + u * 0.03f, r.width - u * 0.06f, r.height - u * 0.06f};
    list.AddRoundedRect(in, rad * 0.8f, Mix(c, engine::Color::white(), 0.25f), Shade(c, 0.45f));
    Rect deep{in.x + u * 0.035f, in.y + u * 0.035f, in.width - u * 0.07f, in.height - u * 0.07f};
    list.AddRoundedRect(deep, rad * 0.6f, Shade(c, 0.75f), Shade(c, 0.28f));
    // Rays from behind the card's centre, then a glow.
    Vector2 centre{deep.x + deep.width * 0.5f, deep.y + deep.height * 0.42f};
    // The rays run past the panel and need this clip. It has to be popped before the edge light
    // and the gem, which reach outside deep.
    list.PushClip(deep);
    // Higher ranks get more and thinner rays: rank 0 has 10, one every 36 degrees and 10.8 wide,
    // while rank 8 has 18, one every 20 degrees and 6 wide.
    int rays = 10 + rank;
    for (int i = 0; i < rays; ++i) {
        float a0 = i * 2 * engine::mathf::PI / rays, a1 = a0 + engine::mathf::PI / rays * 0.6f;
        float len = std::max(deep.width, deep.height);
        Vector2 pts[3] = {centre, centre + Vector2{std::cos(a0), std::sin(a0)} * len,
                          centre + Vector2{std::cos(a1), std::sin(a1)} * len};
        list.AddConvexPolygon(pts, Mix(c, engine::Color::white(), 0.3f).WithAlpha(0.18f));
    }
    list.AddRadialGlow(centre, deep.width * 0.7f, Mix(c, engine::Color::white(), 0.6f).WithAlpha(0.55f), c.WithAlpha(0),
                       engine::BlendMode::Alpha);
    list.PopClip();
    // Top edge light and a corner gem.
    list.AddRoundedRect({in.x + rad, in.y + u * 0.012f, in.width - rad * 2, u * 0.02f}, u * 0.01f,
                        engine::Color(1, 1, 1, 0.7f));
    Vector2 g{r.x + r.width * 0.5f, r.y + r.height - u * 0.045f};
    Vector2 gem[4] = {g + Vector2{0, -u * 0.05f}, g + Vector2{u * 0.05f, 0}, g + Vector2{0, u * 0.05f},
                      g + Vector2{-u * 0.05f, 0}};
    // The ink copy is 0.02u larger each way and is drawn first, so it shows as an outline. Its
    // lower tip hangs 0.025u below r.
    Vector2 gemOut[4] = {g + Vector2{0, -u * 0.07f}, g + Vector2{u * 0.07f, 0}, g + Vector2{0, u * 0.07f},
                         g + Vector2{-u * 0.07f, 0}};
    list.AddConvexPolygon(gemOut, kInk);
    list.AddConvexPolygon(gem, Mix(c, engine::Color::white(), 0.5f));
}

void RankArt::DrawTileBackground(DrawList& list, Rect r, int rank, bool locked, int variant) {
    engine::Color c = Color(rank);
    if (locked) c = Mix(engine::Color::Hex(0x6a6f78), c, 0.12f);
    float u = std::min(r.width, r.height);
    // Variant 0 is the brighter tile with tighter corners; every other value gives the darker,
    // rounder one.
    float rad = u * (variant == 0 ? 0.1f : 0.18f);
    list.AddRoundedRect(r, rad, kInk);
    Rect in{r.x + u * 0.03f, r.y + u * 0.03f, r.width - u * 0.06f, r.height - u * 0.06f};
    engine::Color topC = variant == 0 ? Mix(c, engine::Color::white(), 0.2f) : Shade(c, 0.55f);
    engine::Color botC = variant == 0 ? Shade(c, 0.35f) : Shade(c, 0.22f);
    if (locked) {
        topC = Shade(topC, 0.7f);
        botC = Shade(botC, 0.7f);
    }
    list.AddRoundedRect(in, rad * 0.85f, topC, botC);
    list.PushClip(in);
    // Diagonal speed stripes.
    for (int i = -2; i < 6; ++i) {
        // Each stripe leans right by 0.3 of the width on its way up. Starting left of the tile
        // lets one enter from the side: for i = -1 the foot begins at -0.22 of the width, but the
        // top spans 0.08 to 0.16. The clip trims the rest.
        float x = in.x + in.width * (i * 0.22f);
        Vector2 q[4] = {{x, in.y + in.height},
                        {x + in.width * 0.08f, in.y + in.height},
                        {x + in.width * 0.38f, in.y},
                        {x + in.width * 0.3f, in.y}};
        list.AddConvexPolygon(q, engine::Color(1, 1, 1, locked ? 0.04f : 0.08f));
    }
    list.PopClip();
    list.AddRoundedRect({in.x + rad, in.y + u * 0.012f, in.width - rad * 2, u * 0.02f}, u * 0.01f,
                        engine::Color(1, 1, 1, locked ? 0.25f : 0.6f));
}

}  // namespace kf::art
