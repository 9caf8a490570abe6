// Particles: bursts and rates, lifetimes, limits, gravity, looping, and that effects follow the
// cosmetic random stream only.
#include "engine/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

class RenderParticles : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSystem::Init(BackendKind::Null, 320, 180);
        // A fixed seed makes every run emit the same particles.
        Random::SeedAll(7);
    }
    void TearDown() override { RenderSystem::Shutdown(); }

    // Returns an emitter on an inactive object, so a test can set its fields before it wakes up.
    // The caller must activate the object, and must also call Play unless playOnAwake is set.
    ParticleSystem* Make(bool playOnAwake = false) {
        GameObject* go = GameObject::Create("fx");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        return ps;
    }
};

TEST_F(RenderParticles, BurstsRatesAndLifetimesCountAsConfigured) {
    struct Case {
        const char* what;
        float rate, duration;
        std::vector<ParticleSystem::Burst> bursts;
        int maxParticles;
        float life;
        int frames;
        int expected;
    };
    // Frames count at 60 per second. A burst due at 0.5 s is absent after 20 frames (0.33 s) and
    // present after 31 (0.52 s). A rate of 30 over 0.5 s gives 15 however long the test runs on,
    // and a life of 0.25 s is over after 16 frames.
    const Case cases[] = {
        {"burst at play", 0, 1, {{0, 12}}, 500, 5, 0, 12},
        {"delayed burst not yet", 0, 2, {{0.5f, 8}}, 500, 5, 20, 0},
        {"delayed burst", 0, 2, {{0.5f, 8}}, 500, 5, 31, 8},
        {"rate over one second", 30, 1, {}, 500, 5, 60, 30},
        {"rate stops at the end of a one-shot", 30, 0.5f, {}, 500, 5, 60, 15},
        {"limit", 0, 1, {{0, 50}}, 20, 5, 0, 20},
        {"lifetime ends particles", 0, 1, {{0, 10}}, 500, 0.25f, 16, 0},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh engine, so emitters from earlier rows are not stepped along with
        // it.
        Engine::I().Reset();
        RenderSystem::Init(BackendKind::Null, 320, 180);
        auto* ps = Make();
        ps->rateOverTime = c.rate;
        ps->duration = c.duration;
        ps->bursts = c.bursts;
        ps->maxParticles = c.maxParticles;
        ps->startLifetime = {c.life, c.life};
        ps->gameObject()->SetActive(true);
        ps->Play();
        kf::test::Step(c.frames);
        // The slack of one allows for a particle that falls on a frame boundary.
        EXPECT_NEAR(ps->particleCount(), c.expected, 1) << c.what;
    }
}

TEST_F(RenderParticles, GravityPullsAndOneShotsEndWhileLoopsGoOn) {
    auto* ps = Make();
    ps->gameObject()->SetActive(true);
    ps->bursts = {{0, 20}};
    // Without a starting speed only gravity moves the particles: half a second at 10 drops them
    // about 1.25, past the limit of -1.
    ps->startSpeed = {0, 0};
    ps->gravity = {0, -10};
    ps->startLifetime = {1, 1};
    ps->duration = 0.5f;
    ps->Play();
    kf::test::Step(30);
    ASSERT_EQ(ps->particleCount(), 20);
    for (const auto& p : ps->particles()) EXPECT_LT(p.pos.y, -1.0f);
    // Playing means emitting: the 0.5 s duration is over while all 20 particles, with a life of 1
    // s, are still there.
    EXPECT_FALSE(ps->isPlaying());
    kf::test::Step(40);
    // After 70 frames in all the particles have also expired, and only then is the system no
    // longer alive.
    EXPECT_FALSE(ps->IsAlive());

    ps->looping = true;
    ps->Play();
    // 100 frames is about 1.67 s, more than three loops of 0.5 s.
    kf::test::Step(100);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0) << "the burst comes back every loop";
    // Passing true also removes the living particles at once.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderParticles, EffectsDrawTheirParticlesAndLeaveTheGameStreamAlone) {
    Random::SeedAll(99);
    // This is a copy of the game stream. If the effect drew even one number from the real stream,
    // the two would give different values below.
    Random probe = Random::Game();
    // Play is never called here: with playOnAwake set, activating the object starts the effect.
    auto* ps = Make(true);
    ps->bursts = {{0, 25}};
    ps->gameObject()->SetActive(true);
    kf::test::Step(3);
    EXPECT_EQ(Random::Game().NextU32(), probe.NextU32()) << "sparks must not move the fight's random stream";
    DrawList l;
    ps->Draw(l);
    EXPECT_EQ(l.vertices().size(), 25u * 4);
    ASSERT_FALSE(l.batches().empty());
    // The test sets neither blend nor texture, so these are the defaults.
    EXPECT_EQ(l.batches()[0].blend, BlendMode::Additive);
    EXPECT_EQ(l.batches()[0].texture, Textures::RadialFalloff());
}

TEST_F(RenderParticles, ColourPassesThroughTheMiddleColourAndMirroringFollowsTheObject) {
    auto* ps = Make();
    ps->gameObject()->SetActive(true);
    ps->bursts = {{0, 1}};
    ps->startLifetime = {1, 1};
    ps->startSpeed = {2, 2};
    ps->spread = 0;
    ps->direction = 0;  // to the right
    ps->colorStart = Color::red();
    ps->colorMid = Color::green();
    ps->colorEnd = Color::blue();
    ps->Play();
    // Half of the 1 s life has passed, which is where the colour should be the middle one, with
    // almost no red left.
    kf::test::Step(30);
    DrawList l;
    ps->Draw(l);
    ASSERT_EQ(l.vertices().size(), 4u);
    EXPECT_NEAR(l.vertices()[0].color.g, 1, 0.05f);
    EXPECT_NEAR(l.vertices()[0].color.r, 0, 0.05f);
    EXPECT_GT(ps->particles()[0].vel.x, 0);

    // A mirrored emitter shoots the other way in world space, and stays unmirrored in local space
    // (where its transform does the mirroring when drawn).
    ps->gameObject()->transform()->SetLocalScale({-1, 1, 1});
    ps->Stop(true);
    ps->Play();
    // No frame is stepped after Play, so a burst at time 0 has to be emitted inside Play itself.
    // The Stop(true) before it makes sure that particle 0 is a new one.
    EXPECT_LT(ps->particles()[0].vel.x, 0);
    ps->worldSpace = false;
    ps->Stop(true);
    ps->Play();
    EXPECT_GT(ps->particles()[0].vel.x, 0);
}

}  // namespace
}  // namespace kf::engine
