/*
 * Each call searches for the HUD object and passes one request on to it, or does nothing when none
 * is found.
 */
#include "combat/battle_hud_links.hpp"

#include "combat/hub.hpp"
#include "engine/core/engine.hpp"
#include "flow/in_game_gui.hpp"

namespace kf {

Hub* BattleHudLinks::SideHub(bool isPlayer) {
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    if (!gui) return nullptr;
    // Can be null even with a HUD, when that side's reference is empty.
    return isPlayer ? gui->p1Hub.Get() : gui->p2Hub.Get();
}

void BattleHudLinks::HideControls() {
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->OnHideUI();
}

void BattleHudLinks::ShowControls() {
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->OnShowUI();
}

void BattleHudLinks::ShowDeadOne() {
    // Only raises the flag; nothing here lowers it again.
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->startShowDeadOne = true;
}

}  // namespace kf
