/*
 * Init must run first: it sets the body, the spawn point and the pool that the other methods work
 * with. Pooled effects go through SpawnPrefab, which returns null on failure, and the callers then
 * skip the placement. Auras are also recorded in objectSpawn so that HideAuras can give them back
 * to the pool. CopyOf takes another path: it instantiates a template outside the pool and attaches
 * the copy to the body, so such copies are not in objectSpawn and are not despawned with the
 * auras.
 */
#include "combat/fighter_effect_spam.hpp"

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kf {

using engine::Transform;
using engine::Vector3;
namespace log = engine::log;

void FighterEffectSpam::Init() {
    objectSpawn.clear();
    audioHandle = GetComponent<AudioHandle>();
    Transform* body = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (!body) {
        log::Errorf("[FighterEffectSpam] '{}' has no body; effects are placed at the fighter", name());
        body = transform();
    }
    _trans = body;
    _spriteTrans = body->Find("SPRITE");
    // This child of the body is a movable probe: CalculatorSpawnPosition puts it at an offset and
    // reads back where that lies in the world.
    auto* point = engine::GameObject::Create("SpamEffPoint", body);
    point->transform()->SetLocalPosition({});
    point->transform()->SetLocalScale({1, 1, 1});
    _tmpTrans = point->transform();
    effectPool = engine::PoolManager::Pools(kPoolName);
    // superAuraFx is not in this list because CopyOf instantiates it directly and needs no
    // sub-pool. Empty slots are skipped.
    for (const FighterEffectItem* item :
         {&auraPrefab, &tranformAuraPrefab, &chargeKiGround1Prefab, &chargeKiGround2Prefab, &jumpFXPrefab,
          &smokeFXPrefab, &moveFXPrefab, &groundSmash, &blockFxPrefab})
        if (!item->prefab.empty()) AddPoolPrefab(item->prefab, 0, 0);
    if (!fxChangeHero.prefab.empty()) AddPoolPrefab(fxChangeHero.prefab, 0, 0);
}

// Looks the pool up again while the reference is empty, so a pool that appears after Init is still
// found.
engine::SpawnPool* FighterEffectSpam::Pool() {
    if (!effectPool) effectPool = engine::PoolManager::Pools(kPoolName);
    return effectPool.Get();
}

void FighterEffectSpam::AddPoolPrefab(std::string_view prefab, int preloadAmount, int /*limitAmount*/) {
    engine::SpawnPool* pool = Pool();
    if (!pool || prefab.empty()) return;
    if (!pool->HasPrefabPool(prefab)) pool->CreatePrefabPool(prefab, preloadAmount);
}

Transform* FighterEffectSpam::SpawnPrefab(std::string_view prefab) {
    engine::SpawnPool* pool = Pool();
    // The pool is tested before the template, so a missing pool is logged even for an empty slot,
    // while an empty slot with a pool present returns null silently.
    if (!pool) {
        log::Errorf("[FighterEffectSpam] No effect pool '{}'; '{}' is not shown", kPoolName, prefab);
        return nullptr;
    }
    if (prefab.empty()) return nullptr;
    return pool->Spawn(prefab);
}

void FighterEffectSpam::DespawnPrefab(Transform* instance) {
    if (engine::SpawnPool* pool = Pool(); pool && instance) pool->Despawn(instance);
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<engine::Ref<Transform>>& instances) {
    // References whose instance is gone yield null, which DespawnPrefab ignores, so the list may
    // hold stale entries.
    for (const auto& r : instances) DespawnPrefab(r.Get());
}

void FighterEffectSpam::Despawn(Transform* instance, float time) {
    if (engine::SpawnPool* pool = Pool(); pool && instance) pool->Despawn(instance, time);
}

// Going through the probe applies the body's own transform to the offset. With a body at x = 5
// under an unscaled, unrotated parent and an x scale of -1, an offset of x = 1 gives x = 4. Each
// call moves the shared probe, so its position is valid just until the next call. Without a probe
// the fighter's own transform is used.
Vector3 FighterEffectSpam::CalculatorSpawnPosition(Vector3 offset) {
    Transform* p = _tmpTrans.Get();
    if (!p) return transform()->TransformPoint(offset);
    p->SetLocalPosition(offset);
    return p->position();
}

Transform* FighterEffectSpam::SpawnAura(const FighterEffectItem& item, engine::Color auraColor) {
    Transform* aura = SpawnPrefab(item.prefab);
    if (!aura) return nullptr;
    if (auto* sprite = aura->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->color = auraColor;
    // The sprite's position is preferred and the body's is the fallback. Position and rotation are
    // copied once and the aura is not parented here, so this code does not make it follow later
    // movement.
    Transform* anchor = _spriteTrans.Get() ? _spriteTrans.Get() : _trans.Get();
    if (anchor) aura->SetPosition(anchor->position());
    if (Transform* body = _trans.Get()) aura->SetLocalRotationZ(body->localRotationZ());
    Vector3 s = aura->localScale();
    aura->SetLocalScale({s.x * effectScaleSize.x, s.y * effectScaleSize.y, s.z * effectScaleSize.z});
    objectSpawn.emplace_back(aura);
    return aura;
}

// Both aura kinds share objectSpawn, so hiding one kind returns the other as well. The list is
// cleared afterwards so that no instance is despawned twice.
void FighterEffectSpam::HideAuras() {
    DespawnPrefabs(objectSpawn);
    objectSpawn.clear();
}

void FighterEffectSpam::ShowAura(bool isShow, bool /*isOnGround*/, engine::Color auraColor) {
    AudioHandle* audio = audioHandle.Get();
    if (isShow) {
        if (audio) {
            audio->PlaySound(SoundIndex::KI_CHARGE_START);
            audio->PlaySound(SoundIndex::KI_CHARGE_LOOP);
        }
        SpawnAura(auraPrefab, auraColor);
    } else {
        if (audio) audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
        HideAuras();
    }
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, engine::Color auraColor) {
    if (isShow)
        SpawnAura(tranformAuraPrefab, auraColor);
    else
        HideAuras();
}

void FighterEffectSpam::SpawnJumpFX() {
    if (AudioHandle* audio = audioHandle.Get()) audio->PlaySound(SoundIndex::JUMP);
    if (Transform* t = SpawnPrefab(jumpFXPrefab.prefab)) t->SetPosition(CalculatorSpawnPosition(jumpFXPrefab.offset));
}

void FighterEffectSpam::SpawnSmokeFX() {
    if (Transform* t = SpawnPrefab(smokeFXPrefab.prefab)) t->SetPosition(CalculatorSpawnPosition(smokeFXPrefab.offset));
}

void FighterEffectSpam::SpawnBlockFX(Vector3 position) {
    if (Transform* t = SpawnPrefab(blockFxPrefab.prefab)) t->SetPosition(position);
}

void FighterEffectSpam::SpawnFxChangeHero(Vector3 position) {
    // Leaving here keeps an unused slot quiet, since SpawnPrefab would log an error for it when
    // the pool is missing.
    if (fxChangeHero.prefab.empty()) return;
    if (Transform* t = SpawnPrefab(fxChangeHero.prefab)) t->SetPosition(position);
}

engine::GameObject* FighterEffectSpam::CopyOf(const FighterEffectItem& item) {
    if (item.prefab.empty()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(item.prefab);
    if (!copy) return nullptr;
    Transform* t = copy->transform();
    t->SetPosition(CalculatorSpawnPosition(item.offset));
    // The probe still stands where the line above put it, and its world rotation includes that of
    // the body.
    if (Transform* p = _tmpTrans.Get()) t->SetRotationZ(p->rotationZ());
    Vector3 s = t->localScale();
    t->SetLocalScale({s.x * effectScaleSize.x, s.y * effectScaleSize.y, s.z * effectScaleSize.z});
    // Parenting comes last and keeps the world placement, so the position, rotation and scale set
    // above survive the change of parent and the copy then moves with the body.
    if (Transform* body = _trans.Get()) t->SetParent(body, true);
    return copy;
}

void FighterEffectSpam::ActiveSuperAuraFX() { CopyOf(superAuraFx); }

void FighterEffectSpam::ActiveTransformAuraFx() {
    if (engine::GameObject* copy = CopyOf(tranformAuraPrefab)) engine::Destroy(copy, 0.3f);
}

}  // namespace kf
