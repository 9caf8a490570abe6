#pragma once
// A background layer that follows the camera rig horizontally at a ratio of its movement (parallax).
#include "engine/core/component.hpp"

namespace kf {

class FollowCamera : public engine::Component {
public:
    float ratio = 0.5f;

protected:
    void LateUpdate() override;
};

}  // namespace kf
