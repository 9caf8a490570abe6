#pragma once
// The growing ultimate beam: it stretches from its root toward the opponent, lands a series of normal
// hits and a final hit on whatever fighter it covers, and can be pushed back by a pushing ultra in a
// clash; pushed back to nothing, it tells its owner that the clash is lost.
#include <optional>
#include <vector>

#include "combat/skill_kit.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace kf::engine

namespace kf {

class WaveBeam : public PooledSkill {
public:
    engine::Ref<engine::Transform> _mTrans;
    float height = 0;
    bool isCircleHit = false;
    engine::Ref<engine::Transform> startPoint, midPoint, endPoint;
    float moveSpeed = 1;
    bool slowWhenHit = false;
    float slowSpeed = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int hitCount = 5;
    bool isOneHit = false;
    bool hitStopMove = false;
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_MOVE_0;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_1;
    float hitTimer = 0.15f;
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;

    float currentSpeed = 0;
    float oppSpeed = 0;
    float currentDistance = 0;
    float moveDirection = 1;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    std::optional<HitData> hitNormal, hitData;
    float lastHitTime = 0;
    int hitTime = 0;
    bool isEndSkill = false;
    engine::Vector3 endPointStart{};

    void StartSkill(BaseCharacter& owner_) override;
    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    // The beam's full line ahead crosses a fighter.
    bool CanHitOppenent() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FindPoints();
    void ResetBeam();
    void UpdateLine();
    // False when the beam has just lost and must not test this frame.
    bool MoveStep(float dt);
    void HitTest();
};

}  // namespace kf
