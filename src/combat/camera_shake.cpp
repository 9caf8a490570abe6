/*
 * Jitters the transform around the local position saved on enable while a countdown set by Shake
 * or ShakeShort runs, then holds it at rest.
 */
#include "combat/camera_shake.hpp"

#include "engine/base/random.hpp"
#include "engine/core/time.hpp"

namespace kf {

void CameraShake::Awake() { camTransform = transform(); }

void CameraShake::OnEnable() { originalPos = transform()->localPosition(); }

void CameraShake::Shake() {
    shakeDuration = 0.3f;
    shakeAmount = maxShakeAmount;
}

void CameraShake::ShakeShort() {
    shakeDuration = 0.15f;
    shakeAmount = maxShakeAmount * 0.5f;
}

void CameraShake::Update() {
    // A paused game freezes the shake in place.
    if (engine::Time::timeScale() == 0) return;
    engine::Transform* t = camTransform.Get();
    if (!t) return;
    if (shakeDuration > 0) {
        // Looks only: the cosmetic stream, so a shake never changes a fight.
        auto& rnd = engine::Random::Cosmetic();
        engine::Vector3 p;
        // Redraws until the point lies in the unit ball, so no direction is favoured.
        do {
            p = {rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-1.0f, 1.0f)};
        } while (p.magnitude() > 1.0f);
        t->SetLocalPosition(originalPos + p * shakeAmount);
        t->SetLocalRotationZ(rnd.value() * shakeAmount);
        const float dt = engine::Time::deltaTime();
        shakeDuration -= dt;
        // From 0.7, a full shake ends near 0.1, so the strength stays positive.
        shakeAmount -= 2.0f * dt;
    } else {
        shakeDuration = 0;
        t->SetLocalPosition(originalPos);
        t->SetLocalRotationZ(0);
    }
}

}  // namespace kf
