/*
 * Runs the charge in phases. EnterState picks the start: hold the pose, transform, or prepare to
 * charge, the last two loading waitTime with that phase's length. ExcuseState counts waitTime
 * down, switches isActiveCharge on and then adds KI until the bar is full and isMaxKi ends the
 * filling. The subclasses decide when to leave, the player's from its buttons and the enemy's
 * through its brain, and ExitState turns the auras off.
 */
#include "combat/charge_energy_state.hpp"

#include "combat/base_character.hpp"
#include "combat/battle_links.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "engine/base/log.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

ChargeEnergyStateBase::ChargeEnergyStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::ChargeEnergyStateID), _parent(parent, isPlayer, links) {}

engine::Color ChargeEnergyStateBase::TransformColor() const { return _parent.f.currentPowerData().kiColor; }

void ChargeEnergyStateBase::EnterState() {
    BaseCharacter& f = _parent.f;
    isMaxKi = false;
    if (f.KI() >= _parent.MaxKI()) {
        if (f.isMaxPowerLevel() || f.levelPowerInfo.empty()) {
            // Full bar at the highest level: only the pose; the wait and the charge keep their state.
            isMaxKi = true;
            _parent.Play("idle_3_1");
            return;
        }
        // The cost comes off first, so 100 KI leaves 50. The power data is fetched again after
        // PowerUpLevel, so the transformation time comes from the record current by then.
        f.SetKI(f.KI() - kTransformCost);
        _parent.PowerUpLevel();
        if (FighterEffectSpam* fx = _parent.Effects()) fx->ShowAuraTranform(true, TransformColor());
        _parent.Play("Tranform_1_1");
        _parent.Sound(SoundIndex::TRANSFORM);
        if (FighterEffectSpam* fx = _parent.Effects()) fx->ActiveSuperAuraFX();
        isActiveCharge = false;
        waitTime = f.currentPowerData().chargeEnergyData.tranformTime;
        return;
    }
    _parent.Play("buff_power_2_2_2");
    isActiveCharge = false;
    waitTime = f.currentPowerData().chargeEnergyData.waitTime;
    OnShortOfKi();
}

void ChargeEnergyStateBase::ExcuseState() {
    BaseCharacter& f = _parent.f;
    const float dt = StateContext::Dt();
    if (!isMaxKi) {
        if (isActiveCharge) {
            const float maxKi = _parent.MaxKI();
            if (f.KI() < maxKi) {
                // When MayFill says no, the KI stands still but the wait and the aura still run.
                // The gain scales with dt: a recoverySpd of 20 and a dt of 0.02 add 0.4.
                if (MayFill()) f.SetKI(f.KI() + dt * f.currentPowerData().chargeEnergyData.recoverySpd);
            } else {
                OnFullKi();
                isMaxKi = true;
                if (FighterEffectSpam* fx = _parent.Effects()) fx->ShowAura(false, false, engine::Color::white());
                _parent.Play("idle_3_1");
            }
        } else {
            // Tested before the subtraction: with a dt of 0.02 a wait of 0.03 goes to 0.01, then
            // to -0.01; the third frame starts the charge and the fourth is the first to add KI.
            // From then on waitTime stays negative, which the player's CheckNextState relies on.
            if (waitTime < 0) {
                isActiveCharge = true;
                _parent.Play("buff_power_2_2_2");
                if (FighterEffectSpam* fx = _parent.Effects()) {
                    fx->ShowAuraTranform(false, engine::Color::white());
                    fx->ShowAura(true, _parent.Grounded(), f.currentPowerData().kiColor);
                }
            }
            waitTime -= dt;
        }
    }
    f.UpdateFacingEnemy();
}

// The state can be left in either phase, so both auras go off whichever was showing.
void ChargeEnergyStateBase::ExitState() {
    if (FighterEffectSpam* fx = _parent.Effects()) {
        fx->ShowAuraTranform(false, engine::Color::white());
        fx->ShowAura(false, false, engine::Color::white());
    }
    _parent.scope.EndVisit();
}

PlayerChargeEnergyState::PlayerChargeEnergyState(BaseCharacter& parent, const CombatStateLinks& links)
    : ChargeEnergyStateBase(parent, true, links) {}

void PlayerChargeEnergyState::OnShortOfKi() { engine::log::Info("Player Thieu KI"); }

bool PlayerChargeEnergyState::MayFill() const { return BattleLinks::IsFighting() || TutorialScene::isTutorial; }

engine::Color PlayerChargeEnergyState::TransformColor() const { return _parent.TrailColor(); }

void PlayerChargeEnergyState::OnFullKi() { _parent.Notice("Other.FullKi"); }

void PlayerChargeEnergyState::CheckNextState() {
    const PlayerButtons b = _parent.Buttons();
    if (b.blockPress) {
        _parent.ChangeTo(StateSlot::counter);
        return;
    }
    // An ultimate press ends the check even when the skill cannot start, while a refused ultra
    // goes on to the attack and release tests.
    if (b.ultimate) {
        BasicState* u = _parent.State(StateSlot::ultimateMove);
        if (u && u->CanEnterState()) _parent.f.ChangeState(u);
        return;
    }
    if (b.ultra) {
        BasicState* u = _parent.State(StateSlot::ultraMove);
        if (u && u->CanEnterState()) {
            _parent.f.ChangeState(u);
            return;
        }
    }
    if (b.attack) {
        _parent.ChangeTo(StateSlot::superMove);
        return;
    }
    // Releasing charge leads to idle only once the wait has run below zero, so a short tap does
    // not cut the preparation off.
    if (BattleLinks::IsFighting() && !b.charge && waitTime < 0) _parent.ChangeTo(StateSlot::idle);
}

NPCChargeEnergyState::NPCChargeEnergyState(BaseCharacter& parent, const CombatStateLinks& links)
    : ChargeEnergyStateBase(parent, false, links) {}

void NPCChargeEnergyState::CheckNextState() { _parent.Brain().ChargeEnergyStateThinking(isMaxKi); }

}  // namespace kf
