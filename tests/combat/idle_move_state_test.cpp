// The player's idle and move states as the input hub: which button wins when several are down, and
// what a refused blast or dash does to the rest of the list.
#include <gtest/gtest.h>

#include "combat/idle_state.hpp"
#include "combat/move_state.hpp"
#include "control_test_support.hpp"

namespace kf {
namespace {

// Checks the transition choices of the idle and move states, first from a table and then with live
// axis input. A table row pairs the buttons held with the states that agree to be entered, and
// names the state expected from idle and from move. Decide writes the row straight into the
// fighter's input record and runs one transition check without stepping a frame, so the choice
// rests on that row alone. The two later tests go through engine input and real frames instead.
struct Buttons {
    // The table fills these by position, so their order is part of its meaning: {false, false,
    // true, true} is ki and ultimate. Values left out of a row keep their defaults, meaning not
    // pressed and no movement.
    bool blockHold = false, charge = false, ki = false, ultimate = false, ultra = false, attack = false,
         teleport = false;
    float moveX = 0;
};
// Says which probe states accept entry. An empty {} refuses nothing; {false, true, true, true}
// refuses only the blast.
struct Entry {
    bool ki = true, ultimate = true, ultra = true, dash = true;
};
struct Case {
    const char* what;
    Buttons in;
    Entry can;
    // The same input is judged from both states, because some rows expect different answers.
    StateID idleGoesTo;
    StateID moveGoesTo;
};

class InputHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeArena();
        player = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        enemy = test::MakeArenaFighter<NpcControl>("E", false, 200);
        player->_oppenent = enemy;
        enemy->_oppenent = player;
        probes = test::AddProbeStates(*player);
        test::ReadyFighter(*player, test::ArenaFighterData("P"), true);
    }
    // The cast is unchecked, so only slots that AddProbeStates filled may be asked for.
    test::ProbeState* Probe(StateSlot s) { return static_cast<test::ProbeState*>(player->GetState(s)); }
    // Puts the fighter in the state, sets this frame's record and runs the state's transition check.
    StateID Decide(BasicState* from, const Case& c) {
        // Entering the start state comes first, so the result of the previous decision does not
        // matter. The entry permissions and the record are set afterwards, just before the check
        // reads them.
        player->ChangeState(from);
        Probe(StateSlot::normalMove)->canEnter = c.can.ki;
        Probe(StateSlot::ultimateMove)->canEnter = c.can.ultimate;
        Probe(StateSlot::ultraMove)->canEnter = c.can.ultra;
        Probe(StateSlot::dash)->canEnter = c.can.dash;
        InputManager& in = *player->inputCtr;
        in = InputManager{};
        in.blockHold = c.in.blockHold;
        in.charge = c.in.charge;
        in.ki = c.in.ki;
        in.ultimate = c.in.ultimate;
        in.ultra = c.in.ultra;
        in.attack = c.in.attack;
        in.teleport = c.in.teleport;
        in.moveX = c.in.moveX;
        player->currentState->CheckNextState();
        return player->stateID();
    }

    PlayerControl* player = nullptr;
    NpcControl* enemy = nullptr;
    std::vector<test::ProbeState*> probes;
};

TEST_F(InputHubTest, IdleAndMoveHonourTheButtonsInTheirFixedOrder) {
    using S = StateID;
    // Rows worth knowing before changing the order: a refused blast ends the check, so with attack
    // and walking also held idle stays idle and move stays move. A refused ultimate does not end
    // it, and the attack below still runs. Walking and dash swap rank between the states: with
    // moveX 1 and teleport held, idle starts walking while move dashes.
    const Case cases[] = {
        {"block over everything", {true, true, true, true, true, true, true, 1}, {}, S::BlockStateID, S::BlockStateID},
        {"charge over skills and attack",
         {false, true, true, false, false, true},
         {},
         S::ChargeEnergyStateID,
         S::ChargeEnergyStateID},
        {"blast over ultimate and attack",
         {false, false, true, true, false, true},
         {},
         S::NormalMoveStateID,
         S::NormalMoveStateID},
        {"a refused blast honours nothing else",
         {false, false, true, false, false, true, false, 1},
         {false, true, true, true},
         S::IdleStateID,
         S::MoveStateID},
        {"ultimate over attack",
         {false, false, false, true, false, true},
         {},
         S::UltimateMoveStateID,
         S::UltimateMoveStateID},
        {"a refused ultimate lets the attack through",
         {false, false, false, true, false, true},
         {true, false, true, true},
         S::AtkComboStateID,
         S::AtkComboStateID},
        {"ultra over attack", {false, false, false, false, true, true}, {}, S::UlTraMoveStateID, S::UlTraMoveStateID},
        {"attack over walking",
         {false, false, false, false, false, true, true, 1},
         {},
         S::AtkComboStateID,
         S::AtkComboStateID},
        {"walking beats a dash in idle; the dash wins while walking",
         {false, false, false, false, false, false, true, 1},
         {},
         S::MoveStateID,
         S::DashStateID},
        {"dash when standing", {false, false, false, false, false, false, true, 0}, {}, S::DashStateID, S::DashStateID},
        {"a refused dash keeps the state",
         {false, false, false, false, false, false, true, 0},
         {true, true, true, false},
         S::IdleStateID,
         S::MoveStateID},
        {"no input: idle stays, move stops", {}, {}, S::IdleStateID, S::IdleStateID},
    };
    // One fighter serves the whole table. The EXPECT checks let the remaining rows run after a
    // failure, and the trace names the row that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decide(player->idleState(), c), c.idleGoesTo);
        EXPECT_EQ(Decide(player->moveState(), c), c.moveGoesTo);
    }
}

TEST_F(InputHubTest, WalkingLeftTurnsTheBackToTheOpponentAndIdleTurnsItBack) {
    // The opponent stands on the right.
    player->ChangeState(player->moveState());
    // Goes through the engine's axis, so the fighter's own update has to read it before the state
    // can react.
    engine::Input::SetAxis("Horizontal", -1);
    test::Step(3);
    EXPECT_EQ(player->stateID(), StateID::MoveStateID);
    EXPECT_LT(player->transform()->position().x, 0);
    // A negative x scale is the body facing left, away from the opponent at 200. Idle has to flip
    // it back without any input.
    EXPECT_LT(player->bodyTrans->localScale().x, 0);
    engine::Input::ClearAxis("Horizontal");
    test::Step(2);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_GT(player->bodyTrans->localScale().x, 0);
}

TEST_F(InputHubTest, PushingUpWhileWalkingJumpsAndTheJumpLands) {
    // Lets the fighter settle for a frame, so the height read next is its resting height.
    test::Step(1);
    const float rest = player->transform()->position().y;
    player->ChangeState(player->moveState());
    // The horizontal axis stays held for the whole test, because the move state falls back to idle
    // without it.
    engine::Input::SetAxis("Horizontal", 0.5f);
    engine::Input::SetAxis("Vertical", 1);
    test::Step(2);
    // Released so that a held "up" cannot start another jump on landing, which could leave
    // isJump() true at the end.
    engine::Input::ClearAxis("Vertical");
    ASSERT_TRUE(player->moveHandler->isJump());
    EXPECT_GT(player->transform()->position().y, rest + 1);
    test::Seconds(2);
    EXPECT_FALSE(player->moveHandler->isJump());
    // Landing must bring the fighter back to the height it started from, within half a unit.
    EXPECT_NEAR(player->transform()->position().y, rest, 0.5f);
}

}  // namespace
}  // namespace kf
