// The reactions to a blow: the normal hit's stagger and knock-back, the hard hit's flight with its
// wall and ceiling bounces, the landing and the stun, restarts by further blows, and the enemy's AI
// dropping its plan.
#include "combat/hit_states.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;
using test::MakeHit;

class HitReactionTest : public test::CombatStatesTest {
protected:
    static HitData Blow(HitType type, float push, float friction, float moveTime, float stunTime,
                        HitDirection dir = HitDirection::Horizontal) {
        HitData h = MakeHit(HitDataIndexName::ATK_COMBO_1, 10, type, false, false, dir);
        h.pushForce = push;
        h.friction = friction;
        h.moveTime = moveTime;
        h.stunTime = stunTime;
        return h;
    }
    // Distance covered by a push that slows in proportion to its speed, over n frames.
    static float PushDistance(float speed, float friction, int frames) {
        float d = 0;
        for (int i = 0; i < frames; ++i) {
            d += speed / 60.0f;
            speed -= friction * speed / 60.0f;
        }
        return d;
    }
};

// A normal hit pushes the fighter away from the opponent for moveTime, picks its animation by the
// blow's direction, and ends in idle after stunTime.
TEST_F(HitReactionTest, NormalHitKnocksBackAndStuns) {
    struct Case {
        HitDirection dir;
        const char* anim;  // null: the running animation stays
    } cases[] = {{HitDirection::Vertical, "Hit_Normal_0"},
                 {HitDirection::Horizontal, "Hit_Normal_1"},
                 {HitDirection::None, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        engine::Engine::I().Reset();
        SetUp();
        test::Step(1);
        player->PlayAnimation("run");
        const float x0 = player->transform()->position().x;
        player->OnGetHit(Blow(HitType::Normal, 300, 2, 0.2f, 0.5f, c.dir), {});
        ASSERT_EQ(player->stateID(), StateID::HitNormalStateID);
        EXPECT_EQ(player->LastAnim(), c.anim ? c.anim : "run");
        test::Step(20);
        // Twelve frames of push (0.2 s), away from the opponent on the right.
        EXPECT_NEAR(x0 - player->transform()->position().x, PushDistance(300, 2, 12), 0.5f);
        const int frames = StepUntil([&] { return player->stateID() != StateID::HitNormalStateID; });
        EXPECT_EQ(player->stateID(), StateID::IdleStateID);
        EXPECT_NEAR(20 + frames, 31, 1);
    }
}

TEST_F(HitReactionTest, SecondBlowRestartsTheReactionWithoutReentering) {
    enemy->OnGetHit(Blow(HitType::Normal, 100, 0, 0.1f, 0.3f), {});
    test::Step(15);
    enemy->OnGetHit(Blow(HitType::Normal, 100, 0, 0.1f, 0.3f), {});
    auto* s = enemy->As<HitStateBase>(StateSlot::hitNormal);
    EXPECT_FLOAT_EQ(s->_runStateTime, 0);
    EXPECT_EQ(enemy->brain.Count("ForceStopTask"), 1);  // on entry only
    StepUntil([&] { return enemy->brain.Count("EndCurrentTask") > 0; });
    EXPECT_NEAR(s->_runStateTime, 0.3f, 0.02f);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);
}

TEST_F(HitReactionTest, PushLongerThanTheStunIsCutShort) {
    test::Step(1);
    const float x0 = player->transform()->position().x;
    player->OnGetHit(Blow(HitType::Normal, 120, 0, 1.0f, 0.25f), {});
    StepUntil([&] { return player->stateID() == StateID::IdleStateID; });
    const float moved = x0 - player->transform()->position().x;
    test::Step(30);
    EXPECT_FLOAT_EQ(x0 - player->transform()->position().x, moved);
    EXPECT_NEAR(moved, 120 * 0.25f, 3.0f);
}

TEST_F(HitReactionTest, HardHitBouncesOffTheWall) {
    player->transform()->SetPosition({440, kRestY, 0});
    enemy->transform()->SetPosition({300, kRestY, 0});
    test::Step(1);
    player->OnGetHit(Blow(HitType::Hard, 600, 0, 0.5f, 1.0f), {});
    ASSERT_EQ(player->stateID(), StateID::HitHardStateID);
    EXPECT_TRUE(player->canBeDashAtk);
    float furthest = player->transform()->position().x;
    for (int i = 0; i < 10; ++i) {
        test::Step(1);
        furthest = std::max(furthest, player->transform()->position().x);
    }
    EXPECT_LE(furthest, 480.0f);                                  // stopped at the wall's edge
    EXPECT_LT(player->transform()->position().x, furthest - 30);  // and thrown back the other way
    EXPECT_LT(player->As<HitStateBase>(StateSlot::hitHard)->hitDirection.x, 0);
}

// A fighter thrown upward turns at the ceiling, smashes onto the ground, closes to dash attacks on
// landing and lies there until the stun ends.
TEST_F(HitReactionTest, HardHitTurnsAtTheCeilingLandsAndLies) {
    player->transform()->SetPosition({0, 300, 0});
    enemy->transform()->SetPosition({-60, kRestY, 0});
    player->moveHandler->gravity = 0;  // the push alone carries it to the ceiling and back down
    test::Step(1);
    player->sounds.clear();
    player->OnGetHit(Blow(HitType::Hard, 500, 0, 2.0f, 2.5f), {});
    ASSERT_GT(player->As<HitStateBase>(StateSlot::hitHard)->hitDirection.y, 0);
    float highest = 0;
    bool turned = false;
    const int flight = StepUntil([&] {
        highest = std::max(highest, player->transform()->position().y);
        turned = turned || player->As<HitStateBase>(StateSlot::hitHard)->hitDirection.y < 0;
        return player->Played("Hit_die");
    });
    EXPECT_TRUE(turned);
    EXPECT_LT(flight, 120);
    EXPECT_LE(highest, 350.0f + 0.01f);  // the ceiling (400) less half the body
    EXPECT_FALSE(player->canBeDashAtk);
    EXPECT_EQ(player->sounds.back(), SoundIndex::GROUND_SMASH);
    EXPECT_FLOAT_EQ(player->As<HitStateBase>(StateSlot::hitHard)->hitDirection.x, 0);
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);  // lies until the stun ends
    StepUntil([&] { return player->stateID() != StateID::HitHardStateID; });
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(HitReactionTest, SecondHardHitAfterLandingKeepsTheFighterClosedToDashes) {
    test::Step(1);
    player->OnGetHit(Blow(HitType::Hard, 100, 0, 1.0f, 2.0f), {});
    player->transform()->SetPosition({player->transform()->position().x, 120, 0});  // thrown into the air
    ASSERT_LT(StepUntil([&] { return player->Played("Hit_die"); }), 60);
    ASSERT_FALSE(player->canBeDashAtk);
    player->OnGetHit(Blow(HitType::Hard, 100, 0, 1.0f, 2.0f), {});
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
    EXPECT_FLOAT_EQ(player->As<HitStateBase>(StateSlot::hitHard)->_runStateTime, 0);
    EXPECT_FALSE(player->canBeDashAtk);
    // A normal hit ends the hard reaction, which closes the fighter to dashes in any case.
    player->canBeDashAtk = true;
    player->OnGetHit(Blow(HitType::Normal, 0, 0, 0, 0.2f), {});
    EXPECT_FALSE(player->canBeDashAtk);
}

TEST_F(HitReactionTest, EnemyReactionDropsTheAiTaskAndEndsThroughIt) {
    enemy->OnGetHit(Blow(HitType::Hard, 100, 0, 0.2f, 0.4f), {});
    EXPECT_EQ(enemy->brain.calls, std::vector<std::string>{"ForceStopTask"});
    StepUntil([&] { return enemy->stateID() != StateID::HitHardStateID; });
    EXPECT_EQ(enemy->brain.calls, (std::vector<std::string>{"ForceStopTask", "EndCurrentTask"}));
}

}  // namespace
}  // namespace kf
