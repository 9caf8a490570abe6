#pragma once
// What the game's scenes hold: the boot scene (the managers that live for the whole run, the loading
// covers and the tap-to-play screen), the main scene (the menus' screen and dialog layers), and the
// battle scene (camera rig, match controller, HUD, pause and result layers). The tutorial scene is
// the battle scene with the tutorial's gates.
#include <functional>

namespace kf {

class BootGameManager;

class FlowScenes {
public:
    // Called by the boot scene once tap-to-play is ready instead of waiting for a tap (straight-into-
    // battle runs and tests set it); empty for the normal start.
    inline static std::function<void(BootGameManager&)> bootReady;

    static void BuildBootScene();
    static void BuildMainScene();
    static void BuildBattleScene();
    static void BuildTutorialScene();
    // Registers the templates the scenes build from (idempotent).
    static void RegisterTemplates();
};

}  // namespace kf
