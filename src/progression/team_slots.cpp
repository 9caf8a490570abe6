/*
 * Swaps a hero into a team slot, working on a local copy of the three GameManager slots. A
 * negative entry is an empty slot.
 */
#include "progression/team_slots.hpp"

#include "engine/base/log.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

bool TeamSlots::Put(int slot, int hero) {
    const auto& table = ConfigDataManager::configHeroData;
    if (slot < 0 || slot >= kSlots || !table || hero < 0 || hero >= static_cast<int>(table->records.size())) {
        engine::log::Warnf("[TeamSlots] Refused: hero {} into slot {}", hero, slot);
        return false;
    }
    if (!table->records[static_cast<size_t>(hero)].getUnlocked()) {
        engine::log::Warnf("[TeamSlots] Refused: hero {} is locked", hero);
        return false;
    }
    GameManager& gm = GameManager::I();
    int team[kSlots] = {gm.player(), gm.player2(), gm.player3()};
    const int before = team[slot];
    // With team {4, 7, -1}, putting 7 into slot 0 moves 4 to slot 1, giving {7, 4, -1}.
    for (int k = 0; k < kSlots; ++k)
        if (k != slot && team[k] == hero) team[k] = before;
    team[slot] = hero;
    if (team[0] < 0) {
        // The active hero left its slot for an empty one: the next teammate steps up to lead. With
        // no one else in the team the move is refused.
        int next = -1;
        for (int k = 1; k < kSlots && next < 0; ++k)
            if (k != slot && team[k] >= 0) next = k;
        if (next < 0) {
            engine::log::Warnf("[TeamSlots] Refused: hero {} into the empty slot {} would leave no active hero", hero,
                               slot);
            return false;
        }
        // With team {4, 7, -1}, putting 4 into slot 2 first gives {-1, 7, 4}; slot 1 then steps
        // up, leaving {7, -1, 4}.
        team[0] = team[next];
        team[next] = -1;
    }
    // The first write to GameManager happens here, after every refusal, so a refused call changes
    // nothing. Slots that kept their hero are not set again.
    if (team[0] != gm.player()) gm.SetPlayer(team[0]);
    if (team[1] != gm.player2()) gm.SetPlayer2(team[1]);
    if (team[2] != gm.player3()) gm.SetPlayer3(team[2]);
    return true;
}

}  // namespace kf
