#pragma once
// One hit a fighter can deal: its key, the victim's reaction, damage, push and stun, effects and
// sound, and whether it can be countered or breaks a block.
#include <string>
#include <vector>

#include "combat/combat_types.hpp"
#include "combat/fight_context.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

struct HitData {
    HitDataIndexName index = HitDataIndexName::NONE;
    HitType hitType = HitType::Normal;
    HitDirection hitDirection = HitDirection::Horizontal;
    int dame = 0;
    std::string hitFx;  // impact effect template; empty for none
    bool useFxWithRankUp = false;
    std::vector<std::string> hitFxs;  // impact effects by rank-up count
    SoundIndex hitSound = SoundIndex::None;
    float pushForce = 0;
    float friction = 0;
    float stunTime = 0;
    float moveTime = 0;
    bool canCounter = false;
    bool canBreakBlock = false;

    // Damage of this hit dealt by the player's hero of that level and id.
    int getDamage(int level, int ID) const;
    int getDamage(int level, int ID, const FightContext& ctx) const;
    // The same after one more rank-up (hero screens), without the talent term.
    int getDamage_NextRank(int level, int ID) const;
    int getDamage_NextRank(int level, int ID, const FightContext& ctx) const;
    // Damage of this hit dealt by an enemy: by stage, boss level and difficulty, or tournament round.
    int getDamage_NPC() const;
    int getDamage_NPC(const FightContext& ctx) const;

    // The impact effect for an attacker with that many rank-ups: from hitFxs when asked for (the last
    // entry when the list is short, hitFx when it is empty), else hitFx.
    const std::string& FxForRankUp(int rankUp) const;
};

}  // namespace kf
