#pragma once
// The fighter's links to the battle HUD: the sides' status widgets, the battle controls shown or
// hidden around a skill's close-up, and the flag that the fallen fighter lies on the ground. Each
// link answers safely while no HUD is present.
namespace kf {

class Hub;

class BattleHudLinks {
public:
    // The player's (p1) or the enemy's (p2) status widget of the battle HUD; null without one.
    static Hub* SideHub(bool isPlayer);
    static void HideControls();
    static void ShowControls();
    // The defeated fighter lies on the ground: the HUD may go on to the next member or the result.
    static void ShowDeadOne();
};

}  // namespace kf
