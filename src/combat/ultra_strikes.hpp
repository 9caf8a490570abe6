#pragma once
// Ultra strikes that stay with the fighter: UltraGrowingLine, a line that grows from the hero toward
// the opponent and lashes it several times (a clashable beam: pushed back to nothing, its owner loses
// the clash); UltraDashStrike, a dash a fixed distance ahead that strikes on the way; UltraRush, a
// close-range rush of quick blows after a short wind-up.
#include <optional>
#include <vector>

#include "combat/skill_kit.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {
class BoxCollider2D;
class LineRenderer;
}  // namespace kf::engine

namespace kf {

class UltraStrikeSkill : public PooledSkill {
public:
    engine::Ref<engine::Transform> _mTrans;
    float height = 0;
    float currentSpeed = 0;
    float oppSpeed = 0;
    std::optional<HitData> hitData;
    bool isEndSkill = false;
    int hitTime = 0;
    float lastHitTime = 0;

    void OwnerPushSpeed(float speed) override { currentSpeed += speed; }
    void OppenentPushSpeed(float speed) override { oppSpeed = speed; }
    bool CanHitOppenent() override { return skill::CrossesFighter(ReachOfClash(), _mTrans.Get()); }
    void Awake() override { _mTrans = transform(); }

protected:
    virtual std::vector<engine::RaycastHit2D> Reach() const = 0;
    virtual std::vector<engine::RaycastHit2D> ReachOfClash() const { return Reach(); }
    // Each result of the reach: blasts destroyed, fighters handed to onFighter.
    template <class F>
    void CheckContacts(F&& onFighter);
};

class UltraGrowingLine : public UltraStrikeSkill {
public:
    engine::Ref<engine::Transform> startPoint, midPoint, endPoint, tfFx;
    float moveSpeed = 1;
    bool slowWhenHit = false;
    float slowSpeed = 0;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int hitCount = 4;
    bool isOneHit = false;
    bool hitStopMove = false;
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTRA_MOVE;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_LOSE;
    float hitTimer = 0.15f;
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;
    float currentDistance = 0;
    float moveDirection = 1;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    std::optional<HitData> hitNormal;
    engine::Vector3 endPointStart{};

    void StartSkill(BaseCharacter& owner_) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    std::vector<engine::RaycastHit2D> Reach() const override;
    std::vector<engine::RaycastHit2D> ReachOfClash() const override;

private:
    void FindPoints();
    void Shape();
};

class UltraDashStrike : public UltraStrikeSkill {
public:
    float speed = 1;
    float space = 0;
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float _coolDown = 0;

    void StartSkill(BaseCharacter& owner_) override;
    void Update() override;

protected:
    std::vector<engine::RaycastHit2D> Reach() const override;
};

class UltraRush : public UltraStrikeSkill {
public:
    float moveSpeed = 1;
    int hitCount = 5;
    float hitTimer = 0.15f;
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float delay = 0;
    float _coolDown = 0;
    std::optional<HitData> hitNormal, hitEnd;

    void StartSkill(BaseCharacter& owner_) override;
    void Update() override;
    // The quick blows share the hit's damage by fifths; the final blow takes the remainder.
    static void SplitRush(const HitData& source, int damage, HitData& quick, HitData& last);

protected:
    std::vector<engine::RaycastHit2D> Reach() const override;
};

}  // namespace kf
