#pragma once
// The fighter's spawner of pooled effects, projectiles and skill objects: registers their templates
// with the battle's effect pool, hands out and takes back instances, and owns the fighter's fixed
// effect slots (charge aura, transformation aura, landing dust, walking dust and smoke, block spark,
// member-switch flash), placed at body-relative offsets so that they follow the facing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

// One fixed effect slot: the template and its spawn offset in the body's local frame.
struct FighterEffectItem {
    std::string prefab;  // object template path; empty for none
    engine::Vector3 offset{};
};

class FighterEffectSpam : public engine::Component {
public:
    static constexpr const char* kPoolName = "InGameEffect";

    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> _spriteTrans;
    engine::Ref<engine::Transform> _tmpTrans;
    engine::Ref<AudioHandle> audioHandle;
    FighterEffectItem auraPrefab;
    FighterEffectItem chargeKiGround1Prefab;
    FighterEffectItem chargeKiGround2Prefab;
    FighterEffectItem tranformAuraPrefab;
    FighterEffectItem superAuraFx;
    FighterEffectItem jumpFXPrefab;
    FighterEffectItem moveFXPrefab;
    FighterEffectItem smokeFXPrefab;
    FighterEffectItem groundSmash;
    FighterEffectItem blockFxPrefab;
    FighterEffectItem fxChangeHero;
    engine::Ref<engine::SpawnPool> effectPool;
    std::vector<engine::Ref<engine::Transform>> objectSpawn;
    engine::Vector3 effectScaleSize{1, 1, 1};

    // Once per fighter build: finds the body, makes the spawn point, looks up the pool and registers
    // the slot templates.
    void Init();
    // Makes the template's sub-pool unless it has one; limitAmount is not used.
    void AddPoolPrefab(std::string_view prefab, int preloadAmount, int limitAmount);
    void AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount) {
        AddPoolPrefab(prefab, preloadAmount, limitAmount);
    }
    // An instance from the pool; null (logged) without a pool or template.
    engine::Transform* SpawnPrefab(std::string_view prefab);
    void DespawnPrefab(engine::Transform* instance);
    void DespawnPrefabs(const std::vector<engine::Ref<engine::Transform>>& instances);
    void Despawn(engine::Transform* instance, float time);

    void ShowAura(bool isShow, bool isOnGround, engine::Color auraColor);
    void ShowAuraTranform(bool isShow, engine::Color auraColor);
    engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset);
    void SpawnJumpFX();
    void SpawnSmokeFX();
    void SpawnBlockFX(engine::Vector3 position);
    void SpawnFxChangeHero(engine::Vector3 position);
    void ActiveSuperAuraFX();
    void ActiveTransformAuraFx();
    void SpawnGroundSmashFX() {}
    void SetBodySize(engine::Vector3 /*body*/) {}

private:
    engine::SpawnPool* Pool();
    engine::Transform* SpawnAura(const FighterEffectItem& item, engine::Color auraColor);
    void HideAuras();
    engine::GameObject* CopyOf(const FighterEffectItem& item);
};

}  // namespace kf
