#pragma once
// Sparks, dust, smoke and embers: particles emitted in bursts or at a rate, each flying with its own
// speed and direction under gravity, growing or shrinking and changing colour over its life.
// Emission uses the cosmetic random stream, so effects never change a fight.
#include <optional>
#include <vector>

#include "engine/render/animated_renderer.hpp"

namespace kf::engine {

class ParticleSystem : public AnimatedRenderer {
public:
    struct Burst {
        float time = 0;  // seconds after Play
        int count = 10;
    };
    struct Range {
        float min = 1, max = 1;
    };

    // Emission.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    float rateOverTime = 0;  // particles per second while playing
    std::vector<Burst> bursts;
    int maxParticles = 500;
    // Particles start within this radius of the emitter.
    float shapeRadius = 0;
    // Start values.
    Range startLifetime{0.5f, 1.0f};
    Range startSpeed{1, 3};
    Range startSize{0.1f, 0.2f};
    Range startRotation{0, 0};  // degrees
    Range rotationSpeed{0, 0};  // degrees per second
    float direction = 90;       // degrees, 90 = up; mirrored with the object's x scale
    float spread = 360;         // full cone angle in degrees
    // Over the life.
    Vector2 gravity{0, 0};             // world units per second squared
    float drag = 0;                    // fraction of speed lost per second
    float sizeStart = 1, sizeEnd = 1;  // multipliers of the start size
    Color colorStart = Color::white();
    Color colorEnd = Color::white().WithAlpha(0);
    // Colour half way through the life (fire: yellow, then orange, then gone).
    std::optional<Color> colorMid;
    // Look.
    TextureId texture = 0;  // 0: the soft radial texture
    BlendMode blend = BlendMode::Additive;
    // Stretches each particle along its velocity (sparks): length = size + speed * stretch.
    float stretch = 0;
    // Simulate in world space (particles stay where they were born) or move with the emitter.
    bool worldSpace = true;
    bool useUnscaledTime = false;

    void Awake() override;
    void Play();
    // Stops emitting; live particles finish their lives unless clear.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing or any particle alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Simulate(float dt) override;
    void Draw(DrawList& list) override;

    struct Particle {
        Vector2 pos, vel;
        float age = 0, life = 1, size = 1, rotation = 0, spin = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace kf::engine
