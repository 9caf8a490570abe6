/*
 * Emits particles from timed bursts and a steady rate, moves them, and draws each as one textured
 * quad. Play resets the clock and the burst cursor, Simulate advances both and calls Emit for
 * whatever has come due, and Draw works out size and colour from each particle's age. Living
 * particles are simulated whether or not the system is playing, so they outlast Stop and a direct
 * Emit works without Play.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {

namespace {
float Pick(const ParticleSystem::Range& r) {
    // A fixed value takes no number from the random stream. Otherwise the ends may be given in
    // either order.
    if (r.min == r.max) return r.min;
    return Random::Cosmetic().Range(std::min(r.min, r.max), std::max(r.min, r.max));
}
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // nextBurst_ walks the list once from front to back, so it must be in time order. Sorting
    // happens only here, so bursts added during play are not put in order until the next Play.
    std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // Bursts at time zero come out at once, so an effect spawned this frame shows this frame.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    Transform* t = transform();
    Vector2 origin = worldSpace && t ? Vector2(t->position()) : Vector2{};
    // In local space the object's transform already mirrors what is drawn.
    bool mirrored = worldSpace && t && t->lossyScale().x < 0;
    float rotation = worldSpace && t ? t->rotationZ() : 0.0f;
    auto& rng = Random::Cosmetic();
    // Particles beyond maxParticles are dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float dir = direction + rotation;
        // Mirrors left and right only: 30 degrees becomes 150, while 90 stays 90.
        if (mirrored) dir = 180 - dir;
        dir += rng.Range(-spread / 2, spread / 2);
        float a = dir * mathf::Deg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        p.vel = d * Pick(startSpeed);
        p.pos = origin;
        if (shapeRadius > 0) {
            float ang = rng.Range(0.0f, 2 * mathf::PI);
            // The square root spreads particles evenly over the disc: half the radius holds a
            // quarter of the area, and a random value of 0.25 gives exactly that radius.
            float r = shapeRadius * std::sqrt(rng.value());
            p.pos += Vector2{std::cos(ang), std::sin(ang)} * r;
        }
        // The lower limit keeps the division by life in Draw defined.
        p.life = std::max(0.01f, Pick(startLifetime));
        p.size = Pick(startSize);
        p.rotation = Pick(startRotation);
        p.spin = Pick(rotationSpeed);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (useUnscaledTime) dt = Time::unscaledDeltaTime();
    if (dt < 0) dt = 0;
    // Age and move the living first, so particles born this step start at their origin.
    float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    // With drag = 2 and dt = 0.1, keep is 0.8. Its floor of zero stops a long step from reversing
    // the velocity.
    for (auto& p : particles_) {
        p.age += dt;
        p.vel = (p.vel + gravity * dt) * keep;
        p.pos += p.vel * dt;
        p.rotation += p.spin * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
        particles_.end());
    if (!playing_) return;
    float before = time_;
    time_ += dt;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
    if (rateOverTime > 0) {
        // A system that does not loop is paid only up to duration: going from 0.75 to 1.25 with
        // duration 1 counts 0.25 seconds.
        float span = std::min(time_, looping ? time_ : duration) - std::min(before, looping ? before : duration);
        emitDebt_ += rateOverTime * std::max(0.0f, span);
        // The fraction is carried over, so the rate holds at any frame length. At 10 per second
        // and steps of 0.25, the first step owes 2.5 and emits 2, the next owes 3 and emits 3.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= n;
        Emit(n);
    }
    if (time_ >= duration) {
        if (looping) {
            // The overshoot carries into the new cycle: 1.25 with duration 1 becomes 0.25. The
            // lower limit avoids a remainder by zero.
            time_ = std::fmod(time_, std::max(duration, 1e-3f));
            // A new cycle: bursts up to the time already run into it go off now.
            nextBurst_ = 0;
            while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty()) return;
    TextureId tex = texture ? texture : Textures::RadialFalloff();
    if (!worldSpace) list.PushTransform(LocalToWorld());
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float size = p.size * mathf::LerpUnclamped(sizeStart, sizeEnd, t);
        if (size <= 0) continue;
        // With a middle colour each half of the life has its own blend: t = 0.75 is half way from
        // colorMid to colorEnd.
        Color c = colorMid ? (t < 0.5f ? Color::Lerp(colorStart, *colorMid, t * 2)
                                       : Color::Lerp(*colorMid, colorEnd, t * 2 - 1))
                           : Color::Lerp(colorStart, colorEnd, t);
        if (c.a <= 0) continue;
        float h = size / 2;
        Vector2 along, across;
        float speed = p.vel.magnitude();
        // Dividing by speed needs it above zero, so a particle nearly at rest falls back to its
        // own rotation. Size 0.1, speed 4 and stretch 0.05 give a length of 0.3.
        if (stretch > 0 && speed > 1e-4f) {
            Vector2 d = p.vel / speed;
            float len = size + speed * stretch;
            along = d * (len / 2);
            across = Vector2{-d.y, d.x} * h;
        } else {
            float a = p.rotation * mathf::Deg2Rad;
            along = Vector2{std::cos(a), std::sin(a)} * h;
            across = Vector2{-std::sin(a), std::cos(a)} * h;
        }
        list.AddQuad(p.pos - along + across, p.pos + along + across, p.pos + along - across, p.pos - along - across, c,
                     Rect{0, 0, 1, 1}, tex, blend);
    }
    if (!worldSpace) list.PopTransform();
}

}  // namespace kf::engine
