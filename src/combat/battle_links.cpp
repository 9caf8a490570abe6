/*
 * Connects fighter code to the match by finding the manager it needs at the moment of each call,
 * so none is stored here. The selected level and map are read straight from the map screen's
 * static fields.
 */
#include "combat/battle_links.hpp"

#include "combat/base_character.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/data_manager.hpp"
#include "menus/select_map_view.hpp"

namespace kf {

void BattleLinks::SetFighting(bool fighting) {
    if (auto* m = engine::FindObjectOfType<InGameManager>()) m->isFighting = fighting;
}

bool BattleLinks::IsFighting() {
    auto* m = engine::FindObjectOfType<InGameManager>();
    return m && m->isFighting;
}

int BattleLinks::LevelSelected() { return SelectMapView::LevelSelected; }

int BattleLinks::MapSelected() { return SelectMapView::MapSelected; }

int BattleLinks::TournamentRound() {
    // DataManager::I() is reached only once an instance is known to exist; otherwise the round
    // reads as 0.
    if (!engine::FindObjectOfType<DataManager>()) return 0;
    return DataManager::I().tournamentData.roundCurrent;
}

BaseCharacter* BattleLinks::PlayerFighter() {
    if (auto* m = engine::FindObjectOfType<InGameManager>())
        if (BaseCharacter* p = m->playerP1.Get()) return p;
    // Fallback when there is no manager or its playerP1 is empty: the first fighter found that
    // reports the player's side.
    for (BaseCharacter* c : engine::FindObjectsOfType<BaseCharacter>())
        if (c->IsPlayerSide()) return c;
    return nullptr;
}

void BattleLinks::VibrateMedium() {
    auto* dm = engine::FindObjectOfType<DataManager>();
    if (dm && dm->isVibrateOn()) engine::Haptics::Vibrate(40);
}

}  // namespace kf
