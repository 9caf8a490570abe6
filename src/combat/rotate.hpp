#pragma once
// Spins an effect about its vertical axis at 100 degrees a second (coins, rings, shards). In the
// side view a turn about y shows as the width narrowing and widening with the cosine of the angle.
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"

namespace kf {

class Rotate : public engine::Component {
public:
    engine::Vector3 angle{};  // Euler angles in degrees, taken from the object when it starts

    void Start() override;
    void Update() override;

private:
    engine::Vector3 baseScale_{1, 1, 1};
};

}  // namespace kf
