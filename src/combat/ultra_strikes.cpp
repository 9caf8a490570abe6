/*
 * Implements three ultra skills that differ in how they reach the opponent: a line that grows from
 * a start point, a dash that carries its owner along, and a rush of quick hits around the owner.
 * StartSkill looks up the hit data and resets the counters, and Update moves the skill on and
 * passes a callback to CheckContacts. CheckContacts runs over what Reach returns and calls back
 * for fighter boxes, where the strike and its effects are applied. The result goes to the owner
 * through skill::Notify.
 */
#include "combat/ultra_strikes.hpp"

#include <algorithm>

#include "combat/base_character.hpp"
#include "combat/battle_links.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/ultra_units.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/map_info.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

// Blasts are destroyed on touch and never reach the callback. One pass can deliver several fighter
// boxes, so a callback that must strike once has to check its own end flag or timer on every call.
template <class F>
void UltraStrikeSkill::CheckContacts(F&& onFighter) {
    for (const auto& h : Reach()) {
        if (h.transform() == _mTrans.Get()) continue;
        if (skill::IsBlast(h)) {
            skill::DestroyBlast(h);
            continue;
        }
        if (HitboxArea* area = skill::FighterBox(h)) onFighter(area, skill::ToV3(h.point));
    }
}

// ---- the growing line ----

void UltraGrowingLine::FindPoints() {
    // Only empty references are searched for, so points already assigned are kept and calling this
    // again from StartSkill does no harm.
    engine::Transform* t = transform();
    if (!startPoint.Get()) startPoint = t->FindDeep("startPoint");
    if (!midPoint.Get()) midPoint = t->FindDeep("midPoint");
    if (!endPoint.Get()) endPoint = t->FindDeep("endPoint");
}

void UltraGrowingLine::Awake() {
    UltraStrikeSkill::Awake();
    FindPoints();
    // Recorded before the line has grown, since OnDisable uses it to restore the resting length.
    if (engine::Transform* e = endPoint.Get()) endPointStart = e->localPosition();
}

void UltraGrowingLine::OnEnable() {
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

// StartSkill measures its starting length from the two points, so an end point left where the last
// use stopped would make a reused line begin at its old length.
void UltraGrowingLine::OnDisable() {
    if (engine::Transform* e = endPoint.Get()) e->SetLocalPosition(endPointStart);
    UltraStrikeSkill::OnDisable();
}

void UltraGrowingLine::Shape() {
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
        // The offset of half the length keeps one edge of the box at the origin: a distance of 6
        // gives size 6 and centre 3, covering 0 to 6.
        box->size.x = currentDistance;
        box->offset = {currentDistance * 0.5f, 0};
    }
    engine::LineRenderer* line = lineRenderer.Get();
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (line && s && e) {
        if (line->points.size() < 2) line->points.resize(2);
        line->SetPosition(0, s->position());
        line->SetPosition(1, e->position());
    }
}

void UltraGrowingLine::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    FindPoints();
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (engine::Transform* fx = tfFx.Get()) {
        BaseCharacter* op = owner_._oppenent.Get();
        // The effect is mirrored on its y axis when the opponent stands to the left; with no
        // opponent it counts as being on the right.
        const float s = !op || op->transform()->position().x - owner_.transform()->position().x >= 0 ? 1.0f : -1.0f;
        fx->SetLocalScale({1, s, 1});
    }
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    isEndSkill = false;
    currentSpeed = moveSpeed;
    oppSpeed = 0;
    lastHitTime = 0;
    hitTime = 0;
    // The sign of the x scale tells which way the line faces; Update and ReachOfClash multiply the
    // start point's right axis by it.
    moveDirection = transform()->localScale().x > 0 ? 1.0f : -1.0f;
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    currentDistance = s && e ? Vector3::Distance(s->position(), e->position()) : 0;
    if (engine::Transform* m = midPoint.Get()) {
        Vector3 sc = m->localScale();
        m->SetLocalScale({1, sc.y, sc.z});
    }
    Shape();
}

void UltraGrowingLine::Update() {
    BaseCharacter* o = owner.Get();
    if (isEndSkill || !o) return;
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!s || !e) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 d = s->right() * moveDirection;
    // The opposing speed works against the growth. At speed 10 against 4 a 0.02 s step adds 0.36,
    // while against 15 it takes 0.3 away and the line shrinks.
    currentDistance += dt * (currentSpeed - oppSpeed) * 3;
    // With hitStopMove the end point stays put after the first counted hit, and so does the reach,
    // which is measured between the points; currentDistance still changes.
    if (!(hitStopMove && hitTime > 0))
        e->SetPosition(s->position() + d * (moveSpeed > 0 ? currentDistance - WorldUnits(1) : currentDistance));
    Shape();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->uvOffset -= 3 * dt;
    // The opposing speed lasts for one update, so it has to be supplied again to keep holding the
    // line back.
    oppSpeed = 0;
    // The line has been pushed back to its start: this is reported and the update stops before any
    // contact is checked.
    if (currentDistance <= 0) {
        skill::Notify(o, true, true, true);
        return;
    }
    CheckContacts([&](HitboxArea* area, Vector3 at) {
        if (slowWhenHit) currentSpeed = slowSpeed;
        const float now = engine::Time::time();
        // Closing blow: with hitCount 3, three contacts use hitNormal and a fourth uses hitData
        // and ends the skill. With isOneHit the first contact is already the closing one.
        if (isOneHit || hitTime >= hitCount) {
            // Tested inside the callback because a second box in the same pass could otherwise
            // strike after the end.
            if (isEndSkill || now - lastHitTime <= hitTimer) return;
            isEndSkill = true;
            skill::Strike(area, hitData, at);
            if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
            skill::Notify(o, true, false, false);
            return;
        }
        if (now - lastHitTime <= skill::HitInterval(useHitTimerCustom, hitTimerCustom, hitTime, hitTimer)) return;
        ++hitTime;
        lastHitTime = now;
        skill::Strike(area, hitNormal, at);
        // The last of the normal hits still deals hitNormal but already shows the closing blow's
        // effect.
        if (hitTime == hitCount) {
            if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
        } else if (hitNormal) {
            skill::SpawnFx(o, hitNormal->FxForRankUp(o->rankUp), at);
        }
    });
}

// The box lies centred between the two points and turns with the start point, so its reach follows
// the visible line and not the collider.
std::vector<engine::RaycastHit2D> UltraGrowingLine::Reach() const {
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!s || !e) return {};
    const Vector2 a = s->position(), b = e->position();
    return engine::Physics2D::OverlapBoxAll((a + b) * 0.5f, {Vector2::Distance(a, b), height}, s->rotationZ(),
                                            targetMask);
}

std::vector<engine::RaycastHit2D> UltraGrowingLine::ReachOfClash() const {
    engine::Transform* s = startPoint.Get();
    if (!s) return {};
    // Centred 1000 units ahead with a length of 2000, the box begins at the start point and
    // extends one way, whatever the line's current length.
    const Vector3 centre = s->position() + s->right() * (moveDirection * WorldUnits(1000));
    return engine::Physics2D::OverlapBoxAll(centre, {WorldUnits(2000), height}, s->rotationZ(), targetMask);
}

// ---- the dash strike ----

void UltraDashStrike::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitName);
    hitTime = 0;
    lastHitTime = 0;
    oppSpeed = 0;
    isEndSkill = false;
    engine::Transform* t = transform();
    Vector3 target = t->position() + t->right() * space;
    const MapInfo* map = nullptr;
    if (auto* m = engine::FindObjectOfType<InGameManager>()) map = m->currentMap.Get();
    if (!map) map = engine::FindObjectOfType<MapInfo>();
    if (map) {
        // std::clamp needs left <= right and ground <= sky, so the map's bounds must be in that
        // order. Without a map the target stays unclamped.
        target.x = std::clamp(target.x, map->left, map->right);
        target.y = std::clamp(target.y, map->ground, map->sky);
    }
    const float d = Vector3::Distance(t->position(), target);
    // Timed after clamping, so the dash keeps its speed near a map edge: at speed 20 a distance of
    // 10 takes 0.5 s, and one cut to 4 takes 0.2 s. A speed of 0 arrives at once.
    const float time = speed > 0 ? d / speed : 0;
    engine::Tweens::Move(t, target, time).SetTarget(t);
    // The fighter rides along; its own move is bound to this skill so it ends with it.
    engine::Transform* ownerT = owner_.transform();
    engine::Tweens::Move(ownerT, target, time).SetTarget(this);
    _coolDown = time + 0.2f;
}

// A hit stops further contact checks but not the dash; the end is reported when _coolDown runs
// out, 0.2 s after the planned arrival, hit or no hit.
void UltraDashStrike::Update() {
    BaseCharacter* o = owner.Get();
    if (!o) return;
    if (!isEndSkill)
        CheckContacts([&](HitboxArea* area, Vector3 at) {
            isEndSkill = true;
            if (hitData) o->PlaySound(hitData->hitSound);
            skill::Strike(area, hitData, at);
            if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
        });
    _coolDown -= engine::Time::deltaTime();
    if (_coolDown <= 0) skill::Notify(o, true, false, false);
}

std::vector<engine::RaycastHit2D> UltraDashStrike::Reach() const {
    BaseCharacter* o = owner.Get();
    if (!o) return {};
    return engine::Physics2D::OverlapCircleAll(o->transform()->position(), height, targetMask);
}

// ---- the rush ----

void UltraRush::SplitRush(const HitData& source, int damage, HitData& quick, HitData& last) {
    auto copy = [&](HitData& h) {
        h = HitData{};
        h.index = source.index;
        h.hitType = source.hitType;
        h.hitDirection = source.hitDirection;
        h.friction = source.friction;
        h.hitSound = source.hitSound;
        h.stunTime = source.stunTime;
        h.moveTime = source.moveTime;
        h.canCounter = source.canCounter;
        h.canBreakBlock = source.canBreakBlock;
    };
    copy(quick);
    copy(last);
    quick.pushForce = source.pushForce / 100.0f;
    last.pushForce = source.pushForce;
    quick.dame = damage / 5;
    last.dame = damage % 5;
}

void UltraRush::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    skill::FocusOwner(&owner_);
    hitData = skill::LookUp(&owner_, hitName);
    // Emptied first, so a use without hit data does not strike with the split values of an earlier
    // one.
    hitNormal.reset();
    hitEnd.reset();
    if (hitData) {
        int level = 0;
        if (BaseCharacter* p = BattleLinks::PlayerFighter()) level = p->Level;
        auto* gm = engine::FindObjectOfType<GameManager>();
        const int damage = hitData->getDamage(level, gm ? gm->player() : 0);
        HitData quick, last;
        SplitRush(*hitData, damage, quick, last);
        hitNormal = quick;
        hitEnd = last;
    }
    hitTime = 0;
    lastHitTime = 0;
    isEndSkill = false;
    _coolDown = delay;
    currentSpeed = moveSpeed;
    oppSpeed = 0;
}

void UltraRush::Update() {
    BaseCharacter* o = owner.Get();
    if (isEndSkill || !o) return;
    // Nothing is struck during the delay. The focus taken in StartSkill is released in the update
    // where the delay runs out, and contacts count from the next one.
    if (_coolDown > 0) {
        _coolDown -= engine::Time::deltaTime();
        if (_coolDown <= 0) skill::EndFocus(o);
        return;
    }
    CheckContacts([&](HitboxArea* area, Vector3 at) {
        if (isEndSkill) return;
        // Quick hits are spaced by hitTimer, but the last blow does not wait for it: with hitCount
        // 5 the next contact after the fifth hit ends the rush.
        if (hitTime < hitCount) {
            const float now = engine::Time::time();
            if (now - lastHitTime <= hitTimer) return;
            ++hitTime;
            lastHitTime = now;
            skill::Strike(area, hitNormal, at);
        } else {
            isEndSkill = true;
            skill::Strike(area, hitEnd, at);
        }
        if (hitData) {
            o->PlaySound(hitData->hitSound);
            skill::SpawnFx(o, hitData->hitFx, at);
        }
        // Reported last, after the strike, the sound and the effect have used the owner and the
        // hit data.
        if (isEndSkill) skill::Notify(o, true, false, false);
    });
}

std::vector<engine::RaycastHit2D> UltraRush::Reach() const {
    BaseCharacter* o = owner.Get();
    if (!o) return {};
    return engine::Physics2D::OverlapCircleAll(o->transform()->position(), height, targetMask);
}

}  // namespace kf
