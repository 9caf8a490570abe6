#pragma once
// The fighter's links to the match around it: the match's fighting flag, the story selection, the
// tournament round, the player's fighter and the phone's vibration. Each link answers safely while
// its side of the battle is not present. The HUD's links are in BattleHudLinks, the camera's in
// BattleCameraLinks.
namespace kf {

class BaseCharacter;

class BattleLinks {
public:
    static void SetFighting(bool fighting);
    static bool IsFighting();
    // The story level within its map (0 to 14) and the map, as the map screen selected them.
    static int LevelSelected();
    static int MapSelected();
    static int TournamentRound();
    // The player's fighter of the battle; null when there is none.
    static BaseCharacter* PlayerFighter();
    // A medium impact on the phone when the player has vibration on.
    static void VibrateMedium();
};

}  // namespace kf
