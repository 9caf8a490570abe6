// The block and the counter: what each kind of blow does to a guarded or countering fighter, the
// length of a guard, the counter's lunge, its strike with timed projectiles, and where both end.
#include "combat/battle_layers.hpp"
#include "combat/block_state.hpp"
#include "combat/counter_state.hpp"
#include "combat/ki_blast.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

using test::MakeHit;
using test::StateFighter;

class BlockCounterTest : public test::CombatStatesTest {};

// Every kind of blow against the player's block and against its ready counter, with the enemy as the
// attacker: the player's reaction, what it costs each side, and whether the counter strike started.
TEST_F(BlockCounterTest, EachKindOfBlowAgainstBlockAndCounter) {
    struct Case {
        const char* what;
        StateSlot stance;
        HitType type;
        bool canCounter, breaksBlock;
        StateID after;
        int victimLoss;
        int attackerLoss;
        bool strike;
    } cases[] = {
        {"normal blow on block: a tenth", StateSlot::block, HitType::Normal, false, false, StateID::BlockStateID, 2, 0,
         false},
        {"hard blow on block", StateSlot::block, HitType::Hard, false, false, StateID::BlockStateID, 2, 0, false},
        {"block breaker still costs a tenth", StateSlot::block, HitType::Normal, false, true, StateID::BlockStateID, 2,
         0, false},
        {"counterable blow on block is just blocked", StateSlot::block, HitType::Normal, true, false,
         StateID::BlockStateID, 2, 0, false},
        {"broken blow goes through the block", StateSlot::block, HitType::Broken, false, false,
         StateID::HitNormalStateID, 25, 0, false},
        {"counterable normal blow is countered", StateSlot::counter, HitType::Normal, true, false,
         StateID::CounterStateID, 0, 30, true},
        {"counterable hard blow is countered", StateSlot::counter, HitType::Hard, true, false, StateID::CounterStateID,
         0, 30, true},
        {"uncounterable blow lands on a counter", StateSlot::counter, HitType::Normal, false, false,
         StateID::HitNormalStateID, 25, 0, false},
        {"uncounterable hard blow throws a counterer", StateSlot::counter, HitType::Hard, false, false,
         StateID::HitHardStateID, 25, 0, false},
        {"broken blow ignores the counter", StateSlot::counter, HitType::Broken, true, false, StateID::HitNormalStateID,
         25, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine::I().Reset();
        SetUp();
        player->buttons.blockHold = true;
        player->Enter(c.stance);
        test::Step(1);
        const int hp = player->HP(), enemyHp = enemy->HP();
        player->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 25, c.type, c.canCounter, c.breaksBlock),
                         player->transform()->position());
        EXPECT_EQ(player->stateID(), c.after);
        EXPECT_EQ(hp - player->HP(), c.victimLoss);
        EXPECT_EQ(enemyHp - enemy->HP(), c.attackerLoss);
        if (c.attackerLoss > 0) {
            EXPECT_EQ(enemy->stateID(), StateID::HitNormalStateID);  // struck back
        }
        if (auto* counter = player->As<CounterStateBase>(StateSlot::counter)) {
            EXPECT_EQ(counter->counterActive, c.strike);
        }
        if (c.strike) {
            EXPECT_EQ(player->LastAnim(), "Push");
        }
    }
}

TEST_F(BlockCounterTest, PlayerBlocksWhileTheButtonIsHeld) {
    player->sounds.clear();
    player->buttons.blockHold = true;
    player->Enter(StateSlot::block);
    EXPECT_EQ(player->sounds, std::vector<SoundIndex>{SoundIndex::JUMP});
    EXPECT_EQ(player->LastAnim(), "Block");
    test::Step(30);
    EXPECT_EQ(player->stateID(), StateID::BlockStateID);
    player->buttons.blockHold = false;
    test::Step(1);
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
}

TEST_F(BlockCounterTest, EnemyGuardTimeCountsDownIsNeverShortenedAndCarriesOver) {
    auto* block = enemy->As<NPCBlockState>(StateSlot::block);
    ASSERT_NE(block, nullptr);
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::block);
    block->SetBlockTime(0.5f);
    block->SetBlockTime(0.1f);  // a shorter guard does not replace the longer one
    EXPECT_FLOAT_EQ(block->blockTime, 0.5f);
    const int frames = StepUntil([&] { return enemy->brain.Count("EndCurrentTask") > 0; });
    EXPECT_NEAR(frames, 31, 1);  // 0.5 s, then the first frame below zero

    // A guard cut short by a hit leaves its time for the next block.
    enemy->brain.holdTasks = false;
    enemy->brain.calls.clear();
    enemy->Enter(StateSlot::idle);
    enemy->Enter(StateSlot::block);
    block->SetBlockTime(1.0f);
    test::Step(12);
    enemy->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Broken), {});
    EXPECT_EQ(enemy->stateID(), StateID::HitNormalStateID);
    const float left = block->blockTime;
    EXPECT_GT(left, 0.7f);
    enemy->Enter(StateSlot::block);
    EXPECT_FLOAT_EQ(block->blockTime, left);
}

TEST_F(BlockCounterTest, EnemyThinksAgainWhenABlowIsBlocked) {
    enemy->Enter(StateSlot::block);
    enemy->As<NPCBlockState>(StateSlot::block)->SetBlockTime(2);
    enemy->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 10), {});
    EXPECT_EQ(enemy->brain.Count("BlockStateThinking"), 1);
    EXPECT_EQ(enemy->stateID(), StateID::BlockStateID);
}

// The ready counter lunges forward at spd, slowed by friction every frame for moveTime, then waits
// until endTime and falls back into a block while the button is held, else into idle.
TEST_F(BlockCounterTest, CounterLungesWaitsAndEndsInBlockOrIdle) {
    struct Case {
        bool held;
        StateID end;
    } cases[] = {{true, StateID::BlockStateID}, {false, StateID::IdleStateID}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held ? "button held" : "button released");
        engine::Engine::I().Reset();
        SetUp();
        test::Step(1);
        player->buttons.blockHold = c.held;
        const float x0 = player->transform()->position().x;
        player->Enter(StateSlot::counter);
        EXPECT_TRUE(player->canCounterAtk);
        EXPECT_EQ(player->LastAnim(), "Counter_prepare");
        test::Step(12);  // past moveTime (0.1 s)
        // Six frames of lunge: 300, 270, 243, ... units per second.
        float expected = 0, speed = 300;
        for (int i = 0; i < 6; ++i) {
            expected += speed / 60.0f;
            speed *= 0.9f;
        }
        EXPECT_NEAR(player->transform()->position().x - x0, expected, 0.5f);
        EXPECT_EQ(player->stateID(), StateID::CounterStateID);
        StepUntil([&] { return player->stateID() != StateID::CounterStateID; });
        EXPECT_EQ(player->stateID(), c.end);
        EXPECT_FALSE(player->canCounterAtk);
    }
}

TEST_F(BlockCounterTest, CounterStrikeSpawnsEachEntryOnceAtItsTime) {
    engine::Templates::Register("Test/CounterKi", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("CounterKi", parent);
        go->layer = BattleLayers::PlayerSkill;
        go->tag = KiBlast::kTag;
        go->AddComponent<engine::BoxCollider2D>(engine::Vector2{10, 10});
        go->AddComponent<CounterKi>()->moveSpeed = 500;  // this battlefield's fighters are 100 units tall
        return go;
    });
    engine::Templates::Register("Test/Spark",
                                [](engine::Transform* parent) { return engine::GameObject::Create("Spark", parent); });
    CharacterInfo d = Data("P");
    d.counterStateData.projectile = {{"Test/CounterKi", 0.1f, {20, 0, 0}, true},
                                     {"Test/CounterKi", 0.3f, {20, 0, 0}, true}};
    d.counterStateData.particleFx = {{"Test/Spark", 0.0f, {}, false}};
    SetData(player, {d});
    test::Step(1);
    player->Enter(StateSlot::counter);
    enemy->transform()->SetPosition({400, kRestY, 0});  // out of reach of the blasts
    player->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true), {});
    ASSERT_TRUE(player->As<CounterStateBase>(StateSlot::counter)->counterActive);
    test::Step(2);
    EXPECT_EQ(pool->CountSpawned("Test/Spark"), 1);
    EXPECT_EQ(pool->CountSpawned("Test/CounterKi"), 0);
    test::Step(6);
    EXPECT_EQ(pool->CountSpawned("Test/CounterKi"), 1);
    // A second countered blow restarts the strike without spawning the first entries again.
    player->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true), {});
    test::Step(12);
    EXPECT_EQ(pool->CountSpawned("Test/CounterKi"), 1);
    test::Step(8);
    EXPECT_EQ(pool->CountSpawned("Test/CounterKi"), 2);
    EXPECT_EQ(pool->CountSpawned("Test/Spark"), 1);
    // The strike ends counterTime after the last countered blow; the kept effect goes with it.
    StepUntil([&] { return player->stateID() != StateID::CounterStateID; });
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_EQ(pool->CountSpawned("Test/Spark"), 0);
}

TEST_F(BlockCounterTest, EnemyCounterHandsItsEndsToTheAi) {
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::counter);
    StepUntil([&] { return enemy->brain.Count("EndCurrentTask") > 0; });
    EXPECT_EQ(enemy->brain.Count("CounterThinging"), 0);

    enemy->brain.calls.clear();
    enemy->Enter(StateSlot::idle);
    enemy->Enter(StateSlot::counter);
    enemy->OnGetHit(MakeHit(HitDataIndexName::ATK_COMBO_1, 10, HitType::Normal, true), {});
    StepUntil([&] { return enemy->brain.Count("CounterThinging") > 0; });
    EXPECT_EQ(enemy->brain.Count("CounterThinging"), 1);
    EXPECT_EQ(enemy->brain.Count("EndCurrentTask"), 0);
}

}  // namespace
}  // namespace kf
