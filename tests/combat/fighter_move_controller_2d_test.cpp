// The mover at the shipped scale (a 1.2 x 2.5 body in an arena from -20 to 20, 12 high): ground and
// gravity, landing, map edges, the lunge stop and the dash direction.
#include "combat/fighter_move_controller_2d.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/battle_layers.hpp"
#include "combat/world_scale.hpp"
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
    static constexpr float kGround = 0;
    void SetUp() override {
        auto* map = engine::GameObject::Create("Map");
        map->tag = "MAP";
        auto* info = map->AddComponent<MapInfo>();
        info->left = -20;
        info->right = 20;
        info->sky = 12;
        info->ground = kGround;
    }
    // A fighter with the template's body box and jump.
    FighterMoveController2D* MakeMover(float x, float y, int landings[] = nullptr) {
        auto* go = engine::GameObject::Create("Fighter");
        go->transform()->SetPosition({x, y, 0});
        auto* body = engine::GameObject::Create("BODY", go->transform());
        body->AddComponent<engine::BoxCollider2D>(Vector2{1.2f, 2.5f});
        auto* m = go->AddComponent<FighterMoveController2D>();
        if (landings) m->becameGroundedAction = [landings] { ++landings[0]; };
        return m;
    }
    static float Feet(const FighterMoveController2D* m) { return m->transform()->position().y - m->colliderSize.y / 2; }
};

TEST_F(MoverTest, RestsWithItsFeetOnTheGroundLineAndLiftsWhatIsBelowIt) {
    int landings[1] = {0};
    auto* resting = MakeMover(0, 1.25f, landings);
    auto* sunk = MakeMover(3, 0.2f);
    test::Step(1);
    // The feet stand on the ground line, give or take the rest spacing (a fiftieth of a fighter).
    EXPECT_NEAR(Feet(resting), kGround, 0.05f);
    EXPECT_GE(Feet(resting), kGround);
    EXPECT_TRUE(resting->isGrounded());
    EXPECT_FALSE(resting->isJump());
    EXPECT_FLOAT_EQ(Feet(sunk), Feet(resting));  // lifted in the same frame
    test::Step(30);
    EXPECT_TRUE(resting->isGrounded());
    EXPECT_NEAR(Feet(resting), kGround, 0.05f);
    EXPECT_EQ(landings[0], 0);  // starting on the ground is not a landing
    // A fighter a tenth of a unit up is in the air and comes down.
    auto* hop = MakeMover(6, 1.25f + 0.1f, landings);
    test::Step(1);
    EXPECT_FALSE(hop->isGrounded());
    test::Step(30);
    EXPECT_TRUE(hop->isGrounded());
    EXPECT_EQ(landings[0], 1);
}

TEST_F(MoverTest, JumpRisesForTwoFifthsOfASecondAndLandsOnce) {
    int landings[1] = {0};
    auto* m = MakeMover(0, 1.25f, landings);
    test::Step(1);
    const float rest = m->transform()->position().y;
    m->SetJump(true);
    test::Step(1);
    // The first frame moves by dt x maxForce before gravity applies.
    EXPECT_NEAR(m->transform()->position().y, rest + m->maxForce / 60.0f, 1e-4f);
    int risingFrames = 1;
    float top = rest;
    while (m->jumpForce() > 0 && risingFrames < 100) {
        test::Step(1);
        ++risingFrames;
        top = std::max(top, m->transform()->position().y);
    }
    EXPECT_NEAR(risingFrames, 24, 1);      // 20 / 50 s at 60 frames a second
    EXPECT_NEAR(top - rest, 4.0f, 0.25f);  // about four units, well under the sky
    test::Step(60);
    EXPECT_TRUE(m->isGrounded());
    EXPECT_FLOAT_EQ(m->transform()->position().y, rest);
    EXPECT_EQ(landings[0], 1);
    test::Step(10);
    EXPECT_EQ(landings[0], 1);
}

TEST_F(MoverTest, MovementStopsAtTheEdgesAndTheGround) {
    auto* m = MakeMover(0, 5);
    struct Case {
        Vector3 start;
        Vector2 d;
        Vector3 end;
    } cases[] = {
        {{19, 5, 0}, {1, 0}, {19.4f, 5, 0}},     // right edge at 20, half width 0.6
        {{-19, 5, 0}, {-1, 0}, {-19.4f, 5, 0}},  // left edge
        {{0, 9, 0}, {0, 3}, {0, 10.75f, 0}},     // the sky: top of the box at 12
        {{0, 2, 0}, {0, -2}, {0, 1.25f, 0}},     // the ground: bottom of the box at 0
        {{21, 5, 0}, {0.5f, 0}, {19.4f, 5, 0}},  // already beyond: brought back to the edge
        {{0, 5, 0}, {1, -0.5f}, {1, 4.5f, 0}},   // free inside
    };
    for (const Case& c : cases) {
        m->transform()->SetPosition(c.start);
        m->move(c.d);
        EXPECT_NEAR(m->transform()->position().x, c.end.x, 1e-4f) << c.start.x << "," << c.start.y;
        EXPECT_NEAR(m->transform()->position().y, c.end.y, 1e-4f) << c.start.x << "," << c.start.y;
    }
    // An edge counts as touched within a twentieth of a unit, not before.
    struct Wall {
        float x;
        bool touched;
    } walls[] = {{19.36f, true}, {19.3f, false}, {-19.36f, true}, {-19.2f, false}};
    for (const Wall& w : walls) {
        m->transform()->SetPosition({w.x, 5, 0});
        test::Step(1);
        EXPECT_EQ(m->hitWall(), w.touched) << w.x;
    }
}

TEST_F(MoverTest, LungeStopsInFrontOfTheOpponent) {
    auto* m = MakeMover(0, 5);
    auto* op = engine::GameObject::Create("Opponent");
    op->layer = BattleLayers::Enemy;
    op->AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 2.5f});
    struct Case {
        float opponentFace;  // x of the opponent box's near side
        engine::LayerMask mask;
        float moved;
    } cases[] = {
        {0.75f, engine::LayerMask::Of(BattleLayers::Enemy), 0.15f},  // hit 0.75 away, half width 0.6
        {0.4f, engine::LayerMask::Of(BattleLayers::Enemy), 0},       // closer than the half width: none
        {0.75f, engine::LayerMask{}, 1.25f},                         // no mask: never stopped
    };
    for (const Case& c : cases) {
        m->transform()->SetPosition({0, 5, 0});
        op->transform()->SetPosition({c.opponentFace + 0.25f, 5, 0});
        m->EnemyMask = c.mask;
        m->moveATK({1.25f, 0});
        EXPECT_NEAR(m->transform()->position().x, c.moved, 1e-4f) << c.opponentFace;
    }
}

TEST_F(MoverTest, DashDirectionHasAFixedLengthWhateverThePosition) {
    auto* m = MakeMover(0, 5);
    engine::Random::SeedAll(7);
    Vector2 first = m->CalDashPosition({8, 0});
    for (Vector2 p : {Vector2{0, 0}, Vector2{-22, 1}, Vector2{300, -5}})
        EXPECT_NEAR(m->CalDashPosition(p).magnitude(), WorldUnits(20), 1e-5f);
    engine::Random::SeedAll(7);
    EXPECT_EQ(m->CalDashPosition({}), first);  // the seeded game stream decides it
}

}  // namespace
}  // namespace kf
