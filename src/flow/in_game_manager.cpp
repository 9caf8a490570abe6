#include "flow/in_game_manager.hpp"

#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

void InGameManager::Awake() {
    isFighting = false;
    hideLoading = false;
    RememberTeam();
}

void InGameManager::RememberTeam() {
    auto& gm = GameManager::I();
    startPlayer_ = gm.player();
    startPlayer2_ = gm.player2();
    startPlayer3_ = gm.player3();
}

void InGameManager::BattleEnd(bool isWin) {
    auto& gm = GameManager::I();
    gm.isWin = isWin;
    gm.SetPlayer(startPlayer_);
    gm.SetPlayer2(startPlayer2_);
    gm.SetPlayer3(TutorialScene::isTutorial ? -1 : startPlayer3_);
}

void InGameManager::OnHightLightSkill(bool, bool isShow) { highlight_ = isShow; }

}  // namespace kf
