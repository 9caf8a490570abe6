// The four-step combo of the player's fighter: the window after each step's change time, the lunge,
// the KI for a landed step, and which notices the step takes.
#include "combat/atk_combo_state.hpp"

#include <gtest/gtest.h>

#include "control_test_support.hpp"

namespace kf {
namespace {

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeArena();
        player = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        enemy = test::MakeArenaFighter<NpcControl>("E", false, 500);
        player->_oppenent = enemy;
        enemy->_oppenent = player;
        test::AddProbeStates(*player);
        test::ReadyFighter(*player, test::ArenaFighterData("P"), true);
    }
    PlayerAtkComboState* Step() const { return dynamic_cast<PlayerAtkComboState*>(player->currentState); }
    int StepIndex() const { return Step() ? Step()->_comboIndex : -1; }
    void Tap() {
        engine::Input::TapButton("ATK");
        test::Step(1);
    }
    PlayerControl* player = nullptr;
    NpcControl* enemy = nullptr;
};

TEST_F(ComboTest, FourStepsChainOnlyThroughTheirWindows) {
    Tap();
    ASSERT_EQ(StepIndex(), 0);
    // Too early: the press is lost and the step stays.
    test::Step(5);
    Tap();
    EXPECT_EQ(StepIndex(), 0);
    // Inside the window each press leads on.
    for (int next = 1; next <= 3; ++next) {
        while (Step() && Step()->_runStateTime <= Step()->stateData.changeTime) test::Step(1);
        Tap();
        EXPECT_EQ(StepIndex(), next);
    }
    // The last step has no next step; it runs out to idle after its end time.
    while (Step() && Step()->_runStateTime <= Step()->stateData.changeTime) test::Step(1);
    Tap();
    EXPECT_EQ(StepIndex(), 3);
    test::Seconds(0.5f);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(ComboTest, TheLungeFollowsTheFacingAndStopsWhenTheBlowLands) {
    Tap();
    ASSERT_EQ(StepIndex(), 0);
    const float start = player->transform()->position().x;
    test::Step(3);
    const float lunged = player->transform()->position().x;
    EXPECT_GT(lunged, start);
    AtkReloadParam landed(true, false);
    Step()->ReloadState(&landed);
    test::Step(3);
    EXPECT_FLOAT_EQ(player->transform()->position().x, lunged);
}

TEST_F(ComboTest, ALandedStepGivesFiveKiOnExitAndMayPassTheMaximum) {
    struct Case {
        const char* what;
        float kiBefore;
        bool landed, blocked;
        float kiAfter;
    };
    const float max = player->currentPowerData().getMaxKI();
    const Case cases[] = {
        {"landed", 40, true, false, 45},
        {"blocked gives nothing", 40, false, true, 40},
        {"missed gives nothing", 40, false, false, 40},
        {"just below the maximum ends above it", max - 2, true, false, max + 3},
        {"at the maximum nothing more", max, true, false, max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->ChangeState(player->idleState());
        player->SetKI(c.kiBefore);
        player->ChangeState(player->atkComboState(1));
        AtkReloadParam notice(c.landed, c.blocked);
        player->currentState->ReloadState(&notice);
        player->ChangeState(player->idleState());
        EXPECT_FLOAT_EQ(player->KI(), c.kiAfter);
    }
}

TEST_F(ComboTest, OnlyACombosOwnNoticeChangesTheStepsOutcome) {
    player->ChangeState(player->atkComboState(0));
    AtkReloadParam landed(true, false);
    Step()->ReloadState(&landed);
    // A skill's notice or a plain restart notice is not the combo's: the landed blow stays landed.
    SuperSkillReloadParam skill;
    skill.isEndSkill = true;
    Step()->ReloadState(&skill);
    Step()->ReloadState(nullptr);
    EXPECT_TRUE(Step()->_isHitOP);
    EXPECT_FALSE(Step()->_isHitBlock);
}

}  // namespace
}  // namespace kf
