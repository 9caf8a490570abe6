#pragma once
// The first-battle tutorial's run flags. The tutorial scene owns them (TutorialScene::isTutorial and
// its siblings name these same flags); they live here so that the profile records and the services
// read them without reaching up into the game's flow.
namespace kf {

struct TutorialFlags {
    inline static bool isTutorial = false;    // the scripted tutorial battle runs
    inline static bool isTutorialUI = false;  // interface-guide mode: skills neither hide nor show the HUD
    inline static bool isChangeHero = false;  // the player switched members during the tutorial
};

}  // namespace kf
