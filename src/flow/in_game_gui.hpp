#pragma once
// The battle HUD's first slice as the fighters use it: the two side panels, the push button of a beam
// clash, the hiding of the battle controls while a skill is highlighted, and the camera shots of the
// end of a fight and of a new survival enemy.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf {

class Hub;

class InGameGUI : public SingletonMono<InGameGUI> {
public:
    engine::Ref<Hub> p1Hub;  // the player's status panel
    engine::Ref<Hub> p2Hub;  // the enemy's status panel
    engine::Ref<engine::GameObject> menuBtn;
    engine::Ref<engine::GameObject> pushBtn;  // shown by the ultimate states during a clash
    bool startShowDeadOne = false;
    engine::Ref<engine::Transform> tfControl;
    std::vector<engine::Ref<engine::Transform>> tfAllUI;  // hidden while a skill is highlighted

    // Scale every battle control to zero / back to one; nothing while the tutorial guides the HUD.
    void OnHideUI();
    void OnShowUI();
    // The end of the fight: the camera on the beaten side, 3 s later on the winner, then the result.
    void ActEndFight(bool isPlayerWin);
    // Brings the next survival enemy: the camera on the beaten enemy until it lies down, then a
    // second later the match controller's next enemy.
    void ActShowNewEnemy();

    // The banner, knock-out and result cues and the pause of the HUD's other pieces (BattleHud).
    void ReadyFX();
    void FightFX() {}
    void WinFX();
    void LoseFX();
    void HideAll();
    // Opens the pause view unless the tutorial runs.
    void OnPause();

    // Whether the end-of-fight shots have finished (the result would open now).
    bool endShotsDone() const { return endShotsDone_; }

private:
    engine::Routine ActPlayerWin();
    engine::Routine ActNPCWin();
    engine::Routine ShowNewEnemy();
    void ScaleAll(float s);

    bool endShotsDone_ = false;
};

}  // namespace kf
