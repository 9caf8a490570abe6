/*
 * Runs the timed camera shots around a knock-out and scales the battle controls away and back.
 * ActEndFight and ActShowNewEnemy start a routine and return at once; the waiting happens inside
 * the routine. The remaining cues are passed on to the scene's BattleHud, looked up at each call,
 * and do nothing when there is none.
 */
#include "flow/in_game_gui.hpp"

#include "combat/camera_fx_handle.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "flow/battle_hud.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

namespace Wait = engine::Wait;

// Scaling leaves the active flags alone, so showing the controls again cannot switch on one that
// was off.
void InGameGUI::ScaleAll(float s) {
    for (auto& ref : tfAllUI)
        if (engine::Transform* t = ref.Get()) t->SetLocalScale({s, s, 1});
}

void InGameGUI::OnHideUI() {
    if (TutorialScene::isTutorialUI) return;
    ScaleAll(0);
}

void InGameGUI::OnShowUI() {
    if (TutorialScene::isTutorialUI) return;
    ScaleAll(1);
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
    startShowDeadOne = false;
    if (engine::GameObject* m = menuBtn.Get()) m->SetActive(false);
    endShotsDone_ = false;
    StartRoutine(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

void InGameGUI::ActShowNewEnemy() {
    // Cleared before the routine starts, since ShowNewEnemy waits for it to turn true; a value
    // left from an earlier knock-out would end that wait at once.
    startShowDeadOne = false;
    StartRoutine(ShowNewEnemy());
}

engine::Routine InGameGUI::ActPlayerWin() {
    if (engine::Transform* t = tfControl.Get()) t->SetLocalScale({0, 0, 1});
    CameraFxHandle::I().ShowP2(0, false);
    co_await Wait::Seconds(3.0f);
    CameraFxHandle::I().ShowP1(0, false);
    co_await Wait::Seconds(3.0f);
    // Set after both shots, 3 + 3 = 6 s after the routine began.
    endShotsDone_ = true;
}

engine::Routine InGameGUI::ActNPCWin() {
    if (engine::Transform* t = tfControl.Get()) t->SetLocalScale({0, 0, 1});
    CameraFxHandle::I().ShowP1(0, false);
    co_await Wait::Seconds(3.0f);
    CameraFxHandle::I().ShowP2(0, false);
    co_await Wait::Seconds(3.0f);
    endShotsDone_ = true;
}

engine::Routine InGameGUI::ShowNewEnemy() {
    CameraFxHandle::I().ShowP2(0, false);
    // The wait has no time limit: the next enemy comes only after startShowDeadOne has been set
    // from outside.
    co_await Wait::Until([this] { return startShowDeadOne; });
    co_await Wait::Seconds(1.0f);
    if (auto* match = engine::FindObjectOfType<InGameManager>())
        match->CreateNewNpcEnemy();
    else
        engine::log::Error("[InGameGUI] No match controller; no new enemy comes");
}

namespace {
BattleHud* HudPieces() { return engine::FindObjectOfType<BattleHud>(); }
}  // namespace

void InGameGUI::ReadyFX() {
    if (BattleHud* h = HudPieces()) h->ReadyFX();
}

void InGameGUI::WinFX() {
    if (BattleHud* h = HudPieces()) h->WinFX();
}

void InGameGUI::LoseFX() {
    if (BattleHud* h = HudPieces()) h->LoseFX();
}

void InGameGUI::HideAll() {
    if (BattleHud* h = HudPieces()) h->HideAll();
}

void InGameGUI::OnPause() {
    if (BattleHud* h = HudPieces()) h->OnPause();
}

}  // namespace kf
