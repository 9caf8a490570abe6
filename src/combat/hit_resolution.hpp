#pragma once
// The rules every blow of a fight passes through: on the attacker's side whether it is countered,
// blocked or lands (effects, sounds, notices to the attacker's state), on the victim's side which
// reaction follows, and the two damage rules that price a hit for the player's and the enemy's
// fighter. Both fighter classes call these from their hit handlers.
#include "combat/fight_context.hpp"
#include "combat/hit_data.hpp"
#include "engine/base/math.hpp"

namespace kf {

class BaseCharacter;

class HitResolution {
public:
    enum class Outcome { Ignored, Dropped, Countered, Blocked, Landed };
    enum class Reaction { Blocked, Countered, HitNormal, HitHard };

    // The attacker's side of a hit whose attack box touched the opponent at position.
    static Outcome HitOpponent(BaseCharacter& attacker, engine::Vector3 position);
    // The victim's side: block, counter or take the hit; camera shake and vibration.
    static Reaction OnGetHit(BaseCharacter& victim, const HitData& hit, engine::Vector3 position);

    // HP lost by the player's fighter for an enemy damage d; at least 1.
    static int PlayerHpLoss(int d, bool isHitBlock);
    // HP lost by the enemy fighter for a player damage d with the damage booster factor g; at least 1.
    static int EnemyHpLoss(int d, bool isHitBlock, float g);
    // The damage booster factor: 1.2 plus the talent while the booster was bought, else 1.
    static float BoosterFactor(bool isBoosterPower, float dmgBoosterTalent);

    // The player's rule: priced by the enemy formula; nothing in training, and in the tutorial
    // nothing below half of the maximum HP.
    static void ApplyPlayerDamage(BaseCharacter& player, const HitData& hit, bool isHitBlock, const FightContext& ctx);
    // The enemy's rule: priced by the player formula with the player's active hero.
    static void ApplyEnemyDamage(BaseCharacter& enemy, const HitData& hit, bool isHitBlock, bool isBoosterPower,
                                 const FightContext& ctx);
};

}  // namespace kf
