// The effect spawner: registration with the battle's pool, auras, slots placed with the facing.
#include "combat/fighter_effect_spam.hpp"

#include <gtest/gtest.h>

#include "combat/auto_destroy_fx.hpp"
#include "engine/core/core.hpp"
#include "engine/pool/pool.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

// Runs the effect spawner against a real pool and counts what that pool holds. Each test calls
// Init on the spawner before using it, then reads the result from the pool's spawned list rather
// than from the spawner alone. SetUp comes first because it registers the templates and creates
// the pool under the name in kPoolName.
class EffectSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        builds = 0;
        for (const char* path : {"Test/Aura", "Test/TransformAura", "Test/Dust", "Test/Flash", "Test/Spark"}) {
            // The builder keeps `this` to count its builds, so it must not outlive the fixture;
            // TearDown clears the templates for that reason.
            engine::Templates::Register(path, [this, path](engine::Transform* parent) {
                ++builds;
                return engine::GameObject::Create(path, parent);
            });
        }
        // Builds of this template are not counted in `builds`.
        engine::Templates::Register("Test/Timed", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Timed", parent);
            go->AddComponent<AutoDestroyFX>()->lifeTime = 0.5f;
            return go;
        });
        pool = engine::PoolManager::Create(FighterEffectSpam::kPoolName);
        auto* go = engine::GameObject::Create("Fighter");
        body = engine::GameObject::Create("BODY", go->transform())->transform();
        engine::GameObject::Create("SPRITE", body);
        spam = go->AddComponent<FighterEffectSpam>();
        spam->auraPrefab.prefab = "Test/Aura";
        spam->tranformAuraPrefab.prefab = "Test/TransformAura";
        spam->jumpFXPrefab = {"Test/Dust", {30, -40, 0}};
        spam->blockFxPrefab.prefab = "Test/Spark";
    }
    void TearDown() override { engine::Templates::Clear(); }

    int builds = 0;
    engine::SpawnPool* pool = nullptr;
    engine::Transform* body = nullptr;
    FighterEffectSpam* spam = nullptr;
};

// Covers repeated registration and slots left without a template.
TEST_F(EffectSpawnerTest, RegisteringTwiceKeepsTheFirstSubPool) {
    spam->Init();
    EXPECT_TRUE(pool->HasPrefabPool("Test/Aura"));
    EXPECT_FALSE(pool->HasPrefabPool("Test/Flash"));  // no switch flash: nothing registered for it
    spam->AddNewPrefab("Test/Spark", 3, 10);
    EXPECT_EQ(builds, 0);  // the block spark was registered by Init without preloading
    // The first call builds three instances and the second must add none; a second preload would
    // make the total 6.
    spam->AddNewPrefab("Test/Timed", 3, 10);
    spam->AddNewPrefab("Test/Timed", 3, 10);
    EXPECT_EQ(pool->CountTotal("Test/Timed"), 3);
    spam->SpawnFxChangeHero({0, 0, 0});  // no template set: nothing
    EXPECT_TRUE(pool->Spawned().empty());
}

// Both orders are tried, since one hide call has to release the aura shown by the other call too.
TEST_F(EffectSpawnerTest, HidingEitherAuraGivesBackAllShownAuras) {
    spam->Init();
    spam->ShowAura(true, true, engine::Color::red());
    spam->ShowAuraTranform(true, engine::Color::blue());
    EXPECT_EQ(pool->Spawned().size(), 2u);
    spam->ShowAuraTranform(false, engine::Color::blue());
    EXPECT_TRUE(pool->Spawned().empty());
    EXPECT_TRUE(spam->objectSpawn.empty());

    spam->ShowAuraTranform(true, engine::Color::blue());
    spam->ShowAura(true, true, engine::Color::red());
    spam->ShowAura(false, true, engine::Color::red());
    EXPECT_TRUE(pool->Spawned().empty());
}

TEST_F(EffectSpawnerTest, SlotOffsetsFollowTheFacing) {
    spam->Init();
    spam->SpawnJumpFX();
    ASSERT_EQ(pool->Spawned().size(), 1u);
    EXPECT_EQ(pool->Spawned()[0]->position(), (engine::Vector3{30, -40, 0}));
    // Only x is mirrored: 30 times -1 gives -30, while y stays -40. The first effect is still out,
    // so the new one is at index 1.
    body->SetLocalScale({-1, 1, 1});  // facing left: the offset's forward side mirrors
    spam->SpawnJumpFX();
    ASSERT_EQ(pool->Spawned().size(), 2u);
    EXPECT_EQ(pool->Spawned()[1]->position(), (engine::Vector3{-30, -40, 0}));
}

TEST_F(EffectSpawnerTest, TimedEffectReturnsByItself) {
    spam->Init();
    engine::Transform* t = spam->SpawnPrefab("Test/Timed");
    ASSERT_NE(t, nullptr);
    // At 60 frames a second, 20 frames are about 0.33 s, short of the 0.5 s lifetime; the next 20
    // bring it to about 0.67 s.
    test::Step(20);
    EXPECT_TRUE(pool->IsSpawned(t));
    test::Step(20);
    EXPECT_FALSE(pool->IsSpawned(t));
}

}  // namespace
}  // namespace kf
