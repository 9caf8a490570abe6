// Lightning: pinned ends, a new shape every few frames, glow drawn additively.
#include "engine/render/lightning_bolt.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

class RenderLightning : public ::testing::Test {
protected:
    void SetUp() override { RenderSystem::Init(BackendKind::Null, 320, 180); }
    void TearDown() override { RenderSystem::Shutdown(); }
};

TEST_F(RenderLightning, EndsStayPinnedWhileTheShapeChangesEveryFewFrames) {
    auto* bolt = GameObject::Create("bolt")->AddComponent<LightningBolt>();
    bolt->start = {-2, 0};
    bolt->end = {3, 1};
    bolt->framesPerShape = 3;
    // Makes a known first shape, so the frame count below starts here.
    bolt->Reshape();
    auto first = bolt->shape();
    // A chain of n segments has n + 1 points.
    ASSERT_EQ(first.size(), static_cast<size_t>(bolt->segments + 1));
    // The shape is stored apart from the world: x runs from 0 to 1 along the bolt and y is the
    // sideways offset. The ends are therefore (0, 0) and (1, 0) whatever start and end are.
    EXPECT_EQ(first.front(), (Vector2{0, 0}));
    EXPECT_EQ(first.back(), (Vector2{1, 0}));
    for (const auto& p : first) EXPECT_LE(std::fabs(p.y), bolt->jaggedness * 1.5f);

    // With framesPerShape at 3, two frames keep the shape and the third replaces it.
    kf::test::Step(2);
    EXPECT_EQ(bolt->shape(), first) << "held for a few frames";
    kf::test::Step(1);
    EXPECT_NE(bolt->shape(), first) << "then re-randomised";

    DrawList l;
    bolt->Draw(l);
    ASSERT_FALSE(l.batches().empty());
    for (const auto& b : l.batches()) EXPECT_EQ(b.blend, BlendMode::Additive);
    // The core line passes through both ends.
    bool hitsStart = false, hitsEnd = false;
    for (const auto& v : l.vertices()) {
        // Vertices lie beside the line and not on it, so being within glowWidth of the end is
        // enough.
        if (Vector2::Distance(v.pos, bolt->start) < bolt->glowWidth) hitsStart = true;
        if (Vector2::Distance(v.pos, bolt->end) < bolt->glowWidth) hitsEnd = true;
    }
    EXPECT_TRUE(hitsStart);
    EXPECT_TRUE(hitsEnd);
}

TEST_F(RenderLightning, FollowsTargetsAndDrawsNothingWhenTheyMeet) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* bolt = GameObject::Create("bolt")->AddComponent<LightningBolt>();
    bolt->startTarget = a->transform();
    bolt->endTarget = b->transform();
    b->transform()->SetPosition({4, 0, 0});
    DrawList l;
    // No frame is stepped after the target moved, so Draw itself must read the targets' current
    // positions.
    bolt->Draw(l);
    float maxX = -1e9f;
    for (const auto& v : l.vertices()) maxX = std::max(maxX, v.pos.x);
    EXPECT_GT(maxX, 3.5f);
    // With both targets in one place the bolt has no length and no direction, and Draw must add
    // nothing.
    b->transform()->SetPosition({0, 0, 0});
    DrawList none;
    bolt->Draw(none);
    EXPECT_TRUE(none.Empty());
}

}  // namespace
}  // namespace kf::engine
