// The enemy's AI: its percent rolls against a scripted stream, the melee choice, the new-task rules,
// the one-frame alerts, and the delayed state change that must die with its task.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "combat/move_state.hpp"
#include "control_test_support.hpp"

namespace kf {
namespace {

// Puts a player at x 0 and an enemy at x 300 in the arena, each the other's opponent, with the
// enemy's AI wired by hand. Tests script the AI's luck through rolls and set its rates and
// distances themselves, then call the thinking methods directly or let the clock step.
class AiTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeArena();
        player = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        enemy = test::MakeArenaFighter<NpcControl>("E", false, 300, true);
        player->_oppenent = enemy;
        enemy->_oppenent = player;
        test::AddProbeStates(*player);
        test::AddProbeStates(*enemy);
        test::ReadyFighter(*player, test::ArenaFighterData("P"), true);
        test::ReadyFighter(*enemy, test::ArenaFighterData("E"), false);
        ai = enemy->GetComponent<AIControl>();
        enemy->aiControl = ai;
        ai->_parent = enemy;
        ai->_mTrans = enemy->transform();
        // Starts from a default record so that the fields set below, plus those a test sets, are
        // the ones that shape a decision.
        ai->aiParam = ConfigAIRecord{};
        ai->aiParam.melee_range = 70;
        ai->aiParam.defend_move_range = 110;
        ai->aiParam.strong_atk_range = 100;
        ai->aiParam.action_delay = 0.3f;
        // The scripted stream; once it runs dry every roll fails.
        ai->drawRoll = [this] {
            // 9999 modulo 100 is 99, which is not below any rate up to 99, so an empty stream
            // turns down every such rate.
            if (rolls.empty()) return 9999;
            const int r = rolls.front();
            rolls.pop_front();
            return r;
        };
    }
    // Takes the player's height, so with the player at x 0 the distance between the two is just x.
    void EnemyAt(float x) { enemy->transform()->SetPosition({x, player->transform()->position().y, 0}); }

    PlayerControl* player = nullptr;
    NpcControl* enemy = nullptr;
    AIControl* ai = nullptr;
    std::deque<int> rolls;
};

TEST_F(AiTest, ARollTakesTheDrawModuloHundredBelowTheRate) {
    struct Case {
        int draw, rate;
        bool success;
    };
    // The remainder must be strictly below the rate: 129 leaves 29 and passes at 30, while 130
    // leaves 30 and fails. Rate 0 fails even on a draw of 0.
    const Case cases[] = {{0, 0, false},    {9999, 100, true}, {129, 30, true},
                          {130, 30, false}, {9929, 30, true},  {5050, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        rolls = {c.draw};
        EXPECT_EQ(ai->WillActive(c.rate), c.success);
    }
}

TEST_F(AiTest, TheMeleeChoiceSplitsOneRollByTheRates) {
    // The rates stack up on one draw: remainders 0 to 49 give the combo, 50 to 79 the strong
    // attack, and 80 to 99 fall through to the counter. The cases sit on both sides of each
    // border, and 7180 leaves 80.
    ai->aiParam.atk_combo_rate = 50;
    ai->aiParam.atk_strong_rate = 30;
    struct Case {
        int draw;
        TaskIndex task;
    };
    const Case cases[] = {{0, TaskIndex::WantToAtk},        {49, TaskIndex::WantToAtk},
                          {50, TaskIndex::WantToStrongAtk}, {79, TaskIndex::WantToStrongAtk},
                          {80, TaskIndex::WantToCounter},   {99, TaskIndex::WantToCounter},
                          {1049, TaskIndex::WantToAtk},     {7180, TaskIndex::WantToCounter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        rolls = {c.draw};
        EXPECT_EQ(ai->ChooseMeleeTask(), c.task);
    }
}

TEST_F(AiTest, NewTasksFollowKiDistanceAndRolls) {
    struct Case {
        const char* what;
        float x;  // the enemy's place; the player stands at 0
        float ki;
        int chargeRate, meleeRate, blastRate;
        std::deque<int> rolls;
        TaskIndex task;
        // Pins how many draws the decision consumed, which shows which rules were rolled at all
        // and not just which one won.
        size_t rollsLeft;
    };
    // With KI 100 out of range, the charge rule takes no draw: the first 0 fails against melee
    // rate 0, the second passes the skill rate, and one draw is left. In range at KI 60 a single
    // failed melee draw ends the choice, so neither charging nor skills are tried.
    const Case cases[] = {
        {"low KI out of range always charges", 300, 29.9f, 0, 100, 100, {}, TaskIndex::WantToChargeEnergy, 0},
        {"KI below 100 charges on a roll", 300, 60, 40, 0, 0, {39}, TaskIndex::WantToChargeEnergy, 0},
        {"KI 100 never charges through the charge rule",
         300,
         100,
         100,
         0,
         100,
         {0, 0, 0},
         TaskIndex::WantToNormalMove,
         1},
        {"in range only melee can be chosen", 50, 60, 100, 0, 100, {0, 0}, TaskIndex::None, 1},
        {"in range a melee roll picks the melee task", 50, 60, 100, 100, 100, {0, 0}, TaskIndex::WantToAtk, 0},
        {"out of range the skills follow a failed melee roll",
         300,
         60,
         0,
         0,
         100,
         {99, 99, 0},
         TaskIndex::WantToNormalMove,
         0},
    };
    // Makes the second melee draw pick the plain combo whatever its value, so the expected task
    // depends only on the rules under test.
    ai->aiParam.atk_combo_rate = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enemy->ChangeState(enemy->idleState());
        EnemyAt(c.x);
        enemy->SetKI(c.ki);
        ai->aiParam.charge_rate = c.chargeRate;
        ai->aiParam.melee_rate = c.meleeRate;
        ai->aiParam.normal_skill_rate = c.blastRate;
        ai->currentTask = TaskIndex::None;
        // Replaces whatever the previous case left over, so the count after thinking belongs to
        // this case alone.
        rolls = c.rolls;
        ai->IdleStateThinking();
        EXPECT_EQ(ai->currentTask, c.task);
        EXPECT_EQ(rolls.size(), c.rollsLeft);
        EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);  // the task is acted on from the next frame
    }
}

TEST_F(AiTest, AnAttackTaskWaitsTheActionDelayFromIdleButStrikesAtOnceWhenWalkingIn) {
    EnemyAt(50);
    enemy->ChangeState(enemy->idleState());
    ai->currentTask = TaskIndex::WantToAtk;
    ai->IdleStateThinking();
    EXPECT_TRUE(ai->isChangingState);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);
    // Just past the 0.3 second action delay, so the pending change has had time to run.
    test::Seconds(0.35f);
    EXPECT_EQ(enemy->stateID(), StateID::AtkComboStateID);

    enemy->ChangeState(enemy->moveState());
    ai->currentTask = TaskIndex::WantToAtk;
    // From the move state the same task changes state inside this call, with no clock step and
    // nothing left pending.
    ai->MoveStateThinking();
    EXPECT_EQ(enemy->stateID(), StateID::AtkComboStateID);
    EXPECT_FALSE(ai->isChangingState);
}

TEST_F(AiTest, ADroppedTaskTakesItsDelayedChangeWithIt) {
    struct Case {
        const char* what;
        // The way this case gets rid of the task while its delayed state change is still waiting.
        std::function<void(AIControl&)> drop;
    };
    const Case cases[] = {
        {"a hit stops the task", [](AIControl& a) { a.ForceStopTask(); }},
        {"the task ends", [](AIControl& a) { a.EndCurrentTask(); }},
        {"the task completes", [](AIControl& a) { a.CompleteTask(); }},
        {"another task replaces it", [](AIControl& a) { a.ForceChangeTask(TaskIndex::WantToChargeEnergy); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyAt(50);
        enemy->ChangeState(enemy->idleState());
        ai->aiParam.melee_rate = 0;
        ai->currentTask = TaskIndex::WantToAtk;
        ai->IdleStateThinking();
        // Proves that a change really is pending. Otherwise the case would pass without having
        // cancelled anything.
        ASSERT_TRUE(ai->isChangingState);
        c.drop(*ai);
        EXPECT_FALSE(ai->isChangingState);
        // Keep the enemy from choosing anything new, then wait well past the delay.
        enemy->trainingMode = true;
        // One second is over three times the 0.3 second delay, so a change that outlived its task
        // would have fired by now.
        test::Seconds(1);
        enemy->trainingMode = false;
        EXPECT_NE(enemy->stateID(), StateID::AtkComboStateID);
    }
}

TEST_F(AiTest, AlertsLiveUntilTheEnemysNextUpdate) {
    ai->aiParam.counter_atk_rate = 100;
    EnemyAt(60);
    enemy->ChangeState(enemy->moveState());
    // The player's state change raises the flag on the enemy's AI at once, before any clock step.
    player->ChangeState(player->atkComboState(0));
    EXPECT_TRUE(ai->alertAtkCombo);
    // Other states alert nothing.
    ai->ResetAlertData();
    player->ChangeState(player->moveState());
    EXPECT_FALSE(ai->alertAtkCombo || ai->alertAtkStrong || ai->alertCounter || ai->alertNormalMove);
    player->ChangeState(player->normalMoveState());
    EXPECT_TRUE(ai->alertNormalMove);
    // A single frame is enough for the enemy's own update to clear the flag.
    test::Step(1);
    EXPECT_FALSE(ai->alertNormalMove);
}

TEST_F(AiTest, TheWalkStopsInMeleeRangeAndOtherwiseHeadsForThePlayer) {
    // The direction is a member of the NPC move state, so the state has to be cast down before it
    // can be read.
    auto* move = dynamic_cast<NPCMoveState*>(enemy->moveState());
    ASSERT_NE(move, nullptr);
    enemy->ChangeState(enemy->moveState());
    ai->currentTask = TaskIndex::WantToNormalMove;
    EnemyAt(300);
    ai->MoveStateThinking();
    // The player stands at 0 and the enemy at 300, so the way to the player is towards negative x.
    EXPECT_FLOAT_EQ(move->moveDirection.x, -1);
    EnemyAt(50);
    ai->MoveStateThinking();
    // At 50 the enemy is inside the melee range of 70: the direction is zeroed, the task is
    // dropped and the state falls back to idle, all in one thinking call.
    EXPECT_FLOAT_EQ(move->moveDirection.x, 0);
    EXPECT_EQ(ai->currentTask, TaskIndex::None);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);
}

}  // namespace
}  // namespace kf
