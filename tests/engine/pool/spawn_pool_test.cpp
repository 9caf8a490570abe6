// Object pools: handing out, taking back, reuse, and delayed returns tied to one spawn.
#include "engine/pool/spawn_pool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/core.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/pool/poolable.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

// Records the pool's calls and the object's own lifecycle, in order.
std::vector<std::string>* gJournal = nullptr;
void Note(const std::string& s) {
    if (gJournal) gJournal->push_back(s);
}

class Spark : public Component, public IPoolable {
public:
    int spawned = 0, despawned = 0, enabled = 0, disabled = 0, awoken = 0;
    SpawnPool* lastPool = nullptr;
    float lifeTime = 0;  // > 0: asks the pool to take it back after this long, like a timed effect
    void Awake() override {
        ++awoken;
        Note("awake");
    }
    void OnEnable() override {
        ++enabled;
        Note("enable");
    }
    void OnDisable() override {
        ++disabled;
        Note("disable");
    }
    void OnSpawned(SpawnPool& pool) override {
        ++spawned;
        lastPool = &pool;
        Note("spawned");
        if (lifeTime > 0) pool.Despawn(transform(), lifeTime);
    }
    void OnDespawned(SpawnPool&) override {
        ++despawned;
        Note("despawned");
    }
};

constexpr const char* kSpark = "Effects/Spark";
constexpr const char* kDust = "Effects/Dust";

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal = &journal;
        built = 0;
        Templates::Register(kSpark, [this](Transform* parent) {
            ++built;
            GameObject* go = GameObject::Create("Spark", parent);
            go->transform()->SetLocalScale({2, 2, 1});
            go->AddComponent<Spark>();
            GameObject::Create("glow", go->transform())->AddComponent<Spark>();
            return go;
        });
        Templates::Register(kDust, [](Transform* parent) { return GameObject::Create("Dust", parent); });
        pool = PoolManager::Create("InGameEffect");
    }
    void TearDown() override {
        gJournal = nullptr;
        Templates::Clear();
    }
    static Spark* SparkOf(Transform* t) { return t->gameObject()->GetComponent<Spark>(); }

    std::vector<std::string> journal;
    int built = 0;
    SpawnPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, PoolsAreFoundByNameWhileTheyLive) {
    EXPECT_EQ(PoolManager::Pools("InGameEffect"), pool);
    EXPECT_EQ(PoolManager::Create("InGameEffect"), pool);  // one pool per name
    EXPECT_EQ(pool->gameObject()->name, "InGameEffect");
    {
        log::Capture capture;
        EXPECT_EQ(PoolManager::Pools("Nowhere"), nullptr);
        EXPECT_TRUE(capture.Contains("Nowhere"));
    }
    Engine::I().DestroyNow(pool->gameObject());
    EXPECT_FALSE(PoolManager::Has("InGameEffect"));
}

TEST_F(SpawnPoolTest, PreloadBuildsIdleInstancesOnceAndSpawnGrowsOnDemand) {
    EXPECT_TRUE(pool->CreatePrefabPool(kSpark, 2));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->CountIdle(kSpark), 2);
    // Registering again keeps the first sub-pool and builds nothing.
    EXPECT_FALSE(pool->CreatePrefabPool(kSpark, 5));
    EXPECT_EQ(built, 2);
    // Idle instances have not woken: they wake when first handed out.
    EXPECT_TRUE(journal.empty());

    std::vector<Transform*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(kSpark, {float(i), 0, 0}));
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool->CountSpawned(kSpark), 3);
    EXPECT_EQ(pool->CountIdle(kSpark), 0);
    EXPECT_NE(out[0], out[1]);
    EXPECT_NE(out[1], out[2]);
    EXPECT_EQ(pool->Spawned(), out);

    // A template with no sub-pool gets one on its first spawn; an unknown one gives nothing.
    EXPECT_NE(pool->Spawn(kDust), nullptr);
    EXPECT_TRUE(pool->HasPrefabPool(kDust));
    log::Capture capture;
    EXPECT_EQ(pool->Spawn("Effects/Missing"), nullptr);
    EXPECT_FALSE(pool->CreatePrefabPool("Effects/Missing", 3));
    EXPECT_TRUE(capture.Contains("Effects/Missing"));
}

TEST_F(SpawnPoolTest, SpawnPlacesActivatesAndCallsOnSpawnedAfterOnEnable) {
    GameObject* fighter = GameObject::Create("fighter");
    fighter->transform()->SetPosition({100, 0, 0});
    fighter->transform()->SetLocalScale({-1, 1, 1});
    Transform* t = pool->Spawn(kSpark, {40, 5, 0}, 30, fighter->transform());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->gameObject()->activeInHierarchy());
    EXPECT_EQ(t->parent(), fighter->transform());
    EXPECT_NEAR(t->position().x, 40, 1e-4f);
    EXPECT_NEAR(t->position().y, 5, 1e-4f);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 1}));
    // Both the root and the child component hear it, after they woke.
    EXPECT_EQ(journal, (std::vector<std::string>{"awake", "enable", "awake", "enable", "spawned", "spawned"}));
    EXPECT_EQ(SparkOf(t)->lastPool, pool);
    EXPECT_TRUE(pool->IsSpawned(t));
    EXPECT_EQ(PoolManager::PoolOf(t), pool);
}

TEST_F(SpawnPoolTest, DespawnIsIdempotentAndReusesTheSameInstance) {
    Transform* t = pool->Spawn(kSpark, {0, 0, 0}, 0, nullptr);
    Spark* s = SparkOf(t);
    t->SetLocalScale({-5, 1, 1});  // the user changes it; a new spawn starts from the template's
    journal.clear();

    pool->Despawn(t);
    pool->Despawn(t);
    pool->Despawn(t->gameObject());
    EXPECT_EQ(s->despawned, 1);
    EXPECT_EQ(s->disabled, 1);
    // OnDespawned runs while the object is still on, then it is switched off.
    EXPECT_EQ(journal, (std::vector<std::string>{"despawned", "despawned", "disable", "disable"}));
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_EQ(t->parent(), pool->transform());
    EXPECT_FALSE(pool->IsSpawned(t));
    EXPECT_TRUE(pool->Contains(t));

    Transform* again = pool->Spawn(kSpark, {1, 1, 0}, 0, nullptr);
    EXPECT_EQ(again, t);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(s->spawned, 2);
    EXPECT_EQ(s->awoken, 1);
    EXPECT_EQ(again->localScale(), (Vector3{2, 2, 1}));
}

TEST_F(SpawnPoolTest, DespawnOfAForeignObjectIsRefused) {
    GameObject* stranger = GameObject::Create("stranger");
    log::Capture capture;
    pool->Despawn(stranger);
    EXPECT_TRUE(capture.Contains("stranger"));
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(stranger));
}

TEST_F(SpawnPoolTest, DespawnParentedUnderAnotherObjectReturnsUnderThePool) {
    GameObject* fighter = GameObject::Create("fighter");
    Transform* t = pool->Spawn(kSpark, {0, 0, 0}, 0, fighter->transform());
    pool->Despawn(t);
    EXPECT_EQ(t->parent(), pool->transform());
    // Destroying the old parent now leaves the pooled instance alone.
    Engine::I().DestroyNow(fighter);
    EXPECT_EQ(pool->CountIdle(kSpark), 1);
}

TEST_F(SpawnPoolTest, DelayedDespawnRunsOnScaledTime) {
    Transform* t = pool->Spawn(kSpark);
    pool->Despawn(t, 0.5f);
    kf::test::Step(29);
    EXPECT_TRUE(pool->IsSpawned(t));
    kf::test::Step(1);
    EXPECT_FALSE(pool->IsSpawned(t));

    // At half speed the same wait takes twice the frames.
    Time::SetTimeScale(0.5f);
    Transform* u = pool->Spawn(kSpark);
    pool->Despawn(u, 0.5f);
    kf::test::Step(59);
    EXPECT_TRUE(pool->IsSpawned(u));
    kf::test::Step(1);
    EXPECT_FALSE(pool->IsSpawned(u));
    Time::SetTimeScale(1);

    // A zero wait takes it back at once.
    Transform* v = pool->Spawn(kSpark);
    pool->Despawn(v, 0);
    EXPECT_FALSE(pool->IsSpawned(v));
}

TEST_F(SpawnPoolTest, AnOldDelayedDespawnNeverTakesBackALaterSpawn) {
    Transform* t = pool->Spawn(kSpark);
    Spark* s = SparkOf(t);
    pool->Despawn(t, 1.0f);  // a timer for the first use
    kf::test::Step(10);
    pool->Despawn(t);  // taken back early by a hit
    Transform* again = pool->Spawn(kSpark);
    ASSERT_EQ(again, t);  // the same instance, in its second use
    kf::test::Step(60);   // the first timer's moment passes
    EXPECT_TRUE(pool->IsSpawned(t));
    EXPECT_EQ(s->despawned, 1);
    // Its own timer still works.
    pool->Despawn(t, 0.25f);
    kf::test::Step(15);
    EXPECT_FALSE(pool->IsSpawned(t));
    EXPECT_EQ(s->despawned, 2);
}

TEST_F(SpawnPoolTest, TimerSetInOnSpawnedBelongsToThatSpawn) {
    // An effect that returns itself after its life time, taken back early once and reused.
    Templates::Register("Effects/Timed", [](Transform* parent) {
        GameObject* go = GameObject::Create("Timed", parent);
        go->AddComponent<Spark>()->lifeTime = 1.0f;
        return go;
    });
    Transform* t = pool->Spawn("Effects/Timed");
    kf::test::Step(30);
    pool->Despawn(t);
    ASSERT_EQ(pool->Spawn("Effects/Timed"), t);
    kf::test::Step(45);  // 1.25 s after the first spawn: the first timer is stale
    EXPECT_TRUE(pool->IsSpawned(t));
    kf::test::Step(15);  // 1 s after the second spawn
    EXPECT_FALSE(pool->IsSpawned(t));
    EXPECT_EQ(SparkOf(t)->despawned, 2);
}

TEST_F(SpawnPoolTest, DespawnAllTakesEveryInstanceBackInSpawnOrder) {
    Transform* a = pool->Spawn(kDust);
    Transform* b = pool->Spawn(kSpark);
    Transform* c = pool->Spawn(kDust);
    pool->Despawn(a);
    Transform* d = pool->Spawn(kDust);  // a reused: now the latest
    EXPECT_EQ(d, a);
    EXPECT_EQ(pool->Spawned(), (std::vector<Transform*>{b, c, d}));
    journal.clear();
    pool->DespawnAll();
    EXPECT_TRUE(pool->Spawned().empty());
    EXPECT_EQ(pool->CountIdle(kDust), 2);
    EXPECT_EQ(pool->CountIdle(kSpark), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"despawned", "despawned", "disable", "disable"}));
}

// A blast whose return spawns its hit effect from the same pool, and which may be taken back from
// inside its own callbacks.
class Blast : public Component, public IPoolable {
public:
    bool despawnInSpawn = false;
    Transform* effect = nullptr;
    void OnSpawned(SpawnPool& pool) override {
        if (despawnInSpawn) pool.Despawn(transform());
    }
    void OnDespawned(SpawnPool& pool) override {
        pool.Despawn(transform());  // asking again from inside is harmless
        effect = pool.Spawn("Effects/Blast", transform()->position());
    }
};

TEST_F(SpawnPoolTest, CallbacksMaySpawnAndDespawnFromTheSamePool) {
    Templates::Register("Effects/Blast", [](Transform* parent) {
        GameObject* go = GameObject::Create("Blast", parent);
        go->AddComponent<Blast>();
        return go;
    });
    Transform* t = pool->Spawn("Effects/Blast", {7, 0, 0});
    auto* blast = t->gameObject()->GetComponent<Blast>();
    pool->Despawn(t);
    // The returning blast is not handed out again to its own callback.
    ASSERT_NE(blast->effect, nullptr);
    EXPECT_NE(blast->effect, t);
    EXPECT_FALSE(pool->IsSpawned(t));
    EXPECT_TRUE(pool->IsSpawned(blast->effect));
    EXPECT_NEAR(blast->effect->position().x, 7, 1e-4f);
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST_F(SpawnPoolTest, DestroyedInstancesAreForgotten) {
    Transform* t = pool->Spawn(kSpark);
    Destroy(t->gameObject());
    kf::test::Step();
    EXPECT_EQ(pool->CountTotal(kSpark), 0);
    Transform* u = pool->Spawn(kSpark);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(pool->CountTotal(kSpark), 1);
    EXPECT_EQ(built, 2);
}

}  // namespace
}  // namespace kf::engine
