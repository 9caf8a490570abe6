// What the states do for an enemy without an AI, and the trail colour and spawn turning they share.
#include "combat/combat_state_kit.hpp"

#include "combat/block_state.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

class StateKitTest : public test::CombatStatesTest {
protected:
    // An enemy whose states were given no links: no AI answers them.
    test::StateFighter* Unlinked() {
        test::StateFighter* e = Make("Bare", false, 200);
        AddCombatStates(*e, false);
        e->LoadStateData();
        e->Enter(StateSlot::idle);
        return e;
    }
};

TEST_F(StateKitTest, EnemyWithoutAnAiEndsItsTasksInIdle) {
    struct Case {
        const char* what;
        StateSlot slot;
        int frames;
    } cases[] = {
        {"block without guard time", StateSlot::block, 1},
        {"counter that countered nothing", StateSlot::counter, 40},
        {"strong attack that missed", StateSlot::superMove, 40},
        {"hit reaction", StateSlot::hitNormal, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::I().Reset();
        SetUp();
        test::StateFighter* e = Unlinked();
        test::Link(player, e);
        test::Step(1);
        e->Enter(c.slot);
        test::Step(c.frames);
        EXPECT_EQ(e->stateID(), StateID::IdleStateID);
    }
}

TEST_F(StateKitTest, EnemyChargeWithoutAnAiStopsAtTheFullBar) {
    test::StateFighter* e = Unlinked();
    e->SetKI(140);
    e->Enter(StateSlot::chargeEnergy);
    test::Step(10);  // the wait (0.1 s), then 10 KI at 60 a second
    EXPECT_EQ(e->stateID(), StateID::ChargeEnergyStateID);
    test::Step(20);
    EXPECT_EQ(e->stateID(), StateID::IdleStateID);
    EXPECT_GE(e->KI(), 150);
}

TEST_F(StateKitTest, EnemyTrailTakesItsGhostColourAndSpawnsTurnTowardTheirDirection) {
    CharacterInfo d = Data("E");
    d.ghostColor = engine::Color(0.2f, 0.4f, 0.6f);
    SetData(enemy, {d});
    StateContext ctx(*enemy, false, {});
    EXPECT_EQ(ctx.TrailColor(), engine::Color(0.2f, 0.4f, 0.6f));
    StateContext playerCtx(*player, true, {});
    EXPECT_EQ(playerCtx.TrailColor(), engine::Color::white());  // no hero table: white

    auto* t = engine::GameObject::Create("Probe")->transform();
    struct Case {
        engine::Vector3 dir;
        float degrees;
    } cases[] = {{{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{1, -1, 0}, -45}};
    for (const Case& c : cases) {
        PointRightAxis(t, c.dir);
        EXPECT_NEAR(t->rotationZ(), c.degrees, 1e-3f);
    }
    PointRightAxis(t, {});  // no direction: left as it is
    EXPECT_NEAR(t->rotationZ(), -45, 1e-3f);
}

}  // namespace
}  // namespace kf
