// The draw list's geometry: valid indices for every shape, batching, transforms, clips, tints and
// the on-screen orientation of gradients and images.
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kf::engine {
namespace {

// Adds up unsigned areas, so winding does not matter and overlapping triangles count twice. A
// shape that matches its expected area therefore has neither sizeable gaps nor sizeable overlaps.
// Indices count from the batch's firstVertex, not from the start of the vertex array.
float TriangleArea(const DrawList& l) {
    float sum = 0;
    for (const auto& b : l.batches())
        for (uint32_t i = 0; i < b.indexCount; i += 3) {
            const auto& v = l.vertices();
            Vector2 a = v[b.firstVertex + l.indices()[b.firstIndex + i]].pos;
            Vector2 c = v[b.firstVertex + l.indices()[b.firstIndex + i + 1]].pos;
            Vector2 d = v[b.firstVertex + l.indices()[b.firstIndex + i + 2]].pos;
            // Half the absolute cross product of two edges is the triangle's area.
            sum += std::fabs((c.x - a.x) * (d.y - a.y) - (c.y - a.y) * (d.x - a.x)) / 2;
        }
    return sum;
}

// Checks that the batches cover the vertex and index arrays in order, with no gap, overlap or
// leftover, that they hold whole triangles, and that no index leaves its own batch. Positions and
// texture coordinates must be finite, which catches a division by a zero length.
void ExpectWellFormed(const DrawList& l, const std::string& what) {
    uint32_t vertexSum = 0, indexSum = 0;
    for (const auto& b : l.batches()) {
        EXPECT_EQ(b.firstVertex, vertexSum) << what;
        EXPECT_EQ(b.firstIndex, indexSum) << what;
        EXPECT_EQ(b.indexCount % 3, 0u) << what;
        for (uint32_t i = 0; i < b.indexCount; ++i) ASSERT_LT(l.indices()[b.firstIndex + i], b.vertexCount) << what;
        vertexSum += b.vertexCount;
        indexSum += b.indexCount;
    }
    EXPECT_EQ(vertexSum, l.vertices().size()) << what;
    EXPECT_EQ(indexSum, l.indices().size()) << what;
    for (const auto& v : l.vertices()) {
        ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y)) << what;
        ASSERT_TRUE(std::isfinite(v.uv.x) && std::isfinite(v.uv.y)) << what;
    }
}

TEST(RenderDrawList, EveryShapeGivesWellFormedTrianglesAndTheExpectedArea) {
    TextureId rep = Textures::Create(2, 2, nullptr, true);
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vector2> lShape{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    // Repeated points make zero-length segments, which have no direction to build a side offset
    // from.
    const std::vector<Vector2> dupes{{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}};
    const std::vector<Vector2> one{{5, 5}};
    // One width and one colour for two points: the ribbon must use a single entry for its whole
    // length, giving 10 * 2 = 20.
    const float w1[1] = {2};
    const Color c1[1] = {Color::white()};
    struct Case {
        const char* name;
        std::function<void(DrawList&)> add;
        float area;       // < 0: do not check
        float tolerance;  // fraction of the area
    };
    const float pi = mathf::PI;
    // Areas are worked out by hand. For example, the closed polyline of width 2 around a 10 by 10
    // square covers a 12 by 12 square less an 8 by 8 hole, 144 - 64 = 80. Curved shapes get a
    // wider tolerance because straight edges only approximate them.
    const Case cases[] = {
        {"rect",
         [](DrawList& l) {
             l.AddRect({1, 2, 30, 40}, Color::red());
         },
         1200, 0.001f},
        {"rounded rect",
         [](DrawList& l) {
             // Each rounded corner loses a square of side r less a quarter disc, so the four lose
             // (4 - pi) * r * r, about 2146 for r = 50.
             l.AddRoundedRect({0, 0, 400, 200}, 50, Color::red(), Color::blue());
         },
         80000 - (4 - pi) * 2500, 0.01f},
        {"rounded rect, huge radius",
         [](DrawList& l) {
             // The radius must be limited to half the shorter side: 5000 becomes 100, which is
             // where the 10000 in the expected area comes from.
             l.AddRoundedRect({0, 0, 400, 200}, 5000, Color::red());
         },
         80000 - (4 - pi) * 10000, 0.01f},
        {"rounded rect, empty",
         [](DrawList& l) {
             l.AddRoundedRect({0, 0, 0, 20}, 5, Color::red());
         },
         0, 0},
        {"circle",
         [](DrawList& l) {
             l.AddCircle({0, 0}, 50, Color::red());
         },
         pi * 2500, 0.01f},
        {"circle, zero radius",
         [](DrawList& l) {
             l.AddCircle({0, 0}, 0, Color::red());
         },
         0, 0},
        {"ring",
         [](DrawList& l) {
             // The thickness is centred on the radius, so the ring runs from 45 to 55.
             l.AddRing({0, 0}, 50, 10, Color::red());
         },
         pi * (55 * 55 - 45 * 45), 0.01f},
        {"arc, half",
         [](DrawList& l) {
             l.AddArc({0, 0}, 50, 0, mathf::PI, Color::red());
         },
         pi * 1250, 0.01f},
        {"glow",
         [](DrawList& l) {
             l.AddRadialGlow({0, 0}, 50, Color::white(), Color::clear());
         },
         pi * 2500, 0.01f},
        {"convex polygon", [&](DrawList& l) { l.AddConvexPolygon(square, Color::red()); }, 100, 0.001f},
        {"concave polygon", [&](DrawList& l) { l.AddPolygon(lShape, Color::red()); }, 300, 0.001f},
        {"polygon of two points", [&](DrawList& l) { l.AddPolygon(std::span(square).first(2), Color::red()); }, 0, 0},
        {"open polyline", [&](DrawList& l) { l.AddPolyline(std::span(square).first(2), 2, Color::red()); }, 20, 0.001f},
        {"polyline with repeated points", [&](DrawList& l) { l.AddPolyline(dupes, 2, Color::red()); }, -1, 0},
        {"polyline of one point", [&](DrawList& l) { l.AddPolyline(one, 2, Color::red()); }, 0, 0},
        {"closed polyline", [&](DrawList& l) { l.AddPolyline(square, 2, Color::red(), true); }, 144 - 64, 0.001f},
        {"ribbon", [&](DrawList& l) { l.AddRibbon(std::span(square).first(2), w1, c1); }, 20, 0.001f},
        {"tiled ribbon", [&](DrawList& l) { l.AddRibbon(std::span(square).first(2), w1, c1, rep, 0.3f, 0.25f); }, 20,
         0.01f},
        {"capsule, equal ends",
         [](DrawList& l) {
             // The two end caps make one full disc of radius 5, and the body between them is 20 by
             // 10.
             l.AddCapsule({0, 0}, {20, 0}, 5, 5, Color::red());
         },
         200 + pi * 25, 0.03f},
        {"capsule, one end inside the other",
         [](DrawList& l) {
             // The small circle reaches only 1 + 2 = 3 from the centre of the big one, so the
             // result is just the big disc.
             l.AddCapsule({0, 0}, {1, 0}, 50, 2, Color::red());
         },
         pi * 2500, 0.01f},
        {"tapered capsule",
         [](DrawList& l) {
             // Only the structure is checked here; the outline of a tapered capsule has its own
             // test below.
             l.AddCapsule({0, 0}, {30, 0}, 8, 3, Color::red());
         },
         -1, 0},
        {"line",
         [](DrawList& l) {
             l.AddLine({0, 0}, {10, 0}, 4, Color::red());
         },
         40, 0.001f},
        {"zero-length line",
         [](DrawList& l) {
             l.AddLine({3, 3}, {3, 3}, 4, Color::red());
         },
         0, 0},
        {"outline",
         [](DrawList& l) {
             // The outline lies inside the rect: 10 * 10 less 8 * 8 is 36.
             l.AddRectOutline({0, 0, 10, 10}, 1, Color::red());
         },
         36, 0.001f},
        {"tiled image",
         [&](DrawList& l) {
             // The texture window starts in the middle of a tile and is three tiles wide, so the
             // image is cut at seams. The pieces must still add up to 30 * 10.
             l.AddTiledImage({0, 0, 30, 10}, rep, {0.5f, 0, 3, 1});
         },
         300, 0.001f},
        {"raw triangles with a bad index",
         [](DrawList& l) {
             Vertex v[3] = {{{0, 0}, Color::white(), {}}, {{10, 0}, Color::white(), {}}, {{0, 10}, Color::white(), {}}};
             // Index 7 does not exist among three vertices. The triangle that uses it must be
             // dropped while the first, of area 10 * 10 / 2, stays.
             uint32_t idx[6] = {0, 1, 2, 0, 1, 7};
             l.AddTriangles(v, 3, idx, 6);
         },
         50, 0.001f},
    };
    for (const auto& c : cases) {
        DrawList l;
        c.add(l);
        ExpectWellFormed(l, c.name);
        if (c.area >= 0) {
            // The fixed 1e-3 gives slack to shapes whose expected area is zero, where a fraction
            // of the area would allow none.
            EXPECT_NEAR(TriangleArea(l), c.area, c.area * c.tolerance + 1e-3f) << c.name;
        }
    }
}

TEST(RenderDrawList, TaperedCapsuleStaysWithinItsTwoCircles) {
    DrawList l;
    Vector2 a{0, 0}, b{30, 10};
    float ra = 8, rb = 3;
    l.AddCapsule(a, b, ra, rb, Color::red());
    // Every hull point is on or inside the swept circles, and the hull reaches both far ends.
    float lo = 0, hi = 0;
    Vector2 axis = (b - a).normalized();
    for (const auto& v : l.vertices()) {
        // t is how far along the axis the vertex lies, held to 0..1 so that cap vertices are
        // measured from the nearer end's centre.
        float t = std::clamp(Vector2::Dot(v.pos - a, axis) / Vector2::Distance(a, b), 0.0f, 1.0f);
        // The allowed radius runs evenly from 8 at a to 3 at b, so it is 5.5 halfway.
        float r = ra + (rb - ra) * t;
        // The slack of 1 is needed because the straight sides touching both circles bulge slightly
        // past this evenly shrinking radius.
        EXPECT_LE(Vector2::Distance(v.pos, a + (b - a) * t), r + 1.0f);
        lo = std::min(lo, Vector2::Dot(v.pos - a, axis));
        hi = std::max(hi, Vector2::Dot(v.pos - a, axis));
    }
    // The far ends lie at -8 and about 31.6 + 3 along the axis. The factor 0.9 allows for a cap
    // with no vertex exactly on the axis.
    EXPECT_LT(lo, -ra * 0.9f);
    EXPECT_GT(hi, Vector2::Distance(a, b) + rb * 0.9f);
}

TEST(RenderDrawList, BatchesSplitOnlyWhenTextureBlendOrClipChange) {
    TextureId tex = Textures::Create(1, 1, nullptr);
    DrawList l;
    l.AddRect({0, 0, 1, 1}, Color::red());
    // A plain rect and a circle must share texture, blend and clip, or they could not be drawn
    // together.
    l.AddCircle({0, 0}, 3, Color::blue());
    EXPECT_EQ(l.batches().size(), 1u);
    l.AddImage({0, 0, 1, 1}, tex);
    EXPECT_EQ(l.batches().size(), 2u);
    // Only the blend differs from the image before it.
    l.AddImage({0, 0, 1, 1}, tex, {0, 0, 1, 1}, Color::white(), BlendMode::Additive);
    EXPECT_EQ(l.batches().size(), 3u);
    l.PushClip({0, 0, 5, 5});
    // Same texture and blend as the last call, so the clip alone must open this batch.
    l.AddImage({0, 0, 1, 1}, tex, {0, 0, 1, 1}, Color::white(), BlendMode::Additive);
    EXPECT_EQ(l.batches().size(), 4u);
    l.PopClip();
    // AddCircle is given no blend here, so it has to take the one on the stack.
    l.PushBlend(BlendMode::Additive);
    l.AddCircle({0, 0}, 3, Color::blue());
    l.PopBlend();
    ASSERT_EQ(l.batches().size(), 5u);
    EXPECT_EQ(l.batches()[4].blend, BlendMode::Additive);
    // After the pop there is no clip at all, rather than one covering everything.
    EXPECT_FALSE(l.batches()[4].clip.has_value());
    ExpectWellFormed(l, "mixed");
    l.Clear();
    EXPECT_TRUE(l.Empty());
    EXPECT_TRUE(l.batches().empty());
}

TEST(RenderDrawList, TransformsTintsAndClipsNest) {
    DrawList l;
    l.PushTransform(Affine{2, 0, 0, 2, 100, 50});  // scale 2 then move
    l.PushTransform(Affine{1, 0, 0, 1, 5, 0});     // inner: move 5 first
    l.PushTint(Color{1, 0.5f, 1, 1});
    l.PushTint(Color{0.5f, 1, 1, 0.5f});
    // Nested tints multiply per channel: green is 0.5 * 1, red 1 * 0.5 and alpha 1 * 0.5.
    l.AddRect({0, 0, 1, 1}, Color::white());
    l.PopTint();
    l.PopTint();
    l.PushClip({0, 0, 10, 10});  // -> screen (110,50)-(130,70)
    // This clip starts at screen (120, 60) and would reach far past the outer one. Nested clips
    // intersect, so it is cut off at (130, 70), leaving 10 by 10.
    l.PushClip({5, 5, 100, 100});
    l.AddRect({0, 0, 1, 1}, Color::white());
    l.PopClip();
    l.PopClip();
    l.PopTransform();
    l.PopTransform();
    l.PopTransform();  // extra pops are harmless
    l.AddRect({0, 0, 1, 1}, Color::white());

    ASSERT_EQ(l.vertices().size(), 12u);
    // The inner transform applies first: x = 0 becomes 5, then 5 * 2 + 100 = 110. The opposite
    // corner gives 6 * 2 + 100 = 112.
    EXPECT_EQ(l.vertices()[0].pos, (Vector2{110, 50}));
    EXPECT_EQ(l.vertices()[2].pos, (Vector2{112, 52}));
    EXPECT_EQ(l.vertices()[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
    // The unclipped, clipped and again unclipped rects cannot share a batch, even though the first
    // and last have the same state, because draw order must hold.
    ASSERT_EQ(l.batches().size(), 3u);
    ASSERT_TRUE(l.batches()[1].clip.has_value());
    Rect clip = *l.batches()[1].clip;
    EXPECT_FLOAT_EQ(clip.x, 120);
    EXPECT_FLOAT_EQ(clip.y, 60);
    EXPECT_FLOAT_EQ(clip.width, 10);
    EXPECT_FLOAT_EQ(clip.height, 10);
    // Four vertices per rect make index 8 the first of the third rect, drawn after every stack was
    // emptied.
    EXPECT_EQ(l.vertices()[8].pos, (Vector2{0, 0}));
    EXPECT_EQ(l.vertices()[8].color, Color::white());
}

// The top colour of a gradient and the top row of an image go to the top of the screen, whether the
// space above is y-down (UI pixels) or y-up (world units through a camera).
TEST(RenderDrawList, GradientsAndImagesAreUprightOnScreen) {
    TextureId tex = Textures::Create(2, 2, nullptr);
    // The second space flips y: local y = 2 lands at screen 80 and y = 0 at 100, so the rect's
    // larger y is its top on screen.
    const Affine spaces[] = {Affine{}, Affine{10, 0, 0, -10, 100, 100}};
    for (const Affine& space : spaces) {
        DrawList l;
        l.PushTransform(space);
        l.AddRoundedRect({0, 0, 4, 2}, 0.5f, Color::red(), Color::blue());
        // The top and bottom vertices are found by screen position, so the check does not depend
        // on the order in which the shape emits them.
        float topY = 1e9f, botY = -1e9f;
        Color topC, botC;
        for (const auto& v : l.vertices()) {
            if (v.pos.y < topY) topY = v.pos.y, topC = v.color;
            if (v.pos.y > botY) botY = v.pos.y, botC = v.color;
        }
        EXPECT_EQ(topC, Color::red()) << "d=" << space.d;
        EXPECT_EQ(botC, Color::blue()) << "d=" << space.d;

        DrawList img;
        img.PushTransform(space);
        img.AddImage({0, 0, 4, 2}, tex, {0, 0, 1, 1});
        for (const auto& v : img.vertices()) {
            // Vertices 0 and 2 are taken as opposite corners of the quad, so the smaller y of the
            // two is the top edge in either space.
            bool isTop = v.pos.y == std::min({img.vertices()[0].pos.y, img.vertices()[2].pos.y});
            EXPECT_EQ(v.uv.y, isTop ? 0.0f : 1.0f) << "d=" << space.d;
        }
    }
}

TEST(RenderDrawList, RepeatingTexturesAreCutAtTileSeams) {
    TextureId rep = Textures::Create(4, 4, nullptr, true);
    TextureId once = Textures::Create(4, 4, nullptr, false);
    struct Case {
        TextureId tex;
        Rect uv;
        size_t quads;
    };
    // A quad is cut wherever its range crosses a whole number: 0.5 to 2.5 crosses 1 and 2, giving
    // three, and the mirrored range from 1 down to -1 crosses 0, giving two. The texture that does
    // not repeat stays one quad. Near 3 million a float still holds steps of 0.25, so the offset
    // keeps its half tile.
    const Case cases[] = {
        {rep, {0, 0, 1, 1}, 1},      {rep, {0, 0, 2, 1}, 2},           {rep, {0.5f, 0, 2, 1}, 3},
        {rep, {0, 0, 3, 2}, 6},      {rep, {1, 0, -2, 1}, 2},          {once, {0, 0, 3, 2}, 1},
        {rep, {-0.25f, 0, 1, 1}, 2}, {rep, {3e6f + 0.5f, 0, 2, 1}, 3},  // an offset scrolled for a long time
    };
    for (const auto& c : cases) {
        DrawList l;
        l.AddTiledImage({0, 0, 100, 50}, c.tex, c.uv);
        // Pieces share no vertices, since a seam needs coordinate 1 on one side and 0 on the
        // other.
        EXPECT_EQ(l.vertices().size(), c.quads * 4) << c.uv.x << "," << c.uv.width;
        EXPECT_NEAR(TriangleArea(l), 5000, 0.1f);
        // The other texture keeps its range of 0 to 3 on one quad, so this limit does not apply to
        // it.
        if (c.tex == rep)
            for (const auto& v : l.vertices()) {
                EXPECT_GE(v.uv.x, -1e-4f);
                EXPECT_LE(v.uv.x, 1 + 1e-4f);
                EXPECT_GE(v.uv.y, -1e-4f);
                EXPECT_LE(v.uv.y, 1 + 1e-4f);
            }
    }
    // A ribbon scrolling along a repeating texture stays within one tile per piece.
    DrawList r;
    const Vector2 pts[3] = {{0, 0}, {10, 0}, {10, 7}};
    const float w[1] = {1};
    const Color col[1] = {Color::white()};
    r.AddRibbon(pts, w, col, rep, 0.4f, 0.3f);
    ExpectWellFormed(r, "ribbon");
    for (const auto& v : r.vertices()) {
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1 + 1e-4f);
    }
    // Three points without cuts would need only two vertices each, so more than 8 shows that the
    // ribbon was split.
    EXPECT_GT(r.vertices().size(), 8u);
}

TEST(RenderDrawList, AppendKeepsTheOtherListsBatches) {
    DrawList a, b;
    a.AddRect({0, 0, 1, 1}, Color::red());
    // The clip is still pushed when b is appended; what must survive is the one recorded in b's
    // batch.
    b.PushClip({0, 0, 3, 3});
    b.AddCircle({1, 1}, 1, Color::blue());
    a.Append(b);
    // Appending has to shift the new batch's firstVertex and firstIndex past those of a, which
    // ExpectWellFormed checks through its running sums.
    ExpectWellFormed(a, "append");
    ASSERT_EQ(a.batches().size(), 2u);
    EXPECT_TRUE(a.batches()[1].clip.has_value());
}

}  // namespace
}  // namespace kf::engine
