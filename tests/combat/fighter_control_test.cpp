// The player's and the enemy's fighter control: the skill-button locks of each frame, the ultra's
// unlock by the active hero's level, the keyboard's member switch, the enemy's skin rule and its
// full-KI test.
#include <gtest/gtest.h>

#include "combat/input_note.hpp"
#include "combat/move_state.hpp"
#include "control_test_support.hpp"
#include "engine/base/random.hpp"
#include "flow/game_manager.hpp"

namespace kf {
namespace {

// Sets up a player and an enemy 300 units apart in an arena. The player's states are probes, whose
// entry check can be set and whose entries are counted, so the control's decisions can be seen
// without real moves running.
class PlayerLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeArena();
        note = engine::GameObject::Create("Controls")->AddComponent<InputNote>();
        player = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        enemy = test::MakeArenaFighter<NpcControl>("E", false, 300);
        // The fighters are linked by hand and in both directions, since each control looks at its
        // own opponent.
        player->_oppenent = enemy;
        enemy->_oppenent = player;
        test::AddProbeStates(*player);
        test::ReadyFighter(*player, test::ArenaFighterData("P"), true);
    }
    // The cast is unchecked, so it holds only for slots that AddProbeStates has filled on this
    // player.
    test::ProbeState* Probe(StateSlot s) { return static_cast<test::ProbeState*>(player->GetState(s)); }
    InputNote* note = nullptr;
    PlayerControl* player = nullptr;
    NpcControl* enemy = nullptr;
};

TEST_F(PlayerLocksTest, EachFrameTheLocksFollowTheStatesEntryChecksTheUltraUnlockAndTheJump) {
    struct Case {
        const char* what;
        bool blastOk, ultimateOk, ultraOk, dashOk, unlockUltra, jumping;
        bool lockKi, lockUltimate, lockUltra, lockFlash;
    };
    // The locks are the reverse of the permissions. Blast and dash lock only when their state
    // refuses entry; the ultimate also locks during a jump; the ultra locks for either reason or
    // when it is not unlocked. In the last row ultraOk is true, yet lockUltra is expected because
    // unlockUltra is false.
    const Case cases[] = {
        {"all free", true, true, true, true, true, false, false, false, false, false},
        {"nothing enterable", false, false, false, false, true, false, true, true, true, true},
        {"in the air the skills lock, blast and dash do not", true, true, true, true, true, true, false, true, true,
         false},
        {"an ultra not unlocked for this hero", true, true, true, true, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same player serves for all rows, so every input is set again each time and nothing
        // carries over from the row before.
        Probe(StateSlot::normalMove)->canEnter = c.blastOk;
        Probe(StateSlot::ultimateMove)->canEnter = c.ultimateOk;
        Probe(StateSlot::ultraMove)->canEnter = c.ultraOk;
        Probe(StateSlot::dash)->canEnter = c.dashOk;
        player->inputCtr->SetUnlockUltra(c.unlockUltra);
        player->moveHandler->SetJump(c.jumping);
        // Called directly instead of stepping a frame, so that no other update can change the jump
        // or the unlock before the locks are read.
        player->UpdateInputNote();
        EXPECT_EQ(note->lockKi.Enable(), c.lockKi);
        EXPECT_EQ(note->lockUltimate.Enable(), c.lockUltimate);
        EXPECT_EQ(note->lockUltra.Enable(), c.lockUltra);
        EXPECT_EQ(note->lockFlash.Enable(), c.lockFlash);
    }
}

TEST_F(PlayerLocksTest, TheUltraUnlocksWithTheActiveHerosLevelAndEKeySwitchesInTurn) {
    // The three members differ only in level. Levels 8 and 9 sit on the two sides of the unlock,
    // so the first switch must leave the ultra locked and the second must open it.
    BaseCharInfo low = player->baseCharInfos[0];
    low.level = 8;
    BaseCharInfo high = low;
    high.level = 9;
    BaseCharInfo third = low;
    player->baseCharInfos = {low, high, third};
    player->SwitchChar(0);
    EXPECT_FALSE(player->inputCtr->unlockUltra());
    player->SwitchChar(1);
    EXPECT_TRUE(player->inputCtr->unlockUltra());
    // E makes the next member active, round the team.
    const int expected[] = {2, 0, 1};
    // Member 1 is active at this point, so the first press gives 2, the next wraps round to 0, and
    // the third returns to 1.
    for (int next : expected) {
        engine::Input::FeedKey(engine::Key::E, true);
        test::Step(1);
        // The release gets a frame of its own; otherwise the next round's press could not be told
        // from a key still held down.
        engine::Input::FeedKey(engine::Key::E, false);
        test::Step(1);
        EXPECT_EQ(player->currentChar, next);
    }
}

TEST_F(PlayerLocksTest, TheLastFallOffersOneReviveWaitsForTheOpponentsSkillAndThenLoses) {
    test::AddProbeStates(*enemy);
    auto* match = engine::FindObjectOfType<InGameManager>();
    // The counter records the revives offered in this match: 0 leaves one to give, and the first
    // fall raises it to 1.
    match->RebornCounter = 0;
    auto* enemyWin = static_cast<test::ProbeState*>(enemy->GetState(StateSlot::win));
    auto* dead = Probe(StateSlot::dead);

    // The opponent's ultimate is still running: the fall waits for it.
    enemy->isStrongSkill = true;
    // Zero HP is not yet death. The fall is taken up in a later frame, and only once the
    // opponent's strong skill is over, so ten frames change nothing while a single one suffices
    // after the flag drops.
    player->SetHP(0);
    test::Step(10);
    EXPECT_FALSE(player->isDead());
    enemy->isStrongSkill = false;
    test::Step(1);
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(dead->enters, 1);
    EXPECT_EQ(match->RebornCounter, 1);
    EXPECT_EQ(enemyWin->enters, 0);

    // Revived, the second fall ends the battle: no second offer, the opponent wins.
    player->Reborn();
    ASSERT_FALSE(player->isDead());
    // Leaves the dead state before the second fall, so that the fall is a new entry and the probe
    // counts 2.
    player->ChangeState(player->idleState());
    player->SetHP(0);
    test::Step(1);
    EXPECT_TRUE(player->isDead());
    EXPECT_EQ(match->RebornCounter, 1);
    EXPECT_EQ(enemyWin->enters, 1);
    EXPECT_EQ(dead->enters, 2);
    EXPECT_FALSE(GameManager::I().isWin);
}

TEST_F(PlayerLocksTest, TheActiveMembersNumbersTakeTheBoostersOnceAndSurvivalsCarriedHp) {
    struct Case {
        const char* what;
        bool boostKi, boostHp;
        GameMode mode;
        int carriedHp;
        float kiShare;  // of the maximum
        float hpMult;   // of the data's maximum
        int hp;         // 0: the maximum
    };
    // The HP booster acts in two ways. It raises the maximum by 1.3, and in survival it also
    // doubles the carried HP, so 120 becomes 240 and not 156. The last row carries 120 outside
    // survival, where it is ignored and the fighter starts at the maximum.
    const Case cases[] = {
        {"no boosters", false, false, GameMode::ARCADE, 0, 0.5f, 1.0f, 0},
        {"KI booster", true, false, GameMode::ARCADE, 0, 1.0f, 1.0f, 0},
        {"HP booster", false, true, GameMode::ARCADE, 0, 0.5f, 1.3f, 0},
        {"survival carries the HP", false, false, GameMode::SURVIVAL, 120, 0.5f, 1.0f, 120},
        {"survival with the HP booster doubles it", false, true, GameMode::SURVIVAL, 120, 0.5f, 1.3f, 240},
        {"carried HP only in survival", false, false, GameMode::ARCADE, 120, 0.5f, 1.0f, 0},
    };
    auto& gm = GameManager::I();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // LoadLevelPower uses the boosters up, so they have to be set again for every row.
        gm.BoostKi = c.boostKi;
        gm.BoostHp = c.boostHp;
        gm.gameMode = c.mode;
        gm.currentHP = c.carriedHp;
        player->LoadLevelPower();
        const int base = player->currentPowerData().getMaxHP(player->Level);
        // The maximum is cut to a whole number, not rounded: a base of 101 with the booster gives
        // 131.
        EXPECT_EQ(player->MaxHP(), static_cast<int>(c.hpMult * static_cast<float>(base)));
        EXPECT_EQ(player->HP(), c.hp ? c.hp : player->MaxHP());
        EXPECT_FLOAT_EQ(player->KI(), c.kiShare * player->maxKI);
        EXPECT_FALSE(gm.BoostKi);
        EXPECT_FALSE(gm.BoostHp);
    }
    // The game manager outlives this test, so the mode and the carried HP are put back for the
    // ones that follow.
    gm.gameMode = GameMode::ARCADE;
    gm.currentHP = 0;
}

TEST(NpcControlRules, TheRemoteLockDressesBossesAndTheFirstSkin) {
    struct Case {
        const char* skin;
        bool lock;
        int level;
        const char* shown;
    };
    // With the lock off the skin stays as it is. With it on, levels 4, 9 and 14 show e5 whatever
    // the skin, and only at other levels does e1 become e7. The row with e1 at level 9 fixes the
    // order of the two rules: it gives e5.
    const Case cases[] = {{"e3", false, 4, "e3"},  {"e1", false, 2, "e1"}, {"e3", true, 4, "e5"}, {"e1", true, 9, "e5"},
                          {"e12", true, 14, "e5"}, {"e1", true, 2, "e7"},  {"e3", true, 2, "e3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        EXPECT_EQ(NpcControl::SkinFor(c.skin, c.lock, c.level), c.shown);
    }
}

TEST(NpcControlRules, OnlyAnExactlyFullBarCountsAsFull) {
    engine::Prefs::UseMemory();
    auto* enemy = test::MakeArenaFighter<NpcControl>("E", false, 0);
    enemy->maxKI = 100;
    // A value slightly above the maximum must not count, so a comparison with >= would fail here.
    enemy->SetKI(100.4f);
    EXPECT_FALSE(enemy->IsMaxKi());
    enemy->SetKI(100);
    EXPECT_TRUE(enemy->IsMaxKi());
}

TEST(NpcMoveRules, TheEnemyJumpsOnlyFarFromAPlayerWhoIsNotInAStrongSkill) {
    struct Case {
        const char* what;
        float distance;
        bool strongSkill;
        bool jumps;
    };
    const Case cases[] = {{"too close", 100, false, false},
                          {"far but the player is in a strong skill", 400, true, false},
                          {"far", 400, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row builds its own arena from a reset engine and the same seed, so the outcomes
        // differ only through the distance and the strong-skill flag.
        engine::Engine::I().Reset();
        engine::Random::SeedAll(3);
        test::MakeArena();
        auto* player = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        auto* enemy = test::MakeArenaFighter<NpcControl>("E", false, c.distance);
        player->_oppenent = enemy;
        enemy->_oppenent = player;
        // Only the player gets probe states. The enemy has to keep its real walk, which the cast
        // below depends on.
        test::AddProbeStates(*player);
        test::ReadyFighter(*player, test::ArenaFighterData("P"), true);
        test::ReadyFighter(*enemy, test::ArenaFighterData("E"), false);
        auto* walk = dynamic_cast<NPCMoveState*>(enemy->moveState());
        ASSERT_NE(walk, nullptr);
        // The threshold lies between the distances in the table: 100 is too close, 400 is far
        // enough.
        walk->jumpDistance = 150;
        player->isStrongSkill = c.strongSkill;
        enemy->ChangeState(walk);
        bool jumped = false;
        // A jump may take some frames to come, so each row gets up to 120, two seconds. The rows
        // that expect none have to last through all of them.
        for (int frame = 0; frame < 120 && !jumped; ++frame) {
            walk->canJump = true;  // every visit may jump
            test::Step(1);
            jumped = walk->isJump;
        }
        EXPECT_EQ(jumped, c.jumps);
    }
}

}  // namespace
}  // namespace kf
