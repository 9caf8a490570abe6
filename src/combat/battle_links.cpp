#include "combat/battle_links.hpp"

#include "combat/base_character.hpp"
#include "combat/hub.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/haptics.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/data_manager.hpp"
#if __has_include("flow/in_game_gui.hpp")
#include "flow/in_game_gui.hpp"
#define KF_HAS_IN_GAME_GUI 1
#endif
#if __has_include("menus/select_map_view.hpp")
#include "menus/select_map_view.hpp"
#define KF_HAS_SELECT_MAP_VIEW 1
#endif
#if __has_include("combat/camera_fx_handle.hpp")
#include "combat/camera_fx_handle.hpp"
#define KF_HAS_CAMERA_FX 1
#endif

namespace kf {

namespace {
// The match controller's own record of the player's fighter, once it keeps one.
template <class M>
BaseCharacter* PlayerOf(M& m) {
    if constexpr (requires { m.playerP1.Get(); }) {
        return m.playerP1.Get();
    } else if constexpr (requires { m.playerP1; }) {
        return m.playerP1;
    } else {
        return nullptr;
    }
}
}  // namespace

Hub* BattleLinks::SideHub(bool isPlayer) {
#ifdef KF_HAS_IN_GAME_GUI
    if (!InGameGUI::IsInstanceValid() && !engine::FindObjectOfType<InGameGUI>()) return nullptr;
    auto& gui = InGameGUI::I();
    return isPlayer ? gui.p1Hub.Get() : gui.p2Hub.Get();
#else
    (void)isPlayer;
    return nullptr;
#endif
}

void BattleLinks::HideControls() {
#ifdef KF_HAS_IN_GAME_GUI
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->OnHideUI();
#endif
}

void BattleLinks::ShowControls() {
#ifdef KF_HAS_IN_GAME_GUI
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->OnShowUI();
#endif
}

void BattleLinks::SetFighting(bool fighting) {
    if (auto* m = engine::FindObjectOfType<InGameManager>()) m->isFighting = fighting;
}

bool BattleLinks::IsFighting() {
    auto* m = engine::FindObjectOfType<InGameManager>();
    return m && m->isFighting;
}

int BattleLinks::LevelSelected() {
#ifdef KF_HAS_SELECT_MAP_VIEW
    return SelectMapView::LevelSelected;
#else
    return 0;
#endif
}

int BattleLinks::MapSelected() {
#ifdef KF_HAS_SELECT_MAP_VIEW
    return SelectMapView::MapSelected;
#else
    return 0;
#endif
}

int BattleLinks::TournamentRound() {
    if (!engine::FindObjectOfType<DataManager>()) return 0;
    return DataManager::I().tournamentData.roundCurrent;
}

void BattleLinks::ShakeNormal() {
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) cam->ShakeNormal();
#endif
}

void BattleLinks::ShakeShort() {
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) cam->ShakeShort();
#endif
}

BattleLinks::FightSpace BattleLinks::CameraSpace() {
    FightSpace s;
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) {
        s.present = true;
        s.skipUseFightSpace = cam->skipUseFightSpace;
        s.left = cam->left();
        s.right = cam->right();
        s.top = cam->top();
    }
#endif
    return s;
}

BaseCharacter* BattleLinks::PlayerFighter() {
    if (auto* m = engine::FindObjectOfType<InGameManager>())
        if (BaseCharacter* p = PlayerOf(*m)) return p;
    for (BaseCharacter* c : engine::FindObjectsOfType<BaseCharacter>())
        if (c->IsPlayerSide()) return c;
    return nullptr;
}

void BattleLinks::VibrateMedium() {
    auto* dm = engine::FindObjectOfType<DataManager>();
    if (dm && dm->isVibrateOn()) engine::Haptics::Vibrate(40);
}

}  // namespace kf
