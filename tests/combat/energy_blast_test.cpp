// The energy blast states (KI, alternating hands, timed muzzle effect and blast, the enemy's series)
// and the blasts themselves: flight, hits, blasts cancelling each other, the counter's blast, a blast
// whose hit data is missing, and the lifetime.
#include "combat/battle_layers.hpp"
#include "combat/ki_blast.hpp"
#include "combat/normal_move_state.hpp"
#include "combat_states_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;

class EnergyBlastTest : public test::CombatStatesTest {
protected:
    // The base set-up comes first because the fighters and the pool used below belong to it. The
    // templates must be registered before a state or Fire asks for them by path.
    void SetUp() override {
        test::CombatStatesTest::SetUp();
        for (auto [path, layer] : {std::pair{"Test/KiBlast", BattleLayers::PlayerSkill},
                                   std::pair{"Test/EnemyKiBlast", BattleLayers::EnemySkill}})
            engine::Templates::Register(path, [path = path, layer = layer](engine::Transform* parent) {
                // The factory runs long after this loop has ended, so path and layer are captured
                // by value. The layer differs per side, because the masks set below decide what
                // each blast can meet.
                auto* go = engine::GameObject::Create(path, parent);
                go->layer = layer;
                go->tag = KiBlast::kTag;
                go->AddComponent<engine::BoxCollider2D>(engine::Vector2{10, 10});
                auto* blast = go->AddComponent<KiBlast>();
                blast->lifeTime = 1.0f;
                blast->moveSpeed = 500;  // this battlefield's fighters are 100 units tall
                return go;
            });
        engine::Templates::Register("Test/CounterKi", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("CounterKi", parent);
            go->layer = BattleLayers::PlayerSkill;
            go->tag = KiBlast::kTag;
            go->AddComponent<engine::BoxCollider2D>(engine::Vector2{10, 10});
            // Fire looks this component up as a KiBlast, so the counter's blast goes through the
            // same start call as the ordinary ones.
            go->AddComponent<CounterKi>()->moveSpeed = 500;
            return go;
        });
        for (const char* path : {"Test/Muzzle", "Test/Boom"})
            engine::Templates::Register(
                path, [path](engine::Transform* parent) { return engine::GameObject::Create(path, parent); });
        // Skills see the other side's skills as well as its bodies.
        player->opMask = engine::LayerMask::Of(BattleLayers::Enemy) | engine::LayerMask::Of(BattleLayers::EnemySkill);
        enemy->opMask = engine::LayerMask::Of(BattleLayers::Player) | engine::LayerMask::Of(BattleLayers::PlayerSkill);
        SetData(player, {BlastData("P", "Test/KiBlast")});
        SetData(enemy, {BlastData("E", "Test/EnemyKiBlast")});
        player->SetKI(100);
        enemy->SetKI(100);
        test::Step(1);
    }
    // The times are spaced so that the steps can be told apart at 60 frames a second: the muzzle
    // effect at 0.05 s is frame 3, the blast at 0.1 s is frame 6, and the state ends at 0.3 s,
    // frame 18.
    static CharacterInfo BlastData(const std::string& name, const std::string& blast) {
        CharacterInfo d = Data(name);
        d.normalMoveData.projectile = {blast, 0.1f, {30, 0, 0}, true};
        d.normalMoveData.particleFx = {"Test/Muzzle", 0.05f, {30, 0, 0}, false};
        d.normalMoveData.endTime = 0.3f;
        // The KI checks rest on this cost: from 100, one blast leaves 80 and two leave 60, and 19
        // is one short of paying.
        d.normalMoveData.kiCost = 20;
        // Both entries get the effect because ordinary blasts use the NORMAL_MOVE hit and the
        // counter's blast uses COUNTER_ATK. The loop takes references, so it edits the list in d
        // itself.
        for (HitData& h : d.hitDataList)
            if (h.index == HitDataIndexName::NORMAL_MOVE || h.index == HitDataIndexName::COUNTER_ATK)
                h.hitFx = "Test/Boom";
        return d;
    }
    // Puts a blast straight into the field without the blast state, so no KI is paid and there is
    // no 0.1 s wait. Rotation 0 flies to the right and 180 to the left. StartSkill must follow the
    // spawn, since it ties the blast to its owner; owner must not be null.
    KiBlast* Fire(const char* path, BaseCharacter* owner, Vector3 at, float rotationZ) {
        engine::Transform* t = pool->Spawn(path, at, rotationZ);
        auto* blast = t->gameObject()->GetComponent<KiBlast>();
        blast->StartSkill(*owner);
        return blast;
    }
};

TEST_F(EnergyBlastTest, BlastStatePaysAlternatesHandsAndSpawnsAtItsTimes) {
    player->Enter(StateSlot::normalMove);
    EXPECT_FLOAT_EQ(player->KI(), 80);
    EXPECT_EQ(player->LastAnim(), "Normal_Skill_1");  // the first blast of a fight
    test::Step(3);                                    // 0.05 s: the muzzle effect
    EXPECT_EQ(pool->CountSpawned("Test/Muzzle"), 1);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
    test::Step(4);  // 0.1 s: the blast, placed at the body offset and turned toward the opponent
    ASSERT_EQ(pool->CountSpawned("Test/KiBlast"), 1);
    // The newest spawn is the blast, and the opponent stands to the right of the player, so
    // turning toward it means an angle of 0.
    EXPECT_NEAR(pool->Spawned().back()->rotationZ(), 0.0f, 0.01f);
    StepUntil([&] { return player->stateID() != StateID::NormalMoveStateID; });
    EXPECT_EQ(player->stateID(), StateID::IdleStateID);
    EXPECT_EQ(pool->CountSpawned("Test/Muzzle"), 0);  // kept by the state, gone with it
    player->Enter(StateSlot::normalMove);
    EXPECT_EQ(player->LastAnim(), "Normal_Skill_0");
    // KI is set directly to one below the cost of 20, so only the price can refuse the entry.
    player->SetKI(19);
    EXPECT_FALSE(player->GetState(StateSlot::normalMove)->CanEnterState());
}

TEST_F(EnergyBlastTest, InterruptedBlastNeverSpawnsItsProjectile) {
    player->Enter(StateSlot::normalMove);
    // Two frames are 0.033 s, before both the muzzle effect and the blast are due. The 30 frames
    // after the hit run far past 0.1 s, so a blast that was merely late would show up.
    test::Step(2);
    player->OnGetHit(test::MakeHit(HitDataIndexName::ATK_COMBO_1, 5), {});
    test::Step(30);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
}

TEST_F(EnergyBlastTest, BlastFliesHitsTheOpponentAndShowsItsEffect) {
    const int hp = enemy->HP();
    player->Enter(StateSlot::normalMove);
    // The wait is 6 frames and the flight 150 units at about 8.3 a frame, 18 frames, so the hit is
    // due near frame 24. The tolerance of 2 leaves room for the blast's own half width of 5 units
    // and for the order of updates within a frame.
    const int frames = StepUntil([&] { return enemy->stateID() == StateID::HitNormalStateID; });
    EXPECT_EQ(hp - enemy->HP(), 15);
    // 500 units a second from x -70 to the body's edge at 80, after the 0.1 s wait.
    EXPECT_NEAR(frames, 6 + 150 / (500 / 60.0f), 2);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
    EXPECT_EQ(pool->CountSpawned("Test/Boom"), 1);
}

TEST_F(EnergyBlastTest, TwoBlastsCancelEachOtherWithOneEffect) {
    const int hp = player->HP(), enemyHp = enemy->HP();
    Fire("Test/KiBlast", player, {-50, kRestY, 0}, 0);
    Fire("Test/EnemyKiBlast", enemy, {50, kRestY, 0}, 180);
    // The blasts close on each other at 1000 units a second, about 16.7 a frame. The 100 units
    // between them, less 10 for the two half widths, are gone in about six frames, so ten are
    // enough.
    test::Step(10);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
    EXPECT_EQ(pool->CountSpawned("Test/EnemyKiBlast"), 0);
    EXPECT_EQ(pool->CountSpawned("Test/Boom"), 1);  // only the blast that touched shows it
    EXPECT_EQ(player->HP(), hp);
    EXPECT_EQ(enemy->HP(), enemyHp);
}

TEST_F(EnergyBlastTest, CounterBlastDeliversTheCounterHit) {
    const int hp = enemy->HP();
    Fire("Test/CounterKi", player, {0, kRestY, 0}, 0);
    test::Step(20);
    // The ordinary blast takes 15 from the same opponent, so a loss of 12 shows that this one used
    // the COUNTER_ATK entry.
    EXPECT_EQ(hp - enemy->HP(), 12);
}

TEST_F(EnergyBlastTest, BlastWithoutHitDataIsUsedUpHarmlessly) {
    CharacterInfo d = BlastData("P", "Test/KiBlast");
    // Only the NORMAL_MOVE hit is removed; the projectile data stays, so the blast can still be
    // fired but finds no hit to deliver.
    std::erase_if(d.hitDataList, [](const HitData& h) { return h.index == HitDataIndexName::NORMAL_MOVE; });
    SetData(player, {d});
    const int hp = enemy->HP();
    Fire("Test/KiBlast", player, {0, kRestY, 0}, 0);
    test::Step(20);
    EXPECT_EQ(enemy->HP(), hp);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);
    // Twenty frames are 0.33 s, well short of the 1 s lifetime, so it was the contact that used
    // the blast up and not the clock.
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
}

TEST_F(EnergyBlastTest, BlastThatMeetsNothingReturnsSilentlyAfterItsLifetime) {
    Fire("Test/KiBlast", player, {-150, kRestY, 0}, 180);  // away from the opponent
    // The lifetime of 1 s is 60 frames: after 55 the blast must still be there, and after 65 it
    // must be gone.
    test::Step(55);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 1);
    test::Step(10);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);
    EXPECT_EQ(pool->CountSpawned("Test/Boom"), 0);
}

TEST_F(EnergyBlastTest, BlastFromInsideTheOpponentHitsAtOnce) {
    const int hp = enemy->HP();
    // The body's near edge is at x 80, so a blast placed at 95 overlaps it from the start. The
    // contact has to count even though the blast never crossed the edge.
    Fire("Test/KiBlast", player, {95, kRestY, 0}, 0);
    test::Step(1);
    EXPECT_EQ(hp - enemy->HP(), 15);
}

TEST_F(EnergyBlastTest, BlastInFlightOutlivesItsOwner) {
    const int hp = enemy->HP();
    Fire("Test/KiBlast", player, {-50, kRestY, 0}, 0);
    // The owner goes only after StartSkill has run. From then on the blast has to deliver its 15
    // damage without the player's object; the flight from -50 takes about 15 frames, so 20 cover
    // it.
    engine::Destroy(player->gameObject());
    test::Step(20);
    EXPECT_EQ(hp - enemy->HP(), 15);
    EXPECT_EQ(pool->CountSpawned("Test/KiBlast"), 0);  // the pool took it back
    EXPECT_EQ(pool->CountSpawned("Test/Boom"), 1);
}

TEST_F(EnergyBlastTest, EnemySeriesRepeatsWithTheFixedAnimationsAndAsksTheAi) {
    enemy->brain.holdTasks = true;
    enemy->Enter(StateSlot::normalMove);
    EXPECT_EQ(enemy->LastAnim(), "Normal_Skill_1");
    StepUntil([&] { return enemy->brain.Count("NormalMoveThinging") > 0; });
    auto* blast = enemy->As<NPCNormalMoveState>(StateSlot::normalMove);
    // ResetMove starts the next blast of the series without leaving the state: it swaps the hand
    // and pays again, so the KI goes from 100 to 80 on entry and to 60 here.
    blast->ResetMove();
    EXPECT_EQ(enemy->LastAnim(), "Normal_Skill_0");
    EXPECT_FLOAT_EQ(enemy->KI(), 60);
    blast->ResetMove();
    EXPECT_EQ(enemy->LastAnim(), "Normal_Skill_1");
    test::Step(8);
    // The two are the first and the last blast. No frame passes between the ResetMove calls, so
    // the middle one never gets through its 0.1 s wait. A blast that has already hit is no longer
    // in the pool's list and is counted by its Boom instead, hence the sum.
    EXPECT_EQ(pool->CountSpawned("Test/EnemyKiBlast") + pool->CountSpawned("Test/Boom"), 2);
}

}  // namespace
}  // namespace kf
