/*
 * Drives three skill objects, each set up by StartSkill and advanced by Update while an owner is
 * set. The first two deal up to hitCount normal blows spaced by a timer and then one final blow,
 * which sets isEndSkill and stops further strikes until the next StartSkill. The lightning finds
 * its victims with a box test, the multi strike goes straight to the owner's opponent, and the
 * finger beam only grows its sprites and collider.
 */
#include "combat/direct_skills.hpp"

#include "combat/base_character.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

// ---- lightning ----

void SkillLighNight::Awake() {
    if (!_mTrans.Get()) _mTrans = transform();
    engine::Transform* t = transform();
    if (!startPoint.Get()) startPoint = t->FindDeep("startPoint");
    if (!endPoint.Get()) endPoint = t->FindDeep("endPoint");
    if (lightningBoltPath.empty())
        for (auto* b : gameObject()->GetComponents<engine::LightningBolt>()) lightningBoltPath.emplace_back(b);
}

void SkillLighNight::SetBolts(bool on) {
    for (auto& b : lightningBoltPath)
        if (engine::LightningBolt* bolt = b.Get()) bolt->SetEnabled(on);
}

void SkillLighNight::OnDisable() {
    SetBolts(false);
    PooledSkill::OnDisable();
}

void SkillLighNight::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    hitTime = 0;
    SetBolts(true);
    isEndSkill = false;
}

void SkillLighNight::Update() {
    if (isEndSkill || !owner.Get()) return;
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!s || !e) return;
    const Vector2 a = s->position(), b = e->position();
    // The box is centred between the two points and as long as their distance, but takes its angle
    // from startPoint, so startPoint's right axis has to lie along the line to endPoint.
    auto hits =
        engine::Physics2D::OverlapBoxAll((a + b) * 0.5f, {Vector2::Distance(a, b), height}, s->rotationZ(), targetMask);
    BaseCharacter* o = owner.Get();
    for (const auto& h : hits) {
        if (h.transform() == _mTrans.Get()) continue;
        if (skill::IsBlast(h)) {
            skill::DestroyBlast(h);
            continue;
        }
        HitboxArea* area = skill::FighterBox(h);
        if (!area) continue;
        const Vector3 at = skill::ToV3(h.point);
        // With hitCount 3, three contacts more than hitTimer apart deal normal blows, and the next
        // contact deals the final one without waiting for the timer. A hitCount of 0 makes the
        // first contact final.
        if (isOneHit || hitTime >= hitCount) {
            // Continues instead of leaving the loop, so blasts later in the list are still
            // destroyed.
            if (isEndSkill) continue;
            isEndSkill = true;
            skill::Strike(area, hitData, at);
            if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
            skill::Notify(o, true, false, false);
        } else {
            const float now = engine::Time::time();
            if (now - lastHitTime > hitTimer) {
                ++hitTime;
                // All boxes share this time, so two boxes touched in one frame do not both take a
                // normal blow.
                lastHitTime = now;
                skill::Strike(area, hitNormal, at);
                // The stroke shows the final hit's spark on every blow.
                if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
            }
        }
    }
}

bool SkillLighNight::CanHitOppenent() {
    engine::Transform* s = startPoint.Get();
    if (!s) return false;
    // Centred 1000 units ahead with a width of 2000, the box reaches from startPoint to 2000 units
    // along its right axis, wherever endPoint is.
    const Vector3 centre = s->position() + s->right() * WorldUnits(1000);
    auto hits = engine::Physics2D::OverlapBoxAll(centre, {WorldUnits(2000), height}, s->rotationZ(), targetMask);
    return skill::CrossesFighter(hits, _mTrans.Get());
}

// ---- the strike that needs no contact ----

void UltimateMultiStrike::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    isEndSkill = false;
    // Zero lets the first blow fall as soon as the game clock itself has passed one interval,
    // which is normally in the first Update.
    lastHitTime = 0;
    hitTime = 0;
}

void UltimateMultiStrike::Update() {
    BaseCharacter* o = owner.Get();
    if (isEndSkill || !o) return;
    BaseCharacter* op = o->_oppenent.Get();
    if (!op) return;
    const Vector3 at = op->transform()->position();
    if (isOneHit || hitTime >= hitCount) {
        isEndSkill = true;
        skill::Strike(op, hitData, at);
        if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
        skill::Notify(o, true, false, false);
        return;
    }
    const float now = engine::Time::time();
    if (now - lastHitTime > skill::HitInterval(useHitTimerCustom, hitTimerCustom, hitTime, hitTimer)) {
        ++hitTime;
        lastHitTime = now;
        skill::Strike(op, hitNormal, at);
        if (hitNormal) skill::SpawnFx(o, hitNormal->hitFx, at);
    }
    // Engaged until the final hit: the owner's state must not time out.
    skill::Notify(o, false, true, false);
}

// ---- the finger beam ----

void FingerBeam::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    engine::Transform* t = transform();
    if (!startPoint.Get()) startPoint = t->FindDeep("startPoint");
    if (!midPoint.Get()) midPoint = t->FindDeep("midPoint");
    if (!endPoint.Get()) endPoint = t->FindDeep("endPoint");
    // The widths are read once and kept for later starts of the same object; a point that is
    // missing or has no sprite counts as 0.
    if (!measured_) {
        measured_ = true;
        auto width = [](engine::Transform* p) {
            auto* sr = p ? p->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
            return sr ? sr->sprite.size.x : 0.0f;
        };
        startSprWidth = width(startPoint.Get());
        midSprWidth = width(midPoint.Get());
        endSprWidth = width(endPoint.Get());
        if (engine::Transform* m = midPoint.Get())
            currentMaterial = m->gameObject()->GetComponent<engine::SpriteRenderer>();
        boxCollider2D = GetComponent<engine::BoxCollider2D>();
    }
    ResetBeam();
    // The test against this keeps a beam that names itself as strike from calling its own
    // StartSkill without end.
    if (BaseSkill* s = strike.Get(); s && s != this) s->StartSkill(owner_);
}

void FingerBeam::PlaceTip() {
    engine::Transform* s = startPoint.Get();
    if (engine::Transform* e = endPoint.Get(); s && e)
        e->SetPosition(s->position() + s->right() * (moveDirection * currentDistance));
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
        box->size.x = currentDistance;
        // Half the length as offset keeps the near edge at the origin: a length of 4 spans 0 to 4.
        box->offset = {currentDistance * 0.5f, 0};
    }
}

void FingerBeam::ResetBeam() {
    currentDistance = startSprWidth + midSprWidth + endSprWidth;
    moveDirection = transform()->localScale().x > 0 ? 1.0f : -1.0f;
    PlaceTip();
    if (engine::Transform* m = midPoint.Get()) {
        Vector3 sc = m->localScale();
        m->SetLocalScale({1, sc.y, sc.z});
    }
}

void FingerBeam::Update() {
    if (!owner.Get()) return;
    currentDistance += moveSpeed * engine::Time::deltaTime();
    PlaceTip();
    if (midSprWidth <= 0) return;
    // The body fills what the two ends leave: with widths 1, 2 and 1 the beam starts at distance 4
    // and scale 1, and at distance 6 the scale is (6 - 1 - 1) / 2 = 2.
    const float s = (currentDistance - startSprWidth - endSprWidth) / midSprWidth;
    if (engine::Transform* m = midPoint.Get()) {
        Vector3 sc = m->localScale();
        m->SetLocalScale({s, sc.y, sc.z});
    }
    // The body's texture repeats instead of stretching.
    if (engine::SpriteRenderer* sr = currentMaterial.Get()) sr->uvScale = {s, 1};
}

}  // namespace kf
