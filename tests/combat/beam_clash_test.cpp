// The beam clash: the beam's length arithmetic and its loss, the clash start rules, and the outcome
// by tap rate with the player pushing and by push rhythm with the AI pushing; only the pusher's owner
// pushes, the beam's owner never does.
#include "skills_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;

// Plays duels frame by frame between one fighter's ball, fired from its ultra, and the other's
// beam, fired from its ultimate, and drives single beams and hand-made notices where one rule is
// at stake. Arm loads both sides' data, places them and enters both states. Run records both
// healths and then steps until one drops. PlayerHit and EnemyHit compare with those records, so
// they mean something only after Run has begun. The flags Run gathers tell whether a clash
// happened and who took part in it.
class BeamClashTest : public test::SkillsTest {
protected:
    // Player and enemy stand 100 apart; the enemy's beam and the player's ball meet between them.
    void Stand(float gap = 100) {
        player->transform()->SetPosition({-gap / 2, kRestY, 0});
        enemy->transform()->SetPosition({gap / 2, kRestY, 0});
    }
    // The flags latch, so a clash that is over before the last frame still counts. If nobody is
    // hit, frames ends at 900.
    struct Duel {
        bool clashed = false;
        bool beamOwnerEngaged = false;
        bool beamSpeedChanged = false;
        int frames = 0;
    };
    // Runs the duel until one side is hit. pusher taps (player) every tapEvery frames (0: never).
    Duel Run(test::StateFighter* pusher, test::StateFighter* beamOwner, int tapEvery) {
        Duel d;
        auto* ultra = Ultra(pusher);
        auto* ult = Ult(beamOwner);
        // Negative means no beam seen yet; the first speed read becomes the baseline for
        // beamSpeedChanged.
        float beamSpeed = -1;
        hpPlayer = player->HP();
        hpEnemy = enemy->HP();
        for (; d.frames < 900 && !PlayerHit() && !EnemyHit(); ++d.frames) {
            // The test for zero comes first because it also guards the modulo. Otherwise taps fall
            // on frames 0, tapEvery, 2 * tapEvery and so on.
            const bool tap = tapEvery > 0 && d.frames % tapEvery == 0;
            // Both players hammer the screen: only the pusher's taps may count.
            playerTaps = pusher == player ? tap : true;
            test::Step(1);
            d.clashed = d.clashed || ultra->hitUltimateMove;
            d.beamOwnerEngaged = d.beamOwnerEngaged || ult->hitUltimateMove;
            // The cast gives null while the state holds no beam, so frames without one are
            // skipped.
            if (auto* beam = dynamic_cast<WaveBeam*>(ult->superSkill.Get())) {
                if (beamSpeed < 0) beamSpeed = beam->currentSpeed;
                d.beamSpeedChanged = d.beamSpeedChanged || beam->currentSpeed != beamSpeed;
            }
        }
        playerTaps = false;
        return d;
    }
    bool PlayerHit() const { return player->HP() < hpPlayer; }
    bool EnemyHit() const { return enemy->HP() < hpEnemy; }
    int hpPlayer = 0, hpEnemy = 0;
    // Data is looked up by the fighter's object name, so either side can take either role. The
    // beam always gets a push speed of 0; only the ball's varies.
    void Arm(test::StateFighter* pusher, test::StateFighter* beamOwner, float pushSpeed) {
        CharacterInfo p = SkillData(pusher->gameObject()->name);
        Tune(p.ultraMoveData, kBall, pushSpeed);
        Give(pusher, p);
        CharacterInfo b = SkillData(beamOwner->gameObject()->name);
        Tune(b.ultimateMoveData, kBeam, 0);
        Give(beamOwner, b);
        Stand();
        test::Step(1);
        beamOwner->Enter(StateSlot::ultimateMove);
        pusher->Enter(StateSlot::ultraMove);
    }
};

TEST_F(BeamClashTest, BeamLengthFollowsOwnAndOpposingSpeedAndReportsTheLossAtZero) {
    CharacterInfo c = SkillData("E");
    Tune(c.ultimateMoveData, "", 0);
    Give(enemy, c);
    engine::Transform* t = pool->Spawn(kBeam, {300, 300, 0}, 0);
    auto* beam = t->gameObject()->GetComponent<WaveBeam>();
    beam->StartSkill(*enemy);
    enemy->Enter(StateSlot::ultimateMove);  // its state hears the loss
    const float dt = engine::Time::kFixedDelta;
    struct Case {
        float opp;
        float expectedChange;
    };
    // The length changes by 3 * dt * (own speed - opposing speed), with an own speed of 20. Equal
    // speeds hold it still, and 50 against 20 shrinks it by 90 * dt.
    for (const Case& k : {Case{0, 3 * dt * 20}, Case{20, 0}, Case{50, 3 * dt * (20 - 50)}}) {
        const float before = beam->currentDistance;
        beam->OppenentPushSpeed(k.opp);
        test::Step(1);
        EXPECT_NEAR(beam->currentDistance - before, k.expectedChange, 1e-3f) << "opposing speed " << k.opp;
        EXPECT_EQ(beam->oppSpeed, 0) << "an opposing push counts for one frame";
    }
    // Pushed back to nothing: the owner loses and takes its own losing hit.
    beam->currentDistance = 1;
    // The push has to be given again because the last step cleared it. At sixty steps a second the
    // beam loses 1.5, more than the 1 it has left.
    beam->OppenentPushSpeed(50);
    const int hp = enemy->HP();
    test::Step(1);
    EXPECT_EQ(enemy->HP(), hp - 40);
}

TEST_F(BeamClashTest, ALostBeamStrikesNobodyInTheFrameOfItsLoss) {
    Give(enemy, SkillData("E"));
    Give(player, SkillData("P"));
    engine::Transform* t = pool->Spawn(kBeam, player->transform()->position() + Vector3{10, 0, 0}, 0);
    auto* beam = t->gameObject()->GetComponent<WaveBeam>();
    beam->StartSkill(*enemy);
    beam->isOneHit = true;
    // Only 0.01 long against a push of 1000, the beam is lost within the single step below, while
    // it lies 10 units from the player and could still strike.
    beam->currentDistance = 0.01f;
    beam->OppenentPushSpeed(1000);
    const int hp = player->HP();
    test::Step(1);
    EXPECT_EQ(player->HP(), hp) << "the beam covering the player had already lost";
    EXPECT_FALSE(beam->isEndSkill);
}

TEST_F(BeamClashTest, TwoFacingBeamsPassThroughEachOtherWithoutAClash) {
    CharacterInfo p = SkillData("P"), e = SkillData("E");
    Tune(p.ultimateMoveData, kBeam, 0);
    Tune(e.ultimateMoveData, kBeam, 0);
    Give(player, p);
    Give(enemy, e);
    Stand(200);
    player->Enter(StateSlot::ultimateMove);
    enemy->Enter(StateSlot::ultimateMove);
    // The enemy's beam lies across the player's path from the start; the player's beam passes it.
    const int hpE = enemy->HP();
    bool engaged = false;
    StepUntil(
        [&] {
            // Sampled every frame, since a look at the flags after the hit would miss an
            // engagement that had already ended.
            engaged = engaged || Ult(player)->hitUltimateMove || Ult(enemy)->hitUltimateMove;
            return enemy->HP() < hpE;
        },
        400);
    EXPECT_LT(enemy->HP(), hpE);
    EXPECT_FALSE(engaged);
    EXPECT_FALSE(pushBtn->activeSelf());
}

TEST_F(BeamClashTest, PlayerPusherWinsByTappingQuicklyAndLosesWhenTooSlow) {
    struct Case {
        int tapEvery;
        bool playerLoses;
    };
    // Each tap adds 5 to the ball's 5 against the beam's 20; the beam starts 34 short of the player.
    for (const Case& k : {Case{0, true}, Case{60, true}, Case{5, false}, Case{2, false}}) {
        SCOPED_TRACE(k.tapEvery);
        // Each case needs a fresh battle, as health and states carry over. The framework has
        // already called SetUp once, so the loop tears down first and leaves the last battle to
        // the framework.
        TearDown();
        SetUp();
        Arm(player, enemy, 5);
        // Untapped, the beam gains 3 * (20 - 5) / 60 = 0.75 a frame and covers the 34 in about 45
        // frames, before taps 60 frames apart can add up. At 5 frames apart, three counted taps
        // bring the ball level at 20 and the fourth turns the beam back.
        const Duel d = Run(player, enemy, k.tapEvery);
        EXPECT_TRUE(d.clashed);
        EXPECT_FALSE(d.beamOwnerEngaged) << "the beam's owner hears of no clash";
        EXPECT_EQ(PlayerHit(), k.playerLoses);
        EXPECT_EQ(EnemyHit(), !k.playerLoses);
    }
}

TEST_F(BeamClashTest, PushButtonShowsForThePusherOnlyAndHidesWhenTheClashEnds) {
    Arm(player, enemy, 5);
    StepUntil([&] { return Ultra(player)->hitUltimateMove; }, 120);
    EXPECT_TRUE(pushBtn->activeSelf());
    // Run takes its health records here, in the middle of the clash, so PlayerHit below means a
    // hit since this line.
    Run(player, enemy, 0);  // the beam reaches the player, who never taps
    EXPECT_TRUE(PlayerHit());
    EXPECT_FALSE(pushBtn->activeSelf()) << "a clash lost by a hit hides the button too";
}

TEST_F(BeamClashTest, AiPusherWinsByItsOwnRhythmAndThePlayersTapsNeverReachTheBeam) {
    struct Case {
        float pushSpeed;
        bool playerLoses;
    };
    // With a push speed of 0 the AI's pushes add nothing, so its ball never gains on the beam and
    // the enemy is the one hit.
    for (const Case& k : {Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(k.pushSpeed);
        TearDown();
        SetUp();
        Arm(enemy, player, k.pushSpeed);
        // The 0 has no effect here: with the enemy as pusher, Run makes the player tap in every
        // frame.
        const Duel d = Run(enemy, player, 0);
        EXPECT_TRUE(d.clashed);
        EXPECT_FALSE(d.beamOwnerEngaged);
        EXPECT_FALSE(d.beamSpeedChanged) << "the beam's owner tapped all along";
        EXPECT_FALSE(pushBtn->activeSelf()) << "the player never pushes the AI's ball";
        EXPECT_EQ(PlayerHit(), k.playerLoses);
        EXPECT_EQ(EnemyHit(), !k.playerLoses);
    }
}

TEST_F(BeamClashTest, BallThatMeetsABeamOutOfReachOfAFighterNeverClashesAndFliesThrough) {
    CharacterInfo p = SkillData("P"), e = SkillData("E");
    Tune(p.ultraMoveData, kBall, 5);
    Tune(e.ultimateMoveData, kBeam, 0);
    Give(player, p);
    Give(enemy, e);
    // The same skills and push speed as in the player's duels, but 400 apart instead of 100; the
    // distance alone rules out the clash.
    Stand(400);
    enemy->Enter(StateSlot::ultimateMove);
    player->Enter(StateSlot::ultraMove);
    auto* ultra = Ultra(player);
    bool clashed = false;
    const int hpP = player->HP(), hpE = enemy->HP();
    StepUntil(
        [&] {
            clashed = clashed || ultra->hitUltimateMove;
            return player->HP() < hpP || enemy->HP() < hpE;
        },
        900);
    EXPECT_FALSE(clashed);
}

TEST_F(BeamClashTest, LostClashWithoutLosingHitDataDropsTheHitAndStandsAgain) {
    CharacterInfo p = SkillData("P"), e = SkillData("E", false);
    Tune(p.ultraMoveData, kBall, 50);
    Tune(e.ultimateMoveData, kBeam, 0);
    Give(player, p);
    Give(enemy, e);
    Stand();
    test::Step(1);
    enemy->Enter(StateSlot::ultimateMove);
    const int hp = enemy->HP();
    auto* ult = Ult(enemy);
    SuperSkillReloadParam lost;
    // The notice of a lost clash is built by hand and given straight to the state, so no duel has
    // to be played out to reach this case.
    lost.isEndSkill = lost.isHitSuperSkill = lost.isLosehitFight = true;
    ult->ReloadState(&lost);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID) << "not stuck in the move state for ever";
    EXPECT_EQ(enemy->HP(), hp);
}

}  // namespace
}  // namespace kf
