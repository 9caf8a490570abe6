#include "app/battle_result.hpp"

#include <fmt/format.h>

#include "combat/base_character.hpp"
#include "engine/core/scene.hpp"
#include "flow/in_game_manager.hpp"

namespace kf::app {

namespace {

// Every member's health: the fighter on the field writes its numbers through to its member record.
void TeamHp(const BaseCharacter* fighter, int& hp, int& maxHp) {
    hp = maxHp = 0;
    if (!fighter) return;
    for (const BaseCharInfo& m : fighter->baseCharInfos) {
        hp += std::max(0, m.hp);
        maxHp += m.maxHP;
    }
    if (fighter->baseCharInfos.empty()) {
        hp = std::max(0, fighter->HP());
        maxHp = fighter->MaxHP();
    }
}

}  // namespace

std::string BattleResult::Line() const {
    const char* outcome = !ended ? "unfinished" : won ? "win" : "lose";
    return fmt::format("result: {}, fight {:.2f} s, frames {}, player HP {}/{}, enemy HP {}/{}", outcome, fightTime,
                       frame, playerHp, playerMaxHp, enemyHp, enemyMaxHp);
}

std::optional<BattleResult> ReadBattleResult(int frame) {
    // The held match controller when there is one: a scene search every frame is what a headless
    // battle would otherwise spend its time on.
    if (!InGameManager::IsInstanceValid() && !engine::FindObjectOfType<InGameManager>()) return std::nullopt;
    InGameManager* match = &InGameManager::I();  // found: held from now on
    BattleResult r;
    r.ended = match->battleEnded();
    r.won = match->battleWon();
    r.fightTime = match->fightTime;
    r.frame = frame;
    TeamHp(match->playerP1.Get(), r.playerHp, r.playerMaxHp);
    TeamHp(match->npcP2.Get(), r.enemyHp, r.enemyMaxHp);
    return r;
}

}  // namespace kf::app
