// The icons and battle buttons, and the registry that bakes them with the UI skin pieces.
#include <cmath>
#include <map>
#include <memory>

#include "art/icons_registry.hpp"
#include "art/sprite_baker.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"

namespace kf::art {

using engine::BlendMode;
using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265f;
// One dark outline colour shared by the icons and buttons, so they look like a set.
const Color kInk = Color::Hex(0x1A1420);

// The state behind the ArtSprites functions: a sprite is known by its recipe, its baked texture or
// both. The transparent std::less<> lets the maps be searched with a string_view without making a
// string.
struct Registry {
    // Names in the order they were first added. Bake and AddRecipe append only when a name is in
    // neither map, so there are no duplicates.
    std::vector<std::string> names;
    // The latest texture of a name. It may have been released since, so readers test IsValid
    // before using it.
    std::map<std::string, engine::TextureId, std::less<>> ids;
    // How the kit's own sprites are drawn, so each is baked when first asked for.
    struct Recipe {
        int w, h;
        std::function<void(DrawList&)> draw;
    };
    // Build also takes a non-empty map as the sign that it has already run.
    std::map<std::string, Recipe, std::less<>> recipes;
};
// Made on first use, so it is ready whatever order static objects are set up in.
Registry& Reg() {
    static Registry r;
    return r;
}

// Maps unit-square coordinates (y down) into a rectangle.
struct Box {
    Rect r;
    Vector2 P(float u, float v) const { return {r.x + u * r.width, r.y + v * r.height}; }
    // Lengths follow the width alone while P uses both sides, so the drawings keep their
    // proportions only in a square box.
    float S(float k) const { return k * r.width; }
};

// Scales about the average of the corner points, which must not be empty. With k = 1.1 a corner 10
// away from that centre moves to 11, so an outline made this way is wider at far corners than at
// near ones.
std::vector<Vector2> Scaled(const std::vector<Vector2>& pts, float k) {
    Vector2 c{};
    for (auto& p : pts) c += p;
    c = c / static_cast<float>(pts.size());
    std::vector<Vector2> out;
    for (auto& p : pts) out.push_back(c + (p - c) * k);
    return out;
}

// A filled polygon with a dark outline around it.
void Inked(DrawList& l, const std::vector<Vector2>& pts, Color fill, float grow = 1.1f, Color ink = kInk) {
    // The larger ink copy goes down first; only the rim that the fill leaves uncovered stays
    // visible.
    l.AddPolygon(Scaled(pts, grow), ink);
    l.AddPolygon(pts, fill);
}

// Gives 2n corners, alternating between r and r * inner. Five points make corners 36 degrees
// apart, and the default `rot` puts the first tip at the top, as y points down.
std::vector<Vector2> StarPoints(Vector2 c, float r, float inner, int n = 5, float rot = -kPi / 2) {
    std::vector<Vector2> p;
    for (int i = 0; i < n * 2; ++i) {
        float a = rot + i * kPi / n;
        float rr = i % 2 ? r * inner : r;
        p.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return p;
}

void Glint(DrawList& l, Vector2 c, float r) {
    // Additive light brightens what lies below; the pop must follow, or later shapes would be
    // added as well.
    l.PushBlend(BlendMode::Additive);
    l.AddPolygon(StarPoints(c, r, 0.22f, 4, 0), Color::white());
    l.PopBlend();
}

// --- icons -------------------------------------------------------------------------------------

void Coin(DrawList& l, Box b) {
    Vector2 c = b.P(0.5f, 0.52f);
    float R = b.S(0.42f);
    l.AddCircle(c + Vector2{0, b.S(0.04f)}, R, kInk);
    l.AddCircle(c, R, kInk);
    // Discs of shrinking radius are stacked, so a thin rim of each darker one stays visible around
    // the next.
    l.AddCircle(c, R - b.S(0.035f), Color::Hex(0xC27A12));
    l.AddRadialGlow(c, R - b.S(0.075f), Color::Hex(0xFFE38A), Color::Hex(0xF0A424), BlendMode::Alpha);
    l.AddRing(c, R * 0.66f, b.S(0.03f), Color::Hex(0xC27A12));
    auto star = StarPoints(c, R * 0.46f, 0.45f);
    l.AddPolygon(Scaled(star, 1.12f), Color::Hex(0xB06A0E));
    l.AddPolygon(star, Color::Hex(0xFFD45A));
    std::vector<Vector2> arc;
    for (int i = 0; i <= 10; ++i) {
        // Sweeps from 189 to 261 degrees, which is the upper left of the coin with y down.
        float a = kPi * (1.05f + 0.4f * i / 10);
        arc.push_back(c + Vector2{std::cos(a), std::sin(a)} * (R * 0.83f));
    }
    l.AddPolyline(arc, b.S(0.04f), Color::white().WithAlpha(0.7f));
    Glint(l, b.P(0.74f, 0.26f), b.S(0.09f));
}

void Gem(DrawList& l, Box b) {
    Vector2 t0 = b.P(0.32f, 0.2f), t1 = b.P(0.68f, 0.2f), c1 = b.P(0.9f, 0.38f), c0 = b.P(0.1f, 0.38f),
            bot = b.P(0.5f, 0.9f);
    Inked(l, {t0, t1, c1, bot, c0}, Color::Hex(0x23A6F0), 1.08f);
    // These two points lie level with the side corners and split the gem into six facets. The
    // facets share edges and together cover the whole outline, so moving one point means changing
    // all the facets that use it.
    Vector2 m0 = b.P(0.38f, 0.38f), m1 = b.P(0.62f, 0.38f);
    l.AddConvexPolygon(std::vector<Vector2>{t0, t1, m1, m0}, Color::Hex(0x9DEBFF));
    l.AddConvexPolygon(std::vector<Vector2>{c0, t0, m0}, Color::Hex(0x5CCBFF));
    l.AddConvexPolygon(std::vector<Vector2>{t1, c1, m1}, Color::Hex(0x3AB0F5));
    l.AddConvexPolygon(std::vector<Vector2>{c0, m0, bot}, Color::Hex(0x1E86D8));
    l.AddConvexPolygon(std::vector<Vector2>{m0, m1, bot}, Color::Hex(0x37B8FA));
    l.AddConvexPolygon(std::vector<Vector2>{m1, c1, bot}, Color::Hex(0x1565B8));
    l.AddLine(t0, b.P(0.2f, 0.33f), b.S(0.02f), Color::white().WithAlpha(0.8f));
    Glint(l, b.P(0.36f, 0.27f), b.S(0.11f));
    Glint(l, b.P(0.7f, 0.5f), b.S(0.06f));
}

void Key(DrawList& l, Box b, bool epic) {
    const Color metal = epic ? Color::Hex(0xF2B82E) : Color::Hex(0xB8C2CC);
    const Color dark = epic ? Color::Hex(0xA8650E) : Color::Hex(0x66727E);
    const Color light = epic ? Color::Hex(0xFFE9A0) : Color::Hex(0xEEF4F8);
    Vector2 c = b.P(0.5f, 0.5f);
    float a = -kPi / 4;
    // Moves the origin to the box centre and turns by -45 degrees, so the key is drawn lying along
    // x and ends up with its ring at the lower left and its teeth at the upper right.
    l.PushTransform({std::cos(a), std::sin(a), -std::sin(a), std::cos(a), c.x, c.y});
    const float S = b.r.width;
    // Turns fractions of the box width into lengths measured from the moved origin.
    auto R = [&](float x, float y, float w, float h) { return Rect{x * S, y * S, w * S, h * S}; };
    // Outline pass then metal.
    l.AddRing({-0.24f * S, 0}, 0.16f * S, 0.13f * S, kInk);
    l.AddRoundedRect(R(-0.12f, -0.065f, 0.56f, 0.13f), 0.04f * S, kInk);
    l.AddRoundedRect(R(0.22f, 0.0f, 0.08f, 0.17f), 0.02f * S, kInk);
    l.AddRoundedRect(R(0.34f, 0.0f, 0.08f, 0.13f), 0.02f * S, kInk);
    // The metal parts repeat the ink parts at a smaller size, after all the ink is down, so no
    // outline cuts across a joint.
    l.AddRing({-0.24f * S, 0}, 0.16f * S, 0.08f * S, metal);
    l.AddRoundedRect(R(-0.1f, -0.04f, 0.52f, 0.08f), 0.03f * S, light, metal);
    l.AddRect(R(0.24f, 0.03f, 0.045f, 0.11f), dark);
    l.AddRect(R(0.36f, 0.03f, 0.045f, 0.08f), dark);
    if (epic) {
        l.AddRadialGlow({-0.24f * S, 0}, 0.14f * S, Color::Hex(0xE27BFF), Color::Hex(0x7A1FC8, 0), BlendMode::Additive);
        l.AddPolygon(StarPoints({-0.24f * S, 0}, 0.085f * S, 0.55f, 4, 0), Color::Hex(0xB44CFF));
        l.AddCircle({-0.26f * S, -0.02f * S}, 0.025f * S, Color::white());
    }
    l.PopTransform();
    // Placed after the pop because b.P gives points in the box, not in the turned key space.
    Glint(l, b.P(0.3f, 0.2f), b.S(0.07f));
}

void SoulStone(DrawList& l, Box b) {
    std::vector<Vector2> crystal = {b.P(0.5f, 0.08f), b.P(0.78f, 0.36f), b.P(0.68f, 0.86f), b.P(0.32f, 0.86f),
                                    b.P(0.22f, 0.36f)};
    // The glow is painted before the crystal, so it is seen only as a halo around it.
    l.AddRadialGlow(b.P(0.5f, 0.5f), b.S(0.5f), Color::Hex(0xC27BFF, 0.6f), Color::Hex(0xC27BFF, 0),
                    BlendMode::Additive);
    Inked(l, crystal, Color::Hex(0x8A3FE0), 1.08f);
    // The three facets meet at (0.5, 0.46). The lower left and lower right parts get no facet and
    // show the base purple.
    l.AddConvexPolygon(std::vector<Vector2>{b.P(0.5f, 0.08f), b.P(0.78f, 0.36f), b.P(0.5f, 0.46f)},
                       Color::Hex(0xC58CFF));
    l.AddConvexPolygon(std::vector<Vector2>{b.P(0.5f, 0.08f), b.P(0.5f, 0.46f), b.P(0.22f, 0.36f)},
                       Color::Hex(0xE2C2FF));
    l.AddConvexPolygon(std::vector<Vector2>{b.P(0.5f, 0.46f), b.P(0.68f, 0.86f), b.P(0.32f, 0.86f)},
                       Color::Hex(0x6A22C0));
    l.AddRadialGlow(b.P(0.5f, 0.5f), b.S(0.16f), Color::white().WithAlpha(0.8f), Color::Hex(0xE0A0FF, 0),
                    BlendMode::Additive);
    Glint(l, b.P(0.38f, 0.26f), b.S(0.09f));
}

void Fragment(DrawList& l, Box b) {
    std::vector<Vector2> shard = {b.P(0.2f, 0.12f), b.P(0.8f, 0.12f),  b.P(0.8f, 0.5f),  b.P(0.66f, 0.58f),
                                  b.P(0.72f, 0.7f), b.P(0.52f, 0.78f), b.P(0.44f, 0.9f), b.P(0.2f, 0.9f)};
    Inked(l, shard, Color::Hex(0x2E5FC8), 1.07f);
    std::vector<Vector2> inner = Scaled(shard, 0.82f);
    // The last argument closes the line, so the gold border runs all the way round the shrunken
    // copy of the shard.
    l.AddPolyline(inner, b.S(0.03f), Color::Hex(0xF2C24A), true);
    l.AddPolygon(StarPoints(b.P(0.42f, 0.45f), b.S(0.15f), 0.45f), Color::Hex(0x9FC8FF));
    l.AddLine(b.P(0.24f, 0.16f), b.P(0.5f, 0.16f), b.S(0.025f), Color::white().WithAlpha(0.7f));
    Glint(l, b.P(0.74f, 0.2f), b.S(0.07f));
}

void SpinTicket(DrawList& l, Box b) {
    std::vector<Vector2> t;
    const float x0 = 0.08f, x1 = 0.92f, y0 = 0.26f, y1 = 0.74f, n = 0.08f;
    t.push_back(b.P(x0, y0));
    t.push_back(b.P(x1, y0));
    for (int i = 0; i <= 8; ++i) {  // notch on the right
        float a = -kPi / 2 - kPi * i / 8;
        t.push_back(b.P(x1 + std::cos(a) * n, 0.5f + std::sin(a) * -n));
    }
    t.push_back(b.P(x1, y1));
    t.push_back(b.P(x0, y1));
    // Walks the notch from bottom to top, since the outline arrives from the lower left corner.
    // Halfway, at angle 0, it reaches its deepest point, u = 0.16.
    for (int i = 0; i <= 8; ++i) {  // notch on the left
        float a = kPi / 2 - kPi * i / 8;
        t.push_back(b.P(x0 + std::cos(a) * n, 0.5f + std::sin(a) * n));
    }
    l.AddPolygon(Scaled(t, 1.06f), kInk);
    l.AddPolygon(t, Color::Hex(0xF25A3A));
    l.AddRect({b.P(x0, y0).x, b.P(x0, y0).y, b.S(x1 - x0), b.S(0.1f)}, Color::Hex(0xFF8A5A));
    // Sets six short marks, from v = 0.31 in steps of 0.08 to 0.71, as a tear line.
    for (float v = y0 + 0.05f; v < y1 - 0.02f; v += 0.08f)
        l.AddRect({b.P(0.3f, v).x, b.P(0.3f, v).y, b.S(0.025f), b.S(0.045f)}, Color::Hex(0xFFE0C8));
    // A little wheel.
    Vector2 c = b.P(0.62f, 0.5f);
    l.AddCircle(c, b.S(0.17f), Color::Hex(0xFFD24A));
    for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3;
        l.AddLine(c, c + Vector2{std::cos(a), std::sin(a)} * b.S(0.15f), b.S(0.025f), Color::Hex(0xC2461E));
    }
    // The hub is drawn last and hides where the six spokes meet.
    l.AddCircle(c, b.S(0.045f), Color::white());
}

void Heart(DrawList& l, Box b, Color fill, Color light) {
    std::vector<Vector2> h;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * kPi * i / 48;
        // The odd power keeps the sign of the sine, which gives the curve its left half.
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Dividing by 38 fits the curve, which is 32 wide, into the box, and y is subtracted
        // because the curve counts upward. The dip at t = 0 has y = 5 and lands at v = 0.33; the
        // tip has y = -17 and lands at 0.91.
        h.push_back(b.P(0.5f + x / 38, 0.46f - y / 38));
    }
    Inked(l, h, fill, 1.09f);
    l.PushTransform({1.2f, 0, 0, 0.8f, 0, 0});
    Vector2 hl = b.P(0.34f, 0.33f);
    // The transform squashes the circle into a wide ellipse. Dividing the centre by the same
    // factors cancels the shift, so the highlight still lands on `hl`.
    l.AddCircle({hl.x / 1.2f, hl.y / 0.8f}, b.S(0.08f), light.WithAlpha(0.85f));
    l.PopTransform();
}

// Both states share one outline and differ in colours and the glint, so a full star can replace an
// empty one without a jump.
void StarIcon(DrawList& l, Box b, bool full) {
    auto pts = StarPoints(b.P(0.5f, 0.54f), b.S(0.44f), 0.48f);
    if (full) {
        Inked(l, pts, Color::Hex(0xFFC11E), 1.1f);
        l.AddPolygon(Scaled(pts, 0.62f), Color::Hex(0xFFE47A));
        Glint(l, b.P(0.36f, 0.34f), b.S(0.08f));
    } else {
        Inked(l, pts, Color::Hex(0x4A4E5E), 1.1f);
        l.AddPolygon(Scaled(pts, 0.62f), Color::Hex(0x5E6476));
    }
}

void Lock(DrawList& l, Box b) {
    l.AddRing(b.P(0.5f, 0.38f), b.S(0.2f), b.S(0.14f), kInk);
    l.AddRing(b.P(0.5f, 0.38f), b.S(0.2f), b.S(0.07f), Color::Hex(0xC6CED8));
    // The body is painted after the ring and starts just below its centre, so the lower half of
    // the ring is hidden and the rest reads as a shackle.
    Rect body{b.P(0.2f, 0.42f).x, b.P(0.2f, 0.42f).y, b.S(0.6f), b.S(0.46f)};
    // This rim is 4 units wide at any size, while the other parts grow with the box, so it looks
    // heavier on a small lock.
    l.AddRoundedRect({body.x - 4, body.y - 4, body.width + 8, body.height + 8}, b.S(0.1f), kInk);
    l.AddRoundedRect(body, b.S(0.08f), Color::Hex(0xFFD04A), Color::Hex(0xD48A12));
    l.AddCircle(b.P(0.5f, 0.6f), b.S(0.07f), kInk);
    l.AddConvexPolygon(std::vector<Vector2>{b.P(0.46f, 0.62f), b.P(0.54f, 0.62f), b.P(0.56f, 0.76f), b.P(0.44f, 0.76f)},
                       kInk);
    l.AddRect({body.x + 6, body.y + 4, body.width - 12, b.S(0.04f)}, Color::white().WithAlpha(0.5f));
}

// A chevron pointing on to the next reward: gold while the way is open, grey once passed or shut.
void Arrow(DrawList& l, Box b, bool lit) {
    // The notch at (0.58, 0.5) makes the shape concave, so it goes through AddPolygon and not
    // AddConvexPolygon.
    const std::vector<Vector2> chevron = {b.P(0.2f, 0.12f),  b.P(0.44f, 0.12f), b.P(0.82f, 0.5f),
                                          b.P(0.44f, 0.88f), b.P(0.2f, 0.88f),  b.P(0.58f, 0.5f)};
    l.AddPolygon(Scaled(chevron, 1.15f), kInk);
    l.AddPolygon(chevron, lit ? Color::Hex(0xFFD04A) : Color::Hex(0x6E7487));
}

void Video(DrawList& l, Box b) {
    Rect s{b.P(0.1f, 0.2f).x, b.P(0.1f, 0.2f).y, b.S(0.8f), b.S(0.6f)};
    l.AddRoundedRect({s.x - 4, s.y - 4, s.width + 8, s.height + 8}, b.S(0.12f), kInk);
    l.AddRoundedRect(s, b.S(0.1f), Color::Hex(0x7A5CFF), Color::Hex(0x3A2AB8));
    // A gloss over the top 40 percent that fades from faint white to nothing.
    l.AddRoundedRect({s.x + 5, s.y + 4, s.width - 10, s.height * 0.4f}, b.S(0.08f), Color::white().WithAlpha(0.25f),
                     Color::white().WithAlpha(0));
    std::vector<Vector2> play = {b.P(0.42f, 0.34f), b.P(0.66f, 0.5f), b.P(0.42f, 0.66f)};
    l.AddPolygon(Scaled(play, 1.2f), kInk);
    l.AddPolygon(play, Color::white());
}

// --- battle buttons ----------------------------------------------------------------------------

struct ButtonLook {
    // The part after "btn/" in the sprite name; ButtonGlyph picks the symbol by the same word.
    const char* name;
    Color light, dark;
};
// The order here sets the order of BattleButtonNames. A new entry also needs a branch in
// ButtonGlyph, or its button is drawn without a symbol.
const ButtonLook kButtons[] = {
    {"attack", Color::Hex(0xFF7A4A), Color::Hex(0xB8261C)}, {"block", Color::Hex(0x7AA8E8), Color::Hex(0x2A4C98)},
    {"ki", Color::Hex(0x6AF0FF), Color::Hex(0x1A86C8)},     {"ultimate", Color::Hex(0xFFD65A), Color::Hex(0xD0781A)},
    {"ultra", Color::Hex(0xD48AFF), Color::Hex(0x6A28C8)},  {"dash", Color::Hex(0x8AF0A0), Color::Hex(0x1E9A5A)},
    {"charge", Color::Hex(0xFFF07A), Color::Hex(0xE09A1A)}, {"switch", Color::Hex(0x6AE8D8), Color::Hex(0x1A8A8A)},
};

// The symbol of a button, white, in a unit box.
void ButtonGlyph(DrawList& l, Box b, std::string_view name, Color fill) {
    // The last argument is ignored; the corner radius is passed to AddRoundedRect itself. Height
    // is scaled by the box width, like S.
    auto rr = [&](float u, float v, float w, float h, float /*radius*/) {
        Vector2 p = b.P(u, v);
        return Rect{p.x, p.y, b.S(w), b.S(h)};
    };
    if (name == "attack") {  // a fist
        // The first pass draws all parts in ink, grown by `g` on each side, and the second draws
        // them in the fill colour at their true size. Fingers, palm and thumb so merge into one
        // fist with a single outline.
        for (int pass = 0; pass < 2; ++pass) {
            float g = pass == 0 ? b.S(0.035f) : 0;
            Color c = pass == 0 ? kInk : fill;
            for (int i = 0; i < 4; ++i) {
                // Four fingers of width 0.12 start at u = 0.27 and end at 0.75, exactly the right
                // edge of the palm.
                Rect f = rr(0.27f + i * 0.12f, 0.26f, 0.12f, 0.22f, 0);
                l.AddRoundedRect({f.x - g, f.y - g, f.width + 2 * g, f.height + 2 * g}, b.S(0.05f), c);
            }
            Rect palm = rr(0.27f, 0.4f, 0.48f, 0.34f, 0);
            l.AddRoundedRect({palm.x - g, palm.y - g, palm.width + 2 * g, palm.height + 2 * g}, b.S(0.08f), c);
            Rect thumb = rr(0.2f, 0.5f, 0.34f, 0.13f, 0);
            l.AddRoundedRect({thumb.x - g, thumb.y - g, thumb.width + 2 * g, thumb.height + 2 * g}, b.S(0.06f), c);
        }
        // The fill pass has merged the fingers, so lines at u = 0.39, 0.51 and 0.63 part them
        // again.
        for (int i = 1; i < 4; ++i)
            l.AddLine(b.P(0.27f + i * 0.12f, 0.28f), b.P(0.27f + i * 0.12f, 0.44f), b.S(0.02f), kInk);
        l.AddLine(b.P(0.24f, 0.5f), b.P(0.52f, 0.5f), b.S(0.02f), kInk);
    } else if (name == "block") {
        std::vector<Vector2> s = {b.P(0.5f, 0.16f), b.P(0.8f, 0.26f),  b.P(0.77f, 0.58f),
                                  b.P(0.5f, 0.86f), b.P(0.23f, 0.58f), b.P(0.2f, 0.26f)};
        Inked(l, s, fill, 1.1f);
        l.AddPolyline(Scaled(s, 0.7f), b.S(0.03f), kInk.WithAlpha(0.5f), true);
        l.AddLine(b.P(0.5f, 0.24f), b.P(0.5f, 0.76f), b.S(0.03f), kInk.WithAlpha(0.5f));
    } else if (name == "ki") {
        Vector2 c = b.P(0.5f, 0.5f);
        for (int i = 0; i < 8; ++i) {
            // Eight rays 45 degrees apart, turned by half a step so that none points straight up
            // or sideways.
            float a = i * kPi / 4 + kPi / 8;
            Vector2 d{std::cos(a), std::sin(a)};
            // {-d.y, d.x} is at right angles to the ray and gives the two base corners; the base
            // at 0.26 stays just outside the inked ball of 0.23.
            std::vector<Vector2> ray = {c + d * b.S(0.26f) + Vector2{-d.y, d.x} * b.S(0.04f), c + d * b.S(0.4f),
                                        c + d * b.S(0.26f) - Vector2{-d.y, d.x} * b.S(0.04f)};
            Inked(l, ray, fill, 1.25f);
        }
        l.AddCircle(c, b.S(0.23f), kInk);
        l.AddCircle(c, b.S(0.19f), fill);
        l.AddCircle(c + Vector2{-b.S(0.06f), -b.S(0.06f)}, b.S(0.06f), Color::white());
    } else if (name == "ultimate") {  // a beam leaving a ball of light
        std::vector<Vector2> beam = {b.P(0.3f, 0.4f), b.P(0.86f, 0.28f), b.P(0.86f, 0.72f), b.P(0.3f, 0.6f)};
        Inked(l, beam, fill, 1.08f);
        l.AddLine(b.P(0.34f, 0.5f), b.P(0.84f, 0.5f), b.S(0.05f), kInk.WithAlpha(0.35f));
        // Drawn after the beam, so the ball covers its narrow end.
        l.AddCircle(b.P(0.28f, 0.5f), b.S(0.2f), kInk);
        l.AddCircle(b.P(0.28f, 0.5f), b.S(0.16f), fill);
    } else if (name == "ultra") {
        auto s = StarPoints(b.P(0.5f, 0.5f), b.S(0.38f), 0.42f, 8);
        Inked(l, s, fill, 1.1f);
        l.AddCircle(b.P(0.5f, 0.5f), b.S(0.1f), kInk.WithAlpha(0.4f));
    } else if (name == "dash") {
        // The two chevrons start 0.26 apart and their arms are 0.14 wide, which leaves a gap of
        // 0.12 between the fills.
        for (float x : {0.22f, 0.48f}) {
            std::vector<Vector2> ch = {b.P(x, 0.22f),         b.P(x + 0.14f, 0.22f), b.P(x + 0.34f, 0.5f),
                                       b.P(x + 0.14f, 0.78f), b.P(x, 0.78f),         b.P(x + 0.2f, 0.5f)};
            l.AddPolygon(Scaled(ch, 1.15f), kInk);
            l.AddPolygon(ch, fill);
        }
    } else if (name == "charge") {  // a flame
        // Traces one closed outline: up the left side to the tip, down the right side, then round
        // the bottom from right to left.
        auto tongue = [&](Vector2 base, float len, float w, float lean) {
            std::vector<Vector2> f;
            const int n = 10;
            for (int i = 0; i <= n; ++i) {  // left side, bottom to tip
                float s = static_cast<float>(i) / n;
                // The half width is 0 at the tip (s = 1) and w * sqrt(0.2) * 1.3 = 0.58 w at the
                // base (s = 0). The round bottom uses the same 0.58, so changing this formula
                // means changing it there too.
                float hw = w * (1 - s) * std::sqrt(s * 0.8f + 0.2f) * 1.3f;
                // The lean grows with the square of the height, so the base stays in place and
                // mainly the tip bends.
                f.push_back({base.x - hw + lean * s * s, base.y - s * len});
            }
            // Starts below the tip, which the left side has already added, so no point is doubled.
            for (int i = n - 1; i >= 1; --i) {
                float s = static_cast<float>(i) / n;
                float hw = w * (1 - s) * std::sqrt(s * 0.8f + 0.2f) * 1.3f;
                f.push_back({base.x + hw + lean * s * s, base.y - s * len});
            }
            for (int i = 1; i < 8; ++i) {  // round bottom
                float a = kPi * i / 8;
                f.push_back({base.x + std::cos(a) * w * 0.58f, base.y + std::sin(a) * w * 0.45f});
            }
            return f;
        };
        auto outer = tongue(b.P(0.5f, 0.74f), b.S(0.62f), b.S(0.26f), b.S(0.06f));
        Inked(l, outer, fill, 1.1f);
        // The inner flame leans the other way and keeps its orange on a locked button, where
        // `fill` is grey.
        l.AddPolygon(tongue(b.P(0.5f, 0.76f), b.S(0.34f), b.S(0.13f), -b.S(0.03f)), Color::Hex(0xFFB020));
    } else if (name == "switch") {  // two arrows chasing round
        Vector2 c = b.P(0.5f, 0.5f);
        for (int k = 0; k < 2; ++k) {
            std::vector<Vector2> arc;
            // The second arc starts half a turn after the first. Each covers pi - 0.9 radians,
            // about 128 degrees, which leaves room for the arrow heads.
            float a0 = k * kPi + 0.35f;
            for (int i = 0; i <= 12; ++i) {
                float a = a0 + (kPi - 0.9f) * i / 12;
                arc.push_back(c + Vector2{std::cos(a), std::sin(a)} * b.S(0.27f));
            }
            float ae = a0 + kPi - 0.9f;
            Vector2 e = c + Vector2{std::cos(ae), std::sin(ae)} * b.S(0.27f);
            // `d` points along the arc in the direction of travel and `n` outward from the centre,
            // so the head sits across the end of the arc and points onward.
            Vector2 d{-std::sin(ae), std::cos(ae)}, n{std::cos(ae), std::sin(ae)};
            std::vector<Vector2> head = {e + n * b.S(0.13f), e + d * b.S(0.16f), e - n * b.S(0.13f)};
            // Ink for both the arc and the head comes before either fill, so no dark line crosses
            // the place where they join.
            l.AddPolyline(arc, b.S(0.13f), kInk);
            l.AddPolygon(Scaled(head, 1.3f), kInk);
            l.AddPolyline(arc, b.S(0.07f), fill);
            l.AddPolygon(head, fill);
        }
    }
}

// Paints a button from back to front: drop shadow, ink rim, light edge, shaded face, gloss,
// symbol, and for a locked one a dark veil and a padlock.
void BattleButton(DrawList& l, Box b, const ButtonLook& look, bool locked) {
    Vector2 c = b.P(0.5f, 0.5f);
    float R = b.S(0.46f);
    Color light = locked ? Color::Hex(0x8A8F9A) : look.light, dark = locked ? Color::Hex(0x3A3E48) : look.dark;
    l.AddCircle(c + Vector2{0, b.S(0.02f)}, R + b.S(0.01f), Color(0, 0, 0, 0.35f));
    l.AddCircle(c, R, kInk);
    l.AddCircle(c, R - b.S(0.03f), Color::Lerp(light, Color::white(), 0.4f));
    l.AddRadialGlow(c, R - b.S(0.04f), light, dark, BlendMode::Alpha);
    l.AddRing(c, R - b.S(0.05f), b.S(0.02f), Color::white().WithAlpha(0.35f));
    // Gloss over the top half.
    l.PushTransform({1, 0, 0, 0.5f, 0, c.y * 0.5f - R * 0.22f});
    // The transform halves y and shifts it so that the glow's centre lands at c.y - 0.22 R. The
    // round glow becomes an ellipse 0.78 R wide and 0.39 R high to each side.
    l.AddRadialGlow(c, R * 0.78f, Color::white().WithAlpha(0.4f), Color::white().WithAlpha(0), BlendMode::Alpha);
    l.PopTransform();
    // A square of side 1.44 R around the centre, whose corners lie about on the button's edge. In
    // a 152 wide box R is 69.9 and the symbol gets 100.7.
    Rect g{c.x - R * 0.72f, c.y - R * 0.72f, R * 1.44f, R * 1.44f};
    ButtonGlyph(l, Box{g}, look.name, locked ? Color::Hex(0xB8BCC4) : Color::white());
    if (locked) {
        // The veil dims the face and the symbol together; the padlock is drawn after it, at the
        // lower right, and keeps its full brightness.
        l.AddCircle(c, R - b.S(0.03f), Color(0.05f, 0.05f, 0.08f, 0.35f));
        Lock(l, Box{{c.x + R * 0.1f, c.y + R * 0.05f, R * 0.8f, R * 0.8f}});
    }
}

// Picks the drawing for a sprite name. An unknown name draws nothing and gives no sign of it, so
// DrawIcon checks the name lists first.
void DrawNamedIcon(DrawList& l, std::string_view name, Rect r) {
    Box b{r};
    if (name == "icon/coin")
        Coin(l, b);
    else if (name == "icon/gem")
        Gem(l, b);
    else if (name == "icon/key_epic")
        Key(l, b, true);
    else if (name == "icon/key_common")
        Key(l, b, false);
    else if (name == "icon/soul_stone")
        SoulStone(l, b);
    else if (name == "icon/fragment")
        Fragment(l, b);
    else if (name == "icon/spin_ticket")
        SpinTicket(l, b);
    else if (name == "icon/life")
        Heart(l, b, Color::Hex(0xF23A52), Color::Hex(0xFFB8C4));
    else if (name == "icon/star")
        StarIcon(l, b, true);
    else if (name == "icon/star_empty")
        StarIcon(l, b, false);
    else if (name == "icon/lock")
        Lock(l, b);
    else if (name == "icon/video")
        Video(l, b);
    else if (name == "icon/arrow_on" || name == "icon/arrow_off")
        Arrow(l, b, name == "icon/arrow_on");
    else if (name.substr(0, 4) == "btn/") {
        std::string_view rest = name.substr(4);
        // "_locked" has 7 characters, and asking for more than 7 means something is left in front
        // of it: "attack_locked" becomes "attack" with locked set.
        bool locked = rest.size() > 7 && rest.substr(rest.size() - 7) == "_locked";
        if (locked) rest = rest.substr(0, rest.size() - 7);
        for (const auto& look : kButtons)
            if (rest == look.name) BattleButton(l, b, look, locked);
    }
}

}  // namespace

// Must match the branches in DrawNamedIcon: a name listed only here would bake an empty picture,
// and one handled only there would be refused by DrawIcon and get no recipe.
const std::vector<std::string>& ArtSprites::IconNames() {
    static const std::vector<std::string> names = {
        "icon/coin",     "icon/gem",         "icon/key_epic", "icon/key_common", "icon/soul_stone",
        "icon/fragment", "icon/spin_ticket", "icon/life",     "icon/star",       "icon/star_empty",
        "icon/lock",     "icon/video",       "icon/arrow_on", "icon/arrow_off"};
    return names;
}

const std::vector<std::string>& ArtSprites::BattleButtonNames() {
    // Built once, on first call: the eight plain names in kButtons order, then the same eight with
    // "_locked", so the locked form of entry i is entry i + 8.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& b : kButtons) n.push_back(std::string("btn/") + b.name);
        for (const auto& b : kButtons) n.push_back(std::string("btn/") + b.name + "_locked");
        return n;
    }();
    return names;
}

// Draws the shapes straight into `list` without baking a texture. Returns false, with nothing
// drawn, for names that are neither icons nor battle buttons.
bool ArtSprites::DrawIcon(DrawList& list, std::string_view name, Rect r) {
    for (auto& n : IconNames())
        if (n == name) {
            DrawNamedIcon(list, name, r);
            return true;
        }
    for (auto& n : BattleButtonNames())
        if (n == name) {
            DrawNamedIcon(list, name, r);
            return true;
        }
    return false;
}

// Draws a sprite into a new texture at once and records it under `name`, replacing an earlier one.
engine::TextureId ArtSprites::Bake(const std::string& name, int w, int h, const std::function<void(DrawList&)>& draw) {
    Registry& r = Reg();
    // The old texture is released before the new one is drawn, so ids that callers kept from
    // earlier stop being valid and `draw` must not use the old picture.
    if (auto it = r.ids.find(name); it != r.ids.end() && engine::Textures::IsValid(it->second))
        engine::Textures::Release(it->second);
    engine::TextureId id = SpriteBaker::Bake(w, h, [&](DrawList& l, float, float) { draw(l); });
    // kWhite is the sign of a failed bake. A white texture of its own takes its place, because the
    // id is named below and may be released by a later bake, which must not happen to the shared
    // one.
    if (id == engine::Textures::kWhite) {
        engine::log::Warnf("[ArtSprites] Could not bake '{}'", name);
        const uint32_t white = engine::PackRGBA(255, 255, 255, 255);
        id = engine::Textures::Create(1, 1, &white);
    }
    engine::Textures::SetName(id, name);
    // Has to come before the id is stored; afterwards the name would count as known and never
    // reach the list.
    if (!r.ids.count(name) && !r.recipes.count(name)) r.names.push_back(name);
    r.ids[name] = id;
    return id;
}

// Only stores how to draw the sprite; Texture bakes it on demand. Giving a known name a new recipe
// does not change a texture that is still valid, since Texture returns that one first.
void ArtSprites::AddRecipe(const std::string& name, int w, int h, std::function<void(DrawList&)> draw) {
    Registry& r = Reg();
    if (!r.ids.count(name) && !r.recipes.count(name)) r.names.push_back(name);
    r.recipes[name] = {w, h, std::move(draw)};
}

// Fills the registry with recipes and lets the texture registry ask for sprites by name. Has,
// Texture and Names call it themselves, so callers need no set-up order.
void ArtSprites::Build() {
    Registry& r = Reg();
    // Makes repeated calls cheap. It also ends a nested call: once the first icon recipe is in, a
    // lookup made during the rest of this function returns here instead of starting over.
    if (!r.recipes.empty()) return;
    // whoever looks a sprite up in the texture registry by name gets it baked then
    engine::Textures::SetMaker(
        [](std::string_view name) { return Reg().recipes.count(name) ? Texture(name) : engine::Textures::kWhite; });
    // Each recipe holds its own copy of the name. The picture gets 120 of the 128 pixels, and the
    // margin of 4 leaves room for outlines that reach past the box.
    for (const auto& n : IconNames())
        AddRecipe(n, 128, 128, [n](DrawList& l) { DrawNamedIcon(l, n, {4, 4, 120, 120}); });
    for (const auto& n : BattleButtonNames())
        AddRecipe(n, 160, 160, [n](DrawList& l) { DrawNamedIcon(l, n, {4, 4, 152, 152}); });
    UiSkin::BakeSprites();
}

bool ArtSprites::Has(std::string_view name) {
    Build();
    Registry& r = Reg();
    // A recipe is enough, so asking does not bake anything. A sprite made directly through Bake
    // counts only while its texture is valid.
    if (r.recipes.count(name)) return true;
    auto it = r.ids.find(name);
    return it != r.ids.end() && engine::Textures::IsValid(it->second);
}

// Returns the baked texture if it is still valid and otherwise bakes it again from the recipe, so
// a released sprite comes back on its next use.
engine::TextureId ArtSprites::Texture(std::string_view name) {
    Build();
    Registry& r = Reg();
    auto it = r.ids.find(name);
    // ids are never reused, so a texture still valid is still this sprite's
    if (it != r.ids.end() && engine::Textures::IsValid(it->second)) return it->second;
    auto recipe = r.recipes.find(name);
    // Unknown names, and sprites without a recipe whose texture is gone, give the shared white
    // texture, so the result can be drawn in any case.
    if (recipe == r.recipes.end()) return engine::Textures::kWhite;
    const Registry::Recipe how = recipe->second;  // Bake may add to the maps
    // Passing the key by reference works because adding entries to a std::map leaves its iterators
    // valid.
    return Bake(recipe->first, how.w, how.h, how.draw);
}

// An unknown name gives a white sprite, not an error; call Has first where the difference matters.
engine::Sprite ArtSprites::Get(std::string_view name) { return engine::Sprite::FromTexture(Texture(name), 100); }

// Lists sprites that have not been baked yet as well. The reference is to the live list, so adding
// a new name while looping over it would break the loop.
const std::vector<std::string>& ArtSprites::Names() {
    Build();
    return Reg().names;
}

}  // namespace kf::art
