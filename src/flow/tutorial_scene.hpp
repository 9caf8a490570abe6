#pragma once
// The first-battle tutorial's run flags, read by heroes, the AI and the HUD. (The tutorial scene's
// scripted steps belong to the tutorial itself.)
namespace kf {

class TutorialScene {
public:
    inline static bool isTutorial = false;    // the scripted tutorial battle runs
    inline static bool isTutorialUI = false;  // interface-guide mode: skills neither hide nor show the HUD
    inline static bool isChangeHero = false;  // the player switched members during the tutorial
};

}  // namespace kf
