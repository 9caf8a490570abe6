// The teleport dash (its KI cost, chained dashes, the reappearance beside the opponent, the enemy's
// condition) and the charge (filling to a full bar, the hold at the highest level, the
// transformation when a higher power level exists, the player's exits).
#include "combat/charge_energy_state.hpp"
#include "combat/dash_state.hpp"
#include "combat/world_scale.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

class DashChargeTest : public test::CombatStatesTest {};

TEST_F(DashChargeTest, DashPaysItsCostAndComesBackBesideTheOpponentOnItsOwnSide) {
    struct Case {
        float playerX, enemyX;
        float ki;
    } cases[] = {{-200, 150, 30}, {300, -50, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        engine::Engine::I().Reset();
        SetUp();
        player->transform()->SetPosition({c.playerX, kRestY, 0});
        enemy->transform()->SetPosition({c.enemyX, kRestY, 0});
        player->SetKI(c.ki);
        test::Step(1);
        ASSERT_TRUE(player->GetState(StateSlot::dash)->CanEnterState());
        player->sounds.clear();
        player->Enter(StateSlot::dash);
        EXPECT_FLOAT_EQ(player->KI(), c.ki - 30);  // exactly the cost may be spent, down to 0
        EXPECT_EQ(player->LastAnim(), "Teleport");
        EXPECT_EQ(player->sounds.front(), SoundIndex::TELEPORT);
        test::Step(12);  // hidden until waitTime (0.2 s)
        EXPECT_FLOAT_EQ(player->transform()->position().x, c.playerX);
        test::Step(2);
        auto* dash = player->As<DashStateBase>(StateSlot::dash);
        ASSERT_TRUE(dash->isAtk);
        const float side = c.playerX < c.enemyX ? -1.0f : 1.0f;
        EXPECT_NEAR(player->transform()->position().x, c.enemyX + side * WorldUnits(15), 0.01f);
        EXPECT_EQ(player->isFacingRight, c.playerX < c.enemyX);
        const std::string& a = player->LastAnim();
        EXPECT_TRUE(a == "Atk_Combo_1" || a == "Atk_Combo_4" || a == "Atk_Combo_5") << a;
        StepUntil([&] { return player->stateID() != StateID::DashStateID; });
        EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    }
}

TEST_F(DashChargeTest, ChainedDashesPayAgainAndKeepTheFighterHidden) {
    player->SetKI(100);
    player->Enter(StateSlot::dash);
    player->buttons.teleport = true;
    test::Step(1);  // a press in the dash starts it again
    player->buttons.teleport = false;
    EXPECT_FLOAT_EQ(player->KI(), 40);
    test::Step(10);
    player->buttons.teleport = true;
    test::Step(1);
    player->buttons.teleport = false;
    EXPECT_FLOAT_EQ(player->KI(), 10);
    EXPECT_FALSE(player->As<DashStateBase>(StateSlot::dash)->isAtk);
    // Too little KI left: a further press does nothing.
    player->buttons.teleport = true;
    test::Step(1);
    EXPECT_FLOAT_EQ(player->KI(), 10);
    EXPECT_FALSE(player->GetState(StateSlot::dash)->CanEnterState());
}

TEST_F(DashChargeTest, EnemyDashesOnlyAtAnOpponentOpenToDashAttacks) {
    enemy->SetKI(100);
    BasicState* dash = enemy->GetState(StateSlot::dash);
    EXPECT_FALSE(dash->CanEnterState());
    player->canBeDashAtk = true;
    EXPECT_TRUE(dash->CanEnterState());
    enemy->SetKI(29);
    EXPECT_FALSE(dash->CanEnterState());

    enemy->SetKI(100);
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::dash);
    test::Step(20);  // before changeTime: the AI is not asked
    EXPECT_EQ(enemy->brain.Count("DashAtkThinging"), 0);
    test::Step(10);
    EXPECT_GT(enemy->brain.Count("DashAtkThinging"), 0);
    enemy->As<NPCDashState>(StateSlot::dash)->ResetDash();  // the AI chains a dash
    EXPECT_FLOAT_EQ(enemy->KI(), 40);
    EXPECT_FALSE(enemy->As<DashStateBase>(StateSlot::dash)->isAtk);
    StepUntil([&] { return enemy->brain.Count("EndCurrentTask") > 0; });
    EXPECT_NEAR(enemy->As<DashStateBase>(StateSlot::dash)->_runStateTime, 0.6f, 0.02f);
}

// The enemy fills its bar at recoverySpd after the wait, stops at the full bar and tells its AI.
TEST_F(DashChargeTest, ChargingFillsToAFullBarAndHolds) {
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::chargeEnergy);
    EXPECT_EQ(enemy->LastAnim(), "buff_power_2_2_2");
    test::Step(8);  // the wait of 0.1 s
    const float start = enemy->KI();
    test::Step(60);
    EXPECT_NEAR(enemy->KI() - start, 60.0f, 1.5f);  // 60 KI a second
    StepUntil([&] { return enemy->brain.Count("ChargeThinking(full)") > 0; });
    auto* charge = enemy->As<ChargeEnergyStateBase>(StateSlot::chargeEnergy);
    EXPECT_TRUE(charge->isMaxKi);
    EXPECT_GE(enemy->KI(), 150.0f);
    EXPECT_LT(enemy->KI(), 151.0f);  // the last step may pass the maximum by a fraction
    EXPECT_EQ(enemy->LastAnim(), "idle_3_1");
    const float full = enemy->KI();
    test::Step(30);
    EXPECT_FLOAT_EQ(enemy->KI(), full);
    // Entering again with the bar full at the highest level only holds the pose.
    enemy->Enter(StateSlot::idle);
    enemy->Enter(StateSlot::chargeEnergy);
    EXPECT_TRUE(charge->isMaxKi);
    EXPECT_EQ(enemy->currentPowerLevel, 0);
    EXPECT_FLOAT_EQ(enemy->KI(), full);
}

TEST_F(DashChargeTest, FullBarTransformsWhenAHigherPowerLevelExists) {
    CharacterInfo low = Data("E"), high = Data("E");
    high.chargeEnergyData.tranformTime = 0.75f;
    high.dashStateData.kiCost = 45;
    SetData(enemy, {low, high});
    enemy->SetKI(150);
    enemy->sounds.clear();
    enemy->Enter(StateSlot::chargeEnergy);
    auto* charge = enemy->As<ChargeEnergyStateBase>(StateSlot::chargeEnergy);
    EXPECT_EQ(enemy->currentPowerLevel, 1);
    EXPECT_FLOAT_EQ(enemy->KI(), 100);
    EXPECT_FALSE(charge->isMaxKi);
    EXPECT_FALSE(charge->isActiveCharge);
    EXPECT_FLOAT_EQ(charge->waitTime, 0.75f);  // the new level's transformation time
    EXPECT_EQ(enemy->LastAnim(), "Tranform_1_1");
    EXPECT_EQ(enemy->sounds, std::vector<SoundIndex>{SoundIndex::TRANSFORM});
    // The states took the new level's data.
    EXPECT_FLOAT_EQ(enemy->As<DashStateBase>(StateSlot::dash)->stateData.kiCost, 45);
    // After the pose the charge goes on at the new level.
    const int frames = StepUntil([&] { return charge->isActiveCharge; });
    EXPECT_NEAR(frames, 47, 1);  // the first frame whose wait is below zero, 0.75 s on
}

TEST_F(DashChargeTest, PlayerChargeFillsOnlyWhileTheFightRunsAndLeavesByItsButtons) {
    player->SetKI(0);
    match->isFighting = false;  // the intro
    player->buttons.charge = false;
    player->Enter(StateSlot::chargeEnergy);
    test::Step(60);
    EXPECT_FLOAT_EQ(player->KI(), 0);
    EXPECT_EQ(player->stateID(), StateID::ChargeEnergyStateID);  // release does not end the intro's charge
    match->isFighting = true;
    test::Step(30);
    EXPECT_GT(player->KI(), 0);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);  // released, wait over

    struct Case {
        const char* what;
        PlayerButtons buttons;
        StateID next;
    } cases[] = {
        {"block press counters", {.blockPress = true}, StateID::CounterStateID},
        {"attack starts the strong attack", {.attack = true}, StateID::SuperMoveStateID},
        {"ultimate", {.ultimate = true}, StateID::UltimateMoveStateID},
        {"ultra", {.ultra = true}, StateID::UlTraMoveStateID},
        {"holding the charge stays", {.charge = true}, StateID::ChargeEnergyStateID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->buttons = {.charge = true};
        player->Enter(StateSlot::idle);
        player->Enter(StateSlot::chargeEnergy);
        player->buttons = c.buttons;
        test::Step(1);
        EXPECT_EQ(player->stateID(), c.next);
    }
}

TEST_F(DashChargeTest, PlayerFullBarShowsTheNoticeOnce) {
    player->SetKI(149);
    player->buttons.charge = true;
    player->Enter(StateSlot::chargeEnergy);
    test::Step(60);
    EXPECT_EQ(player->notices, std::vector<std::string>{"Other.FullKi"});
}

}  // namespace
}  // namespace kf
