#pragma once
// Ultimate skill objects that do not travel like the growing beam: SkillLighNight, a lightning stroke
// between two fixed points that strikes the fighter it covers several times; UltimateMultiStrike, a
// strike that needs no contact and hits the owner's opponent wherever it stands; and FingerBeam, a
// thin beam of three sprites that keeps growing and carries no hit test.
#include <optional>
#include <vector>

#include "combat/skill_kit.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {
class BoxCollider2D;
class LightningBolt;
class SpriteRenderer;
}  // namespace kf::engine

namespace kf {

class SkillLighNight : public PooledSkill {
public:
    engine::Ref<engine::Transform> _mTrans;
    float height = 0;
    int hitCount = 0;
    float hitTimer = 0.15f;
    engine::Ref<engine::Transform> startPoint, endPoint;
    std::vector<engine::Ref<engine::LightningBolt>> lightningBoltPath;
    bool isOneHit = false;
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_MOVE_0;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_1;
    std::optional<HitData> hitNormal, hitData;
    bool isEndSkill = false;
    float lastHitTime = 0;
    int hitTime = 0;

    void StartSkill(BaseCharacter& owner_) override;
    bool CanHitOppenent() override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetBolts(bool on);
};

class UltimateMultiStrike : public PooledSkill {
public:
    int hitCount = 5;
    bool isOneHit = false;
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTIMATE_MOVE_0;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_1;
    float hitTimer = 0.15f;
    bool useHitTimerCustom = false;
    std::vector<float> hitTimerCustom;
    std::optional<HitData> hitNormal, hitData;
    float lastHitTime = 0;
    int hitTime = 0;
    bool isEndSkill = false;

    void StartSkill(BaseCharacter& owner_) override;
    void Update() override;
};

class FingerBeam : public PooledSkill {
public:
    engine::Ref<engine::Transform> startPoint, midPoint, endPoint;
    float moveSpeed = 1;
    float midSprWidth = 0, startSprWidth = 0, endSprWidth = 0;
    engine::Ref<engine::SpriteRenderer> currentMaterial;
    float currentDistance = 0;
    float moveDirection = 1;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    // The strike that deals the finger beam's blows (the beam itself tests nothing); started with it.
    engine::Ref<BaseSkill> strike;

    void StartSkill(BaseCharacter& owner_) override;
    void Update() override;

private:
    void ResetBeam();
    void PlaceTip();
    bool measured_ = false;
};

}  // namespace kf
