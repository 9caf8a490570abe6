// The battle camera: it waits for the fight, follows both fighters, zooms with their distance, focuses
// one side, keeps the view near the map and publishes the fight space.
#include "combat/camera_fx_handle.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/camera_shake.hpp"
#include "control_test_support.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"

namespace kf {
namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = test::MakeArena();
        match = engine::FindObjectOfType<InGameManager>();
        p1 = engine::GameObject::Create("P1")->transform();
        p2 = engine::GameObject::Create("P2")->transform();
        auto* rigObj = engine::GameObject::Create("Rig");
        rig = rigObj->AddComponent<CameraFxHandle>();
        rig->orthographicSizeStart = 300;
        rig->orthographicSizeMin = 200;
        rig->orthographicSizeMax = 260;
        // An arena in which a fighter is 100 units tall.
        rig->minCamWidth = 180;
        rig->maxCamWidth = 400;
        rig->edgeInsetX = 5;
        rig->edgeInsetY = 20;
        rig->mapOverscan = 20;
        auto* camObj = engine::GameObject::Create("Camera", rigObj->transform());
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographicSize = 200;
        camObj->AddComponent<CameraShake>();
        aspect = [] {
            const engine::Vector2 s = engine::RenderSystem::ScreenSize();
            return s.y > 0 ? s.x / s.y : 16.0f / 9.0f;
        }();
    }
    void Place(float x1, float x2) {
        p1->SetPosition({x1, 0, 0});
        p2->SetPosition({x2, 0, 0});
    }
    MapInfo* map = nullptr;
    InGameManager* match = nullptr;
    engine::Transform* p1 = nullptr;
    engine::Transform* p2 = nullptr;
    CameraFxHandle* rig = nullptr;
    engine::Camera* cam = nullptr;
    float aspect = 1;
};

TEST_F(CameraTest, TheRigStaysStillBeforeItsFightersAreSetOrWhileLoading) {
    Place(100, 200);
    test::Step(30);
    EXPECT_EQ(rig->transform()->position(), engine::Vector3{});
    rig->SetP(p1, p2);
    match->hideLoading = false;
    test::Step(30);
    EXPECT_EQ(rig->transform()->position(), engine::Vector3{});
    EXPECT_FLOAT_EQ(rig->left(), 0);
    match->hideLoading = true;
    test::Seconds(3);
    EXPECT_NEAR(rig->transform()->position().x, 150, 0.5f);
    EXPECT_FLOAT_EQ(rig->transform()->position().z, -30);
}

TEST_F(CameraTest, TheFightZoomFollowsTheFightersDistance) {
    struct Case {
        float distance, zoom;
    };
    const Case cases[] = {{100, 200}, {180, 200}, {290, 230}, {400, 260}, {500, 260}};
    rig->SetP(p1, p2);
    match->isFighting = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Place(-c.distance / 2, c.distance / 2);
        test::Seconds(4);
        EXPECT_NEAR(rig->targetOrthographicSize, c.zoom, 1e-3f);
        EXPECT_NEAR(cam->orthographicSize, c.zoom, 0.05f);
    }
}

TEST_F(CameraTest, FocusOnOneSide) {
    rig->SetP(p1, p2);
    Place(-100, 100);
    // The player's focus during a fight shows its own zoom and centres on the player.
    rig->ShowP1(150, true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    test::Seconds(8);
    EXPECT_NEAR(cam->orthographicSize, 150, 0.05f);
    EXPECT_NEAR(rig->transform()->position().x, -100, 0.5f);
    // The enemy's focus during a fight keeps the fight's minimum zoom whatever it was given.
    rig->ShowP2(120, false);
    EXPECT_FALSE(rig->showOnlyP1());
    test::Seconds(8);
    EXPECT_NEAR(cam->orthographicSize, 200, 0.05f);
    EXPECT_NEAR(rig->transform()->position().x, 100, 0.5f);
    // ShowP1(0, false) keeps the focus zoom and the time scale.
    rig->ResetShow();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    rig->ShowP1(0, false);
    EXPECT_FLOAT_EQ(rig->_zoomSize, 300);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(CameraTest, TheTargetReachesTowardAFighterOutOfViewAndStaysNearTheMap) {
    rig->SetP(p1, p2);
    const float w = cam->orthographicSize * aspect;
    const float h = cam->orthographicSize;
    map->left = -5000;
    map->right = 5000;
    map->sky = 5000;
    // B is out of view on the right: A is held 5 units inside the left edge, the view reaching right.
    engine::Vector3 t = rig->TargetPosition({0, 0, 0}, {w + 50, 0, 0});
    EXPECT_NEAR(t.x, w - 5, 1e-3f);
    // B is out of view above: A is held 20 units inside the bottom edge.
    t = rig->TargetPosition({0, 50, 0}, {0, 50 + h + 10, 0});
    EXPECT_NEAR(t.y, 50 + h - 20, 1e-3f);
    EXPECT_FLOAT_EQ(t.z, -30);
    // Near the map's edges the view passes them by 20 units at most.
    map->left = -600;
    map->right = 600;
    map->sky = 500;
    rig->transform()->SetPosition({-500, 0, 0});
    t = rig->TargetPosition({-590, 0, 0}, {-580, 0, 0});
    EXPECT_NEAR(t.x - w, map->left - 20, 1e-3f);
    EXPECT_NEAR(t.y - h, map->ground - 20, 1e-3f);
    rig->transform()->SetPosition({500, 0, 0});
    t = rig->TargetPosition({590, 0, 0}, {580, 0, 0});
    EXPECT_NEAR(t.x + w, map->right + 20, 1e-3f);
    // A view wider than the map is held against the right edge.
    map->left = -50;
    map->right = 50;
    rig->transform()->SetPosition({0, 0, 0});
    t = rig->TargetPosition({0, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(t.x + w, map->right + 20, 1e-3f);
}

TEST_F(CameraTest, TheFightSpaceIsTheViewAroundTheRig) {
    rig->SetP(p1, p2);
    Place(-50, 50);
    test::Seconds(4);
    const engine::Vector3 p = rig->transform()->position();
    const float s = cam->orthographicSize;
    EXPECT_NEAR(rig->top(), p.y + s, 1e-3f);
    EXPECT_NEAR(rig->bottom(), p.y - s, 1e-3f);
    EXPECT_NEAR(rig->right(), p.x + s * aspect, 1e-3f);
    EXPECT_NEAR(rig->left(), p.x - s * aspect, 1e-3f);
}

TEST_F(CameraTest, AShakeStartedDuringAnotherReplacesIt) {
    rig->SetP(p1, p2);
    rig->ShakeNormal();
    test::Step(3);
    CameraShake* shake = rig->shake.Get();
    ASSERT_NE(shake, nullptr);
    rig->ShakeShort();
    EXPECT_FLOAT_EQ(shake->shakeDuration, 0.15f);
    EXPECT_FLOAT_EQ(shake->shakeAmount, 0.35f);
    test::Seconds(0.5f);
    EXPECT_EQ(shake->transform()->localPosition(), engine::Vector3{});
}

}  // namespace
}  // namespace kf
