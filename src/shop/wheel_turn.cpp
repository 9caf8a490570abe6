/*
 * Draws a wheel's final turn at random, plays it as a tween, and computes the swing of a resting
 * wheel.
 */
#include "shop/wheel_turn.hpp"

#include <cmath>

#include "engine/base/random.hpp"
#include "engine/core/transform.hpp"

namespace kf {

const engine::Ease (&WheelTurn::Eases())[7] {
    static const engine::Ease kEases[7] = {engine::Ease::OutSine,  engine::Ease::OutQuad,  engine::Ease::OutCubic,
                                           engine::Ease::OutQuart, engine::Ease::OutQuint, engine::Ease::OutExpo,
                                           engine::Ease::OutCirc};
    return kEases;
}

WheelTurn WheelTurn::Draw(int k, engine::Random& rng) {
    WheelTurn turn;
    turn.segment = k;
    // The upper bound is exclusive. Segment 3 with offset -4 and 12 turns ends at 135 + 4 - 4320 =
    // -4181 degrees.
    turn.offset = rng.Range(-10, 10);
    turn.turns = rng.Range(12, 18);
    turn.ease = Eases()[rng.Range(0, 7)];
    return turn;
}

engine::TweenHandle PlayWheelTurn(engine::Transform* wheel, const WheelTurn& turn, std::function<void()> done) {
    auto handle = engine::Tweens::LocalRotateZ(wheel, turn.EndAngle(), WheelTurn::kDuration);
    handle.SetEase(turn.ease);
    if (done) handle.OnComplete(std::move(done));
    return handle;
}

float IdleSwingAngle(float time) {
    float phase = std::fmod(time, 6.0f);
    // fmod keeps the sign of a negative time, so -1 is moved to 5.
    if (phase < 0) phase += 6.0f;
    const float p = phase < 3.0f ? phase / 3.0f : (6.0f - phase) / 3.0f;
    // Smoothing slows the swing at both ends: 0 s gives -10, 1.5 s gives 0 and 3 s gives 10.
    return -10.0f + 20.0f * (3.0f * p * p - 2.0f * p * p * p);
}

}  // namespace kf
