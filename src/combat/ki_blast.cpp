/*
 * Moves a pooled blast, finds what it strikes and sends it back to its pool. OnSpawned leaves the
 * blast idle until StartSkill copies the owner's hit and sets flying_, which Update needs before
 * it moves anything. A contact sets isCollider and then returns the blast, and OnDespawned reads
 * that flag to choose whether to show the hit effect.
 */
#include "combat/ki_blast.hpp"

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/hitbox_area.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/pool/spawn_pool.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;
namespace log = engine::log;

void KiBlast::Awake() { _mTrans = transform(); }

void KiBlast::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData.reset();
    if (const HitData* h = owner_.GetHitData(HitIndex()))
        hitData = *h;
    else
        log::Errorf("[KiBlast] '{}' has no hit data for index {}; the blast harms nobody", owner_.gameObject()->name,
                    static_cast<int>(HitIndex()));
    flying_ = true;
}

void KiBlast::OnSpawned(engine::SpawnPool& pool) {
    isCollider = false;
    flying_ = false;
    // Schedules the return at the end of the lifetime, so a blast that meets nothing still leaves
    // the battle.
    pool.Despawn(transform(), lifeTime);
}

void KiBlast::OnDespawned(engine::SpawnPool& pool) {
    flying_ = false;
    // A blast that ran out of time or was destroyed by another skill has isCollider false and
    // vanishes without an effect.
    if (!isCollider || !hitData || hitData->hitFx.empty()) return;
    const Vector3 at = transform()->position();
    engine::Transform* fx = nullptr;
    if (BaseCharacter* o = owner.Get(); o && o->effectSpam.Get())
        fx = o->effectSpam->SpawnPrefab(hitData->hitFx);
    else
        fx = pool.Spawn(hitData->hitFx, at);
    if (fx) fx->SetPosition(at);
}

void KiBlast::GetDestroy() { ReturnToPool(); }

void KiBlast::ReturnToPool() {
    flying_ = false;
    if (BaseCharacter* o = owner.Get())
        if (FighterEffectSpam* fx = o->effectSpam.Get()) {
            fx->DespawnPrefab(transform());
            return;
        }
    // The owner has left the battle: the pool that made the blast takes it back.
    if (engine::SpawnPool* pool = engine::PoolManager::PoolOf(transform()))
        pool->Despawn(transform());
    else
        gameObject()->SetActive(false);
}

void KiBlast::Update() {
    if (!flying_) return;
    engine::Transform* t = transform();
    const Vector3 right = t->right();
    const Vector3 step = right * (moveSpeed * engine::Time::deltaTime());
    const Vector2 origin = t->position();
    auto* own = GetComponent<engine::Collider2D>();
    // The ray is as long as this frame's step, so a fast blast cannot jump over a thin target
    // between two frames.
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, Vector2(right), Vector2(step).magnitude(), targetMask, own);
    if (hit) {
        // Must be set before ReturnToPool, since OnDespawned reads it.
        isCollider = true;
        engine::GameObject* other = hit.gameObject();
        if (other->CompareTag(kTag)) {
            if (auto* blast = other->GetComponent<BaseSkill>()) blast->GetDestroy();
        } else if (auto* area = other->GetComponent<HitboxArea>()) {
            if (BaseCharacter* victim = area->parent.Get(); victim && hitData)
                victim->OnGetHit(*hitData, t->position());
        }
        ReturnToPool();
        return;
    }
    t->Translate(step, true);
}

}  // namespace kf
