#pragma once
// What a headless battle run reports when it stops: who won, how long the fight lasted, on which
// frame it ended and how much health each side's team has left. Printed as one `result:` line.
#include <optional>
#include <string>

namespace kf::app {

struct BattleResult {
    bool ended = false;  // false: the run stopped (frame cap) before the knock-out
    bool won = false;
    float fightTime = 0;                // seconds of live fight
    int frame = 0;                      // frame on which the battle ended (or the run stopped)
    int playerHp = 0, playerMaxHp = 0;  // the whole team's, benched members included
    int enemyHp = 0, enemyMaxHp = 0;

    // "result: win, fight 41.73 s, frames 2504, player HP 1830/3300, enemy HP 0/2950"; a battle cut
    // short by the frame cap reads "result: unfinished, ...".
    std::string Line() const;
};

// The battle on screen as it stands; empty when no battle runs.
std::optional<BattleResult> ReadBattleResult(int frame);

}  // namespace kf::app
