#pragma once
// The camera's shake on heavy hits: a short random jitter of its local position and roll that fades.
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

class CameraShake : public engine::Component {
public:
    engine::Ref<engine::Transform> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0;
    float maxShakeAmount = 0.7f;
    engine::Vector3 originalPos{};

    // 0.3 s at full strength.
    void Shake();
    // 0.15 s at half strength.
    void ShakeShort();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace kf
