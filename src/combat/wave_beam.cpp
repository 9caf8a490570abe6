/*
 * Grows a beam from a root point and turns what it covers into timed hits. StartSkill resets the
 * counters and speeds, then measures the starting length; after that each Update first moves the
 * tip and then tests for hits, unless the beam has been pushed back to nothing. currentDistance is
 * the length that growth and clash pushes act on, and the tip, the collider and the drawn line are
 * all set from it. The first final hit sets isEndSkill, which stops both movement and testing.
 */
#include "combat/wave_beam.hpp"

#include "combat/base_character.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

void WaveBeam::FindPoints() {
    engine::Transform* t = transform();
    if (!startPoint.Get()) startPoint = t->FindDeep("startPoint");
    if (!midPoint.Get()) midPoint = t->FindDeep("midPoint");
    if (!endPoint.Get()) endPoint = t->FindDeep("endPoint");
}

void WaveBeam::Awake() {
    _mTrans = transform();
    FindPoints();
    // The template's tip position has to be taken before the beam first grows, since OnDisable
    // puts the tip back there.
    if (engine::Transform* e = endPoint.Get()) endPointStart = e->localPosition();
}

void WaveBeam::OnEnable() {
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void WaveBeam::OnDisable() {
    // A reused beam starts from the template's length.
    if (engine::Transform* e = endPoint.Get()) e->SetLocalPosition(endPointStart);
    PooledSkill::OnDisable();
}

void WaveBeam::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    if (!boxCollider2D.Get()) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    isEndSkill = false;
    lastHitTime = 0;
    hitTime = 0;
    // A previous run may have left this speed slowed by a hit or raised by OwnerPushSpeed, so it
    // is set afresh.
    currentSpeed = moveSpeed;
    oppSpeed = 0;
    ResetBeam();
}

void WaveBeam::ResetBeam() {
    FindPoints();
    // A negative x scale means the beam is mirrored; the sign then turns the root's right axis so
    // that growth goes the other way.
    moveDirection = transform()->localScale().x > 0 ? 1.0f : -1.0f;
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    currentDistance = (s && e) ? Vector3::Distance(s->position(), e->position()) : 0;
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
        box->size.x = currentDistance;
        box->offset = {currentDistance * 0.5f, 0};
    }
    if (engine::Transform* m = midPoint.Get()) {
        Vector3 sc = m->localScale();
        m->SetLocalScale({1, sc.y, sc.z});
    }
    UpdateLine();
}

void WaveBeam::UpdateLine() {
    engine::LineRenderer* line = lineRenderer.Get();
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!line || !s || !e) return;
    if (line->points.size() < 2) line->points.resize(2);
    line->SetPosition(0, s->position());
    line->SetPosition(1, e->position());
}

void WaveBeam::Update() {
    if (isEndSkill || !owner.Get()) return;
    if (!MoveStep(engine::Time::deltaTime())) return;
    HitTest();
}

bool WaveBeam::MoveStep(float dt) {
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!s || !e) return false;
    const Vector3 direction = s->right() * moveDirection;
    // With currentSpeed 2, oppSpeed 5 and dt 0.02 the length changes by 0.02 * -3 * 3, or -0.18,
    // so a stronger push shrinks the beam.
    currentDistance += dt * (currentSpeed - oppSpeed) * 3;
    if (!(hitStopMove && hitTime > 0)) {
        const float l = moveSpeed > 0 ? currentDistance - WorldUnits(1) : currentDistance;
        e->SetPosition(s->position() + direction * l);
    }
    // The collider other skills see keeps growing even when the tip has stopped.
    if (engine::BoxCollider2D* box = boxCollider2D.Get()) {
        box->size.x = currentDistance;
        box->offset = {currentDistance * 0.5f, 0};
    }
    UpdateLine();
    if (engine::LineRenderer* line = lineRenderer.Get()) line->uvOffset -= 3 * dt;
    // The opponent's push counts for one step only and must be given again each frame, whereas
    // OwnerPushSpeed adds to currentSpeed and stays.
    oppSpeed = 0;
    if (currentDistance <= 0) {
        // Pushed back to nothing: the clash is lost, and a lost beam strikes nobody this frame.
        skill::Notify(owner.Get(), true, true, true);
        return false;
    }
    return true;
}

void WaveBeam::HitTest() {
    engine::Transform* s = startPoint.Get();
    engine::Transform* e = endPoint.Get();
    if (!s || !e) return;
    std::vector<engine::RaycastHit2D> hits;
    if (isCircleHit) {
        hits = engine::Physics2D::OverlapCircleAll(e->position(), height, targetMask);
    } else {
        const Vector2 a = s->position(), b = e->position();
        // The box lies between root and tip: with ends at x 1 and 5 it is centred on 3 and is 4
        // long. It uses the real tip, so a tip held by hitStopMove also holds the hit area,
        // whatever currentDistance says.
        hits = engine::Physics2D::OverlapBoxAll((a + b) * 0.5f, {Vector2::Distance(a, b), height}, s->rotationZ(),
                                                targetMask);
    }
    BaseCharacter* o = owner.Get();
    for (const auto& h : hits) {
        if (h.transform() == _mTrans.Get()) continue;
        if (skill::IsBlast(h)) {
            skill::DestroyBlast(h);
            continue;
        }
        HitboxArea* area = skill::FighterBox(h);
        if (!area) continue;
        if (slowWhenHit) currentSpeed = slowSpeed;
        const Vector3 at = skill::ToV3(h.point);
        // With hitCount 5, five normal hits raise hitTime from 0 to 5 and the next contact is the
        // final hit, which does not wait for the interval. isOneHit makes the first contact final.
        if (isOneHit || hitTime >= hitCount) {
            // Further fighter boxes in the same sweep are passed over once the final hit has
            // landed, while blasts among the results are still destroyed.
            if (isEndSkill) continue;
            isEndSkill = true;
            skill::Strike(area, hitData, at);
            if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
            skill::Notify(o, true, false, false);
        } else {
            const float now = engine::Time::time();
            // hitTime is passed before it is raised, so the interval asked for belongs to the hit
            // about to land.
            if (now - lastHitTime > skill::HitInterval(useHitTimerCustom, hitTimerCustom, hitTime, hitTimer)) {
                ++hitTime;
                lastHitTime = now;
                skill::Strike(area, hitNormal, at);
                if (hitNormal) skill::SpawnFx(o, hitNormal->FxForRankUp(o ? o->rankUp : 0), at);
            }
        }
    }
}

bool WaveBeam::CanHitOppenent() {
    engine::Transform* s = startPoint.Get();
    if (!s) return false;
    const Vector3 ahead = s->right() * moveDirection;
    // Centred 1000 units ahead and 2000 long, the box runs from the root forward, so the answer
    // does not depend on how far the beam has grown.
    const Vector3 centre = s->position() + ahead * WorldUnits(1000);
    auto hits = engine::Physics2D::OverlapBoxAll(centre, {WorldUnits(2000), height}, s->rotationZ(), targetMask);
    return skill::CrossesFighter(hits, _mTrans.Get());
}

}  // namespace kf
