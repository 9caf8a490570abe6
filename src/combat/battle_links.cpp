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
#include "menus/select_map_view.hpp"
#if __has_include("combat/camera_fx_handle.hpp")
#include "combat/camera_fx_handle.hpp"
#define KF_HAS_CAMERA_FX 1
#endif

namespace kf {

namespace {
// A member held as a handle or as a plain pointer.
template <class P>
auto* Deref(P& p) {
    if constexpr (requires { p.Get(); })
        return p.Get();
    else
        return p;
}

// The match controller's own record of the player's fighter, once it keeps one.
template <class M>
BaseCharacter* PlayerOf(M& m) {
    if constexpr (requires { m.playerP1; })
        return Deref(m.playerP1);
    else
        return nullptr;
}

// The HUD's status widget of a side.
template <class G>
Hub* HubOf(G& gui, bool isPlayer) {
    if constexpr (requires {
                      gui.p1Hub;
                      gui.p2Hub;
                  })
        return isPlayer ? Deref(gui.p1Hub) : Deref(gui.p2Hub);
    else
        return nullptr;
}
template <class G>
void ScaleControls(G& gui, bool show) {
    if constexpr (requires {
                      gui.OnShowUI();
                      gui.OnHideUI();
                  }) {
        if (show)
            gui.OnShowUI();
        else
            gui.OnHideUI();
    }
}

// The camera's fight-space edges, read as properties or fields.
template <class C>
float Edge(C& cam, int which) {
    if constexpr (requires {
                      cam.left();
                      cam.right();
                      cam.top();
                  }) {
        return which == 0 ? cam.left() : which == 1 ? cam.right() : cam.top();
    } else if constexpr (requires {
                             cam.left;
                             cam.right;
                             cam.top;
                         }) {
        return which == 0 ? cam.left : which == 1 ? cam.right : cam.top;
    } else {
        return 0.0f;
    }
}
template <class C>
bool HasEdges(C& cam) {
    return requires { cam.left(); }
    || requires { cam.left; };
}
template <class C>
bool SkipsFightSpace(C& cam) {
    if constexpr (requires { cam.skipUseFightSpace; })
        return cam.skipUseFightSpace;
    else
        return true;
}
template <class C>
void Shake(C& cam, bool hard) {
    if constexpr (requires {
                      cam.ShakeNormal();
                      cam.ShakeShort();
                  }) {
        if (hard)
            cam.ShakeNormal();
        else
            cam.ShakeShort();
    }
}
}  // namespace

Hub* BattleLinks::SideHub(bool isPlayer) {
#ifdef KF_HAS_IN_GAME_GUI
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    return gui ? HubOf(*gui, isPlayer) : nullptr;
#else
    (void)isPlayer;
    return nullptr;
#endif
}

void BattleLinks::HideControls() {
#ifdef KF_HAS_IN_GAME_GUI
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) ScaleControls(*gui, false);
#endif
}

void BattleLinks::ShowControls() {
#ifdef KF_HAS_IN_GAME_GUI
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) ScaleControls(*gui, true);
#endif
}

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
    if (!engine::FindObjectOfType<DataManager>()) return 0;
    return DataManager::I().tournamentData.roundCurrent;
}

void BattleLinks::ShakeNormal() {
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) Shake(*cam, true);
#endif
}

void BattleLinks::ShakeShort() {
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>()) Shake(*cam, false);
#endif
}

BattleLinks::FightSpace BattleLinks::CameraSpace() {
    FightSpace s;
#ifdef KF_HAS_CAMERA_FX
    if (auto* cam = engine::FindObjectOfType<CameraFxHandle>(); cam && HasEdges(*cam)) {
        s.present = true;
        s.skipUseFightSpace = SkipsFightSpace(*cam);
        s.left = Edge(*cam, 0);
        s.right = Edge(*cam, 1);
        s.top = Edge(*cam, 2);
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
