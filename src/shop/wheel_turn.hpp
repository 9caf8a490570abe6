#pragma once
// The lucky wheels' turn, shared by the casino and the free-spin popup: from the current angle to
// 45·k − j − 360·t degrees (segment k under the pointer, j a small offset in [−10, 9], t in
// [12, 17] whole turns backwards) in 5.5 s, with one of seven out-eases.
#include <functional>

#include "engine/tween/tween.hpp"

namespace kf::engine {
class Random;
class Transform;
}  // namespace kf::engine

namespace kf {

struct WheelTurn {
    static constexpr float kDuration = 5.5f;
    int segment = 0;
    int offset = 0;  // j
    int turns = 12;  // t
    engine::Ease ease = engine::Ease::OutSine;

    float EndAngle() const { return 45.0f * segment - offset - 360.0f * turns; }
    // The seven out-eases a turn picks from: sine, quadratic, cubic, quartic, quintic, exponential
    // and circular.
    static const engine::Ease (&Eases())[7];
    // The offset, the turns and the ease drawn for segment k.
    static WheelTurn Draw(int k, engine::Random& rng);
};

// Turns the wheel; done runs when the wheel stops. The returned handle lets the caller kill it.
engine::TweenHandle PlayWheelTurn(engine::Transform* wheel, const WheelTurn& turn, std::function<void()> done);

// The idle swing between −10° and 10°: a triangle wave of the time (3 s up, 3 s down), smoothed.
float IdleSwingAngle(float time);

}  // namespace kf
