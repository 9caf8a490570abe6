/*
 * Builds a fight arena as a tree of game objects: four parallax layers of baked shapes, two spawn
 * points and an Ambient object that carries weather particles. Build picks a kArenas entry by
 * wrapped id, creates the layers, seeds one Rng from the id and hands both to the entry's paint
 * function through a Canvas. The paint functions combine shared helpers for skies, ridges, floors
 * and clouds, and shapes within a layer are added from back to front. Because the helpers share
 * that Rng, adding, removing or reordering a random draw changes the shapes that come after it.
 * RegisterTemplates wraps Build in factories, so an arena is made when its template is
 * instantiated.
 */
#include "art/arena.hpp"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "art/effects_renderers.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/particle_system.hpp"

namespace kf::art {

using engine::BlendMode;
using engine::Color;
using engine::DrawList;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265f;

// Shape generator of an arena (deterministic, so an arena always looks the same).
class Rng {
public:
    // A xorshift state of zero would stay zero for good, and the added 12345 keeps seed 0 away
    // from it. The multiplication wraps modulo 2^32, which is well defined for unsigned values,
    // and spreads neighbouring seeds far apart.
    explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // The low 24 bits fit a float exactly, so the result runs from 0 up to, but not including,
        // 1. Dividing all 32 bits instead could round up to 1.
        return static_cast<float>(s_ & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    // Uses up one draw per call: Range(3, 7) with a draw of 0.5 gives 5.
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t s_;
};

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Scales the colour channels and leaves alpha alone, so a translucent colour stays as translucent
// when darkened.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Vertical gradient rectangle from y0 (bottom colour) to y1 (top colour).
void VGrad(DrawList& l, float x0, float x1, float y0, float y1, Color top, Color bottom,
           BlendMode blend = BlendMode::Alpha) {
    // The colours sit on the vertices and are blended across the two triangles. The y arguments go
    // bottom first while the colour arguments go top first, so callers have to swap the order of
    // one pair.
    engine::Vertex v[4] = {
        {{x0, y0}, bottom, {0, 0}}, {{x1, y0}, bottom, {0, 0}}, {{x1, y1}, top, {0, 0}}, {{x0, y1}, top, {0, 0}}};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    l.AddTriangles(v, 4, idx, 6, engine::Textures::kWhite, blend);
}

struct Stop {
    float y;
    Color c;
};
// Stops must be listed from the lowest y to the highest. The first one draws nothing and serves as
// the lower end of the next band, so four stops give three bands; neighbouring bands share a
// colour at their border and show no step.
void Sky(DrawList& l, std::initializer_list<Stop> stops, float x0 = -40, float x1 = 40) {
    const Stop* prev = nullptr;
    for (const Stop& s : stops) {
        if (prev) VGrad(l, x0, x1, prev->y, s.y, s.c, prev->c);
        prev = &s;
    }
}

// Glows go down before the disc so that it covers their centres, and the last glow lies on top of
// the disc to whiten its middle.
void Sun(DrawList& l, Vector2 p, float r, Color disc, Color glow) {
    l.AddRadialGlow(p, r * 7, glow.WithAlpha(0.35f), glow.WithAlpha(0));
    l.AddRadialGlow(p, r * 2.4f, glow.WithAlpha(0.7f), glow.WithAlpha(0));
    l.AddCircle(p, r, disc);
    l.AddRadialGlow(p, r * 0.9f, Color::white().WithAlpha(0.6f), disc.WithAlpha(0), BlendMode::Alpha);
}

void Moon(DrawList& l, Vector2 p, float r, Color disc, Color glow, Rng& rng) {
    l.AddRadialGlow(p, r * 5, glow.WithAlpha(0.3f), glow.WithAlpha(0));
    l.AddRadialGlow(p, r * 1.8f, glow.WithAlpha(0.45f), glow.WithAlpha(0));
    l.AddCircle(p, r, disc);
    // Craters stay inside the disc: the centre is at most 0.7 r out and the radius at most 0.18 r,
    // which reaches 0.88 r.
    for (int i = 0; i < 7; ++i) {
        float a = rng.Range(0, 2 * kPi), d = rng.Range(0, 0.7f) * r;
        l.AddCircle(p + Vector2{std::cos(a), std::sin(a)} * d, r * rng.Range(0.07f, 0.18f), Shade(disc, 0.86f));
    }
    // The shadowed side.
    l.AddRadialGlow(p + Vector2{r * 0.5f, -r * 0.3f}, r * 1.0f, Shade(disc, 0.7f).WithAlpha(0.5f),
                    Shade(disc, 0.7f).WithAlpha(0), BlendMode::Alpha);
}

void Stars(DrawList& l, Rng& rng, int n, float x0, float x1, float y0, float y1) {
    for (int i = 0; i < n; ++i) {
        Vector2 p{rng.Range(x0, x1), rng.Range(y0, y1)};
        float b = rng.Range(0.3f, 1.0f);
        l.AddCircle(p, rng.Range(0.02f, 0.05f), Color(0.9f, 0.92f, 1, b), 6);
        // Brightness is drawn from 0.3 to 1, so about one star in seven (0.1 of a span of 0.7)
        // passes 0.9 and gets a halo.
        if (b > 0.9f) l.AddRadialGlow(p, 0.2f, Color(0.8f, 0.85f, 1, 0.4f), Color(0.8f, 0.85f, 1, 0));
    }
}

// A ridge line of hills or mountains filled down to `base`; `rim` lights the crest.
void Ridge(DrawList& l, Rng& rng, float x0, float x1, float base, float height, float rough, float step, Color fill,
           Color rim, float peakiness = 0.5f) {
    // The crest is a random walk plus smooth peaks. The walk is clamped between 25% and 100% of
    // height, and the peaks add up to height * peakiness, so the crest can rise above height by
    // half the peakiness: height 6.5 with peakiness 0.7 allows 6.5 * 0.65 + 6.5 * 0.7 = 8.775
    // above base.
    std::vector<Vector2> ridge;
    float y = height * 0.6f;
    // The small tolerance keeps the last point at x1 when repeated float additions overshoot it
    // slightly. A step that does not divide the span ends the crest a little short of x1.
    for (float x = x0; x <= x1 + 1e-3f; x += step) {
        y += rng.Range(-rough, rough);
        y = std::clamp(y, height * 0.25f, height);
        // Cubing the sine flattens the low parts and sharpens the tops, so peaks stand apart
        // instead of rolling evenly. The random phase is redrawn for each point and roughens the
        // slopes.
        float peak = std::pow(std::fabs(std::sin(x * 0.23f + rng.Range(0, 0.3f))), 3.0f) * height * peakiness;
        ridge.push_back({x, base + y * (1 - peakiness * 0.5f) + peak});
    }
    // The fill is a copy closed 30 units below base, while the crest stays an open line. The rim
    // therefore follows the skyline and does not outline the sides and bottom.
    std::vector<Vector2> poly(ridge);
    poly.push_back({x1, base - 30});
    poly.push_back({x0, base - 30});
    l.AddPolygon(poly, fill);
    if (rim.a > 0) l.AddPolyline(ridge, 0.07f, rim);
}

// Flat-topped mesas standing on `base`.
void Mesas(DrawList& l, Rng& rng, float x0, float x1, float base, Color fill, Color rim) {
    // The step is taken at the end of the body because it depends on the width drawn there. The
    // flat top keeps at least 0.6 of width: the narrowest mesa is 3 wide and loses at most 1.2 at
    // either side.
    for (float x = x0; x < x1;) {
        float w = rng.Range(3, 7), h = rng.Range(1.5f, 4.0f), lean = rng.Range(0.5f, 1.2f);
        std::vector<Vector2> p = {{x, base - 2},
                                  {x + w, base - 2},
                                  {x + w - lean * 0.3f, base + h * 0.7f},
                                  {x + w - lean, base + h},
                                  {x + lean, base + h},
                                  {x + lean * 0.4f, base + h * 0.6f}};
        l.AddPolygon(p, fill);
        l.AddLine({x + lean, base + h}, {x + w - lean, base + h}, 0.08f, rim);
        // Strata bands on the face.
        for (int s = 1; s < 3; ++s)
            l.AddLine({x + lean * 0.5f, base + h * s / 3.0f}, {x + w - lean * 0.35f, base + h * s / 3.0f}, 0.05f,
                      Shade(fill, 0.85f));
        x += w + rng.Range(1, 5);
    }
}

// Soft haze where the sky meets the land.
void Haze(DrawList& l, float y, float h, Color c) {
    // The two gradients meet at y with the full colour and fade out in both directions, over h
    // upward and half of h downward, so the haze is densest on the horizon line.
    VGrad(l, -60, 60, y, y + h, c.WithAlpha(0), c);
    VGrad(l, -60, 60, y - h * 0.5f, y, c, c.WithAlpha(0));
}

// The floor: a band seen in slight perspective from its far edge at y = top down to the bottom of
// any view, with seams that run toward a vanishing point high above the middle.
struct Floor {
    // Painters fill this by position, so the order of the members matters: four colours, then top,
    // tile, rows and planks. Trailing members that are left out keep the defaults given here.
    Color far, near, edge, seam;
    float top = 0.7f;
    float tile = 3.0f;    // spacing of the receding seams at the far edge (0: none)
    int rows = 6;         // horizontal seams
    bool planks = false;  // seams across only (docks)
};
void PaintFloor(DrawList& l, const Floor& f) {
    const float bottom = -30;
    // The two bands meet at y = -6 in the same near colour, so the join does not show. The lower
    // band carries the floor on down to -30 for views that reach below the perspective part.
    VGrad(l, -70, 70, -6, f.top, f.far, f.near);
    VGrad(l, -70, 70, bottom, -6, f.near, Shade(f.near, 0.7f));
    // Receding seams.
    if (f.tile > 0 && !f.planks) {
        // Each seam runs along the ray from this point through its start on the far edge, down to
        // y = -8. With top at 0.7, a seam starting at x = 3 ends at about x = 4.96 (3 * 22 /
        // 13.3), so the tiles widen toward the viewer. The division by -d.y needs top to stay
        // below 14.
        const Vector2 vp{0, 14};
        for (float x = -66; x <= 66; x += f.tile) {
            Vector2 a{x, f.top};
            Vector2 d = (a - vp).normalized();
            float t = (f.top - (-8)) / -d.y;
            l.AddLine(a, a + d * t, 0.045f, f.seam);
        }
    }
    // Seams across, closer together near the far edge.
    for (int i = 1; i <= f.rows; ++i) {
        // Squaring k bunches the seams at the far edge. With 6 rows the first lies 0.21 below top,
        // the second 0.83 and the last 7.5. VerdigrisPort repeats this formula for its plank
        // joints, so the two must change together.
        float k = static_cast<float>(i) / f.rows;
        float y = f.top - (k * k) * 7.5f;
        l.AddLine({-70, y}, {70, y}, 0.04f + 0.03f * k, f.seam.WithAlpha(f.seam.a * (1 - 0.3f * k)));
    }
    // The lit far edge and its shadow line.
    l.AddRect({-70, f.top - 0.06f, 140, 0.12f}, f.edge);
    // The shadow strip ends 0.06 below the lit edge, which leaves a thin line of floor between
    // them.
    l.AddRect({-70, f.top - 0.22f, 140, 0.1f}, Shade(f.far, 0.8f).WithAlpha(0.6f));
}

// Pebbles lying on the floor near its far edge, lit from above, with a contact shadow.
void Rocks(DrawList& l, Rng& rng, int n, float y, Color c) {
    for (int i = 0; i < n; ++i) {
        float x = rng.Range(-45, 45), r = rng.Range(0.08f, 0.2f);
        float yy = y - rng.Range(0.1f, 1.6f);
        // Squashes the pebble to 55% of its height about its own centre line: y becomes 0.55 * y +
        // 0.45 * yy, which leaves yy where it is. The two factors must add up to 1, or the pebble
        // would shift up or down as well.
        l.PushTransform({1, 0, 0, 0.55f, 0, yy * 0.45f});
        l.AddCircle({x + r * 0.2f, yy - r * 0.5f}, r * 1.15f, Color(0, 0, 0, 0.3f), 10);
        l.AddCircle({x, yy}, r, c, 10);
        l.AddCircle({x - r * 0.2f, yy + r * 0.35f}, r * 0.5f, Mix(c, Color::white(), 0.25f), 8);
        l.PopTransform();
    }
}

void GrassTufts(DrawList& l, Rng& rng, int n, float y, Color c) {
    for (int i = 0; i < n; ++i) {
        float x = rng.Range(-50, 50), yy = y - rng.Range(0, 0.4f), h = rng.Range(0.25f, 0.6f);
        // Five blades fan out from one root: the tips spread by 0.16 per blade against 0.06 at the
        // foot, and the outer ones reach 64% of the height (1 - 2 * 0.18).
        for (int b = -2; b <= 2; ++b) {
            Vector2 tri[3] = {{x + b * 0.06f - 0.04f, yy},
                              {x + b * 0.06f + 0.04f, yy},
                              {x + b * 0.16f, yy + h * (1 - std::abs(b) * 0.18f)}};
            l.AddConvexPolygon(tri, c);
        }
    }
}

// A broken shaft takes one more random draw than a whole one, so changing the flag also changes
// what is drawn after the column. Heights on the shaft are measured from base, not from the top of
// the plinth.
void Column(DrawList& l, float x, float base, float w, float h, Color c, bool broken, Rng& rng) {
    Color lit = Mix(c, Color::white(), 0.18f), dark = Shade(c, 0.75f);
    l.AddRect({x - w * 0.65f, base, w * 1.3f, 0.35f}, dark);
    std::vector<Vector2> shaft = {{x - w / 2, base + 0.35f}, {x + w / 2, base + 0.35f}};
    if (broken) {
        // The lowest point of the break is at 0.75 h. The flutes end at 0.72 h and the lit edge at
        // 0.74 h, so neither sticks out above the broken top.
        shaft.push_back({x + w / 2, base + h * 0.8f});
        shaft.push_back({x + w * 0.1f, base + h * rng.Range(0.85f, 1.0f)});
        shaft.push_back({x - w * 0.2f, base + h * 0.75f});
        shaft.push_back({x - w / 2, base + h * 0.9f});
    } else {
        shaft.push_back({x + w / 2, base + h});
        shaft.push_back({x - w / 2, base + h});
    }
    l.AddPolygon(shaft, c);
    // Flutes and a lit edge.
    for (int k = -1; k <= 1; ++k)
        l.AddLine({x + k * w * 0.22f, base + 0.45f}, {x + k * w * 0.22f, base + h * 0.72f}, 0.04f, dark);
    l.AddLine({x - w * 0.44f, base + 0.4f}, {x - w * 0.44f, base + h * 0.74f}, 0.06f, lit);
    if (!broken) l.AddRect({x - w * 0.7f, base + h, w * 1.4f, 0.32f}, lit);
}

void Pine(DrawList& l, float x, float base, float h, Color c, Color snow) {
    l.AddRect({x - 0.08f, base, 0.16f, h * 0.2f}, Shade(c, 0.7f));
    for (int k = 0; k < 4; ++k) {
        // The tiers start 0.2 h apart but are 0.34 h tall, so they overlap and leave no gaps. The
        // top tier starts at 0.75 h and ends at 1.09 h, which makes the tree slightly taller than
        // h.
        float y0 = base + h * (0.15f + 0.2f * k), w = h * (0.34f - 0.07f * k);
        Vector2 tri[3] = {{x - w, y0}, {x + w, y0}, {x, y0 + h * 0.34f}};
        l.AddConvexPolygon(tri, c);
        if (snow.a > 0) {
            // The cap shares the tip of its tier and starts 0.19 h up, where the tier is 0.44 w to
            // a side. At 0.45 w the snow hangs just over the edge and hides the green.
            Vector2 cap[3] = {{x - w * 0.45f, y0 + h * 0.19f}, {x + w * 0.45f, y0 + h * 0.19f}, {x, y0 + h * 0.34f}};
            l.AddConvexPolygon(cap, snow);
        }
    }
}

void Building(DrawList& l, Rng& rng, float x, float base, float w, float h, Color wall, Color lit, bool dome,
              Color roof) {
    l.AddRect({x, base, w, h}, wall);
    l.AddRect({x, base + h - 0.12f, w, 0.12f}, Mix(wall, Color::white(), 0.12f));
    if (dome) {
        l.AddArc({x + w / 2, base + h}, w * 0.42f, 0, kPi, roof);
        l.AddLine({x + w / 2, base + h + w * 0.42f}, {x + w / 2, base + h + w * 0.42f + 0.5f}, 0.06f, roof);
    }
    // The loop limits leave room for a whole window: one starting just under x + w - 0.3 ends
    // about 0.1 inside the wall, and the top row stays under the light strip at the roof line.
    // Brightness is drawn for lit windows alone, so the number of draws varies from building to
    // building.
    for (float wy = base + 0.5f; wy < base + h - 0.4f; wy += 0.55f)
        for (float wx = x + 0.25f; wx < x + w - 0.3f; wx += 0.45f)
            if (rng.Next() < 0.45f) l.AddRect({wx, wy, 0.2f, 0.26f}, lit.WithAlpha(rng.Range(0.5f, 1.0f)));
}

// Returns the object for attaching children or further components, and hands the shape list back
// through `shapes`. The ratio says how far the layer follows the camera: 1 moves with it and 0
// stays fixed in the world. Orders come in steps of 10, which leaves room for clouds, lightning
// and lamps between the layers.
GameObject* Layer(GameObject* root, const char* name, int order, float ratio, BakedShapes** shapes) {
    GameObject* go = GameObject::Create(name, root->transform());
    auto* par = go->AddComponent<ParallaxLayer>();
    par->ratio = ratio;
    auto* b = go->AddComponent<BakedShapes>();
    b->SetSortingLayerName("BG");
    b->sortingOrder = order;
    *shapes = b;
    return go;
}

// Lights that breathe: lamps, lanterns, lava pools.
class PulseGlow : public FxRenderer {
public:
    struct Light {
        Vector2 p;
        float r;
        Color c;
        // Offsets the light within the cycle. Both users pass the lamp's x, so the lamps do not
        // breathe in unison.
        float phase;
    };
    std::vector<Light> lights;
    float speed = 2.0f;
    float depth = 0.3f;
    void Draw(DrawList& list) override {
        list.PushTransform(LocalToWorld());
        for (const Light& L : lights) {
            // The sine term runs from 0 to 2, so k runs from 1 down to 1 - depth. The default
            // depth of 0.3 dims a light to 70% at its lowest.
            float k = 1 - depth * 0.5f * (1 + std::sin(age_ * speed + L.phase));
            list.AddRadialGlow(L.p, L.r, L.c.WithAlpha(L.c.a * k), L.c.WithAlpha(0));
        }
        list.PopTransform();
    }
};

// Lightning flashes lighting the whole sky now and then.
class StormFlash : public FxRenderer {
public:
    float period = 3.7f;
    void Draw(DrawList& list) override {
        // Time is cut into periods, and the period number seeds the generators below. No state is
        // kept between frames, yet the frames of one flash agree on its moment and its shape.
        int n = static_cast<int>(age_ / period);
        // The flash starts between 30% and 80% of the period. With 3.7 seconds the latest start is
        // 2.96, and adding the 0.35 window gives 3.31, so a flash is over before the next period
        // picks a new bolt.
        float when = period * (0.3f + 0.5f * Rng(static_cast<uint32_t>(n) + 77).Next());
        float t = age_ - n * period - when;
        if (t < 0 || t > 0.35f) return;
        // Two strokes: a bright one fading to nothing over 0.08 seconds, a dark gap, then a steady
        // one at 0.7 from 0.14 to 0.22. Outside them a is 0 and the method returns before it
        // pushes a transform, so pushes and pops stay balanced.
        float a = t < 0.08f ? 1 - t / 0.08f : (t > 0.14f && t < 0.22f ? 0.7f : 0.0f);
        if (a <= 0) return;
        list.PushTransform(LocalToWorld());
        VGrad(list, -40, 40, -2, 30, Color(0.75f, 0.8f, 1, 0.35f * a), Color(0.75f, 0.8f, 1, 0.05f * a),
              BlendMode::Additive);
        // The bolt itself, far off between the spires.
        Rng r(static_cast<uint32_t>(n) * 31u + 5u);
        Vector2 p{r.Range(-9, 9), 12};
        std::vector<Vector2> bolt{p};
        // Each step goes down by at least 0.5, so the loop ends after at most about 19 steps. The
        // last point lies between roughly 1.3 and 2.5.
        while (p.y > 2.5f) {
            p = p + Vector2{r.Range(-0.7f, 0.7f), -r.Range(0.5f, 1.2f)};
            bolt.push_back(p);
        }
        // The wide faint line is the halo and the thin white one the core. Both scale with a, so
        // the bolt fades together with the sky light.
        list.PushBlend(BlendMode::Additive);
        list.AddPolyline(bolt, 0.35f, Color(0.6f, 0.7f, 1, 0.35f * a));
        list.AddPolyline(bolt, 0.08f, Color(1, 1, 1, a));
        list.PopBlend();
        list.PopTransform();
    }
};

// A cloud is an object of its own, not part of the sky's baked shapes, because Drift moves it
// between x = -34 and 34. It takes 14 random draws.
GameObject* Cloud(Transform* parent, Rng& rng, Vector2 p, float size, Color c, float speed, int order) {
    GameObject* go = GameObject::Create("Cloud", parent);
    go->transform()->SetLocalPosition({p.x, p.y, 0});
    auto* b = go->AddComponent<BakedShapes>();
    b->SetSortingLayerName("BG");
    b->sortingOrder = order;
    DrawList& l = b->Begin();
    Color shadow = Shade(c, 0.82f);
    // All the shadow puffs go down before the lit ones; in a single loop the shadow of one puff
    // would cover the lit face of its neighbour. Puffs shrink to 64% at the ends, which rounds off
    // the outline.
    for (int i = 0; i < 7; ++i) {
        float x = (i - 3) * size * 0.33f, r = size * rng.Range(0.25f, 0.45f) * (1 - std::abs(i - 3) * 0.12f);
        l.AddCircle({x, r * 0.4f - size * 0.12f}, r, shadow, 20);
    }
    for (int i = 0; i < 7; ++i) {
        float x = (i - 3) * size * 0.33f, r = size * rng.Range(0.22f, 0.4f) * (1 - std::abs(i - 3) * 0.12f);
        l.AddCircle({x, r * 0.5f}, r, c, 20);
    }
    l.AddRect({-size * 1.2f, -size * 0.2f, size * 2.4f, size * 0.2f}, shadow);
    auto* d = go->AddComponent<Drift>();
    d->speed = speed;
    d->minX = -34;
    d->maxX = 34;
    return go;
}

// Sets what the weathers have in common and returns the system for the arena to fill in. The alpha
// blend is a default that the glowing kinds replace with additive.
engine::ParticleSystem* Weather(GameObject* ambient, int order) {
    auto* ps = ambient->AddComponent<engine::ParticleSystem>();
    ps->SetSortingLayerName("BG");
    ps->sortingOrder = order;
    ps->looping = true;
    ps->duration = 1;
    ps->blend = BlendMode::Alpha;
    return ps;
}

// Build fills this by position. The first four members have the same type, so swapping two of them
// would compile and paint onto the wrong layers. It holds references to Build's locals and is
// meant to last for one paint call.
struct Canvas {
    DrawList& sky;
    DrawList& far;
    DrawList& mid;
    DrawList& ground;
    GameObject* skyObj;
    GameObject* midObj;
    GameObject* ambient;  // follows the camera: weather and motes
    Rng& rng;
};

// ---------------------------------------------------------------------------------------------
// The arenas

void EmberSteppe(Canvas& c) {  // dawn plateau
    Sky(c.sky,
        {{-2, Color::Hex(0xE9A15E)}, {3, Color::Hex(0xC76B55)}, {8, Color::Hex(0x6E4A72)}, {20, Color::Hex(0x2B2A52)}});
    Sun(c.sky, {7, 2.8f}, 1.3f, Color::Hex(0xFFE2A6), Color::Hex(0xFFB46A));
    Haze(c.sky, 1.2f, 2.5f, Color::Hex(0xF0B073, 0.5f));
    Mesas(c.far, c.rng, -45, 45, 1.2f, Color::Hex(0x6B4555), Color::Hex(0xC77E6A));
    Ridge(c.mid, c.rng, -50, 50, 0.6f, 1.6f, 0.35f, 0.8f, Color::Hex(0x4A3038), Color::Hex(0xB0705A, 0.8f), 0.2f);
    // The gap to the next spire is drawn in the loop's step, after the size of the current one.
    for (float x = -44; x < 44; x += c.rng.Range(6, 11)) {
        float h = c.rng.Range(2, 4.5f), w = c.rng.Range(0.6f, 1.2f);
        std::vector<Vector2> spire = {
            {x - w, 0.6f}, {x + w, 0.6f}, {x + w * 0.4f, 0.6f + h}, {x - w * 0.3f, 0.6f + h * 0.92f}};
        c.mid.AddPolygon(spire, Color::Hex(0x3E2830));
        c.mid.AddLine({x + w * 0.4f, 0.6f + h}, {x + w, 0.6f}, 0.08f, Color::Hex(0xA8664F));
    }
    GrassTufts(c.mid, c.rng, 40, 0.75f, Color::Hex(0x7A5A3C));
    // The seventh value is the number of rows across; planks is left at false, so this floor gets
    // receding seams as well.
    PaintFloor(c.ground, {Color::Hex(0x9A6A4E), Color::Hex(0x4A3030), Color::Hex(0xD59A6C), Color::Hex(0x3A2426, 0.35f),
                          0.7f, 3.2f, 6});
    Rocks(c.ground, c.rng, 26, 0.5f, Color::Hex(0x6A4A3E));
    auto* dust = Weather(c.ambient, 45);
    dust->rateOverTime = 6;
    dust->shapeRadius = 12;
    dust->startLifetime = {3, 5};
    dust->startSpeed = {0.3f, 0.8f};
    dust->direction = 10;
    dust->spread = 30;
    dust->startSize = {0.04f, 0.09f};
    dust->colorStart = Color(1, 0.85f, 0.6f, 0.55f);
    dust->colorEnd = Color(1, 0.85f, 0.6f, 0);
    dust->blend = BlendMode::Additive;
    Cloud(c.skyObj->transform(), c.rng, {-9, 8}, 2.2f, Color::Hex(0xD98E78), 0.15f, 2);
    Cloud(c.skyObj->transform(), c.rng, {12, 10}, 1.6f, Color::Hex(0xC07C7E), 0.1f, 2);
}

void GlasswaterRuins(Canvas& c) {  // bright ruins over still water
    Sky(c.sky, {{-2, Color::Hex(0xBFE0DA)},
                {4, Color::Hex(0x86BFC4)},
                {12, Color::Hex(0x4C8AA6)},
                {22, Color::Hex(0x2E5F86)}});
    Sun(c.sky, {-8, 9}, 0.9f, Color::Hex(0xFFFBEA), Color::Hex(0xE8FFF6));
    Ridge(c.far, c.rng, -45, 45, 1.4f, 2.4f, 0.3f, 1.2f, Color::Hex(0x6F9AA6), Color::Hex(0xBFE0E4, 0.6f), 0.3f);
    // Distant arches.
    for (float x = -40; x < 40; x += 9) {
        c.far.AddRect({x, 1.4f, 0.5f, 3.2f}, Color::Hex(0x7FA6AE));
        c.far.AddRect({x + 3.0f, 1.4f, 0.5f, 3.2f}, Color::Hex(0x7FA6AE));
        c.far.AddRing({x + 1.75f, 4.6f}, 1.5f, 0.5f, Color::Hex(0x7FA6AE));
        c.far.AddRect({x - 0.3f, 1.4f, 4.1f, 0.5f}, Color::Hex(0x7FA6AE));
    }
    Haze(c.far, 1.5f, 2.0f, Color::Hex(0xCDEBE6, 0.6f));
    const Color stone = Color::Hex(0x5E7E84);
    for (float x = -46; x < 46; x += c.rng.Range(4.5f, 7.5f))
        Column(c.mid, x, 0.6f, c.rng.Range(0.8f, 1.1f), c.rng.Range(3.5f, 6.0f), stone, c.rng.Next() < 0.6f, c.rng);
    // Water: a mirror of the sky with ripples.
    PaintFloor(c.ground, {Color::Hex(0x6FA8AE), Color::Hex(0x2F5660), Color::Hex(0xDDF4F0), Color::Hex(0x244850, 0.3f),
                          0.7f, 0, 5});
    for (int i = 0; i < 60; ++i) {
        float x = c.rng.Range(-60, 60), y = c.rng.Range(-6, 0.4f), w = c.rng.Range(0.4f, 1.6f);
        c.ground.AddLine({x, y}, {x + w, y}, 0.05f, Color(0.9f, 1, 1, c.rng.Range(0.15f, 0.4f)));
    }
    for (int i = 0; i < 16; ++i) {  // ripples
        float x = c.rng.Range(-40, 40), y = c.rng.Range(-4, -0.3f), r = c.rng.Range(0.4f, 1.0f);
        // Flattens the rings to 22% about their own y (0.22 + 0.78 = 1), so circles read as
        // ripples seen at a low angle.
        c.ground.PushTransform({1, 0, 0, 0.22f, 0, y * 0.78f});
        c.ground.AddRing({x, y}, r, 0.08f, Color(0.9f, 1, 1, 0.3f), 24);
        c.ground.AddRing({x, y}, r * 0.55f, 0.06f, Color(0.9f, 1, 1, 0.2f), 20);
        c.ground.PopTransform();
    }
    auto* motes = Weather(c.ambient, 45);
    motes->rateOverTime = 5;
    motes->shapeRadius = 11;
    motes->startLifetime = {3, 6};
    motes->startSpeed = {0.1f, 0.4f};
    motes->direction = 90;
    motes->startSize = {0.05f, 0.1f};
    motes->colorStart = Color(0.8f, 1, 0.95f, 0.6f);
    motes->colorEnd = Color(0.8f, 1, 0.95f, 0);
    motes->blend = BlendMode::Additive;
    Cloud(c.skyObj->transform(), c.rng, {4, 11}, 2.4f, Color::Hex(0xD7EEF0), 0.12f, 2);
    Cloud(c.skyObj->transform(), c.rng, {-14, 13}, 1.8f, Color::Hex(0xC9E4EA), 0.08f, 2);
}

void ThornbackCanyon(Canvas& c) {  // sun-baked canyon
    Sky(c.sky,
        {{-2, Color::Hex(0xE8C090)}, {3, Color::Hex(0xD89A6E)}, {8, Color::Hex(0x7E88B4)}, {20, Color::Hex(0x34528E)}});
    Sun(c.sky, {-6, 6.4f}, 0.9f, Color::Hex(0xFFF4D0), Color::Hex(0xFFD89A));
    Ridge(c.far, c.rng, -45, 45, 1.0f, 5.0f, 0.6f, 1.0f, Color::Hex(0xA2604A), Color::Hex(0xE0A070, 0.8f), 0.15f);
    // Strata at fixed heights go over the cliffs and under the haze that follows, which softens
    // them.
    for (float y : {1.35f, 1.75f, 2.1f}) c.far.AddRect({-45, y, 90, 0.07f}, Color::Hex(0x8A4E3C, 0.6f));
    Haze(c.far, 1.3f, 1.5f, Color::Hex(0xE9B98A, 0.5f));
    // The thorned back: a ridge of spikes.
    std::vector<Vector2> back;
    // The spikes below use the same curve to find their footing, so a change to it must be made in
    // both places.
    for (float x = -50; x <= 50; x += 0.5f) back.push_back({x, 1.2f + 0.6f * std::sin(x * 0.3f)});
    std::vector<Vector2> poly(back);
    poly.push_back({50, -2});
    poly.push_back({-50, -2});
    c.mid.AddPolygon(poly, Color::Hex(0x6A3A30));
    for (float x = -49; x < 49; x += c.rng.Range(1.2f, 2.6f)) {
        float y = 1.2f + 0.6f * std::sin(x * 0.3f), h = c.rng.Range(0.9f, 2.6f), lean = c.rng.Range(-0.5f, 0.3f);
        // The foot is sunk 0.1 into the ridge. The curve drops by at most 0.18 per unit, or 0.063
        // over the half width of 0.35, so no gap opens under a spike on a slope.
        Vector2 spike[3] = {{x - 0.35f, y - 0.1f}, {x + 0.35f, y - 0.1f}, {x + lean, y + h}};
        c.mid.AddConvexPolygon(spike, Color::Hex(0x5A302A));
        c.mid.AddLine({x + 0.3f, y}, {x + lean, y + h}, 0.06f, Color::Hex(0xC07A58));
    }
    PaintFloor(c.ground, {Color::Hex(0xC4916A), Color::Hex(0x6A4232), Color::Hex(0xF0C898), Color::Hex(0x5A3426, 0.3f),
                          0.7f, 0, 6});
    for (int i = 0; i < 30; ++i) {  // cracks in the baked earth
        Vector2 p{c.rng.Range(-50, 50), c.rng.Range(-6, 0)};
        // A crack has five points, and x grows at every step, so the line runs to the right and
        // cannot cross itself.
        std::vector<Vector2> crack{p};
        for (int k = 0; k < 4; ++k) {
            p = p + Vector2{c.rng.Range(0.2f, 0.6f), c.rng.Range(-0.2f, 0.2f)};
            crack.push_back(p);
        }
        c.ground.AddPolyline(crack, 0.05f, Color::Hex(0x4A2A20, 0.5f));
    }
    Rocks(c.ground, c.rng, 18, 0.5f, Color::Hex(0x8A5A42));
    auto* dust = Weather(c.ambient, 45);
    dust->rateOverTime = 10;
    dust->shapeRadius = 12;
    dust->startLifetime = {2, 3};
    dust->startSpeed = {2, 3.5f};
    // Direction 0 with a narrow spread sends the dust sideways, and sizeEnd makes it grow while
    // its low alpha fades out, so it reads as blown haze more than as grains.
    dust->direction = 0;
    dust->spread = 10;
    dust->startSize = {0.25f, 0.5f};
    dust->sizeEnd = 2.5f;
    dust->colorStart = Color(0.9f, 0.75f, 0.55f, 0.18f);
    dust->colorEnd = Color(0.9f, 0.75f, 0.55f, 0);
}

void SunkenBellTemple(Canvas& c) {  // sky temple at dusk
    Sky(c.sky, {{-2, Color::Hex(0xF2A8A0)},
                {3, Color::Hex(0xC07AA0)},
                {10, Color::Hex(0x6A4C8E)},
                {22, Color::Hex(0x2C2858)}});
    Sun(c.sky, {9, 2.2f}, 1.5f, Color::Hex(0xFFD8C0), Color::Hex(0xFF9AA0));
    Stars(c.sky, c.rng, 40, -30, 30, 10, 22);
    // A sea of cloud below the temple's edge.
    for (int i = 0; i < 40; ++i)
        c.far.AddCircle({c.rng.Range(-45, 45), c.rng.Range(0.4f, 1.6f)}, c.rng.Range(0.8f, 1.8f), Color::Hex(0xD8A8C0),
                        24);
    // Fills the space under the puffs in their own colour, so the cloud reads as one mass with a
    // bumpy top.
    c.far.AddRect({-45, -3, 90, 3.6f}, Color::Hex(0xD8A8C0));
    // Floating islands with small shrines.
    for (float x = -38; x < 38; x += c.rng.Range(11, 16)) {
        float y = c.rng.Range(4.5f, 7.5f), w = c.rng.Range(1.5f, 2.5f);
        std::vector<Vector2> isle = {
            {x - w, y}, {x + w, y}, {x + w * 0.4f, y - 1.2f}, {x - w * 0.1f, y - 2.0f}, {x - w * 0.6f, y - 0.9f}};
        c.far.AddPolygon(isle, Color::Hex(0x5A4470));
        c.far.AddRect({x - w * 0.5f, y, w, 0.8f}, Color::Hex(0x4A3660));
        Vector2 roof[3] = {{x - w * 0.75f, y + 0.8f}, {x + w * 0.75f, y + 0.8f}, {x, y + 1.5f}};
        c.far.AddConvexPolygon(roof, Color::Hex(0x3C2A52));
    }
    // The bell gate: two posts, a curved roof, hanging bells and lanterns.
    const Color wood = Color::Hex(0x5A2E3E), roofC = Color::Hex(0x32203A), gold = Color::Hex(0xC89A50);
    for (float gx : {-14.0f, 0.0f, 14.0f}) {
        for (float px : {-3.0f, 3.0f}) c.mid.AddRect({gx + px - 0.3f, 0.6f, 0.6f, 5.2f}, wood);
        std::vector<Vector2> roof;
        // The outline goes along the upper edge from left to right and comes back along the lower
        // edge from right to left; running both the same way would make the polygon cross itself.
        // The square term lifts the eaves: the upper edge is at 6.0 in the middle and 6.5 at the
        // ends.
        for (int i = 0; i <= 12; ++i) {
            float u = i / 12.0f;
            roof.push_back({gx - 4.6f + 9.2f * u, 6.0f + 0.5f * std::pow(std::fabs(u - 0.5f) * 2, 2.0f)});
        }
        for (int i = 12; i >= 0; --i) {
            float u = i / 12.0f;
            roof.push_back({gx - 4.2f + 8.4f * u, 5.5f + 0.3f * std::pow(std::fabs(u - 0.5f) * 2, 2.0f)});
        }
        c.mid.AddPolygon(roof, roofC);
        c.mid.AddRect({gx - 3.6f, 4.6f, 7.2f, 0.35f}, wood);
        for (float bx : {-1.4f, 0.0f, 1.4f}) {
            c.mid.AddLine({gx + bx, 4.6f}, {gx + bx, 4.0f}, 0.04f, gold);
            // The dome's top is at 3.75 + 0.32 = 4.07, just above the end of the cord at 4.0, so
            // the bell hangs without a gap.
            c.mid.AddArc({gx + bx, 3.75f}, 0.32f, 0, kPi, gold);
            c.mid.AddRect({gx + bx - 0.32f, 3.55f, 0.64f, 0.2f}, gold);
        }
    }
    PaintFloor(c.ground, {Color::Hex(0x8A7490), Color::Hex(0x3A2E48), Color::Hex(0xE0C4D8), Color::Hex(0x2A2036, 0.4f),
                          0.7f, 2.6f, 7});
    // The glows sit on the Mid object so that they move with the posts under parallax. Order 26
    // puts them over the Mid shapes (20) and behind the floor (30).
    auto* lights = c.midObj->AddComponent<PulseGlow>();
    lights->SetSortingLayerName("BG");
    lights->sortingOrder = 26;
    for (float gx : {-14.0f, 0.0f, 14.0f})
        for (float px : {-3.0f, 3.0f})
            lights->lights.push_back({{gx + px, 3.0f}, 0.9f, Color::Hex(0xFFB070, 0.6f), gx + px});
    auto* petals = Weather(c.ambient, 45);
    petals->rateOverTime = 4;
    petals->shapeRadius = 12;
    petals->startLifetime = {4, 6};
    petals->startSpeed = {0.4f, 0.9f};
    petals->direction = 250;
    petals->spread = 40;
    petals->startSize = {0.06f, 0.1f};
    petals->colorStart = Color(1, 0.8f, 0.9f, 0.8f);
    petals->colorEnd = Color(1, 0.8f, 0.9f, 0);
    petals->texture = engine::Textures::kWhite;
    petals->rotationSpeed = {-180, 180};
}

void FrostlineRidge(Canvas& c) {  // snowy heights
    Sky(c.sky, {{-2, Color::Hex(0xC8D8E8)},
                {4, Color::Hex(0x8FA8C8)},
                {12, Color::Hex(0x4A6690)},
                {22, Color::Hex(0x243A62)}});
    Sun(c.sky, {-10, 7.5f}, 0.8f, Color::Hex(0xF4F8FF), Color::Hex(0xD8E8FF));
    // Peaks with snow caps: draw the mountain, then a lighter cap clipped by a second ridge.
    Ridge(c.far, c.rng, -45, 45, 1.2f, 6.5f, 0.9f, 1.1f, Color::Hex(0x6A7FA0), Color::Hex(0xF0F6FF, 0.9f), 0.7f);
    Haze(c.far, 1.4f, 2.2f, Color::Hex(0xD8E4F0, 0.7f));
    Ridge(c.mid, c.rng, -50, 50, 0.6f, 1.8f, 0.3f, 1.0f, Color::Hex(0xB8C8DC), Color::Hex(0xFFFFFF, 0.8f), 0.2f);
    for (float x = -48; x < 48; x += c.rng.Range(1.5f, 4.0f))
        Pine(c.mid, x, 0.9f + c.rng.Range(0, 0.8f), c.rng.Range(2.0f, 3.6f), Color::Hex(0x2E4A52),
             Color::Hex(0xE8F0F8));
    PaintFloor(c.ground, {Color::Hex(0xD8E4F0), Color::Hex(0x7A90B0), Color::Hex(0xFFFFFF), Color::Hex(0x6A80A0, 0.3f),
                          0.7f, 0, 5});
    for (int i = 0; i < 30; ++i) {  // drifts: low mounds with a blue shadow under them
        float x = c.rng.Range(-50, 50), y = c.rng.Range(-5, 0.2f), w = c.rng.Range(0.5f, 1.4f);
        // Flattens the mound to 28% about its own y, since 0.28 + 0.72 = 1. The shadow circle goes
        // first, so the snow covers all but its lower right edge.
        c.ground.PushTransform({1, 0, 0, 0.28f, 0, y * 0.72f});
        c.ground.AddCircle({x + w * 0.15f, y - w * 0.35f}, w, Color::Hex(0x8AA0C0, 0.35f), 24);
        c.ground.AddCircle({x, y}, w, Color::Hex(0xF0F6FF, 0.9f), 24);
        c.ground.PopTransform();
    }
    auto* snow = Weather(c.ambient, 45);
    snow->rateOverTime = 28;
    snow->shapeRadius = 13;
    snow->startLifetime = {4, 6};
    snow->startSpeed = {0.8f, 1.6f};
    snow->direction = 255;
    snow->spread = 25;
    snow->startSize = {0.05f, 0.12f};
    snow->colorStart = Color(1, 1, 1, 0.9f);
    // Flakes end at 40% alpha, so they stay visible until they expire.
    snow->colorEnd = Color(1, 1, 1, 0.4f);
    // This moves the Ambient object itself, replacing the height of 4 that Build gave it, so the
    // snow starts above the view and falls through it.
    snow->transform()->SetLocalPosition({0, 9, 0});
}

void VerdigrisPort(Canvas& c) {  // harbour city by night
    Sky(c.sky, {{-2, Color::Hex(0x2E4A62)},
                {4, Color::Hex(0x1E3250)},
                {12, Color::Hex(0x141E3A)},
                {22, Color::Hex(0x0A1028)}});
    Stars(c.sky, c.rng, 120, -30, 30, 4, 22);
    Moon(c.sky, {-7, 9}, 1.2f, Color::Hex(0xE8EEDA), Color::Hex(0xB8D8E8), c.rng);
    // Skyline with green copper domes and lit windows.
    for (float x = -44; x < 44;) {
        float w = c.rng.Range(1.6f, 3.2f), h = c.rng.Range(2.5f, 7.0f);
        Building(c.far, c.rng, x, 1.2f, w, h, Color::Hex(0x1E2A40), Color::Hex(0xF2C46A), c.rng.Next() < 0.3f,
                 Color::Hex(0x3E8A78));
        x += w + c.rng.Range(0.1f, 0.6f);
    }
    Haze(c.far, 1.4f, 1.6f, Color::Hex(0x3A5A70, 0.6f));
    // Harbour cranes and the quay.
    for (float x = -30; x < 30; x += 15) {
        const Color steel = Color::Hex(0x16202E);
        c.mid.AddRect({x, 0.6f, 0.3f, 6}, steel);
        c.mid.AddRect({x + 2.4f, 0.6f, 0.3f, 6}, steel);
        c.mid.AddLine({x, 0.6f}, {x + 2.7f, 6.6f}, 0.1f, steel);
        c.mid.AddRect({x - 3, 6.4f, 9, 0.45f}, steel);
        c.mid.AddLine({x + 5.5f, 6.4f}, {x + 5.5f, 3.5f}, 0.04f, steel);
        c.mid.AddRect({x + 5.1f, 3.1f, 0.8f, 0.4f}, Color::Hex(0x3A2A20));
    }
    for (float x = -46; x < 46; x += c.rng.Range(2.0f, 4.0f)) {  // crates
        float s = c.rng.Range(0.6f, 1.1f);
        c.mid.AddRect({x, 0.6f, s, s}, Color::Hex(0x4A3A2C));
        c.mid.AddRectOutline({x, 0.6f, s, s}, 0.06f, Color::Hex(0x2A2018));
        c.mid.AddLine({x, 0.6f}, {x + s, 0.6f + s}, 0.05f, Color::Hex(0x2A2018));
    }
    // Posts, bulbs and the glows at the end of the function read the same positions, so a lamp
    // added here gets all three.
    const float lampXs[] = {-24, -12, 0, 12, 24};
    for (float x : lampXs) {
        c.mid.AddRect({x - 0.06f, 0.6f, 0.12f, 3.2f}, Color::Hex(0x101820));
        c.mid.AddCircle({x, 3.9f}, 0.16f, Color::Hex(0xFFE6A0));
    }
    // Kept in a variable because the joints below need its rows and top. With planks set there are
    // no receding seams; the joints take their place.
    Floor dock{
        Color::Hex(0x5A4A40), Color::Hex(0x2A2228), Color::Hex(0x9A8270), Color::Hex(0x1A1418, 0.6f), 0.7f, 0, 9, true};
    PaintFloor(c.ground, dock);
    // Plank joints, staggered from one row of boards to the next.
    for (int i = 0; i < dock.rows; ++i) {
        // These are the seam heights from PaintFloor for the two edges of row i. With 9 rows, row
        // 0 spans 0.7 to 0.61 and row 8 spans -5.23 to -6.8, so joints run from seam to seam.
        float k0 = static_cast<float>(i) / dock.rows, k1 = static_cast<float>(i + 1) / dock.rows;
        float y0 = dock.top - k0 * k0 * 7.5f, y1 = dock.top - k1 * k1 * 7.5f;
        float step = 2.2f + 1.6f * k1;
        // Odd rows start half a step further on, and one random shift per row keeps the pattern
        // from looking regular. Steps widen from about 2.4 in the far row to 3.8 in the near one,
        // in keeping with the perspective.
        for (float x = -60 + (i % 2) * step * 0.5f + c.rng.Range(0, 0.4f); x < 60; x += step) {
            c.ground.AddLine({x, y0 - 0.04f}, {x, y1 + 0.04f}, 0.04f + 0.03f * k1, Color::Hex(0x1A1418, 0.6f));
            if (c.rng.Next() < 0.3f)  // nail heads
                c.ground.AddCircle({x + 0.15f, (y0 + y1) * 0.5f}, 0.03f + 0.02f * k1, Color::Hex(0x8A8070, 0.6f), 6);
        }
    }
    auto* lights = c.midObj->AddComponent<PulseGlow>();
    lights->SetSortingLayerName("BG");
    lights->sortingOrder = 26;
    lights->speed = 1.5f;
    lights->depth = 0.15f;
    for (float x : lampXs) lights->lights.push_back({{x, 3.9f}, 2.0f, Color::Hex(0xFFC870, 0.45f), x});
}

void HollowMoonCrater(Canvas& c) {  // volcanic field under a huge moon
    Sky(c.sky, {{-2, Color::Hex(0x5A1E1A)},
                {3, Color::Hex(0x3A1624)},
                {10, Color::Hex(0x1E1230)},
                {22, Color::Hex(0x0E0A1C)}});
    Stars(c.sky, c.rng, 60, -30, 30, 6, 22);
    Moon(c.sky, {6, 6.4f}, 2.6f, Color::Hex(0xE8D8C8), Color::Hex(0xC8A8B8), c.rng);
    // Volcanoes with glowing mouths.
    for (float x = -36; x < 40; x += c.rng.Range(16, 22)) {
        // The lava streams below stay on the cone for the whole of this range. They start within
        // 0.5 of the middle, where the mouth is at least 0.9 to a side, and end within 3 of it at
        // y = 1.5, where even the smallest cone is about 4.4 to a side.
        float w = c.rng.Range(5, 8), h = c.rng.Range(3.5f, 5.5f);
        std::vector<Vector2> cone = {
            {x - w, 1.0f}, {x + w, 1.0f}, {x + w * 0.18f, 1.0f + h}, {x - w * 0.18f, 1.0f + h}};
        c.far.AddPolygon(cone, Color::Hex(0x2A1820));
        // The glow is painted over the cone and under the bright lip, so the lip stays crisp.
        c.far.AddRadialGlow({x, 1.0f + h}, 2.2f, Color::Hex(0xFF6A2A, 0.6f), Color::Hex(0xFF6A2A, 0));
        c.far.AddLine({x - w * 0.18f, 1.0f + h}, {x + w * 0.18f, 1.0f + h}, 0.12f, Color::Hex(0xFFA050));
        for (int k = 0; k < 2; ++k)
            c.far.AddLine({x + c.rng.Range(-0.5f, 0.5f), 1.0f + h}, {x + c.rng.Range(-3.0f, 3.0f), 1.5f}, 0.07f,
                          Color::Hex(0xE0502A, 0.7f));
    }
    Ridge(c.far, c.rng, -45, 45, 0.8f, 1.2f, 0.3f, 0.9f, Color::Hex(0x20141C), Color::Hex(0x8A4A3A, 0.6f), 0.3f);
    // Black rock teeth.
    for (float x = -46; x < 46; x += c.rng.Range(2.5f, 5.0f)) {
        float h = c.rng.Range(1.2f, 3.2f), w = c.rng.Range(0.5f, 1.1f);
        Vector2 tooth[4] = {{x - w, 0.6f}, {x + w, 0.6f}, {x + w * 0.3f, 0.6f + h}, {x - w * 0.4f, 0.6f + h * 0.8f}};
        c.mid.AddConvexPolygon(tooth, Color::Hex(0x18121A));
        c.mid.AddLine({x + w * 0.3f, 0.6f + h}, {x + w, 0.6f}, 0.07f, Color::Hex(0xB04A2A, 0.8f));
    }
    PaintFloor(c.ground, {Color::Hex(0x3A2A2E), Color::Hex(0x181216), Color::Hex(0x8A5A4A), Color::Hex(0x0E0A0C, 0.5f),
                          0.7f, 3.5f, 6});
    // Lava veins glowing through the cracks.
    for (int i = 0; i < 70; ++i) {
        Vector2 p{c.rng.Range(-40, 40), c.rng.Range(-6, 0.3f)};
        std::vector<Vector2> vein{p};
        for (int k = 0; k < 5; ++k) {
            p = p + Vector2{c.rng.Range(0.3f, 0.9f), c.rng.Range(-0.3f, 0.3f)};
            vein.push_back(p);
        }
        // The blend is pushed and popped within the pass, so the shapes added after the veins are
        // not affected. A wide dim line under a thin bright one gives a hot core with a glow
        // around it.
        c.ground.PushBlend(BlendMode::Additive);
        c.ground.AddPolyline(vein, 0.22f, Color::Hex(0xFF4A1A, 0.35f));
        c.ground.AddPolyline(vein, 0.07f, Color::Hex(0xFFC060));
        c.ground.PopBlend();
    }
    auto* embers = Weather(c.ambient, 45);
    embers->rateOverTime = 14;
    embers->shapeRadius = 12;
    embers->startLifetime = {2, 4};
    embers->startSpeed = {0.6f, 1.5f};
    embers->direction = 90;
    embers->spread = 40;
    embers->startSize = {0.04f, 0.09f};
    embers->colorStart = Color(1, 0.65f, 0.25f, 1);
    embers->colorEnd = Color(1, 0.3f, 0.1f, 0);
    embers->blend = BlendMode::Additive;
    // Puts the source below the floor's far edge, so the embers rise through the view.
    embers->transform()->SetLocalPosition({0, -2, 0});
}

void StormspireSummit(Canvas& c) {  // storm on the peak
    Sky(c.sky, {{-2, Color::Hex(0x4A5668)},
                {4, Color::Hex(0x343E52)},
                {12, Color::Hex(0x222A3C)},
                {22, Color::Hex(0x141A28)}});
    // Heavy storm clouds: dark masses with a lighter underside.
    c.sky.AddRect({-40, 8.5f, 80, 20}, Color::Hex(0x262E40));
    // The puffs are stored because they are drawn twice. All the lighter copies, shifted down by
    // 0.25, go first and all the dark ones after, so light is left along the underside of the
    // mass; in one loop, light edges would show inside it.
    std::vector<std::pair<Vector2, float>> puffs;
    for (int i = 0; i < 90; ++i)
        puffs.push_back({{c.rng.Range(-34, 34), c.rng.Range(6.6f, 8.8f)}, c.rng.Range(0.9f, 2.0f)});
    for (auto& [p, r] : puffs) c.sky.AddCircle(p + Vector2{0, -0.25f}, r, Color::Hex(0x4E5A74), 28);
    for (auto& [p, r] : puffs) c.sky.AddCircle(p, r, Color::Hex(0x262E40), 28);
    // Spires.
    for (float x = -40; x < 40; x += c.rng.Range(7, 12)) {
        float h = c.rng.Range(4, 8), w = c.rng.Range(0.9f, 1.6f);
        std::vector<Vector2> sp = {{x - w, 1.0f},
                                   {x + w, 1.0f},
                                   {x + w * 0.3f, 1.0f + h},
                                   {x, 1.0f + h + 0.6f},
                                   {x - w * 0.4f, 1.0f + h * 0.9f}};
        c.far.AddPolygon(sp, Color::Hex(0x3A4456));
        c.far.AddLine({x - w * 0.4f, 1.0f + h * 0.9f}, {x - w, 1.0f}, 0.07f, Color::Hex(0x8A9AB8, 0.6f));
    }
    Haze(c.far, 1.2f, 2.0f, Color::Hex(0x5A6478, 0.6f));
    // Broken pillars with torn banners.
    Rng& r = c.rng;
    for (float x = -42; x < 42; x += r.Range(8, 12)) {
        Column(c.mid, x, 0.6f, 0.9f, r.Range(3, 5), Color::Hex(0x3E4658), true, r);
        std::vector<Vector2> banner = {
            {x + 0.45f, 3.2f}, {x + 2.2f, 3.0f}, {x + 2.0f, 2.4f}, {x + 2.4f, 1.8f}, {x + 0.45f, 2.0f}};
        c.mid.AddPolygon(banner, Color::Hex(0x6A2A32));
    }
    PaintFloor(c.ground, {Color::Hex(0x5A6070), Color::Hex(0x262A34), Color::Hex(0xA8B0C0), Color::Hex(0x1A1E26, 0.4f),
                          0.7f, 3.0f, 6});
    Rocks(c.ground, c.rng, 20, 0.5f, Color::Hex(0x4A5060));
    auto* rain = Weather(c.ambient, 45);
    rain->rateOverTime = 70;
    rain->shapeRadius = 13;
    // A drop covers between 8.4 (14 * 0.6) and 16.2 (18 * 0.9) units in its life, enough to cross
    // much of the view from the start height of 10. Raise the lifetime if the speed is lowered.
    rain->startLifetime = {0.6f, 0.9f};
    rain->startSpeed = {14, 18};
    rain->direction = 255;
    rain->spread = 4;
    rain->startSize = {0.03f, 0.05f};
    rain->stretch = 0.05f;
    rain->colorStart = Color(0.75f, 0.82f, 0.95f, 0.55f);
    rain->colorEnd = Color(0.75f, 0.82f, 0.95f, 0.3f);
    rain->texture = engine::Textures::kWhite;
    rain->transform()->SetLocalPosition({0, 10, 0});
    auto* flash = c.skyObj->AddComponent<StormFlash>();
    flash->SetSortingLayerName("BG");
    // In front of the sky's own shapes (0) and behind Far (10), so the spires stand dark against
    // the bolt.
    flash->sortingOrder = 3;
}

struct ArenaDef {
    const char* mood;
    // A plain function pointer: a painter keeps nothing between calls and gets all it needs
    // through the Canvas.
    void (*paint)(Canvas&);
    ArenaBuilder::Bounds bounds;
};

// The position in the table is the arena's id, which also feeds the name and the random seed, so
// reordering the entries renames arenas and changes their shapes. If kArenaCount grows without a
// new entry, the added slot has a null paint pointer that Build would call.
const ArenaDef kArenas[ArenaBuilder::kArenaCount] = {
    {"dawn plateau", EmberSteppe, {-20, 20, 12, 0, {-4, 0}, {4, 0}}},
    {"sunlit ruins over still water", GlasswaterRuins, {-18, 18, 12, 0, {-4, 0}, {4, 0}}},
    {"sun-baked canyon", ThornbackCanyon, {-22, 22, 12, 0, {-4.5f, 0}, {4.5f, 0}}},
    {"sky temple at dusk", SunkenBellTemple, {-19, 19, 13, 0, {-4, 0}, {4, 0}}},
    {"snowy ridge", FrostlineRidge, {-20, 20, 12, 0, {-4, 0}, {4, 0}}},
    {"night harbour city", VerdigrisPort, {-21, 21, 12, 0, {-4, 0}, {4, 0}}},
    {"volcanic field under a huge moon", HollowMoonCrater, {-20, 20, 13, 0, {-4, 0}, {4, 0}}},
    {"storm on the summit", StormspireSummit, {-18, 18, 14, 0, {-4, 0}, {4, 0}}},
};

int Wrap(int mapId) {
    int n = ArenaBuilder::kArenaCount;
    // In C++ the remainder takes the sign of the dividend, so the second step brings negative ids
    // into range. With 8 arenas, -1 gives -1, then 7, while 8 gives 0.
    return ((mapId % n) + n) % n;
}

}  // namespace

std::string ArenaBuilder::PrefabName(int mapId) {
    char buf[16];
    // Ids count from 0 and names from 1, so id 0 becomes Map_01.
    std::snprintf(buf, sizeof buf, "Map_%02d", Wrap(mapId) + 1);
    return buf;
}

// Points into a string literal, so the text lives as long as the program and must not be freed.
const char* ArenaBuilder::Mood(int mapId) { return kArenas[Wrap(mapId)].mood; }

ArenaBuilder::Bounds ArenaBuilder::BoundsOf(int mapId) { return kArenas[Wrap(mapId)].bounds; }

GameObject* ArenaBuilder::Build(int mapId, Transform* parent) {
    const int id = Wrap(mapId);
    const ArenaDef& def = kArenas[id];
    GameObject* root = GameObject::Create(PrefabName(id), parent);
    root->tag = "MAP";
    GameObject* p1 = GameObject::Create("p1SpawmPoint", root->transform());
    // Positions are local to the arena's root, so the spawn points move with it.
    p1->transform()->SetLocalPosition({def.bounds.p1Spawn.x, def.bounds.p1Spawn.y, 0});
    GameObject* p2 = GameObject::Create("p2SpawmPoint", root->transform());
    p2->transform()->SetLocalPosition({def.bounds.p2Spawn.x, def.bounds.p2Spawn.y, 0});

    BakedShapes *sky, *far, *mid, *ground;
    // The ratios fall from back to front, 0.95 for the sky down to 0 for the ground, so farther
    // layers slide less across the screen. The ground is the plane that stays fixed in the world.
    GameObject* skyObj = Layer(root, "Sky", 0, 0.95f, &sky);
    Layer(root, "Far", 10, 0.7f, &far);
    GameObject* midObj = Layer(root, "Mid", 20, 0.4f, &mid);
    Layer(root, "Ground", 30, 0.0f, &ground);
    GameObject* ambient = GameObject::Create("Ambient", root->transform());
    ambient->transform()->SetLocalPosition({0, 4, 0});
    ambient->AddComponent<ParallaxLayer>()->ratio = 1.0f;

    // The seed comes from the wrapped id alone, so ids that wrap to the same arena give the same
    // picture. Id 0 starts from 17 and id 1 from 7936.
    Rng rng(static_cast<uint32_t>(id) * 7919u + 17u);
    Canvas canvas{sky->Begin(), far->Begin(), mid->Begin(), ground->Begin(), skyObj, midObj, ambient, rng};
    // Painting has to come before the warm-up, since it adds the particle systems that the loop
    // looks for. That loop runs 80 steps of 0.1, or 8 seconds, which is longer than the longest
    // particle lifetime set above (6), so the weather has reached its steady density.
    def.paint(canvas);
    // Weather already under way when the fight starts.
    for (auto* ps : ambient->GetComponents<engine::ParticleSystem>())
        for (int i = 0; i < 80; ++i) ps->Simulate(0.1f);
    return root;
}

void ArenaBuilder::RegisterTemplates(const Finish& finish) {
    for (int i = 0; i < kArenaCount; ++i) {
        std::string path = TemplatePath(i);
        // A path that is already registered is left alone, so calling this again is harmless and
        // an earlier registration wins, along with its finish step.
        if (engine::Templates::Has(path)) continue;
        // Both captures are copies: the factory outlives this call, and a reference to i or finish
        // would dangle by the time it runs.
        engine::Templates::Register(path, [i, finish](Transform* parent) {
            GameObject* root = Build(i, parent);
            // Finish is optional. It runs on the complete arena, after painting and warm-up, with
            // the arena's id.
            if (finish) finish(root, i);
            return root;
        });
    }
}

}  // namespace kf::art
