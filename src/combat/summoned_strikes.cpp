/*
 * Runs two timed strikes through summoned units. StartSkill looks up both hits, strikes once with
 * the normal hit and schedules the second with the main hit. The second unit's callback calls the
 * virtual EndSkill, which notifies the owner.
 */
#include "combat/summoned_strikes.hpp"

#include "combat/base_character.hpp"
#include "combat/combat_state_kit.hpp"

namespace kf {

using engine::Vector3;

void UltraTwinStrike::StartSkill(BaseCharacter& owner_) {
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    // The direction is fixed here, so the second unit does not follow an opponent who moves during
    // the delay.
    if (BaseCharacter* op = owner_._oppenent.Get())
        u2Right = op->transform()->position() - owner_.transform()->position();
    Attack1();
    Invoke([this] { Attack2(); }, delaySpawnUnit2);
}

void UltraTwinDrop::StartSkill(BaseCharacter& owner_) {
    // Calls BaseSkill directly, because UltraTwinStrike::StartSkill would launch both strikes
    // itself.
    BaseSkill::StartSkill(owner_);
    hitData = skill::LookUp(&owner_, hitdataIndexName);
    hitNormal = skill::LookUp(&owner_, hitDataIndexNameNormal);
    owner_.OnRightBody();
    Attack1();
    Invoke([this] { Attack2(); }, delaySpawnUnit2);
}

void UltraTwinStrike::Attack1() {
    BaseCharacter* o = owner.Get();
    BaseCharacter* op = o ? o->_oppenent.Get() : nullptr;
    if (!op) return;
    auto* u = skill::MakeUnit<UltraSkillUnit1>(unit1);
    if (!u) return;
    u->transform()->SetPosition(op->transform()->position());
    // No callback here: the first unit must not end the skill before the second has struck.
    u->Init(*o, hitNormal, 0, targetMask, nullptr);
}

void UltraTwinStrike::Attack2() {
    BaseCharacter* o = owner.Get();
    if (!o) return;
    auto* u = skill::MakeUnit<UltraSkillUnit1>(unit2);
    if (!u) return;
    u->transform()->SetPosition(o->CalculatorSpawnPosition(unit2Pos));
    PointRightAxis(u->transform(), SecondRight().normalized());
    // The unit may finish after this skill object is gone, so the callback checks a reference
    // instead of using a raw this.
    engine::Ref<UltraTwinStrike> self = this;
    u->Init(*o, hitData, unit2Delay, targetMask, [self] {
        if (UltraTwinStrike* s = self.Get()) s->EndSkill();
    });
}

void UltraTwinStrike::EndSkill() { skill::Notify(owner.Get(), true, false, false); }

void UltraTwinDrop::EndSkill() {
    BaseCharacter* o = owner.Get();
    if (o) skill::SpawnFx(o, fxEnd, o->transform()->position());
    skill::Notify(o, true, false, false);
}

}  // namespace kf
