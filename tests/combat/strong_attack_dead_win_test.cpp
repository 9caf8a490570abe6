// The strong attack's push and its second blow, the defeat fall and the victory pose with the result
// they leave in the game state.
#include "combat/dead_state.hpp"
#include "combat/super_move_state.hpp"
#include "combat/win_state.hpp"
#include "combat/world_scale.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

using test::MakeHit;

class StrongAttackTest : public test::CombatStatesTest {
protected:
    // The push's blow reaches the opponent, as the attack box does on contact.
    void PushConnects(test::StateFighter* attacker) {
        attacker->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
        attacker->hitOpponent(attacker->_oppenent->transform()->position());
    }
};

// The second blow comes only when the push connects, however the opponent meets it.
TEST_F(StrongAttackTest, SecondBlowOnlyWhenThePushConnects) {
    struct Case {
        const char* what;
        StateSlot opponentStance;
        bool connects;
        bool secondBlow;
        StateID after;  // once the attack is over
    } cases[] = {
        {"push lands", StateSlot::idle, true, true, StateID::IdleStateID},
        {"push is blocked", StateSlot::block, true, true, StateID::IdleStateID},
        {"push is countered: struck back", StateSlot::counter, true, true, StateID::HitNormalStateID},
        {"push passes through a combo step", StateSlot::atkCombo0, true, false, StateID::IdleStateID},
        {"push reaches nobody", StateSlot::idle, false, false, StateID::IdleStateID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::I().Reset();
        SetUp();
        enemy->brain.holdTasks = true;
        enemy->Enter(c.opponentStance);
        test::Step(1);
        player->sounds.clear();
        player->Enter(StateSlot::superMove);
        EXPECT_EQ(player->LastAnim(), "Atk_Strong_Dash");
        test::Step(5);
        if (c.connects) PushConnects(player);
        auto* s = player->As<SuperMoveStateBase>(StateSlot::superMove);
        EXPECT_EQ(s->_isHitOP, c.secondBlow);
        EXPECT_EQ(player->Played("Atk_Strong_1"), c.secondBlow);
        const int frames = StepUntil([&] { return player->stateID() != StateID::SuperMoveStateID; });
        EXPECT_EQ(player->stateID(), c.after);
        // The second blow lasts endAtkTime from the connection; a miss ends at endMoveTime.
        if (c.after == StateID::IdleStateID) {
            EXPECT_NEAR(c.secondBlow ? frames : 5 + frames, c.secondBlow ? 25 : 31, 1);
        }
    }
}

TEST_F(StrongAttackTest, PushSlowsInProportionToItsSpeedAndNeverTurns) {
    enemy->transform()->SetPosition({450, kRestY, 0});
    test::Step(1);
    const float x0 = player->transform()->position().x;
    player->Enter(StateSlot::superMove);
    float last = x0;
    bool forward = true;
    for (int i = 0; i < 30; ++i) {
        test::Step(1);
        const float x = player->transform()->position().x;
        forward = forward && x >= last;
        last = x;
    }
    EXPECT_TRUE(forward);
    float expected = 0, speed = 600;
    for (int i = 0; i < 18; ++i) {  // moveTime 0.3 s
        expected += speed / 60.0f;
        speed -= 2 * speed / 60.0f;
    }
    EXPECT_NEAR(last - x0, expected, 1.0f);
}

TEST_F(StrongAttackTest, EnemyHandsTheEndsToItsAi) {
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::superMove);
    PushConnects(enemy);
    StepUntil([&] { return enemy->brain.Count("StrongAtkThinging") > 0; });
    EXPECT_EQ(enemy->brain.Count("EndCurrentTask"), 0);
    enemy->brain.calls.clear();
    enemy->Enter(StateSlot::idle);
    enemy->Enter(StateSlot::superMove);
    StepUntil([&] { return enemy->brain.Count("EndCurrentTask") > 0; });
    EXPECT_EQ(enemy->brain.Count("StrongAtkThinging"), 0);
}

class DefeatVictoryTest : public test::CombatStatesTest {};

TEST_F(DefeatVictoryTest, DefeatOnTheGroundLiesDownAtOnce) {
    test::Step(1);
    player->sounds.clear();
    player->Enter(StateSlot::dead);
    player->OnDead();
    EXPECT_EQ(player->LastAnim(), "Hit_die");
    EXPECT_EQ(player->sounds, std::vector<SoundIndex>{SoundIndex::GROUND_SMASH});
    EXPECT_EQ(player->deadOnes, 1);
    test::Step(30);
    EXPECT_EQ(player->deadOnes, 1);
    EXPECT_FLOAT_EQ(player->transform()->position().y, kRestY);
}

// Felled in the air, the fighter is thrown away from the side it faces at 500 units a second, slowed
// by 300 a second (in the rules' units), falls and tells the HUD only once it lies on the ground.
TEST_F(DefeatVictoryTest, DefeatInTheAirIsThrownBackAndLandsOnce) {
    struct Case {
        bool facingRight;
        float side;
    } cases[] = {{true, -1}, {false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facingRight);
        engine::Engine::I().Reset();
        SetUp();
        enemy->transform()->SetPosition({0, 300, 0});
        test::Step(1);
        enemy->isFacingRight = c.facingRight;
        enemy->Enter(StateSlot::dead);
        enemy->OnDead();
        EXPECT_EQ(enemy->deadOnes, 0);
        auto* dead = enemy->As<DeadStateBase>(StateSlot::dead);
        EXPECT_FLOAT_EQ(dead->_velocity.x, c.side * WorldUnits(500));
        test::Step(1);
        EXPECT_NEAR(dead->_velocity.x, c.side * WorldUnits(500 - 300 / 60.0f), 0.01f);
        const int frames = StepUntil([&] { return enemy->deadOnes > 0; });
        EXPECT_LT(frames, 120);
        EXPECT_NEAR(enemy->transform()->position().y, kRestY, 0.01f);
        EXPECT_GT((enemy->transform()->position().x - 0) * c.side, 3.0f);  // thrown away, not dropped
        test::Step(30);
        EXPECT_EQ(enemy->deadOnes, 1);
        // Nothing takes a dead fighter out of its state.
        enemy->Enter(StateSlot::idle);
        EXPECT_EQ(enemy->currentState, enemy->GetState(StateSlot::dead));
    }
}

TEST_F(DefeatVictoryTest, VictorySetsTheGameStateResult) {
    test::Step(1);
    auto& gm = GameManager::I();
    gm.isWin = false;
    player->SetHP(321);
    player->Enter(StateSlot::win);
    EXPECT_TRUE(gm.isWin);
    EXPECT_EQ(gm.currentHP, 321);
    EXPECT_EQ(player->LastAnim(), "Tranform_2_2");
    // The enemy's win clears an earlier win of the player.
    enemy->Enter(StateSlot::win);
    EXPECT_FALSE(gm.isWin);
}

TEST_F(DefeatVictoryTest, VictorInTheAirFallsThenPoses) {
    player->transform()->SetPosition({-100, kRestY + 5, 0});
    player->moveHandler->gravity = 0;  // the pose's own fall only
    test::Step(1);
    player->Enter(StateSlot::win);
    EXPECT_EQ(player->LastAnim(), "Move_Down");
    const int frames = StepUntil([&] { return player->LastAnim() == "Tranform_2_2"; });
    // 5 world units (200 in the rules' units) at 500 per second squared: close to 0.9 s.
    EXPECT_NEAR(frames, 54, 4);
    EXPECT_NEAR(player->transform()->position().y, kRestY, 0.01f);
}

}  // namespace
}  // namespace kf
