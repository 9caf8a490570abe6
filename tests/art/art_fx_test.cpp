// Battle effects: every template builds and shows something, one-shot effects go back to their
// pool, auras wear the colour the fighter gives their sprite, and beams follow their tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/effects.hpp"
#include "art/effects_renderers.hpp"
#include "engine/core/core.hpp"
#include "engine/core/templates.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/renderer_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/engine_test.hpp"

namespace kf::art {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RenderSystem;
using engine::Vector2;

// Offscreen rendering lets the tests read pixels back, and the black background adds nothing to
// the colour sums. Effects are registered after the renderer and the main camera exist.
class ArtFx : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Init(engine::BackendKind::Offscreen, 320, 180));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
        cam->transform()->SetPosition({0, 0, -30});
        Effects::RegisterAll();
    }
    void TearDown() override { RenderSystem::Shutdown(); }

    engine::Camera* camera = nullptr;
};

TEST_F(ArtFx, EveryRegisteredEffectBuildsAndDrawsWithinItsFirstFrames) {
    ASSERT_FALSE(Effects::Names().empty());
    for (const std::string& name : Effects::Names()) {
        // Each effect gets a fresh engine, so triangles left by the previous one cannot count for
        // it. The reset is why renderer, camera and templates are set up again on every pass.
        engine::Engine::I().Reset();
        ASSERT_TRUE(RenderSystem::Init(engine::BackendKind::Null, 320, 180));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        Effects::RegisterAll();
        kf::test::Step();
        // Taken before the effect is built; the effect counts as drawn once a frame has more
        // triangles than this.
        const size_t empty = RenderSystem::LastStats().triangles;  // the camera's own clear
        ASSERT_TRUE(engine::Templates::Has(name)) << name;
        GameObject* fx = engine::Templates::Build(name, nullptr);
        ASSERT_NE(fx, nullptr) << name;
        EXPECT_FALSE(fx->GetComponentsInChildren<engine::Renderer2D>().empty()) << name;
        bool drew = false;
        // An effect may show nothing on its first frame, so it gets up to six steps, and the loop
        // ends at the first one that draws.
        for (int f = 0; f < 6 && !drew; ++f) {
            kf::test::Step();
            drew = RenderSystem::LastStats().triangles > empty;
        }
        EXPECT_TRUE(drew) << name << " drew nothing";
    }
}

TEST_F(ArtFx, EveryEnergyEffectComesInEveryColour) {
    const char* energy[] = {Effects::kKiBlast,   Effects::kBeam,       Effects::kEnergyBall, Effects::kSweepBeam,
                            Effects::kLightning, Effects::kFingerBeam, Effects::kUnitOrb,    Effects::kMuzzleFlash};
    for (const char* path : energy)
        for (const auto& colour : Effects::StyleNames())
            EXPECT_TRUE(engine::Templates::Has(Effects::Variant(path, colour))) << path << " " << colour;
    // An unknown colour name falls back to a usable style, with the same glow as blue, instead of
    // failing.
    EXPECT_EQ(Effects::Style("no such colour").glow, Effects::Style("blue").glow);
}

TEST_F(ArtFx, OneShotEffectsGoBackToTheirPoolAndLoopingOnesStay) {
    kf::test::Step();
    const size_t empty = RenderSystem::LastStats().triangles;
    auto* pool = GameObject::Create("InGameEffect")->AddComponent<engine::SpawnPool>("InGameEffect");
    struct Case {
        const char* path;
        bool returns;
    };
    // The flag says whether the effect must have left the pool's spawned set by itself after the
    // wait. Auras, charge effects, beams and blasts last until something else ends them, so theirs
    // is false.
    const Case cases[] = {
        {Effects::kHitSpark, true},       {Effects::kHitSparkHeavy, true}, {Effects::kBlockSpark, true},
        {Effects::kJumpDust, true},       {Effects::kGroundSmash, true},   {Effects::kSwitchFlash, true},
        {"Fx/KiImpact_red", true},        {Effects::kMuzzleFlash, true},   {Effects::kAura, false},
        {Effects::kChargeGround1, false}, {Effects::kBeam, false},         {Effects::kKiBlast, false}};
    std::vector<engine::Transform*> spawned;
    // Spawned in the order of the cases, so index i means the same effect in both lists when they
    // are checked.
    for (const Case& c : cases) spawned.push_back(pool->Spawn(c.path, {0, 0, 0}));
    kf::test::Step(150);  // 2.5 s
    for (size_t i = 0; i < spawned.size(); ++i) {
        ASSERT_NE(spawned[i], nullptr) << cases[i].path;
        EXPECT_EQ(pool->IsSpawned(spawned[i]), !cases[i].returns) << cases[i].path;
    }
    // A second use of the same instance plays again from its start.
    engine::Transform* again = pool->Spawn(Effects::kHitSpark, {0, 0, 0});
    // The first hit spark has already gone back, so the pool must hand out that same instance
    // again rather than build another.
    EXPECT_EQ(again, spawned[0]);
    kf::test::Step(2);
    EXPECT_TRUE(pool->IsSpawned(again));
    EXPECT_GT(RenderSystem::LastStats().triangles, empty);
}

TEST_F(ArtFx, AuraWearsTheColourGivenToItsSprite) {
    struct Case {
        Color tint;
        // Index into the colour sums below: 0 is red, 1 green, 2 blue.
        int channel;  // the one that must dominate
    };
    const Case cases[] = {{Color(1, 0.1f, 0.1f), 0}, {Color(0.1f, 1, 0.1f), 1}, {Color(0.1f, 0.2f, 1), 2}};
    for (const Case& c : cases) {
        GameObject* aura = engine::Templates::Build(Effects::kAura, nullptr);
        aura->transform()->SetPosition({0, -1.5f, 0});
        // What the fighter does: tint the first sprite renderer of the aura.
        aura->GetComponentInChildren<engine::SpriteRenderer>()->color = c.tint;
        kf::test::Step(10);
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(RenderSystem::ReadPixels(px, w, h));
        double sum[3] = {0, 0, 0};
        for (uint32_t p : px) {
            // Red sits in the top byte, then green, then blue; the lowest byte is ignored. A pixel
            // of 0xFF1A1AFF adds 255, 26 and 26.
            sum[0] += p >> 24;
            sum[1] += (p >> 16) & 0xFF;
            sum[2] += (p >> 8) & 0xFF;
        }
        for (int k = 0; k < 3; ++k) {
            if (k != c.channel) {
                // The tinted channel must beat each of the others by half again, summed over the
                // whole picture, so a few white pixels in the aura do not upset the result.
                EXPECT_GT(sum[c.channel], sum[k] * 1.5) << "channel " << c.channel;
            }
        }
        // The old aura has to be gone before the next colour is measured, or its light would be
        // added to the new sums.
        engine::Destroy(aura);
        kf::test::Step();
    }
}

TEST_F(ArtFx, BeamReachesWhereverItsTipIsMoved) {
    GameObject* beam = engine::Templates::Build(Effects::kBeam, nullptr);
    // The root stays at x = -6 while only the tip moves, so a change in where the bright core ends
    // comes from the tip.
    beam->transform()->SetPosition({-6, 0, 0});
    engine::Transform* tip = beam->transform()->Find("endPoint");
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(beam->transform()->Find("startPoint"), nullptr);
    ASSERT_NE(beam->transform()->Find("midPoint"), nullptr);
    const float ppu = camera->PixelsPerUnit();
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        tip->SetPosition({x, 0, 0});
        kf::test::Step(10);
        // The white-hot core along the beam's row ends at the tip's bright head.
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(RenderSystem::ReadPixels(px, w, h));
        // Root and tip both lie at y = 0, so one pixel row through that height follows the whole
        // beam.
        const int row = static_cast<int>(camera->WorldToScreenPoint({0, 0, 0}).y);
        // Stays -1 when no pixel is bright enough, which falls left of the allowed window for a
        // tip well inside the picture.
        int rightmost = -1;
        for (int i = 0; i < w; ++i) {
            uint32_t p = px[static_cast<size_t>(row) * w + i];
            // All three channels must be high, so the coloured glow around the core is not
            // counted. Later matches overwrite earlier ones, leaving the rightmost.
            if ((p >> 24) > 220 && ((p >> 16) & 0xFF) > 220 && ((p >> 8) & 0xFF) > 220) rightmost = i;
        }
        const float tipPx = camera->WorldToScreenPoint({x, 0, 0}).x;
        // The window is wider on the right because the head extends past the tip point. At 20
        // pixels per unit and a tip at pixel 160, the core must end between 150 and 190.
        EXPECT_GT(rightmost, tipPx - 0.5f * ppu) << "tip at " << x;
        EXPECT_LT(rightmost, tipPx + 1.5f * ppu) << "tip at " << x;
    }
    // Mirrored beams grow to the left of their root.
    GameObject* left = engine::Templates::Build(Effects::kSweepBeam, nullptr);
    ASSERT_NE(left->transform()->Find("tfStart"), nullptr);
    ASSERT_NE(left->transform()->Find("tfEnd"), nullptr);
}

TEST_F(ArtFx, FingerBeamPartsHaveMeasurableSpritesThatTile) {
    GameObject* fb = engine::Templates::Build(Effects::kFingerBeam, nullptr);
    const char* parts[] = {"startPoint", "midPoint", "endPoint"};
    for (const char* p : parts) {
        engine::Transform* t = fb->transform()->Find(p);
        ASSERT_NE(t, nullptr) << p;
        auto* sr = t->gameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << p;
        // A part with almost no width would give nothing to measure or scale a beam by.
        EXPECT_GT(sr->LocalRect().width, 0.05f) << p;
    }
    auto* body = fb->transform()->Find("midPoint")->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The middle part covers the beam's length by repeating its texture, which needs a texture set
    // to repeat.
    EXPECT_TRUE(engine::Textures::Repeats(body->sprite.texture));
}

TEST_F(ArtFx, ShowingAnEffectAgainRestartsIt) {
    kf::test::Step();
    const size_t empty = RenderSystem::LastStats().triangles;
    GameObject* spark = engine::Templates::Build(Effects::kHitSpark, nullptr);
    // The spark is built without a pool, so the object still exists after it has finished playing.
    // One second is enough for the triangle count to fall back to exactly the baseline.
    kf::test::Step(60);
    EXPECT_EQ(RenderSystem::LastStats().triangles, empty) << "a spark is over after a second";
    // Switching the object off and on must be enough to replay the effect, with no other call
    // needed.
    spark->SetActive(false);
    spark->SetActive(true);
    kf::test::Step(2);
    EXPECT_GT(RenderSystem::LastStats().triangles, empty);
}

}  // namespace
}  // namespace kf::art
