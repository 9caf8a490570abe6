/*
 * Gives skills small helpers for sorting query results and passing on their outcome. Those that
 * take an owner, victim or box accept null and then do nothing or report nothing, so a skill need
 * not check whether its fighter or hit data is there. The pushing skills, for one, sort each
 * result with IsBlast, IsBeam and FighterBox, then call Strike, SpawnFx and Notify.
 */
#include "combat/skill_kit.hpp"

#include "combat/base_character.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/hitbox_area.hpp"
#include "engine/core/game_object.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/tween/tween.hpp"

namespace kf {
namespace skill {

void Notify(BaseCharacter* owner, bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight) {
    if (!owner || !owner->currentState) return;
    // The notice lives on the stack, so a state must read it during ReloadState and not keep the
    // pointer.
    SuperSkillReloadParam p;
    p.isEndSkill = isEndSkill;
    p.isHitSuperSkill = isHitSuperSkill;
    p.isLosehitFight = isLosehitFight;
    owner->currentState->ReloadState(&p);
}

std::optional<HitData> LookUp(const BaseCharacter* owner, HitDataIndexName index) {
    if (!owner) return std::nullopt;
    if (const HitData* h = owner->GetHitData(index)) return *h;
    return std::nullopt;
}

void SpawnFx(BaseCharacter* owner, const std::string& fx, engine::Vector3 at) {
    if (fx.empty() || !owner) return;
    FighterEffectSpam* spam = owner->effectSpam.Get();
    if (!spam) return;
    if (engine::Transform* t = spam->SpawnPrefab(fx)) t->SetPosition(at);
}

void Strike(BaseCharacter* victim, const std::optional<HitData>& hit, engine::Vector3 at) {
    if (victim && hit) victim->OnGetHit(*hit, at);
}

void Strike(HitboxArea* area, const std::optional<HitData>& hit, engine::Vector3 at) {
    if (area) Strike(area->parent.Get(), hit, at);
}

float HitInterval(bool useCustom, const std::vector<float>& custom, int hitTime, float plain) {
    // With custom intervals 0.05 and 0.2, hit 1 waits 0.2 and hit 2 falls back to plain.
    if (useCustom && hitTime >= 0 && hitTime < static_cast<int>(custom.size()))
        return custom[static_cast<size_t>(hitTime)];
    return plain;
}

// 100 among 6 units gives 16 each, so 4 points of the total are lost.
int DividedDamage(int dame, int units) { return units > 0 ? dame / units : 0; }

bool IsBlast(const engine::RaycastHit2D& hit) { return hit.collider && hit.collider->CompareTag(kBlastTag); }
bool IsBeam(const engine::RaycastHit2D& hit) { return hit.collider && hit.collider->CompareTag(kBeamTag); }

HitboxArea* FighterBox(const engine::RaycastHit2D& hit) {
    return hit.collider ? hit.gameObject()->GetComponent<HitboxArea>() : nullptr;
}

bool CrossesFighter(const std::vector<engine::RaycastHit2D>& hits, const engine::Transform* self) {
    for (const auto& h : hits) {
        if (h.transform() == self || IsBlast(h) || IsBeam(h)) continue;
        if (FighterBox(h)) return true;
    }
    return false;
}

void DestroyBlast(const engine::RaycastHit2D& hit) {
    // Reads the hit's object without testing the collider, so call IsBlast first.
    if (auto* s = hit.gameObject()->GetComponent<BaseSkill>()) s->GetDestroy();
}

bool IsPlayerOwner(const BaseCharacter* owner) { return owner && owner->IsPlayerSide(); }

engine::Vector3 ToV3(engine::Vector2 v) { return {v.x, v.y, 0}; }

}  // namespace skill

void PooledSkill::OnDisable() { DropScheduled(); }

void PooledSkill::DropScheduled() {
    CancelInvokes();
    // The energy ball, for one, sets its transform as the tween's target, so killing by this
    // component alone would leave that tween running.
    engine::Tweens::Kill(this);
    engine::Tweens::Kill(transform());
}

}  // namespace kf
