// Camera mapping between world units (y up) and screen pixels (y down), and which camera is main.
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"

namespace kf::engine {
namespace {

class RenderCamera : public ::testing::Test {
protected:
    // The expected pixels below depend on this size: at orthographicSize 5 the 720 pixel height
    // shows 10 units, so one unit is 72 pixels and the centre is (640, 360).
    void SetUp() override { RenderSystem::Init(BackendKind::Null, 1280, 720); }
    void TearDown() override { RenderSystem::Shutdown(); }
};

TEST_F(RenderCamera, MapsWorldToScreenAndBack) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    struct Case {
        Vector3 camPos;
        float rotation, size;
        Vector2 world, screen;
    };
    // For example, world (-1, -1) lands at 640 - 72 = 568 and 360 + 72 = 432. At size 2.5 a unit
    // is 144 pixels, so (1, 0) lands at x = 784. The first row's z of -10 must have no effect.
    const Case cases[] = {
        {{0, 0, -10}, 0, 5, {0, 0}, {640, 360}},  {{0, 0, 0}, 0, 5, {0, 5}, {640, 0}},  // top edge
        {{0, 0, 0}, 0, 5, {-1, -1}, {568, 432}},                                        // 72 px per unit, y flips
        {{3, 2, 0}, 0, 5, {3, 2}, {640, 360}},                                          // follows the camera
        {{0, 0, 0}, 0, 2.5f, {1, 0}, {784, 360}},                                       // zoomed in
        {{0, 0, 0}, 90, 5, {0, 1}, {712, 360}},  // rolled a quarter turn left: what is above shows to the right
    };
    for (const auto& c : cases) {
        cam->transform()->SetPosition(c.camPos);
        cam->transform()->SetRotationZ(c.rotation);
        cam->orthographicSize = c.size;
        Vector2 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        // The way back starts from the computed point, so this checks that the two mappings are
        // inverses.
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    // The last case leaves the camera rolled by 90 degrees, which would change the bounds.
    cam->transform()->SetRotationZ(0);
    cam->transform()->SetPosition({0, 0, 0});
    cam->orthographicSize = 5;
    Rect r = cam->WorldBounds();
    // The height is twice the orthographic size, and the width is that times the aspect ratio,
    // about 17.78. With y up, r.y is the bottom edge.
    EXPECT_NEAR(r.width, 10 * 1280.0f / 720.0f, 1e-4f);
    EXPECT_NEAR(r.y, -5, 1e-5f);
}

TEST_F(RenderCamera, MainIsTheTaggedCameraElseTheLowestDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* a = GameObject::Create("a")->AddComponent<Camera>();
    auto* b = GameObject::Create("b")->AddComponent<Camera>();
    a->depth = 2;
    b->depth = 1;
    // Neither camera is tagged yet, so the lower depth wins, although b was created later.
    EXPECT_EQ(Camera::main(), b);
    a->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);
    // An inactive object drops out even when tagged, from both main and the draw order, which
    // leaves only b.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    auto order = Camera::AllInDrawOrder();
    ASSERT_EQ(order.size(), 1u);
}

}  // namespace
}  // namespace kf::engine
