#pragma once
// The fighter's links to the battle around it: the HUD's status widgets and controls, the match's
// fighting flag, the story selection, the camera's shakes and fight space, the player's fighter and
// the phone's vibration. Each link answers safely while its side of the battle is not present.
namespace kf {

class BaseCharacter;
class Hub;

class BattleLinks {
public:
    struct FightSpace {
        bool present = false;            // a battle camera gives a fight space
        bool skipUseFightSpace = false;  // the camera lets fighters use the whole map
        float left = 0, right = 0, top = 0;
    };

    // The player's (p1) or the enemy's (p2) status widget of the battle HUD; null without one.
    static Hub* SideHub(bool isPlayer);
    static void HideControls();
    static void ShowControls();
    static void SetFighting(bool fighting);
    static bool IsFighting();
    // The story level within its map (0 to 14) and the map, as the map screen selected them.
    static int LevelSelected();
    static int MapSelected();
    static int TournamentRound();
    static void ShakeNormal();
    static void ShakeShort();
    static FightSpace CameraSpace();
    // The player's fighter of the battle; null when there is none.
    static BaseCharacter* PlayerFighter();
    // A medium impact on the phone when the player has vibration on.
    static void VibrateMedium();
};

}  // namespace kf
