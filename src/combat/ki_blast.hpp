#pragma once
// The small straight energy blasts: KiBlast (thrown by the energy blast states) and CounterKi (thrown
// by the counter strike). A blast flies along its right axis, tests the stretch it is about to cover
// with one ray a frame, hits the first thing in its way and goes back to the effect pool on any
// contact or after its lifetime. Its collider carries "KI_BLAST"; other skills destroy it by that tag.
#include <optional>

#include "combat/base_skill.hpp"
#include "combat/hit_data.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/transform.hpp"
#include "engine/pool/poolable.hpp"

namespace kf {

class KiBlast : public BaseSkill, public engine::IPoolable {
public:
    static constexpr const char* kTag = "KI_BLAST";

    float moveSpeed = WorldUnits(500);
    float lifeTime = 5;
    engine::Ref<engine::Transform> _mTrans;
    bool isCollider = false;
    // The hit delivered; none when the owner's data lacks it (the blast then harms nobody).
    std::optional<HitData> hitData;

    void StartSkill(BaseCharacter& owner_) override;
    // Back to the pool at once.
    void GetDestroy() override;

    void Awake() override;
    void Update() override;
    void OnSpawned(engine::SpawnPool& pool) override;
    void OnDespawned(engine::SpawnPool& pool) override;

protected:
    // Which of the owner's hits the blast delivers.
    virtual HitDataIndexName HitIndex() const { return HitDataIndexName::NORMAL_MOVE; }

private:
    void ReturnToPool();
    bool flying_ = false;
};

// The counter strike's blast: the same flight, delivering the owner's COUNTER_ATK hit.
class CounterKi : public KiBlast {
protected:
    HitDataIndexName HitIndex() const override { return HitDataIndexName::COUNTER_ATK; }
};

}  // namespace kf
