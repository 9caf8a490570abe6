// The mover: ground and gravity, landing, map edges, the lunge stop and the dash direction.
#include "combat/fighter_move_controller_2d.hpp"

#include <gtest/gtest.h>

#include "combat/battle_layers.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "foundation/map_info.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Vector2;
using engine::Vector3;

class MoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* map = engine::GameObject::Create("Map");
        map->tag = "MAP";
        auto* info = map->AddComponent<MapInfo>();
        info->left = -500;
        info->right = 500;
        info->sky = 400;
        info->ground = 0;
    }
    // A fighter with a 40 x 100 body whose box bottom rests at the ground when y = 1.99 + 50.
    FighterMoveController2D* MakeMover(float x, float y, int landings[] = nullptr) {
        auto* go = engine::GameObject::Create("Fighter");
        go->transform()->SetPosition({x, y, 0});
        auto* body = engine::GameObject::Create("BODY", go->transform());
        body->AddComponent<engine::BoxCollider2D>(Vector2{40, 100});
        auto* m = go->AddComponent<FighterMoveController2D>();
        m->colliderSize = {40, 100};
        m->gravity = 3000;
        m->maxForce = 1000;
        if (landings) m->becameGroundedAction = [landings] { ++landings[0]; };
        return m;
    }
    static constexpr float kRest = 1.99f + 50.0f;
};

TEST_F(MoverTest, RestsAtTheGroundLineAndLiftsWhatIsBelowIt) {
    int landings[1] = {0};
    auto* resting = MakeMover(0, kRest, landings);
    auto* sunk = MakeMover(100, 10);
    test::Step(1);
    EXPECT_FLOAT_EQ(resting->transform()->position().y, kRest);
    EXPECT_TRUE(resting->isGrounded());
    EXPECT_FALSE(resting->isJump());
    EXPECT_FLOAT_EQ(sunk->transform()->position().y, kRest);  // lifted in the same frame
    test::Step(5);
    EXPECT_TRUE(resting->isGrounded());
    EXPECT_EQ(landings[0], 0);  // starting on the ground is not a landing
}

TEST_F(MoverTest, JumpRisesForAThirdOfASecondAndLandsOnce) {
    int landings[1] = {0};
    auto* m = MakeMover(0, kRest, landings);
    test::Step(1);
    m->SetJump(true);
    test::Step(1);
    // The first frame moves by dt x 1000 before gravity applies.
    EXPECT_NEAR(m->transform()->position().y, kRest + 1000.0f / 60.0f, 1e-3f);
    int risingFrames = 1;
    while (m->jumpForce() > 0 && risingFrames < 100) {
        test::Step(1);
        ++risingFrames;
    }
    EXPECT_NEAR(risingFrames, 20, 1);  // 1000 / 3000 s at 60 frames a second
    test::Step(60);
    EXPECT_TRUE(m->isGrounded());
    EXPECT_FLOAT_EQ(m->transform()->position().y, kRest);
    EXPECT_EQ(landings[0], 1);
    test::Step(10);
    EXPECT_EQ(landings[0], 1);
}

TEST_F(MoverTest, MovementStopsAtTheEdgesAndTheGround) {
    auto* m = MakeMover(0, 200);
    struct Case {
        Vector3 start;
        Vector2 d;
        Vector3 end;
    } cases[] = {
        {{470, 200, 0}, {50, 0}, {480, 200, 0}},     // right edge at 500, half width 20
        {{-470, 200, 0}, {-50, 0}, {-480, 200, 0}},  // left edge
        {{0, 300, 0}, {0, 80}, {0, 350, 0}},         // the sky: top of the box at 400
        {{0, 80, 0}, {0, -100}, {0, 50, 0}},         // the ground: bottom of the box at 0
        {{520, 200, 0}, {10, 0}, {480, 200, 0}},     // already beyond: brought back to the edge
        {{0, 200, 0}, {30, -20}, {30, 180, 0}},      // free inside
    };
    for (const Case& c : cases) {
        m->transform()->SetPosition(c.start);
        m->move(c.d);
        EXPECT_NEAR(m->transform()->position().x, c.end.x, 1e-3f) << c.start.x << "," << c.start.y;
        EXPECT_NEAR(m->transform()->position().y, c.end.y, 1e-3f) << c.start.x << "," << c.start.y;
    }
    m->transform()->SetPosition({478.5f, 200, 0});
    test::Step(1);
    EXPECT_TRUE(m->hitWall());
}

TEST_F(MoverTest, LungeStopsInFrontOfTheOpponent) {
    auto* m = MakeMover(0, 200);
    auto* op = engine::GameObject::Create("Opponent");
    op->layer = BattleLayers::Enemy;
    auto* box = op->AddComponent<engine::BoxCollider2D>(Vector2{20, 100});
    struct Case {
        float opponentFace;  // x of the opponent box's near side
        engine::LayerMask mask;
        float moved;
    } cases[] = {
        {30, engine::LayerMask::Of(BattleLayers::Enemy), 10},  // hit 30 away, half width 20: 10
        {15, engine::LayerMask::Of(BattleLayers::Enemy), 0},   // closer than the half width: none
        {30, engine::LayerMask{}, 50},                         // no mask: never stopped
    };
    for (const Case& c : cases) {
        m->transform()->SetPosition({0, 200, 0});
        op->transform()->SetPosition({c.opponentFace + 10, 200, 0});
        (void)box;
        m->EnemyMask = c.mask;
        m->moveATK({50, 0});
        EXPECT_NEAR(m->transform()->position().x, c.moved, 1e-3f) << c.opponentFace;
    }
}

TEST_F(MoverTest, DashDirectionHasLengthTwentyWhateverThePosition) {
    auto* m = MakeMover(0, 200);
    engine::Random::SeedAll(7);
    Vector2 first = m->CalDashPosition({300, 0});
    for (Vector2 p : {Vector2{0, 0}, Vector2{-900, 40}, Vector2{12345, -5}})
        EXPECT_NEAR(m->CalDashPosition(p).magnitude(), 20.0f, 1e-3f);
    engine::Random::SeedAll(7);
    EXPECT_EQ(m->CalDashPosition({}), first);  // the seeded game stream decides it
}

}  // namespace
}  // namespace kf
