/*
 * Carries strike units from summoning to destruction, together with the two volleys that build
 * some of them. A volley's StartSkill focuses the camera, works out the hit each unit will carry,
 * then builds its units in one go with growing delays, so a unit stands idle until its delayed
 * Run. From then on the unit's own Update moves it, tests contacts through the shared
 * CheckContacts and ends it under the finished_ guard. The hit has to be ready before the units
 * are built, because each receives it in Init.
 */
#include "combat/ultra_units.hpp"

#include "combat/base_character.hpp"
#include "combat/camera_fx_handle.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/hitbox_area.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/map_info.hpp"

namespace kf {

using engine::Vector3;
namespace log = engine::log;

namespace {
// How close the battle camera frames a hero whose volley is being summoned (half the view's height).
constexpr float kFocusZoom = 4.0f;
}  // namespace

namespace skill {

// When no CameraFxHandle is found, the focus is only a time scale of one half, so EndFocus has to
// follow to bring it back to 1.
void FocusOwner(const BaseCharacter* owner) {
    if (!IsPlayerOwner(owner)) return;
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>())
        cam->ShowP1(kFocusZoom, true);
    else
        engine::Time::SetTimeScale(0.5f);
}

void EndFocus(const BaseCharacter* owner) {
    if (!IsPlayerOwner(owner)) return;
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>())
        cam->ResetShow();
    else
        engine::Time::SetTimeScale(1);
}

engine::GameObject* BuildUnitObject(const std::string& path) {
    if (path.empty()) return nullptr;
    engine::GameObject* go = engine::Instantiate(path, nullptr);
    if (!go) log::Errorf("[UltraUnit] Unknown unit template '{}'", path);
    return go;
}

// Prefers the map held by InGameManager, then a MapInfo found on its own, and falls back to 0, so
// a falling unit has a height to end at even without a map.
float MapGround() {
    if (auto* m = engine::FindObjectOfType<InGameManager>())
        if (MapInfo* map = m->currentMap.Get()) return map->ground;
    if (auto* map = engine::FindObjectOfType<MapInfo>()) return map->ground;
    return 0;
}

}  // namespace skill

// The copy goes field by field, so a HitData field not listed here keeps its default. A pushForce
// of 250 becomes 2.5 for each unit, while stun and move times stay whole.
std::optional<HitData> VolleyHit(const std::optional<HitData>& source, int units) {
    if (!source) return std::nullopt;
    HitData h;
    h.index = source->index;
    h.hitType = source->hitType;
    h.hitDirection = source->hitDirection;
    h.friction = source->friction;
    h.pushForce = source->pushForce / 100.0f;
    h.hitSound = source->hitSound;
    h.stunTime = source->stunTime;
    h.moveTime = source->moveTime;
    h.canCounter = source->canCounter;
    h.canBreakBlock = source->canBreakBlock;
    h.hitFx = source->hitFx;
    h.dame = skill::DividedDamage(source->dame, units);
    return h;
}

// ---- units ----

void StrikeUnit::Prepare(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask) {
    // The false flag holds Update back until the delayed Run, and it is also how a volley's
    // OnDisable tells a waiting unit from one in flight.
    isRuning_ = false;
    owner = &owner_;
    hitData = std::move(hit);
    targetMask = mask;
    Invoke([this] { Run(); }, startTime);
}

// onFighter works as a gate: an empty function lets every fighter box through, while a false
// answer skips the strike and its effect for that box. The loop does not stop at the first strike,
// so with an empty gate two boxes under the circle are both struck in one call.
bool StrikeUnit::CheckContacts(const std::function<bool()>& onFighter) {
    bool struck = false;
    auto hits = engine::Physics2D::OverlapCircleAll(transform()->position(), height, targetMask);
    for (const auto& h : hits) {
        if (h.transform() == transform()) continue;
        if (skill::IsBlast(h)) {
            skill::DestroyBlast(h);
            continue;
        }
        HitboxArea* area = skill::FighterBox(h);
        if (!area) continue;
        if (onFighter && !onFighter()) continue;
        const Vector3 at = skill::ToV3(h.point);
        skill::Strike(area, hitData, at);
        if (hitData) skill::SpawnFx(owner.Get(), hitData->hitFx, at);
        struck = true;
    }
    return struck;
}

void StrikeUnit::Finish() {
    isRuning_ = false;
    // One frame can ask for the end twice, as when UltraSkillUnit strikes just as its time runs
    // out; the flag keeps Destroy to a single call.
    if (finished_) return;
    finished_ = true;
    engine::Destroy(gameObject());
}

void UltraSkillUnit::Init(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask) {
    Prepare(owner_, std::move(hit), startTime, mask);
    _timeLeft = timeLeft;
}

void UltraSkillUnit::Update() {
    if (!isRuning_ || finished_) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    // The course is the unit's own right axis. UltraUnitRow turns that axis toward the opponent
    // once, at building, so the unit flies straight and does not follow a target that moves.
    t->Translate(t->right() * (speed * dt), true);
    if (CheckContacts({})) Finish();
    _timeLeft -= dt;
    if (_timeLeft <= 0) Finish();
}

void UltraRainUnit::Init(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask) {
    Prepare(owner_, std::move(hit), startTime, mask);
}

void UltraRainUnit::Update() {
    if (!isRuning_ || finished_) return;
    engine::Transform* t = transform();
    t->Translate(-t->up() * (speed * engine::Time::deltaTime()), true);
    if (CheckContacts({})) Finish();
    // This check also runs on a frame where the unit has just struck, which is why finished_ is
    // tested again before Destroy.
    if (t->position().y <= skill::MapGround()) {
        // An impact on the ground.
        if (hitData) skill::SpawnFx(owner.Get(), hitData->hitFx, t->position());
        isRuning_ = false;
        if (!finished_) {
            finished_ = true;
            engine::Destroy(gameObject());
        }
    }
}

void UltraSkillUnit1::Init(BaseCharacter& owner_, std::optional<HitData> hit, float delay, engine::LayerMask mask,
                           std::function<void()> onEndHit) {
    OnEndHit = std::move(onEndHit);
    isRuning_ = false;
    owner = &owner_;
    _timeLeft = timeLeft;
    lastHitTime = 0;
    currenSpeed = speed;
    hitTime = 0;
    // SetHitData divides by hitCount, so hitCount must have its final value before Init is called.
    SetHitData(std::move(hit));
    targetMask = mask;
    Invoke([this] { Run(); }, delay);
}

void UltraSkillUnit1::SetHitData(std::optional<HitData> hit) {
    if (!hit || hitCount < 2) {
        hitData = std::move(hit);
        return;
    }
    HitData h = *hit;
    h.useFxWithRankUp = false;
    h.hitFxs.clear();
    h.dame = skill::DividedDamage(hit->dame, hitCount);
    hitData = h;
}

void UltraSkillUnit1::Update() {
    if (!isRuning_ || finished_) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->Translate(t->right() * (currenSpeed * dt), true);
    bool last = false;
    CheckContacts([&] {
        if (slowWhenHit) currenSpeed = slowSpeed;
        // With hitCount 3, hitTime 0 and 1 allow two ordinary blows, each more than hitTimer after
        // the one before. At hitTime 2 this test fails and the next contact is the final blow,
        // which does not wait for the timer. With hitCount 1 the first contact is already final.
        if (hitCount > 1 && hitTime < hitCount - 1) {
            const float now = engine::Time::time();
            if (now - lastHitTime <= hitTimer) return false;
            ++hitTime;
            lastHitTime = now;
            log::Infof("-----------------hit_{}_{}", hitTime, lastHitTime);
            return true;
        }
        // One sweep can return several fighter boxes; only the first of them takes the final blow.
        if (last) return false;
        last = true;
        log::Infof("-----------------hit_end_{}", gameObject()->name);
        return true;
    });
    if (last) {
        isRuning_ = false;
        // The callback runs before the unit is handed to Destroy. A unit that ends by running out
        // of time or losing its owner does not call it.
        if (OnEndHit) OnEndHit();
        Finish();
        return;
    }
    _timeLeft -= dt;
    BaseCharacter* o = owner.Get();
    if (_timeLeft <= 0 || !o || o->stateID() == StateID::NullStateID) Finish();
}

// ---- the row of units ----

void UltraUnitRow::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    skill::FocusOwner(&owner_);
    if (BaseCharacter* op = owner_._oppenent.Get())
        PointRightAxis(transform(), (op->transform()->position() - transform()->position()).normalized());
    // This is the same delay as the first unit's launch, so the close view ends as the attack
    // begins.
    Invoke([this] { ResetView(); }, timeStartAttack);
    GetHitData();
    SpawnUnit();
}

void UltraUnitRow::ResetView() { skill::EndFocus(owner.Get()); }

void UltraUnitRow::GetHitData() {
    hitUnit = VolleyHit(skill::LookUp(owner.Get(), hitName), static_cast<int>(tfUnits.size()));
}

void UltraUnitRow::SpawnUnit() {
    units.clear();
    BaseCharacter* o = owner.Get();
    if (!o) return;
    for (size_t i = 0; i < tfUnits.size(); ++i) {
        engine::Transform* place = tfUnits[i].Get();
        auto* u = skill::MakeUnit<UltraSkillUnit>(unit);
        // A unit that cannot be built leaves a gap: the others keep their launch times and their
        // share of the damage.
        if (!u) continue;
        const Vector3 p = o->CalculatorSpawnPosition(place ? place->localPosition() : Vector3{});
        u->transform()->SetPosition(p);
        if (BaseCharacter* op = o->_oppenent.Get())
            PointRightAxis(u->transform(), (op->transform()->position() - p).normalized());
        // With timeStartAttack 1 and timeNextAttack 0.2, the first three units launch after 1, 1.2
        // and 1.4 seconds.
        u->Init(*o, hitUnit, timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
        units.emplace_back(u);
    }
}

void UltraUnitRow::OnDisable() {
    // Units still waiting go with the volley; those in flight finish by themselves.
    for (auto& r : units)
        if (UltraSkillUnit* u = r.Get(); u && !u->isRuning()) engine::Destroy(u->gameObject());
    units.clear();
    PooledSkill::OnDisable();
}

// ---- the rain of units ----

void UltraUnitRain::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    skill::FocusOwner(&owner_);
    if (BaseCharacter* op = owner_._oppenent.Get())
        PointRightAxis(transform(), (op->transform()->position() - transform()->position()).normalized());
    Invoke([this] { ResetView(); }, timeStartAttack);
    GetHitData();
    SpawnUnit();
}

void UltraUnitRain::ResetView() { skill::EndFocus(owner.Get()); }

void UltraUnitRain::GetHitData() { hitUnit = VolleyHit(skill::LookUp(owner.Get(), hitName), unitCount); }

void UltraUnitRain::SpawnUnit() {
    units.clear();
    BaseCharacter* o = owner.Get();
    BaseCharacter* op = o ? o->_oppenent.Get() : nullptr;
    if (!o || !op) return;
    // The opponent's position is read once, so the later drops still fall around where it stood
    // when the skill started.
    const Vector3 at = op->transform()->position();
    for (int i = 0; i < unitCount; ++i) {
        auto* u = skill::MakeUnit<UltraRainUnit>(unit);
        if (!u) continue;
        const float x = engine::Random::Game().Range(at.x - spread, at.x + spread);
        u->transform()->SetPosition({x, at.y + dropHeight, 0});
        u->Init(*o, hitUnit, timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
        units.emplace_back(u);
    }
}

void UltraUnitRain::OnDisable() {
    for (auto& r : units)
        if (UltraRainUnit* u = r.Get(); u && !u->isRuning()) engine::Destroy(u->gameObject());
    units.clear();
    PooledSkill::OnDisable();
}

}  // namespace kf
