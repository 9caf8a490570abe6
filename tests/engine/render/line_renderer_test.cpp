// Lines: widths and colours along the length, local or world points, texture scrolling.
#include "engine/render/line_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

class RenderLineRenderer : public ::testing::Test {
protected:
    void SetUp() override { RenderSystem::Init(BackendKind::Null, 320, 180); }
    void TearDown() override { RenderSystem::Shutdown(); }
};

TEST_F(RenderLineRenderer, WidthAndColourRunAlongTheLength) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    // The spacing is uneven on purpose: the middle point is at 1 of 4 units, so blending by
    // distance gives a quarter where blending by index would give a half.
    line->points = {{0, 0}, {1, 0}, {4, 0}};
    line->startWidth = 1;
    line->endWidth = 0;
    line->startColor = Color::red();
    line->endColor = Color::blue();
    DrawList l;
    line->Draw(l);
    ASSERT_EQ(l.vertices().size(), 6u);
    // Each point gives two vertices, one per side, so index 2 belongs to the middle point. Its
    // width of 0.75 puts it 0.375 from the centre line.
    EXPECT_NEAR(l.vertices()[2].pos.y, 0.375f, 1e-5f) << "a quarter along: width 0.75";
    EXPECT_EQ(l.vertices()[0].color, Color::red());
    EXPECT_EQ(l.vertices()[4].color, Color::blue());
}

TEST_F(RenderLineRenderer, LocalPointsMoveWithTheObjectAndTexturesScroll) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->gameObject()->transform()->SetPosition({10, 0, 0});
    line->points = {{0, 0}, {2, 0}};
    DrawList world;
    line->Draw(world);
    // By default the points are world positions, so the object's x of 10 is ignored.
    EXPECT_NEAR(world.vertices()[0].pos.x, 0, 1e-5f);
    line->useWorldSpace = false;
    DrawList local;
    line->Draw(local);
    EXPECT_NEAR(local.vertices()[0].pos.x, 10, 1e-5f);

    line->texture = Textures::Noise();
    line->tilesPerUnit = 1;
    line->scrollSpeed = 0.5f;
    kf::test::Step(30);  // half a second
    // Half a second at a speed of 0.5 moves the texture by a quarter of a tile.
    EXPECT_NEAR(line->uvOffset, 0.25f, 1e-3f);
    DrawList scrolled;
    line->Draw(scrolled);
    for (const auto& v : scrolled.vertices()) {
        EXPECT_GE(v.uv.x, -1e-4f);
        EXPECT_LE(v.uv.x, 1 + 1e-4f);
    }
    // Two units at one tile per unit, shifted by 0.25, cross two seams. Each of the three pieces
    // has its own four vertices.
    EXPECT_EQ(scrolled.vertices().size(), 12u) << "two tiles plus the scrolled-in part: three pieces";
}

}  // namespace
}  // namespace kf::engine
