/*
 * Carries a blow from attacker to victim and turns its damage into lost HP. HitOpponent judges the
 * attacker's current hit, gives the attacker its effects and state notices, then calls the
 * victim's OnGetHit. The victim's rules pick a reaction: a taken or blocked hit goes through
 * OnGetDame, while a counter sends a new hit back to the attacker. The two Apply methods price a
 * hit and store the new HP.
 */
#include "combat/hit_resolution.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "combat/base_character.hpp"
#include "combat/battle_camera_links.hpp"
#include "combat/battle_links.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/hit_reaction_state.hpp"
#include "combat/world_scale.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

using engine::Vector3;
namespace log = engine::log;

namespace {
Vector3 UnitFromTo(const BaseCharacter& from, const BaseCharacter& to) {
    return (to.transform()->position() - from.transform()->position()).normalized();
}

void SpawnAt(BaseCharacter& owner, const std::string& prefab, Vector3 position) {
    if (prefab.empty()) return;
    FighterEffectSpam* fx = owner.effectSpam.Get();
    if (!fx) return;
    if (engine::Transform* t = fx->SpawnPrefab(prefab)) t->SetPosition(position);
}

// HP after a loss, held inside the int range however often a fallen member is struck.
int Lose(int hp, int loss) {
    // The 64-bit subtraction cannot overflow: HP at the int minimum less 1 is clamped back to the
    // minimum. Zero is no floor here, so HP may go negative.
    const int64_t left = static_cast<int64_t>(hp) - loss;
    return static_cast<int>(
        std::clamp<int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Both sides of a blow use this one test, and it needs the fighter's permission, its counter state
// and a hit that allows countering.
bool IsCountering(const BaseCharacter& f, const HitData& hit) {
    return f.canCounterAtk && f.stateID() == StateID::CounterStateID && hit.canCounter;
}

// The victim strikes back with its own COUNTER hit. The strike-back cannot itself be countered, so
// two countering fighters never answer each other without end.
bool StrikeBack(BaseCharacter& victim, BaseCharacter* attacker, Vector3 position, bool withEffect) {
    const HitData* c = victim.GetHitData(HitDataIndexName::COUNTER);
    if (!c) {
        log::Errorf("[HitResolution] '{}' countered without COUNTER hit data; the strike-back is dropped",
                    victim.gameObject()->name);
    } else if (attacker) {
        HitData back = *c;
        back.canCounter = false;
        attacker->OnGetHit(back, Vector3{});
        if (withEffect) SpawnAt(victim, back.hitFx, position + UnitFromTo(victim, *attacker) * WorldUnits(1));
    }
    // Runs even when the counter data or the attacker is absent, so the victim's state is still
    // told of the counter.
    if (victim.currentState) victim.currentState->ReloadState(nullptr);
    return c != nullptr;
}

// Takes full damage and enters (or restarts) a hit reaction state.
void TakeHit(BaseCharacter& victim, const HitData& hit, StateSlot slot, StateID id) {
    // Read before the damage is dealt, so the choice between restart and entry rests on the state
    // the blow found, whatever OnGetDame does.
    const StateID prev = victim.stateID();
    victim.OnGetDame(hit, false);
    auto* state = dynamic_cast<HitReactionState*>(victim.GetState(slot));
    if (!state) return;
    // Must precede the restart or entry, because the reaction reads its push force and direction
    // from hitData as it starts.
    state->hitData = hit;
    if (prev == id)
        state->ReloadState(nullptr);
    else
        victim.ChangeState(state);
}
}  // namespace

HitResolution::Outcome HitResolution::HitOpponent(BaseCharacter& attacker, Vector3 position) {
    BaseCharacter* op = attacker._oppenent.Get();
    if (!op) return Outcome::Ignored;
    // A super move has no effect on an opponent in the middle of an attack combo, and neither side
    // is notified.
    if (attacker.stateID() == StateID::SuperMoveStateID && op->stateID() == StateID::AtkComboStateID)
        return Outcome::Ignored;
    if (attacker.currentHitDataIndex == HitDataIndexName::NONE) return Outcome::Ignored;
    const HitData* found = attacker.GetHitData(attacker.currentHitDataIndex);
    // Unlike NONE, which simply means no active hit, an index without data is logged and reported
    // as Dropped.
    if (!found) {
        log::Errorf("[HitResolution] '{}' has no hit data for index {}; the hit is dropped",
                    attacker.gameObject()->name, static_cast<int>(attacker.currentHitDataIndex));
        return Outcome::Dropped;
    }
    // A copy: the victim's answer may change the attacker's active member and its data.
    const HitData hit = *found;
    // Read before the reloads below, which may move the attacker to another state.
    const bool inCombo = attacker.stateID() == StateID::AtkComboStateID;
    Outcome outcome;
    if (IsCountering(*op, hit)) {
        // The attacker gets no notice or effect here; the strike-back comes out of the victim's
        // OnGetHit at the end.
        outcome = Outcome::Countered;
    } else if (op->stateID() == StateID::BlockStateID && !hit.canBreakBlock) {
        outcome = Outcome::Blocked;
        // A block is reported to the attacker's state whatever that state is, but the block effect
        // and sound belong to combos. A landed hit differs: its notice goes out in a combo only.
        AtkReloadParam notice(false, true);
        if (attacker.currentState) attacker.currentState->ReloadState(&notice);
        if (inCombo) {
            if (FighterEffectSpam* fx = attacker.effectSpam.Get()) fx->SpawnBlockFX(op->transform()->position());
            attacker.PlaySound(SoundIndex::HIT_3);
        }
    } else {
        outcome = Outcome::Landed;
        SpawnAt(attacker, hit.hitFx, position + UnitFromTo(attacker, *op) * WorldUnits(10));
        attacker.PlaySound(hit.hitSound);
        if (inCombo && attacker.currentState) {
            AtkReloadParam notice(true, false);
            attacker.currentState->ReloadState(&notice);
        }
    }
    // The index is read again because the reloads above may have changed it. This reload does not
    // depend on the outcome.
    if (attacker.currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH && attacker.currentState)
        attacker.currentState->ReloadState(nullptr);
    // Comes last because a counter can strike the attacker from inside this call and change its
    // state; the attacker's own notices must be done by then.
    op->OnGetHit(hit, position);
    return outcome;
}

HitResolution::Reaction HitResolution::OnGetHit(BaseCharacter& victim, const HitData& hit, Vector3 position) {
    Reaction reaction = Reaction::HitNormal;
    BaseCharacter* attacker = victim._oppenent.Get();
    // The order of the tests sets priority. Broken comes first, so such a hit is taken even by a
    // blocking or countering victim.
    if (hit.hitType == HitType::Broken) {
        TakeHit(victim, hit, StateSlot::hitNormal, StateID::HitNormalStateID);
    } else if (victim.stateID() == StateID::BlockStateID) {
        reaction = Reaction::Blocked;
        victim.OnGetDame(hit, true);
        if (victim.currentState) victim.currentState->ReloadState(nullptr);
    } else if (IsCountering(victim, hit)) {
        reaction = Reaction::Countered;
        StrikeBack(victim, attacker, position, hit.hitType == HitType::Normal);
    } else if (hit.hitType == HitType::Hard) {
        reaction = Reaction::HitHard;
        TakeHit(victim, hit, StateSlot::hitHard, StateID::HitHardStateID);
    } else {
        TakeHit(victim, hit, StateSlot::hitNormal, StateID::HitNormalStateID);
    }
    // Shake and vibration follow the hit, not the reaction, so a blocked or countered blow shakes
    // the camera too.
    if (hit.hitDirection != HitDirection::None) {
        if (hit.hitType == HitType::Hard)
            BattleCameraLinks::ShakeNormal();
        else
            BattleCameraLinks::ShakeShort();
        if (victim.IsPlayerSide()) BattleLinks::VibrateMedium();
    }
    return reaction;
}

int HitResolution::PlayerHpLoss(int d, bool isHitBlock) {
    const float b = isHitBlock ? 0.1f : 1.0f;
    // A block lets a tenth through: d 57 gives 5.7, cut to 5, while d 4 gives 0.4, raised to 1.
    return CombatTrunc(std::max(b * static_cast<float>(d), 1.0f));
}

int HitResolution::EnemyHpLoss(int d, bool isHitBlock, float g) {
    const float b = isHitBlock ? 0.1f : 1.0f;
    // The booster is applied before the minimum and the cut: a blocked d of 80 with g 1.2 gives
    // 9.6, so 9 HP.
    return CombatTrunc(std::max(b * static_cast<float>(d) * g, 1.0f));
}

float HitResolution::BoosterFactor(bool isBoosterPower, float dmgBoosterTalent) {
    // The talent is added to 1.2, not multiplied: 0.3 gives 1.5.
    return isBoosterPower ? 1.2f + dmgBoosterTalent : 1.0f;
}

void HitResolution::ApplyPlayerDamage(BaseCharacter& player, const HitData& hit, bool isHitBlock,
                                      const FightContext& ctx) {
    if (player.trainingMode) return;
    // The half is an integer: with a maximum of 101 it is 50, and a player at exactly 50 still
    // takes the blow, which may end well below half.
    if (ctx.tutorial && player.HP() < player.MaxHP() / 2) return;
    const int d = hit.getDamage_NPC(ctx);
    player.SetHP(Lose(player.HP(), PlayerHpLoss(d, isHitBlock)));
}

void HitResolution::ApplyEnemyDamage(BaseCharacter& enemy, const HitData& hit, bool isHitBlock, bool isBoosterPower,
                                     const FightContext& ctx) {
    const int d = hit.getDamage(ctx.playerLevel, ctx.playerHeroId, ctx);
    if (enemy.trainingMode) return;
    const float g = BoosterFactor(isBoosterPower, ctx.Talent(ETalent::DMG_BOOSTER));
    enemy.SetHP(Lose(enemy.HP(), EnemyHpLoss(d, isHitBlock, g)));
}

}  // namespace kf
