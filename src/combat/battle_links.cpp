#include "combat/battle_links.hpp"

#include "combat/base_character.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/data_manager.hpp"
#if __has_include("menus/select_map_view.hpp")
#include "menus/select_map_view.hpp"
#define KF_HAS_SELECT_MAP_VIEW 1
#endif

namespace kf {

namespace {
// The map screen's selection: level (0) or map (1).
template <class V>
int MapScreenSelection(int which) {
    if constexpr (requires {
                      V::LevelSelected;
                      V::MapSelected;
                  })
        return which == 0 ? V::LevelSelected : V::MapSelected;
    else
        return 0;
}
}  // namespace

void BattleLinks::SetFighting(bool fighting) {
    if (auto* m = engine::FindObjectOfType<InGameManager>()) m->isFighting = fighting;
}

bool BattleLinks::IsFighting() {
    auto* m = engine::FindObjectOfType<InGameManager>();
    return m && m->isFighting;
}

int BattleLinks::LevelSelected() {
#ifdef KF_HAS_SELECT_MAP_VIEW
    return MapScreenSelection<SelectMapView>(0);
#else
    return 0;
#endif
}

int BattleLinks::MapSelected() {
#ifdef KF_HAS_SELECT_MAP_VIEW
    return MapScreenSelection<SelectMapView>(1);
#else
    return 0;
#endif
}

int BattleLinks::TournamentRound() {
    if (!engine::FindObjectOfType<DataManager>()) return 0;
    return DataManager::I().tournamentData.roundCurrent;
}

BaseCharacter* BattleLinks::PlayerFighter() {
    if (auto* m = engine::FindObjectOfType<InGameManager>())
        if (BaseCharacter* p = m->playerP1.Get()) return p;
    for (BaseCharacter* c : engine::FindObjectsOfType<BaseCharacter>())
        if (c->IsPlayerSide()) return c;
    return nullptr;
}

void BattleLinks::VibrateMedium() {
    auto* dm = engine::FindObjectOfType<DataManager>();
    if (dm && dm->isVibrateOn()) engine::Haptics::Vibrate(40);
}

}  // namespace kf
