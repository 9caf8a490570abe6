/*
 * Paints a faceted crystal into a draw list as layered flat polygons, centred in the rectangle and
 * sized from its shorter side. Both entry points clamp the stone kind first, so a number out of
 * range gives the nearest kind. Draw takes its hue from Color and paints from back to front,
 * because later shapes cover earlier ones.
 */
#include "art/stone_art.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/rank_art.hpp"

namespace kf::art {

using engine::DrawList;
using engine::Rect;
using engine::Vector2;

namespace {
const engine::Color kInk = engine::Color::Hex(0x160d1f);
engine::Color Mix(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }
engine::Color Shade(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
}  // namespace

// The + 1 skips rank 0: stone 0 takes the colour of rank 1 and stone 6 that of rank 7.
engine::Color StoneArt::Color(int stone) { return RankArt::Color(std::clamp(stone, 0, kStoneCount - 1) + 1); }

void StoneArt::Draw(DrawList& list, Rect r, int stone) {
    stone = std::clamp(stone, 0, kStoneCount - 1);
    engine::Color c = Color(stone);
    float u = std::min(r.width, r.height);
    Vector2 m{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Each kind its own cut: more facets for the rarer stones.
    int sides = 5 + (stone % 3);
    // The side count runs 5, 6, 7 and starts over, so kinds 0, 3 and 6 have five sides; odd kinds
    // are slightly wider.
    float tall = 0.46f, wide = 0.36f + 0.02f * (stone % 2);
    // Corner 0 sits at -90 degrees, which is the top with y down; k scales the ring about the
    // centre.
    auto ring = [&](float k, float rot) {
        std::vector<Vector2> v;
        for (int i = 0; i < sides; ++i) {
            float a = (-90 + rot + i * 360.0f / sides) * engine::mathf::Deg2Rad;
            v.push_back(m + Vector2{std::cos(a) * wide * u * k, std::sin(a) * tall * u * k});
        }
        return v;
    };
    list.AddRadialGlow(m, u * 0.55f, c.WithAlpha(0.45f), c.WithAlpha(0), engine::BlendMode::Alpha);
    auto outer = ring(1.0f, 0);
    auto ink = ring(1.0f + 0.1f, 0);
    list.AddConvexPolygon(ink, kInk);
    list.AddConvexPolygon(outer, Shade(c, 0.6f));
    // Facets: a fan of triangles from an off-centre point, lit from the top left.
    Vector2 core = m + Vector2{-0.05f * u, -0.08f * u};
    // The half-step turn puts inner[i] between outer[i] and outer[i + 1], where it serves as the
    // tip of that facet.
    auto inner = ring(0.52f, 180.0f / sides);
    for (int i = 0; i < sides; ++i) {
        Vector2 a = outer[i], b = outer[(i + 1) % sides];
        Vector2 mid = (a + b) * 0.5f - m;
        // Edges up and to the left have a negative sum: at (-0.2u, -0.2u) light is 0.55 + 0.44 =
        // 0.99.
        float light = std::clamp(0.55f - (mid.x + mid.y) / u * 1.1f, 0.0f, 1.0f);
        Vector2 tri[3] = {a, b, inner[i]};
        list.AddConvexPolygon(tri, Mix(Shade(c, 0.7f), Mix(c, engine::Color::white(), 0.35f), light));
    }
    list.AddConvexPolygon(inner, Mix(c, engine::Color::white(), 0.2f));
    // The first and last inner corners lie on either side of the top, so this bright triangle
    // hangs from the upper inner edge.
    Vector2 table[3] = {core, inner[0], inner[sides - 1]};
    list.AddConvexPolygon(table, Mix(c, engine::Color::white(), 0.55f));
    // Glints.
    list.AddCircle(m + Vector2{-0.12f * u, -0.2f * u}, u * 0.045f, engine::Color(1, 1, 1, 0.95f));
    Vector2 g = m + Vector2{0.16f * u, 0.12f * u};
    Vector2 spark[4] = {g + Vector2{0, -0.09f * u}, g + Vector2{0.025f * u, 0}, g + Vector2{0, 0.09f * u},
                        g + Vector2{-0.025f * u, 0}};
    list.AddConvexPolygon(spark, engine::Color(1, 1, 1, 0.9f));
    Vector2 spark2[4] = {g + Vector2{-0.07f * u, 0}, g + Vector2{0, -0.02f * u}, g + Vector2{0.07f * u, 0},
                         g + Vector2{0, 0.02f * u}};
    list.AddConvexPolygon(spark2, engine::Color(1, 1, 1, 0.9f));
}

}  // namespace kf::art
