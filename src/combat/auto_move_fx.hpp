#pragma once
// An effect that drifts in a world direction at a fixed speed.
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"

namespace kf {

class AutoMoveFX : public engine::Component {
public:
    engine::Vector3 moveDirection{};
    float speed = 0;
    void Update() override;
};

}  // namespace kf
