#pragma once
// The pushing side of a beam clash: UltraEnergyBall, a ball that swells and flies at the opponent,
// and UltraSweepBeam, a fixed beam that rises from the hero and sweeps down like a blade. After their
// wind-up they move and test every frame, land one hit on the first fighter they reach and end. The
// first time they touch a clashable beam ("KI_BEAM") while both that beam and they themselves cross a
// fighter, a clash starts: they push the beam back with their speed, which their owner's pushes raise.
#include <optional>

#include "combat/skill_kit.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace kf::engine

namespace kf {

// The frame of both pushing skills: wind-up, speeds, the one clash check of a use, the hit.
class PushingUltraSkill : public PooledSkill {
public:
    engine::Ref<engine::Transform> _mTrans;
    float height = 0;
    float moveSpeed = 1;
    float delay = 0;
    float currentSpeed = 0;
    float oppSpeed = 0;
    std::optional<HitData> hitData;
    bool isCheckHitKiBeam = false;
    bool canHitOp = false;
    bool isEndSkill = false;
    float _coolDown = 0;

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    bool CanHitOppenent() override;

    void Awake() override { _mTrans = transform(); }
    void Update() override;

protected:
    // The common part of the start: hit data and run-time fields.
    void StartCommon(BaseCharacter& owner_);
    virtual void MoveStep(float dt) = 0;
    virtual std::vector<engine::RaycastHit2D> Reach() const = 0;
    void HitTest();
};

class UltraEnergyBall : public PushingUltraSkill {
public:
    void StartSkill(BaseCharacter& owner_) override;

protected:
    void MoveStep(float dt) override;
    std::vector<engine::RaycastHit2D> Reach() const override;
};

class UltraSweepBeam : public PushingUltraSkill {
public:
    engine::Ref<engine::Transform> tfStart, tfEnd;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::BoxCollider2D> box;
    float delayScale = 0;
    float _skillDirect = 1;

    void StartSkill(BaseCharacter& owner_) override;
    void Awake() override;

protected:
    void MoveStep(float dt) override;
    std::vector<engine::RaycastHit2D> Reach() const override;
};

}  // namespace kf
