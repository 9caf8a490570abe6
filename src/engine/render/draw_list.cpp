/*
 * Turns shapes, images and ribbons into one vertex array and one index array, split into batches
 * that share a texture, blend mode and clip. A shape first calls BatchFor, which continues the
 * last batch or opens a new one, then adds its vertices, and Tri joins them by numbers counted
 * from that batch's first vertex. Positions are transformed and colours tinted as vertices are
 * added, so the stacks of transforms, clips, tints and blends matter only at the moment of the
 * call. Each stack keeps a bottom entry, set by Clear, which the rest of the code reads without
 * checking.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace kf::engine {

namespace {

constexpr float kTwoPi = 2.0f * mathf::PI;

// A quarter turn, counter-clockwise with y up: (1, 0) becomes (0, 1). The length is kept, so a
// unit direction gives a unit normal.
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

// Twice the signed area of triangle abc: positive when the corners run counter-clockwise with y
// up, zero when they lie on one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    // Exact comparison is enough: a tiny difference costs one more batch, while merging unequal
    // clips would cut drawing at the wrong edge.
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give size 0 rather than a negative one: spans 0..10 and
    // 20..25 give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Removes consecutive duplicates (and a closing duplicate when closed) so that every segment has a direction.
void Dedupe(std::span<const Vector2> in, std::vector<Vector2>& out, bool closed) {
    out.clear();
    // Each point is compared with the last one kept, not with its neighbour, so a run of tiny
    // steps adds up until it is more than 1e-6 units away.
    for (Vector2 p : in)
        if (out.empty() || (p - out.back()).sqrMagnitude() > 1e-12f) out.push_back(p);
    if (closed && out.size() > 2 && (out.front() - out.back()).sqrMagnitude() <= 1e-12f) out.pop_back();
}

// Offset direction (scaled miter) at point i of a polyline for half width 1.
Vector2 MiterAt(const std::vector<Vector2>& p, size_t i, bool closed) {
    // Needs at least two points with distinct neighbours, as Dedupe leaves them; a segment without
    // length has no normal.
    const size_t n = p.size();
    bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    Vector2 nPrev, nNext;
    if (hasPrev) nPrev = Perp((p[i] - p[(i + n - 1) % n]).normalized());
    if (hasNext) nNext = Perp((p[(i + 1) % n] - p[i]).normalized());
    // An open end has a single segment, so its plain normal is used and the stroke ends square.
    if (!hasPrev) return nNext;
    if (!hasNext) return nPrev;
    Vector2 m = nPrev + nNext;
    // A line that doubles back has opposite normals, whose sum has no usable direction.
    if (m.sqrMagnitude() < 1e-8f) return nPrev;
    m = m.normalized();
    // Dividing by the cosine of half the turn keeps both edges a full half width from the line. At
    // a right-angle turn the cosine is 0.707, so the offset is 1.414 long.
    float cosHalf = Vector2::Dot(m, nPrev);
    cosHalf = std::max(cosHalf, 0.25f);  // miter limit of 4 half widths
    return m / cosHalf;
}

}  // namespace

DrawList::DrawList() { Clear(); }

// Pushes left without a pop are dropped here as well, so they cannot affect what is drawn next.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    transforms_.assign(1, Affine{});
    clips_.assign(1, std::nullopt);
    tints_.assign(1, Color::white());
    blends_.assign(1, BlendMode::Alpha);
}

// Square root of the area factor, hence an average when x and y are scaled differently. A y flip
// makes the determinant negative, so the absolute value is needed: scales 72 and -72 give -5184
// and a result of 72.
float DrawList::Scale() const {
    const Affine& t = transforms_.back();
    return std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
}

// Aims at edges of about 5 pixels, so detail follows the size on screen, not the local units. A
// radius of 20 pixels gives 125.7 / 5, rounded up to 26. Tiny circles still get 10 edges, and
// beyond about 101 pixels the count stays at 128.
int DrawList::AutoSegments(float r) const {
    float px = std::fabs(r) * Scale();
    int n = static_cast<int>(std::ceil(kTwoPi * px / 5.0f));
    return std::clamp(n, 10, 128);
}

// Must run before a shape adds its vertices, with the number it will add: the whole shape has to
// land in one batch, since its indices count from that batch's first vertex. Only the last batch
// can be continued, because drawing order must hold, so alternating between two textures opens a
// batch each time. The returned reference is good only until batches_ grows.
DrawBatch& DrawList::BatchFor(TextureId tex, BlendMode b, uint32_t newVertices) {
    const auto& clip = clips_.back();
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        if (last.texture == tex && last.blend == b && SameClip(last.clip, clip) &&
            uint64_t(last.vertexCount) + newVertices < (1u << 30))
            return last;
        if (last.indexCount == 0 && last.vertexCount == 0) {
            last.texture = tex;
            last.blend = b;
            last.clip = clip;
            return last;
        }
    }
    DrawBatch nb;
    nb.texture = tex;
    nb.blend = b;
    nb.clip = clip;
    nb.firstVertex = static_cast<uint32_t>(vertices_.size());
    nb.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(nb);
    return batches_.back();
}

// Returns the vertex's number within its batch, ready for Tri: a batch that holds 4 vertices
// returns 4, wherever it starts in vertices_.
uint32_t DrawList::Emit(Vector2 p, Color c, Vector2 uv) {
    DrawBatch& b = batches_.back();
    vertices_.push_back({transforms_.back().Apply(p), c * tints_.back(), uv});
    return b.vertexCount++;
}

void DrawList::Tri(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    batches_.back().indexCount += 3;
}

void DrawList::AddTriangles(const Vertex* v, size_t n, const uint32_t* idx, size_t m, TextureId tex, BlendMode b) {
    if (!v || !idx || n == 0 || m < 3) return;
    BatchFor(tex, b, static_cast<uint32_t>(n));
    // The caller's indices start at 0, so they are shifted by what the batch already holds: with 4
    // vertices there, index 2 becomes 6.
    uint32_t base = batches_.back().vertexCount;
    for (size_t i = 0; i < n; ++i) Emit(v[i].pos, v[i].color, v[i].uv);
    // One or two indices left over at the end are ignored: m = 8 uses 6.
    size_t whole = m - m % 3;
    for (size_t i = 0; i < whole; i += 3) {
        if (idx[i] >= n || idx[i + 1] >= n || idx[i + 2] >= n) continue;  // a bad index drops its triangle
        Tri(base + idx[i], base + idx[i + 1], base + idx[i + 2]);
    }
}

void DrawList::AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color, Vector2 uv0, Vector2 uv1,
                       Vector2 uv2, Vector2 uv3, TextureId tex, BlendMode b) {
    BatchFor(tex, b, 4);
    // Emit is not used here: the corners are needed in screen space before the first one is
    // chosen, so transform and tint are applied by hand.
    const Affine& t = transforms_.back();
    const Vector2 p[4] = {t.Apply(p0), t.Apply(p1), t.Apply(p2), t.Apply(p3)};
    const Vector2 uv[4] = {uv0, uv1, uv2, uv3};
    // Start at the top-left corner on screen: SDL's software renderer turns rectangle-shaped quads
    // into blits and reads mirrored ones wrongly unless the first corner is the top-left one.
    int k = 0;
    // With y down, the top-left corner has the smallest x + y. Corners (10,50), (30,50), (30,20),
    // (10,20) give 60, 80, 50 and 30, so k = 3 and the order becomes 3, 0, 1, 2, each corner
    // keeping its uv.
    for (int i = 1; i < 4; ++i)
        if (p[i].x + p[i].y < p[k].x + p[k].y) k = i;
    Color c = color * tints_.back();
    DrawBatch& batch = batches_.back();
    uint32_t first = batch.vertexCount;
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[(k + i) % 4], c, uv[(k + i) % 4]});
    batch.vertexCount += 4;
    Tri(first, first + 1, first + 2);
    Tri(first, first + 2, first + 3);
}

void DrawList::AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color, Rect uv, TextureId tex,
                       BlendMode b) {
    AddQuad(p0, p1, p2, p3, color, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
            {uv.x, uv.y + uv.height}, tex, b);
}

void DrawList::AddRect(Rect r, Color color) {
    AddQuad({r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, color,
            Rect{0, 0, 1, 1}, Textures::kWhite, blends_.back());
}

void DrawList::AddImage(Rect r, TextureId tex, Rect uv, Color tint, BlendMode b) {
    // Upright on screen: when the current y axis points up on screen, the rect's far y edge is the top.
    bool yUp = transforms_.back().d < 0;
    float yTop = yUp ? r.y + r.height : r.y, yBottom = yUp ? r.y : r.y + r.height;
    AddQuad({r.x, yTop}, {r.x + r.width, yTop}, {r.x + r.width, yBottom}, {r.x, yBottom}, tint, uv, tex, b);
}

// Draws a uv rectangle that reaches past the texture as separate quads that each stay within 0..1.
// With uv x 0.5 and width 2 on a rect from x = 0 to 100, the pieces cover u 0.5..1, 1..2 and
// 2..2.5 and land at x 0..25, 25..75 and 75..100.
void DrawList::AddTiledImage(Rect r, TextureId tex, Rect uv, Color tint, BlendMode b) {
    if (uv.width == 0 || uv.height == 0 || r.width == 0 || r.height == 0) return;
    // A negative uv width or height means a mirrored image, so u1 may be below u0.
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    bool inside = std::min(u0, u1) >= 0 && std::max(u0, u1) <= 1 && std::min(v0, v1) >= 0 && std::max(v0, v1) <= 1;
    if (inside || !Textures::Repeats(tex)) {
        AddImage(r, tex, uv, tint, b);
        return;
    }
    // Infinity or NaN has no defined conversion to long, which the cell counts below rely on.
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1)) return;
    // The pattern repeats every whole unit: drop the whole part of a long-scrolled offset so that the
    // cell arithmetic below stays exact.
    float shiftU = std::floor(std::min(u0, u1)), shiftV = std::floor(std::min(v0, v1));
    // Both ends move by the same amount, which keeps the span and its direction: 1000.25..1001.25
    // becomes 0.25..1.25.
    u0 -= shiftU;
    u1 -= shiftU;
    v0 -= shiftV;
    v1 -= shiftV;
    // Cells are cut in uv space; each piece maps back to a sub-rectangle of r.
    float uLo = std::min(u0, u1), uHi = std::max(u0, u1), vLo = std::min(v0, v1), vHi = std::max(v0, v1);
    // The small step back keeps an end on a whole number from opening another cell: 0..2 gives 2
    // cells, not 3.
    long cellsU = static_cast<long>(std::floor(uHi - 1e-6f) - std::floor(uLo)) + 1;
    long cellsV = static_cast<long>(std::floor(vHi - 1e-6f) - std::floor(vLo)) + 1;
    if (cellsU * cellsV > 4096 || cellsU <= 0 ||
        cellsV <= 0) {  // absurd tiling: draw it stretched instead of flooding the list
        AddImage(r, tex, {0, 0, 1, 1}, tint, b);
        return;
    }
    bool yUp = transforms_.back().d < 0;
    for (long iv = 0; iv < cellsV; ++iv) {
        float cv = std::floor(vLo) + static_cast<float>(iv);
        float sv0 = std::max(vLo, cv), sv1 = std::min(vHi, cv + 1.0f);
        if (sv1 - sv0 <= 1e-6f) continue;
        for (long iu = 0; iu < cellsU; ++iu) {
            float cu = std::floor(uLo) + static_cast<float>(iu);
            float su0 = std::max(uLo, cu), su1 = std::min(uHi, cu + 1.0f);
            if (su1 - su0 <= 1e-6f) continue;
            // Fractions of r along the (possibly reversed) uv directions.
            float fx0 = (su0 - u0) / (u1 - u0), fx1 = (su1 - u0) / (u1 - u0);
            float fy0 = (sv0 - v0) / (v1 - v0), fy1 = (sv1 - v0) / (v1 - v0);
            float x0 = r.x + r.width * fx0, x1 = r.x + r.width * fx1;
            // v runs from the top edge on screen.
            float ya = yUp ? r.y + r.height * (1 - fy0) : r.y + r.height * fy0;
            float yb = yUp ? r.y + r.height * (1 - fy1) : r.y + r.height * fy1;
            // Subtracting the cell brings the piece back into 0..1. With mirrored uv, fx0 is
            // greater than fx1, so x0 lies right of x1 and the piece is flipped in place.
            Vector2 uvA{su0 - cu, sv0 - cv}, uvB{su1 - cu, sv1 - cv};
            AddQuad({x0, ya}, {x1, ya}, {x1, yb}, {x0, yb}, tint, {uvA.x, uvA.y}, {uvB.x, uvA.y}, {uvB.x, uvB.y},
                    {uvA.x, uvB.y}, tex, b);
        }
    }
}

void DrawList::AddRectOutline(Rect r, float t, Color color) {
    // At half the shorter side the bars meet and fill the rect. An empty rect gives t <= 0 and
    // draws nothing.
    t = std::min({t, r.width / 2, r.height / 2});
    if (t <= 0) return;
    AddRect({r.x, r.y, r.width, t}, color);
    AddRect({r.x, r.y + r.height - t, r.width, t}, color);
    // The side bars stop short of the top and bottom ones, so no corner is covered twice and
    // translucent colours stay even.
    AddRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    AddRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

namespace {
// Outline of a rounded rectangle, counter-clockwise in a y-up reading (any order works for a fan).
void RoundedOutline(Rect r, float radius, int cornerSegs, std::vector<Vector2>& out) {
    out.clear();
    // With a radius above half the shorter side the corner arcs would overlap.
    radius = std::clamp(radius, 0.0f, std::min(std::fabs(r.width), std::fabs(r.height)) / 2);
    if (radius <= 0) {
        out = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
        return;
    }
    const Vector2 centers[4] = {{r.x + r.width - radius, r.y + radius},
                                {r.x + r.width - radius, r.y + r.height - radius},
                                {r.x + radius, r.y + r.height - radius},
                                {r.x + radius, r.y + radius}};
    const float starts[4] = {-mathf::PI / 2, 0, mathf::PI / 2, mathf::PI};
    // Both ends of each arc are included, giving 4 * (cornerSegs + 1) points, or 28 for 6
    // segments. The straight sides arise between the last point of one corner and the first of the
    // next.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= cornerSegs; ++i) {
            float a = starts[c] + (mathf::PI / 2) * i / cornerSegs;
            out.push_back(centers[c] + Vector2{std::cos(a), std::sin(a)} * radius);
        }
}
}  // namespace

// A fan around the centre, which works because the outline is convex. Colour changes linearly with
// y, so setting it at the vertices is enough for an even gradient. Each corner gets a quarter of a
// full circle's edges: 26 gives 6.
void DrawList::AddRoundedRect(Rect r, float radius, Color top, Color bottom) {
    if (r.width <= 0 || r.height <= 0) return;
    int segs = std::clamp(AutoSegments(radius) / 4, 2, 16);
    RoundedOutline(r, radius, segs, scratch_);
    bool yUp = transforms_.back().d < 0;
    auto colorAt = [&](float y) {
        float t = (y - r.y) / r.height;
        // The top colour belongs to the top on screen, which is the larger y when y points up.
        if (yUp) t = 1 - t;
        return Color::Lerp(top, bottom, t);
    };
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(scratch_.size() + 1));
    Vector2 c = r.center();
    uint32_t ci = Emit(c, colorAt(c.y), {0.5f, 0.5f});
    uint32_t first = 0;
    for (size_t i = 0; i < scratch_.size(); ++i) {
        uint32_t vi = Emit(scratch_[i], colorAt(scratch_[i].y), {0.5f, 0.5f});
        if (i == 0)
            first = vi;
        else
            Tri(ci, vi - 1, vi);
    }
    // Closes the fan from the last outline point back to the first.
    Tri(ci, first + static_cast<uint32_t>(scratch_.size()) - 1, first);
}

void DrawList::AddRoundedRectOutline(Rect r, float radius, float thickness, Color color) {
    if (thickness <= 0 || r.width <= 0 || r.height <= 0) return;
    float h = thickness / 2;
    // The stroke follows a centre line half a thickness inside r, so its outer edge stays on r.
    // Radius 10 with thickness 4 gives a centre line of radius 8 and an outer corner of 10.
    Rect inner{r.x + h, r.y + h, r.width - thickness, r.height - thickness};
    // A stroke this thick leaves no hole, so the whole shape is filled.
    if (inner.width <= 0 || inner.height <= 0) {
        AddRoundedRect(r, radius, color);
        return;
    }
    int segs = std::clamp(AutoSegments(radius) / 4, 2, 16);
    std::vector<Vector2> pts;
    RoundedOutline(inner, std::max(0.0f, radius - h), segs, pts);
    AddPolyline(pts, thickness, color, true);
}

void DrawList::AddCircle(Vector2 center, float r, Color color, int segments) {
    if (r <= 0) return;
    // A count of 2 or less selects automatic detail.
    int n = segments > 2 ? segments : AutoSegments(r);
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(n + 1));
    uint32_t ci = Emit(center, color, {0.5f, 0.5f});
    for (int i = 0; i < n; ++i) {
        float a = kTwoPi * i / n;
        Emit(center + Vector2{std::cos(a), std::sin(a)} * r, color, {0.5f, 0.5f});
    }
    // Rim vertices are ci + 1 to ci + n; the modulo joins the last to the first.
    for (int i = 0; i < n; ++i) Tri(ci, ci + 1 + i, ci + 1 + (i + 1) % n);
}

void DrawList::AddRing(Vector2 center, float r, float thickness, Color color, int segments) {
    // A thickness of twice the radius or more closes the hole: the inner vertices then all sit at
    // the centre.
    float r0 = std::max(0.0f, r - thickness / 2), r1 = r + thickness / 2;
    if (r1 <= 0 || thickness <= 0) return;
    int n = segments > 2 ? segments : AutoSegments(r1);
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(2 * n));
    uint32_t base = 0;
    for (int i = 0; i < n; ++i) {
        float a = kTwoPi * i / n;
        Vector2 d{std::cos(a), std::sin(a)};
        uint32_t vi = Emit(center + d * r0, color, {0.5f, 0.5f});
        Emit(center + d * r1, color, {0.5f, 0.5f});
        if (i == 0) base = vi;
    }
    for (int i = 0; i < n; ++i) {
        // Vertices lie in pairs, inner then outer, so pair i starts at base + 2 * i.
        uint32_t a0 = base + 2 * i, a1 = a0 + 1, b0 = base + 2 * ((i + 1) % n), b1 = b0 + 1;
        Tri(a0, a1, b1);
        Tri(a0, b1, b0);
    }
}

// A filled slice with its tip at the centre, angles in radians. a1 may be below a0, since the edge
// count uses the absolute span. Automatic detail takes the slice's share of a full circle: a
// quarter turn at 26 edges gives 6.5, rounded up to 7.
void DrawList::AddArc(Vector2 center, float r, float a0, float a1, Color color, int segments) {
    if (r <= 0 || a0 == a1) return;
    float span = a1 - a0;
    int n =
        segments > 0 ? segments : std::max(2, static_cast<int>(std::ceil(AutoSegments(r) * std::fabs(span) / kTwoPi)));
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(n + 2));
    uint32_t ci = Emit(center, color, {0.5f, 0.5f});
    // The ends do not meet, so n edges need n + 1 rim points.
    for (int i = 0; i <= n; ++i) {
        float a = a0 + span * i / n;
        Emit(center + Vector2{std::cos(a), std::sin(a)} * r, color, {0.5f, 0.5f});
    }
    for (int i = 0; i < n; ++i) Tri(ci, ci + 1 + i, ci + 2 + i);
}

void DrawList::AddRadialGlow(Vector2 center, float r, Color inner, Color outer, BlendMode b) {
    if (r <= 0) return;
    constexpr int kRings = 5;
    int n = AutoSegments(r);
    BatchFor(Textures::kWhite, b, static_cast<uint32_t>(1 + kRings * n));
    uint32_t ci = Emit(center, inner, {0.5f, 0.5f});
    for (int ring = 1; ring <= kRings; ++ring) {
        float t = static_cast<float>(ring) / kRings;
        // The share of inner at the five rings is 0.64, 0.36, 0.16, 0.04 and 0, so the rim has the
        // outer colour alone.
        float w = (1 - t) * (1 - t);  // falls off fast, like light
        Color c = Color::Lerp(outer, inner, w);
        for (int i = 0; i < n; ++i) {
            float a = kTwoPi * i / n;
            Emit(center + Vector2{std::cos(a), std::sin(a)} * (r * t), c, {0.5f, 0.5f});
        }
    }
    for (int i = 0; i < n; ++i) Tri(ci, ci + 1 + i, ci + 1 + (i + 1) % n);
    // Ring 1 is already joined to the centre; each further ring is joined to the one inside it
    // with two triangles per edge.
    for (int ring = 1; ring < kRings; ++ring) {
        uint32_t in = ci + 1 + (ring - 1) * n, out = ci + 1 + ring * n;
        for (int i = 0; i < n; ++i) {
            uint32_t j = (i + 1) % n;
            Tri(in + i, out + i, out + j);
            Tri(in + i, out + j, in + j);
        }
    }
}

// A fan from the first point, right for convex outlines of either winding; AddPolygon handles
// outlines with inward corners.
void DrawList::AddConvexPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(points.size()));
    uint32_t first = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        uint32_t vi = Emit(points[i], color, {0.5f, 0.5f});
        if (i == 0) first = vi;
    }
    for (uint32_t i = 1; i + 1 < points.size(); ++i) Tri(first, first + i, first + i + 1);
}

// Cuts off ears: a corner that bends outward and has no other outline point in its triangle is
// recorded and removed, until three points are left. For (0,0), (4,0), (1,1), (0,4), corner 0
// fails because (1,1) lies in its triangle, corner 1 passes and gives 0, 1, 2, and the rest is 0,
// 2, 3. Time can grow with the cube of the point count, so very long outlines are costly.
void DrawList::AddPolygon(std::span<const Vector2> points, Color color) {
    size_t n = points.size();
    if (n < 3) return;
    if (n == 3) {
        AddConvexPolygon(points, color);
        return;
    }
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the doubled area gives the winding; multiplying by it lets the tests below treat
    // both directions as counter-clockwise.
    float orient = area >= 0 ? 1.0f : -1.0f;
    std::vector<uint32_t> remaining(n);
    for (size_t i = 0; i < n; ++i) remaining[i] = static_cast<uint32_t>(i);
    std::vector<uint32_t> tris;
    tris.reserve((n - 2) * 3);
    size_t guard = 0;
    while (remaining.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        for (size_t i = 0; i < remaining.size(); ++i) {
            size_t m = remaining.size();
            uint32_t ia = remaining[(i + m - 1) % m], ib = remaining[i], ic = remaining[(i + 1) % m];
            Vector2 a = points[ia], b = points[ib], c = points[ic];
            if (Cross(a, b, c) * orient <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (uint32_t k : remaining) {
                if (k == ia || k == ib || k == ic) continue;
                Vector2 p = points[k];
                // A point on an edge counts as inside, so a cut cannot run through another outline
                // point.
                if (Cross(a, b, p) * orient >= 0 && Cross(b, c, p) * orient >= 0 && Cross(c, a, p) * orient >= 0) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            tris.insert(tris.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-intersecting input: fan the rest
    }
    // Three remaining points make one triangle; after an early stop this covers whatever is left.
    for (size_t i = 1; i + 1 < remaining.size(); ++i)
        tris.insert(tris.end(), {remaining[0], remaining[i], remaining[i + 1]});
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(n));
    uint32_t base = 0;
    for (size_t i = 0; i < n; ++i) {
        uint32_t vi = Emit(points[i], color, {0.5f, 0.5f});
        if (i == 0) base = vi;
    }
    for (size_t i = 0; i < tris.size(); i += 3) Tri(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
}

// Neighbouring segments share the two vertices at their joint, so a bend leaves no gap.
void DrawList::AddPolyline(std::span<const Vector2> points, float width, Color color, bool closed) {
    if (width <= 0) return;
    std::vector<Vector2> p;
    Dedupe(points, p, closed);
    if (p.size() < 2) return;
    // Closing two points would only draw the same segment back again.
    if (p.size() < 3) closed = false;
    const size_t n = p.size();
    float hw = width / 2;
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(2 * n));
    uint32_t base = 0;
    for (size_t i = 0; i < n; ++i) {
        // For a width of 10, a right-angle bend puts each vertex 5 * 1.414 = 7.07 from the point.
        Vector2 m = MiterAt(p, i, closed) * hw;
        uint32_t vi = Emit(p[i] + m, color, {0.5f, 0.5f});
        Emit(p[i] - m, color, {0.5f, 0.5f});
        if (i == 0) base = vi;
    }
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        uint32_t a0 = base + 2 * static_cast<uint32_t>(i), a1 = a0 + 1;
        uint32_t b0 = base + 2 * static_cast<uint32_t>((i + 1) % n), b1 = b0 + 1;
        Tri(a0, a1, b1);
        Tri(a0, b1, b0);
    }
}

void DrawList::AddRibbon(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors,
                         TextureId tex, float uOffset, float uPerUnit, BlendMode b) {
    // Keep the per-point attributes aligned with the deduplicated points.
    std::vector<Vector2> p;
    // Dedupe would drop points without their widths and colours, so the same test is repeated in
    // this loop. A list that is too short goes on with its last entry; an empty one means width 1
    // or white.
    std::vector<float> w;
    std::vector<Color> c;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!p.empty() && (points[i] - p.back()).sqrMagnitude() <= 1e-12f) continue;
        p.push_back(points[i]);
        w.push_back(widths.empty() ? 1.0f : widths[std::min(i, widths.size() - 1)]);
        c.push_back(colors.empty() ? Color::white() : colors[std::min(i, colors.size() - 1)]);
    }
    const size_t n = p.size();
    if (n < 2) return;
    if (Textures::Repeats(tex) && std::isfinite(uOffset)) uOffset -= std::floor(uOffset);  // same pattern, exact sums
    std::vector<float> u(n);
    float dist = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) dist += Vector2::Distance(p[i - 1], p[i]);
        // u follows the distance along the line, not the point count, so uneven spacing does not
        // stretch the texture.
        u[i] = uOffset + dist * uPerUnit;
    }
    std::vector<Vector2> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 m = MiterAt(p, i, false) * (w[i] / 2);
        left[i] = p[i] + m;
        right[i] = p[i] - m;
    }
    bool tiled = uPerUnit != 0 && Textures::Repeats(tex);
    if (!tiled) {
        BatchFor(tex, b, static_cast<uint32_t>(2 * n));
        uint32_t base = 0;
        for (size_t i = 0; i < n; ++i) {
            uint32_t vi = Emit(left[i], c[i], {u[i], 0});
            Emit(right[i], c[i], {u[i], 1});
            if (i == 0) base = vi;
        }
        for (size_t i = 0; i + 1 < n; ++i) {
            uint32_t a0 = base + 2 * static_cast<uint32_t>(i), a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
            Tri(a0, a1, b1);
            Tri(a0, b1, b0);
        }
        return;
    }
    // Repeating texture: cut every segment where u crosses a whole number.
    for (size_t i = 0; i + 1 < n; ++i) {
        float ua = u[i], ub = u[i + 1];
        // Nothing to cut, and the divisions below would be by zero.
        if (ua == ub) continue;
        float lo = std::min(ua, ub), hi = std::max(ua, ub);
        // When hi is whole this counts one cell too many, which the length test in the loop skips:
        // 0.5..2 counts 3 and draws 2.
        long cells = static_cast<long>(std::floor(hi) - std::floor(lo)) + 1;
        if (cells > 4096) cells = 4096;
        float cell = std::floor(lo);
        for (long k = 0; k < cells; ++k, cell += 1.0f) {
            float s0 = std::max(lo, cell), s1 = std::min(hi, cell + 1.0f);
            if (s1 - s0 <= 1e-6f) continue;
            // Positions along the segment: for u from 0.5 to 2.5, the cell 1..2 gives 0.25 and
            // 0.75. When u runs backwards, t0 is the larger.
            float t0 = (s0 - ua) / (ub - ua), t1 = (s1 - ua) / (ub - ua);
            Vector2 l0 = Vector2::Lerp(left[i], left[i + 1], t0), l1 = Vector2::Lerp(left[i], left[i + 1], t1);
            Vector2 r0 = Vector2::Lerp(right[i], right[i + 1], t0), r1 = Vector2::Lerp(right[i], right[i + 1], t1);
            Color c0 = Color::Lerp(c[i], c[i + 1], t0), c1 = Color::Lerp(c[i], c[i + 1], t1);
            // l0/r0 sit where u == s0 and l1/r1 where u == s1, whichever way u runs.
            float lu0 = s0 - cell, lu1 = s1 - cell;
            // Pieces cannot share vertices: the same cut has u = 1 in one cell and u = 0 in the
            // next.
            BatchFor(tex, b, 4);
            uint32_t i0 = Emit(l0, c0, {lu0, 0});
            uint32_t i1 = Emit(r0, c0, {lu0, 1});
            uint32_t i2 = Emit(r1, c1, {lu1, 1});
            uint32_t i3 = Emit(l1, c1, {lu1, 0});
            Tri(i0, i1, i2);
            Tri(i0, i2, i3);
        }
    }
}

void DrawList::AddCapsule(Vector2 a, Vector2 b, float ra, float rb, Color color, int segments) {
    AddCapsule(a, b, ra, rb, color, color, segments);
}

void DrawList::AddCapsule(Vector2 a, Vector2 b, float ra, float rb, Color ca, Color cb, int segments) {
    ra = std::max(ra, 0.0f);
    rb = std::max(rb, 0.0f);
    float d = Vector2::Distance(a, b);
    // One circle contains the other, so there are no tangents and the larger circle is the whole
    // shape.
    if (d < 1e-6f || d <= std::fabs(ra - rb)) {
        if (ra >= rb)
            AddCircle(a, ra, ca, segments);
        else
            AddCircle(b, rb, cb, segments);
        return;
    }
    if (ra + rb <= 0) return;
    Vector2 u = (b - a) / d;
    float theta = std::atan2(u.y, u.x);
    // For ra = 3, rb = 1 and d = 4 this is 60 degrees: the arc round b spans 120 and the one round
    // a the other 240. Equal radii give two half circles.
    float alpha = std::acos(std::clamp((ra - rb) / d, -1.0f, 1.0f));  // tangent normal angle from the axis
    int total = segments > 2 ? segments : AutoSegments(std::max(ra, rb));
    // Edges are shared out by angle: a total of 24 gives 8 round b and 16 round a in that example.
    int nb = std::max(2, static_cast<int>(std::round(total * (2 * alpha) / kTwoPi)));
    int na = std::max(2, static_cast<int>(std::round(total * (kTwoPi - 2 * alpha) / kTwoPi)));
    BatchFor(Textures::kWhite, blends_.back(), static_cast<uint32_t>(na + nb + 3));
    uint32_t ci = Emit((a + b) * 0.5f, Color::Lerp(ca, cb, 0.5f), {0.5f, 0.5f});
    for (int i = 0; i <= nb; ++i) {
        float ang = theta - alpha + 2 * alpha * i / nb;
        Emit(b + Vector2{std::cos(ang), std::sin(ang)} * rb, cb, {0.5f, 0.5f});
    }
    // Starts at the angle where the arc round b ended, so the edge between them is one tangent;
    // the fan's wrap-around adds the other.
    for (int i = 0; i <= na; ++i) {
        float ang = theta + alpha + (kTwoPi - 2 * alpha) * i / na;
        Emit(a + Vector2{std::cos(ang), std::sin(ang)} * ra, ca, {0.5f, 0.5f});
    }
    uint32_t count = static_cast<uint32_t>(na + nb + 2);
    for (uint32_t i = 0; i < count; ++i) Tri(ci, ci + 1 + i, ci + 1 + (i + 1) % count);
}

void DrawList::AddLine(Vector2 a, Vector2 b, float width, Color color) {
    Vector2 d = b - a;
    // Without length there is no direction to build the sides from.
    if (d.sqrMagnitude() < 1e-12f || width <= 0) return;
    Vector2 n = Perp(d.normalized()) * (width / 2);
    AddQuad(a + n, b + n, b - n, a - n, color, Rect{0, 0, 1, 1}, Textures::kWhite, blends_.back());
}

void DrawList::AddSprite(const Sprite& s, Vector2 position, Color tint, bool flipX, BlendMode b) {
    // Puts the pivot, a fraction of the size, on position: pivot 0.5 and size 2 at x = 10 cover 9
    // to 11.
    Rect r{position.x - s.pivot.x * s.size.x, position.y - s.pivot.y * s.size.y, s.size.x, s.size.y};
    Rect uv = s.uv;
    // Mirrors the picture but leaves the rect where it is: uv x 0.25 with width 0.5 becomes x 0.75
    // with width -0.5.
    if (flipX) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    AddImage(r, s.texture, uv, tint, b);
}

// The clip is stored in the space of the emitted vertices, so later transforms do not move it. A
// rotated rect is replaced by its bounding box, which lets through more than the rect itself.
void DrawList::PushClip(Rect r) {
    const Affine& t = transforms_.back();
    Vector2 c[4] = {t.Apply({r.x, r.y}), t.Apply({r.x + r.width, r.y}), t.Apply({r.x + r.width, r.y + r.height}),
                    t.Apply({r.x, r.y + r.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Rect screen{x0, y0, x1 - x0, y1 - y0};
    // A nested clip can shrink the current one but not widen it.
    if (clips_.back()) screen = Intersect(*clips_.back(), screen);
    clips_.push_back(screen);
}

// The bottom entry stays, so a surplus pop does nothing and back() remains valid; the other pops
// keep the same rule.
void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

// The new transform acts first and the one below it after, so t is given in the current
// coordinates.
void DrawList::PushTransform(const Affine& t) { transforms_.push_back(transforms_.back() * t); }

void DrawList::PopTransform() {
    if (transforms_.size() > 1) transforms_.pop_back();
}

// Nested tints multiply instead of replacing each other.
void DrawList::PushTint(Color c) { tints_.push_back(tints_.back() * c); }

void DrawList::PopTint() {
    if (tints_.size() > 1) tints_.pop_back();
}

// Replaces the current mode, and affects only shapes that take no blend argument.
void DrawList::PushBlend(BlendMode b) { blends_.push_back(b); }

void DrawList::PopBlend() {
    if (blends_.size() > 1) blends_.pop_back();
}

// Copies finished geometry; the transform, tint and clip current in this list are not applied to
// it.
void DrawList::Append(const DrawList& other) {
    uint32_t vOff = static_cast<uint32_t>(vertices_.size()), iOff = static_cast<uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    indices_.insert(indices_.end(), other.indices_.begin(), other.indices_.end());
    // Only the batch starts move. Indices count from their batch's first vertex and stay right as
    // they are: with 100 vertices here, firstVertex 0 becomes 100 and index 2 remains 2.
    for (DrawBatch b : other.batches_) {
        b.firstVertex += vOff;
        b.firstIndex += iOff;
        batches_.push_back(b);
    }
}

}  // namespace kf::engine
