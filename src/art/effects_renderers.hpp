#pragma once
// The moving pieces every battle effect is built from: flame-tongue auras, glowing energy orbs,
// growing beams, spark bursts, shock rings and flashes, plus a renderer that replays shapes drawn
// once (arena layers, props) and the component that restarts an effect each time it is shown.
// All of them draw additive light where the art calls for glow and take their jitter from the
// cosmetic random stream, so an effect never changes a fight.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/pool/poolable.hpp"
#include "engine/render/animated_renderer.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

// Soft textures made once and shared by every effect.
class FxTextures {
public:
    // Alpha across v only (a soft band, opaque in the middle), constant along u; repeats.
    static engine::TextureId BeamProfile();
    // Tiling noise (repeats along u) that fades to nothing at the top and bottom rows: the flowing
    // texture of beams.
    static engine::TextureId BeamNoise();
    // A flame tongue: opaque root at the bottom, soft tip at the top.
    static engine::TextureId Flame();
    // Horizontal speed streaks on a repeating strip (cut-ins, dash lines).
    static engine::TextureId SpeedLines();
};

// Restarts an effect each time its object is switched on or handed out by a pool: resets the age of
// its animated pieces and replays its particle systems. Optionally ends the effect after `lifeTime`
// (back to its pool when pooled; destroyed when `destroyWhenDone` and not pooled).
class EffectPlayback : public engine::Component, public engine::IPoolable {
public:
    float lifeTime = 0;  // 0: runs until taken back
    bool destroyWhenDone = false;
    float age() const { return age_; }

    void OnEnable() override;
    void Update() override;
    void OnSpawned(engine::SpawnPool& pool) override;
    // Replays everything from the start.
    void Restart();

private:
    float age_ = 0;
    engine::Ref<engine::SpawnPool> pool_;
    bool returned_ = false;
};

// Base of the effect renderers: an age that restarts when the object is switched on.
class FxRenderer : public engine::AnimatedRenderer {
public:
    bool useUnscaledTime = false;
    float age() const { return age_; }
    virtual void Restart() { age_ = 0; }
    void OnEnable() override { Restart(); }
    void Simulate(float dt) override { age_ += dt; }

protected:
    float age_ = 0;
};

// Flickering flame tongues around a standing body, rising from the feet (the object's origin).
// The colour comes from the first sprite renderer on the same object when there is one (the fighter
// tints the aura's sprite), else from `color`.
class AuraFlames : public FxRenderer {
public:
    engine::Color color{0.4f, 0.75f, 1.0f, 1};
    float height = 3.0f;  // world units, feet to flame tips
    float width = 1.7f;
    int tongues = 16;
    float intensity = 1.0f;
    float flicker = 1.0f;  // speed of the tongues' dance
    bool sparks = true;    // small embers rising through the flames
    bool crackle = false;  // short electric arcs (the super form)
    float fadeIn = 0.12f;  // seconds to full strength

    void Draw(engine::DrawList& list) override;

private:
    engine::Color Tint() const;
};

// A pulsing energy sphere with a coloured halo, a rim light and a white-hot core; optionally a trail
// behind it (along its local -x) and swirling bands (big balls).
class EnergyOrb : public FxRenderer {
public:
    engine::Color glow{0.35f, 0.7f, 1.0f, 1};
    engine::Color core = engine::Color::white();
    float radius = 0.35f;
    float pulse = 0.08f;       // fraction of the radius
    float pulseSpeed = 18.0f;  // radians per second
    float trail = 0;           // trail length behind the ball, world units
    bool swirl = false;
    int orbitSparks = 0;
    float growTime = 0;  // seconds from nothing to full size (0: at once)

    void Draw(engine::DrawList& list) override;
};

// A beam from one point to another: a widening root, a coloured glow, scrolling noise, a white core
// and a bright head. The ends are two transforms (the skill moves the tip); when a transform is
// missing the beam runs `length` along the object's right axis.
class BeamGlow : public FxRenderer {
public:
    engine::Ref<engine::Transform> startPoint, endPoint;
    float length = 4.0f;
    // Beam along the object's up axis instead of its right axis (sweeping beams stand up).
    bool vertical = false;
    float width = 0.8f;
    float rootScale = 1.8f;  // the root is this much wider than the body
    float headScale = 1.5f;
    engine::Color glow{0.35f, 0.7f, 1.0f, 1};
    engine::Color core = engine::Color::white();
    float scrollSpeed = 3.0f;  // noise repeats per second
    float growTime = 0.12f;    // width ramps up when the beam starts
    float life = 0;            // 0: stays; else thins out and vanishes over this many seconds

    void Draw(engine::DrawList& list) override;
    // World positions of the two ends as drawn now.
    engine::Vector2 From() const;
    engine::Vector2 To() const;
};

// Stretched additive triangles flying out of a point, with a flash and an expanding ring: hit
// sparks, block sparks, muzzle flashes and impacts. The rays are drawn anew each restart.
class SparkBurst : public FxRenderer {
public:
    engine::Color color{1.0f, 0.85f, 0.4f, 1};
    engine::Color flashColor = engine::Color::white();
    int rays = 10;
    float rayLength = 0.9f;
    float rayWidth = 0.09f;
    float direction = 0;  // degrees, centre of the spray (mirrored with the object)
    float spread = 360;   // full angle of the spray
    float life = 0.28f;
    float flashRadius = 0.7f;
    float ringRadius = 0.9f;  // 0: no ring
    float ringWidth = 0.08f;
    bool star = false;  // a fixed star of rays (muzzle flash) instead of a random spray

    void Restart() override;
    void Draw(engine::DrawList& list) override;

private:
    struct Ray {
        float angle, speed, length, width;
    };
    std::vector<Ray> rays_;
};

// An expanding ring, squashed to lie on the ground when `squash` < 1 (ground smash, landing, charge).
class ShockRing : public FxRenderer {
public:
    engine::Color color{1, 1, 1, 0.8f};
    float startRadius = 0.2f;
    float endRadius = 2.5f;
    float thickness = 0.25f;
    float squash = 1.0f;
    float life = 0.45f;
    float delay = 0;
    bool loop = false;
    bool fill = false;  // a soft disc under the ring
    engine::BlendMode blend = engine::BlendMode::Alpha;

    void Draw(engine::DrawList& list) override;
};

// A jagged electric bolt of its own between the object's origin and `end` (local), re-shaped every
// few frames; used for small crackles where a full lightning renderer is too much.
class Crackle : public FxRenderer {
public:
    engine::Color color{0.7f, 0.85f, 1.0f, 1};
    float radius = 1.2f;  // arcs appear within this circle
    int arcs = 3;
    float period = 0.07f;

    void Draw(engine::DrawList& list) override;
};

// Shapes drawn once into a private list (in the object's local units, y up) and replayed every frame
// through the object's transform: arena layers and props cost one copy per frame, not a redraw.
class BakedShapes : public engine::Renderer2D {
public:
    // Clears and returns the list to draw into: local units, y up.
    engine::DrawList& Begin();
    void Draw(engine::DrawList& list) override;
    size_t triangleCount() const { return baked_.triangleCount(); }

private:
    engine::DrawList baked_;
};

// Moves its object sideways with the main camera by `ratio` (1 = stuck to the camera, 0 = still) so
// far layers of an arena drift slower than the ground.
class ParallaxLayer : public engine::Component {
public:
    float ratio = 0.5f;
    float baseX = 0;
    void LateUpdate() override;
};

// Drifts its object along x and wraps it inside [minX, maxX] (clouds, mist).
class Drift : public engine::Component {
public:
    float speed = 0.2f;
    float minX = -40, maxX = 40;
    void Update() override;
};

}  // namespace kf::art
