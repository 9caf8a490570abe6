/*
 * Drives both pushing skills through one frame loop. A subclass's StartSkill places and sizes the
 * object and calls StartCommon, which loads the hit and resets the run-time fields; Update then
 * waits out _coolDown and runs MoveStep before HitTest. HitTest acts on the results of Reach in
 * the order given, so that order decides whether a beam or a body is met first. Once isEndSkill is
 * set, Update does nothing until the next StartCommon.
 */
#include "combat/pushing_ultra_skills.hpp"

#include <algorithm>

#include "combat/base_character.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace kf {

using engine::Vector2;
using engine::Vector3;

// Clears what the last use left behind: otherwise currentSpeed would keep the pushes added by
// OwnerPushSpeed, and a set isEndSkill would hold Update still.
void PushingUltraSkill::StartCommon(BaseCharacter& owner_) {
    hitData = skill::LookUp(&owner_, HitDataIndexName::ULTRA_MOVE);
    isEndSkill = isCheckHitKiBeam = canHitOp = false;
    currentSpeed = moveSpeed;
    oppSpeed = 0;
    _coolDown = delay;
}

bool PushingUltraSkill::CanHitOppenent() { return skill::CrossesFighter(Reach(), _mTrans.Get()); }

void PushingUltraSkill::Update() {
    if (isEndSkill || !owner.Get()) return;
    const float dt = engine::Time::deltaTime();
    if (_coolDown > 0) {
        // The frame that uses up the wait still returns, so with a delay of 0.5 and frames of 0.2
        // the first move comes in the fourth Update.
        _coolDown -= dt;
        return;
    }
    MoveStep(dt);
    HitTest();
}

void PushingUltraSkill::HitTest() {
    BaseCharacter* o = owner.Get();
    for (const auto& h : Reach()) {
        if (h.transform() == _mTrans.Get()) continue;
        if (skill::IsBlast(h)) {
            skill::DestroyBlast(h);
            continue;
        }
        if (skill::IsBeam(h)) {
            if (BaseSkill* beam = h.gameObject()->GetComponent<BaseSkill>()) {
                if (!isCheckHitKiBeam) {
                    // Spent on first contact whatever the outcome: if either side fails the
                    // crossing test, no later frame of this use can start the clash.
                    isCheckHitKiBeam = true;
                    if (beam->CanHitOppenent() && CanHitOppenent()) {
                        canHitOp = true;
                        beam->OppenentPushSpeed(currentSpeed);
                        skill::Notify(o, false, true, false);
                        return;
                    }
                } else if (canHitOp) {
                    // Sent anew each frame, so pushes added since the last one count. The return
                    // keeps a body behind the beam from being struck.
                    beam->OppenentPushSpeed(currentSpeed);
                    return;
                }
            }
        }
        HitboxArea* area = skill::FighterBox(h);
        if (!area) continue;
        const Vector3 at = skill::ToV3(h.point);
        // Read before the flag is set, since the loop goes on and strikes further bodies in this
        // same frame.
        const bool first = !isEndSkill;
        isEndSkill = true;
        if (hitData && o) o->PlaySound(hitData->hitSound);
        skill::Strike(area, hitData, at);
        if (hitData) skill::SpawnFx(o, hitData->hitFx, at);
        // One end notice per use, even when the reach covers two bodies.
        if (first) skill::Notify(o, true, false, false);
    }
}

// ---- the energy ball ----

void UltraEnergyBall::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    engine::Transform* t = transform();
    if (BaseCharacter* op = owner_._oppenent.Get())
        PointRightAxis(t, (op->transform()->position() - t->position()).normalized());
    StartCommon(owner_);
    engine::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(t, 1.0f, delay).SetEase(engine::Ease::OutBack).SetTarget(t);
}

void UltraEnergyBall::MoveStep(float dt) {
    engine::Transform* t = transform();
    t->Translate(t->right() * (dt * (currentSpeed - oppSpeed)), true);
    // The counter-push holds for one step, so the other side must send it again each frame. At
    // speed 1.5 against 2 the ball slides back 0.5 units a second.
    oppSpeed = 0;
}

std::vector<engine::RaycastHit2D> UltraEnergyBall::Reach() const {
    const Vector2 c = transform()->position();
    auto hits = engine::Physics2D::OverlapCircleAll(c, height, targetMask);
    // Nearest first, as the sweeping beam's ray finds them: a ball pressing into a beam meets the beam
    // before the body behind it, whatever order the colliders were made in.
    auto gap = [c](const engine::RaycastHit2D& h) { return Vector2::Distance(h.collider->ClosestPoint(c), c); };
    std::stable_sort(hits.begin(), hits.end(), [&](const auto& a, const auto& b) { return gap(a) < gap(b); });
    return hits;
}

// ---- the sweeping beam ----

void UltraSweepBeam::Awake() {
    PushingUltraSkill::Awake();
    engine::Transform* t = transform();
    if (!tfStart.Get()) tfStart = t->FindDeep("tfStart");
    if (!tfEnd.Get()) tfEnd = t->FindDeep("tfEnd");
}

void UltraSweepBeam::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    engine::Transform* t = transform();
    // Stand upright with the owner's body and sweep toward the side it faces.
    const Vector3 up = owner_.Up();
    t->SetRotationZ(std::atan2(up.y, up.x) * 57.29577951308232f - 90.0f);
    _skillDirect = owner_.Flip() ? -1.0f : 1.0f;
    engine::Transform* s = tfStart.Get();
    engine::Transform* e = tfEnd.Get();
    if (s && e) e->SetPosition(s->position() + s->up() * height);
    if (engine::BoxCollider2D* b = box.Get()) {
        b->size = {WorldUnits(15), height};
        // Half the height lifts the box so its foot sits at tfStart: a start of 1 and a height of
        // 12 give centre 7, spanning 1 to 13.
        b->offset = {0, (s ? s->localPosition().y : 0) + height * 0.5f};
    }
    if (engine::LineRenderer* line = lineRenderer.Get(); line && s) {
        line->transform()->SetPosition(s->position());
        line->useWorldSpace = false;
        line->points = {{0, 0}, {0, height}};
    }
    StartCommon(owner_);
    engine::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    // Wait and growth together fill the wind-up: 0.1 plus 0.5 for a delay of 0.6. The max keeps
    // the length from going negative when delayScale exceeds delay.
    engine::Tweens::Scale(t, 1.0f, std::max(0.0f, delay - delayScale)).SetDelay(delayScale).SetTarget(t);
}

void UltraSweepBeam::MoveStep(float dt) {
    engine::Transform* t = transform();
    // Uses moveSpeed, not currentSpeed, so pushes leave the sweep alone and only reach a clashing
    // beam. At 75 a quarter turn takes 1.2 seconds.
    t->SetRotationZ(t->rotationZ() - dt * moveSpeed * _skillDirect);
}

std::vector<engine::RaycastHit2D> UltraSweepBeam::Reach() const {
    engine::Transform* s = tfStart.Get();
    const Vector3 up = s ? s->up() : transform()->up();
    return engine::Physics2D::RaycastAll(transform()->position(), up, height, targetMask);
}

}  // namespace kf
