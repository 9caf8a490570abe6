// Moves and delayed calls that a state starts end with the state: at its exit, when the fighter is
// taken back to its pool or destroyed, and when a blow or the defeat takes over the fighter.
#include "combat/state_scope.hpp"

#include "combat_states_fixture.hpp"
#include "engine/tween/tween.hpp"

namespace kf {
namespace {

using engine::Tweens;
using engine::Vector3;

class StateScopeTest : public test::CombatStatesTest {};

// A state that slides its fighter with a tween and spawns something after a delay.
class SlidingState : public BasicState {
public:
    SlidingState(BaseCharacter& f, int* spawns)
        : BasicState(StateID::UltimateMoveStateID), f_(f), scope(f), spawns_(spawns) {}
    void EnterState() override {
        Vector3 to = f_.transform()->position() + Vector3{200, 0, 0};
        scope.Own(Tweens::Move(f_.transform(), to, 1.0f));
        scope.DelayedCall(0.5f, [this] { ++*spawns_; });
    }
    void ExitState() override { scope.EndVisit(); }
    BaseCharacter& f_;
    StateScope scope;
    int* spawns_;
};

// Where the visit ends: its own exit, the fighter switched off, and the fighter destroyed.
TEST_F(StateScopeTest, MovesAndDelayedCallsEndWithTheVisit) {
    enum class End { Exit, SwitchedOff, Destroyed };
    for (End end : {End::Exit, End::SwitchedOff, End::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(end));
        engine::Engine::I().Reset();
        SetUp();
        int spawns = 0;
        player->RegisterState(StateSlot::ultimateMove, std::make_unique<SlidingState>(*player, &spawns));
        test::Step(1);
        player->Enter(StateSlot::ultimateMove);
        test::Step(15);
        const float x = player->transform()->position().x;
        EXPECT_GT(x, -100.0f);  // the slide runs while the state does
        switch (end) {
            case End::Exit:
                player->Enter(StateSlot::idle);
                break;
            case End::SwitchedOff:
                player->gameObject()->SetActive(false);
                break;
            case End::Destroyed:
                engine::Destroy(player->gameObject());
                break;
        }
        test::Step(60);
        EXPECT_EQ(spawns, 0);
        if (end != End::Destroyed) {
            EXPECT_FLOAT_EQ(player->transform()->position().x, x);
            EXPECT_EQ(static_cast<SlidingState*>(player->GetState(StateSlot::ultimateMove))->scope.PendingCount(), 0);
        }
    }
}

TEST_F(StateScopeTest, DelayedCallRunsWhileTheVisitLasts) {
    int spawns = 0;
    player->RegisterState(StateSlot::ultimateMove, std::make_unique<SlidingState>(*player, &spawns));
    player->Enter(StateSlot::ultimateMove);
    test::Step(40);
    EXPECT_EQ(spawns, 1);
    // A visit that ended before a new one began never calls into the new one.
    player->Enter(StateSlot::idle);
    player->Enter(StateSlot::ultimateMove);
    test::Step(20);
    player->Enter(StateSlot::idle);
    test::Step(40);
    EXPECT_EQ(spawns, 1);
}

// A move another state left running on the fighter (a flash toward the opponent) stops when a blow,
// the defeat or the victory takes the fighter over.
TEST_F(StateScopeTest, ReactionsStopMovesOtherStatesLeftRunning) {
    for (StateSlot takeover : {StateSlot::hitNormal, StateSlot::hitHard, StateSlot::dead, StateSlot::win}) {
        SCOPED_TRACE(static_cast<int>(takeover));
        engine::Engine::I().Reset();
        SetUp();
        test::Step(1);
        const float x0 = player->transform()->position().x;
        Tweens::MoveX(player->transform(), 400, 1.0f);
        test::Step(10);
        ASSERT_GT(player->transform()->position().x, x0 + 10);  // the move runs
        if (takeover == StateSlot::hitNormal || takeover == StateSlot::hitHard)
            player->OnGetHit(test::MakeHit(HitDataIndexName::ATK_COMBO_1, 5,
                                           takeover == StateSlot::hitHard ? HitType::Hard : HitType::Normal),
                             {});
        else
            player->Enter(takeover);
        const float x = player->transform()->position().x;
        test::Step(30);
        EXPECT_FLOAT_EQ(player->transform()->position().x, x);
    }
}

}  // namespace
}  // namespace kf
