// The hit rules: the attacker's and the victim's side of a blow, and the two damage rules.
#include "combat/hit_resolution.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "combat_test_support.hpp"
#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf {
namespace {

using test::MakeHit;
using test::TestFighter;

// Lets two linked fighters strike each other and checks what each blow costs, which state each
// side ends in and what the attacker is told. Blows enter either through HitOpponent, which starts
// from the attacker's current hit index, or directly through OnGetHit on the victim; a counter
// sends a second blow back along the same path. The recording states count entries, exits and
// reloads, so a restarted state can be told from a re-entered one. HP carries over between the
// steps of a test, so the expected values depend on the order of the blows.
class HitResolutionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemory();
        player = test::MakeFighter("P", true, 0);
        enemy = test::MakeFighter("E", false, 100);
        test::Link(player, enemy);
        // The recording states must be in place before the first state change, because the tests
        // later read their counters.
        for (TestFighter* f : {player, enemy}) {
            f->MakeRecordingStates();
            f->ChangeState(f->GetState(StateSlot::idle));
        }
        // The member records have to be assigned before SwitchChar(0) selects one. Both sides
        // start with 500 HP, the base of the HP figures below.
        player->baseCharInfos = {test::MakeMemberRecord(0, true, 500, 500)};
        enemy->baseCharInfos = {test::MakeMemberRecord(0, false, 500, 500)};
        player->SwitchChar(0);
        enemy->SwitchChar(0);
    }
    void Enter(TestFighter* f, StateSlot s) {
        f->ChangeState(f->GetState(s));
        // The counter stance needs this flag as well as the state. It is set after the change, so
        // nothing done on entering can overwrite it.
        if (s == StateSlot::counter) f->canCounterAtk = true;
    }
    TestFighter* player = nullptr;
    TestFighter* enemy = nullptr;
};

// The victim's decision: which reaction a hit of each kind gets from a fighter in each stance, and
// what it costs (an enemy victim priced with the player's formula: plain damage here).
TEST_F(HitResolutionTest, VictimDecisionTable) {
    // The victim's reaction turns on the hit type, not on breaksBlock: a Normal hit with that flag
    // is still Blocked, while a Broken one goes through. A blocked 25 costs 2, as 2.5 loses its
    // fraction.
    struct Case {
        const char* what;
        StateSlot stance;
        HitType type;
        bool canCounter, breaksBlock;
        HitResolution::Reaction reaction;
        StateID after;
        int loss;
    } cases[] = {
        {"normal hit on idle", StateSlot::idle, HitType::Normal, false, false, HitResolution::Reaction::HitNormal,
         StateID::HitNormalStateID, 25},
        {"hard hit on idle", StateSlot::idle, HitType::Hard, false, false, HitResolution::Reaction::HitHard,
         StateID::HitHardStateID, 25},
        {"normal hit on block: a tenth", StateSlot::block, HitType::Normal, false, false,
         HitResolution::Reaction::Blocked, StateID::BlockStateID, 2},
        {"hard hit on block", StateSlot::block, HitType::Hard, false, false, HitResolution::Reaction::Blocked,
         StateID::BlockStateID, 2},
        {"block-breaking hit still only a tenth", StateSlot::block, HitType::Normal, false, true,
         HitResolution::Reaction::Blocked, StateID::BlockStateID, 2},
        {"broken hit ignores the block", StateSlot::block, HitType::Broken, false, false,
         HitResolution::Reaction::HitNormal, StateID::HitNormalStateID, 25},
        {"counterable hit on counter", StateSlot::counter, HitType::Normal, true, false,
         HitResolution::Reaction::Countered, StateID::CounterStateID, 0},
        {"hard counterable hit on counter", StateSlot::counter, HitType::Hard, true, false,
         HitResolution::Reaction::Countered, StateID::CounterStateID, 0},
        {"uncounterable hit on counter", StateSlot::counter, HitType::Normal, false, false,
         HitResolution::Reaction::HitNormal, StateID::HitNormalStateID, 25},
        {"broken hit ignores the counter", StateSlot::counter, HitType::Broken, true, false,
         HitResolution::Reaction::HitNormal, StateID::HitNormalStateID, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs SetUp once per test, so each row resets the engine and calls it again
        // to get new fighters with full HP and no leftover stance. Pointers taken from an earlier
        // row must not be kept.
        engine::Engine::I().Reset();
        SetUp();
        // Set after SetUp, which replaces the enemy. The counter rows need this entry for the
        // strike back; its cost falls on the player and is not part of `loss`.
        enemy->levelPowerInfo[0].hitDataList = {MakeHit(HitDataIndexName::COUNTER, 7, HitType::Hard)};
        Enter(enemy, c.stance);
        const int before = enemy->HP();
        auto r = HitResolution::OnGetHit(
            *enemy, MakeHit(HitDataIndexName::ATK_COMBO_1, 25, c.type, c.canCounter, c.breaksBlock), {});
        EXPECT_EQ(r, c.reaction);
        EXPECT_EQ(enemy->stateID(), c.after);
        EXPECT_EQ(before - enemy->HP(), c.loss);
    }
}

// The two rules are called directly with plain numbers, so no fighters are needed. PlayerHpLoss
// takes no booster factor, which is why its column stays the same when g changes.
TEST(HitResolutionRules, MinimumDamageAndBooster) {
    struct Case {
        int d;
        bool blocked;
        float g;
        int player, enemy;
    } cases[] = {
        {5, true, 1.0f, 1, 1},                              // a tenth of 5 is raised to the minimum of 1
        {25, true, 1.0f, 2, 2},                             // 2.5 is truncated
        {25, false, 1.0f, 25, 25}, {0, false, 1.0f, 1, 1},  // every hit that is not countered costs at least 1
        {25, false, 1.3f, 25, 32},  // the booster multiplies only the player's blows on the enemy
        {25, true, 1.3f, 2, 3},
    };
    // With g at 1.3, an open 25 gives 32.5 and costs 32. The blocked one gives 2.5 times 1.3, or
    // 3.25, and costs 3; cutting 2.5 to 2 before multiplying would give 2.6 and cost only 2.
    for (const Case& c : cases) {
        EXPECT_EQ(HitResolution::PlayerHpLoss(c.d, c.blocked), c.player) << c.d;
        EXPECT_EQ(HitResolution::EnemyHpLoss(c.d, c.blocked, c.g), c.enemy) << c.d;
    }
    // Out-of-range products saturate instead of wrapping.
    EXPECT_EQ(HitResolution::EnemyHpLoss(2000000000, false, 1.5f), std::numeric_limits<int>::max());
    // The factor is 1.2 plus the talent's 0.1. Without the booster the talent counts for nothing
    // and the factor is exactly 1.
    EXPECT_FLOAT_EQ(HitResolution::BoosterFactor(true, 0.1f), 1.3f);
    EXPECT_FLOAT_EQ(HitResolution::BoosterFactor(false, 0.1f), 1.0f);
}

TEST_F(HitResolutionTest, EachSideIsPricedByItsOwnRule) {
    HitData h = MakeHit(HitDataIndexName::ATK_COMBO_1, 10);
    // The enemy is priced with the player's hero: level 10 doubles a 10.
    enemy->ctx.playerLevel = 10;
    // 10 doubled is 20, so 500 falls to 480.
    HitResolution::OnGetHit(*enemy, h, {});
    EXPECT_EQ(enemy->HP(), 480);
    // The player is priced with the enemy formula: stage 7 makes a 10 into 16, hard into 80.
    player->ctx.levelSelected = 7;
    HitResolution::OnGetHit(*player, h, {});
    EXPECT_EQ(player->HP(), 484);
    player->ctx.hard = true;
    // Stage 7 still applies, so hard mode turns the 16 into 80 and 484 falls to 404.
    HitResolution::OnGetHit(*player, h, {});
    EXPECT_EQ(player->HP(), 404);
    // The booster adds its 1.2 plus talent on the enemy only.
    enemy->boosterPower = true;
    // Answers 0 for other talents, so only the booster talent can change the price. The 20 from
    // level 10 is multiplied by 1.2 + 0.3 = 1.5 and costs 30.
    enemy->ctx.talent = [](ETalent t) { return t == ETalent::DMG_BOOSTER ? 0.3f : 0.0f; };
    HitResolution::OnGetHit(*enemy, h, {});
    EXPECT_EQ(enemy->HP(), 480 - 30);
}

TEST_F(HitResolutionTest, TrainingAndTutorialLimits) {
    HitData h = MakeHit(HitDataIndexName::ATK_COMBO_1, 100);
    enemy->SetTraining(true);
    HitResolution::OnGetHit(*enemy, h, {});
    EXPECT_EQ(enemy->HP(), 500);  // no HP lost, the reaction still plays
    EXPECT_EQ(enemy->stateID(), StateID::HitNormalStateID);

    player->ctx.tutorial = true;
    // Six blows of 100 are sent but only three cost HP: 500, 400, 300, 200. Half of 500 is 250, so
    // the blow at 300 still counts and the ones at 200 do not.
    for (int i = 0; i < 6; ++i) HitResolution::OnGetHit(*player, h, {});
    EXPECT_EQ(player->HP(), 200);  // 300 is not below half, 200 is: no further
}

// A second hit of the same kind must reload the running state, while a hit of the other kind must
// leave it and enter the new one.
TEST_F(HitResolutionTest, RepeatedHitRestartsTheHitStateInsteadOfReentering) {
    HitData normal = MakeHit(HitDataIndexName::ATK_COMBO_1, 1);
    HitData hard = MakeHit(HitDataIndexName::ATK_COMBO_4, 1, HitType::Hard);
    auto* hn = enemy->State(StateSlot::hitNormal);
    auto* hh = enemy->State(StateSlot::hitHard);
    HitResolution::OnGetHit(*enemy, normal, {});
    HitResolution::OnGetHit(*enemy, normal, {});
    EXPECT_EQ(hn->enters, 1);
    EXPECT_EQ(hn->reloads, 1);
    EXPECT_EQ(hn->hitData.index, HitDataIndexName::ATK_COMBO_1);
    HitResolution::OnGetHit(*enemy, hard, {});
    HitResolution::OnGetHit(*enemy, hard, {});
    EXPECT_EQ(hh->enters, 1);
    EXPECT_EQ(hh->reloads, 1);
    // One exit in total: the repeated normal hit caused none, and the change to the hard state
    // caused this one.
    EXPECT_EQ(hn->exits, 1);
}

// One continuous exchange, so each HP figure builds on the one before: the enemy goes 500, 490,
// 489, 488 and the player drops to 493 at the counter.
TEST_F(HitResolutionTest, AttackerSideLandsBlocksCountersAndDrops) {
    // The first blow can be countered but does not break a block; the second is the reverse. The
    // steps below switch between them through the hit index.
    player->levelPowerInfo[0].hitDataList = {MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true),
                                             MakeHit(HitDataIndexName::ATK_COMBO_2, 10, HitType::Normal, false, true)};
    player->levelPowerInfo[0].hitDataList[0].hitSound = SoundIndex::HIT_1;
    enemy->levelPowerInfo[0].hitDataList = {MakeHit(HitDataIndexName::COUNTER, 7, HitType::Hard)};
    Enter(player, StateSlot::atkCombo0);
    // The attacker's own state is told how the blow ended, so this recorder shows whether it was
    // reloaded for a hit or for a block.
    auto* combo = player->State(StateSlot::atkCombo0);

    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Landed);
    EXPECT_TRUE(combo->lastReloadWasHit);
    EXPECT_EQ(player->sounds.back(), SoundIndex::HIT_1);
    EXPECT_EQ(enemy->HP(), 490);

    Enter(enemy, StateSlot::block);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Blocked);
    EXPECT_TRUE(combo->lastReloadWasBlock);
    // A blocked blow plays HIT_3 in place of the HIT_1 set on the hit data.
    EXPECT_EQ(player->sounds.back(), SoundIndex::HIT_3);
    EXPECT_EQ(enemy->HP(), 489);

    // A block-breaking blow counts as landed for the attacker; the blocker still loses a tenth.
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_2);
    // The two sides see this blow differently: the attacker's combo is reloaded as for a hit, yet
    // the enemy stays in its block and pays 1, a tenth of 10.
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Landed);
    EXPECT_TRUE(combo->lastReloadWasHit);
    EXPECT_EQ(enemy->HP(), 488);
    EXPECT_EQ(enemy->stateID(), StateID::BlockStateID);

    // Countered: the counterer loses nothing, the attacker takes the COUNTER hit by its own rule.
    player->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    Enter(enemy, StateSlot::counter);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Countered);
    EXPECT_EQ(enemy->HP(), 488);
    // The strike back costs 7, and because the COUNTER entry is a Hard hit it also throws the
    // attacker out of its combo into the hard reaction.
    EXPECT_EQ(player->HP(), 493);
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
    EXPECT_EQ(enemy->State(StateSlot::counter)->reloads, 1);

    // No index or no data: nothing reaches the victim.
    engine::log::Capture cap;
    player->SetHitDataIndex(HitDataIndexName::NONE);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Ignored);
    // This index is a real one but has no entry in the player's hit list, which gives Dropped and
    // a log line, whereas NONE gives Ignored.
    player->SetHitDataIndex(HitDataIndexName::ULTRA_MOVE);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Dropped);
    EXPECT_TRUE(cap.Contains("[HitResolution]"));
    EXPECT_EQ(enemy->HP(), 488);
}

// The hit data and index are valid here, so it is the pairing of the two states that makes the
// blow Ignored, with neither HP lost nor a sound played.
TEST_F(HitResolutionTest, StrongAttackOnAComboStepDoesNothing) {
    player->levelPowerInfo[0].hitDataList = {MakeHit(HitDataIndexName::SUPER_ATK_1, 10)};
    player->SetHitDataIndex(HitDataIndexName::SUPER_ATK_1);
    Enter(player, StateSlot::superMove);
    Enter(enemy, StateSlot::atkCombo1);
    EXPECT_EQ(HitResolution::HitOpponent(*player, {}), HitResolution::Outcome::Ignored);
    EXPECT_EQ(enemy->HP(), 500);
    EXPECT_TRUE(player->sounds.empty());
}

// The push reloads the attacker's strong attack once with a null argument, which sets it apart
// from the hit and block reloads of a combo step.
TEST_F(HitResolutionTest, PushHitMovesTheStrongAttackOn) {
    player->levelPowerInfo[0].hitDataList = {MakeHit(HitDataIndexName::SUPER_ATK_PUSH, 2)};
    player->SetHitDataIndex(HitDataIndexName::SUPER_ATK_PUSH);
    Enter(player, StateSlot::superMove);
    HitResolution::HitOpponent(*player, {});
    EXPECT_TRUE(player->State(StateSlot::superMove)->lastReloadNull);
    EXPECT_EQ(player->State(StateSlot::superMove)->reloads, 1);
}

// Missing COUNTER data does not cancel the counter itself: the blow is still turned away at no
// cost, and the attacker stays in idle.
TEST_F(HitResolutionTest, CounterWithoutCounterDataDropsTheStrikeBack) {
    enemy->levelPowerInfo[0].hitDataList.clear();
    Enter(enemy, StateSlot::counter);
    // The capture has to exist before the blow, or the message would be missed.
    engine::log::Capture cap;
    auto r = HitResolution::OnGetHit(*enemy, MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true), {});
    EXPECT_EQ(r, HitResolution::Reaction::Countered);
    EXPECT_EQ(enemy->HP(), 500);
    EXPECT_EQ(player->HP(), 500);  // nothing struck back
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_TRUE(cap.Contains("no COUNTER hit data") || cap.Contains("without COUNTER hit data"));
}

// If the strike back could itself be countered, each fighter would answer the other's COUNTER hit
// and the calls would never end.
TEST_F(HitResolutionTest, TwoCounteringFightersDoNotCounterEachOtherWithoutEnd) {
    // Marked counterable on purpose, so the test passes only if the strike back ignores the
    // authored flag. Both fighters hold the same entry and both stand in the counter stance.
    HitData counter = MakeHit(HitDataIndexName::COUNTER, 7, HitType::Hard, true);  // authored as counterable
    player->levelPowerInfo[0].hitDataList = {counter};
    enemy->levelPowerInfo[0].hitDataList = {counter};
    Enter(player, StateSlot::counter);
    Enter(enemy, StateSlot::counter);
    HitResolution::OnGetHit(*enemy, MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true), {});
    // The enemy countered; its strike-back cannot be countered, so the player takes it.
    EXPECT_EQ(enemy->HP(), 500);
    // 500 less the 7 of the single strike back; the original blow of 10 costs nobody anything.
    EXPECT_EQ(player->HP(), 493);
    EXPECT_EQ(player->stateID(), StateID::HitHardStateID);
}

}  // namespace
}  // namespace kf
