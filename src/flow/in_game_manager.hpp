#pragma once
// The match controller of the battle scene: builds the arena and the two fighters from the game
// state, plays the start sequence, counts the fight time, revives the player once, brings the next
// survival enemy, ends the battle (recording the result and restoring the player's team order) and
// changes the scene back to the menus.
#include <memory>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/map_info.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf::engine {
class GameObject;
class InputSource;
}  // namespace kf::engine

namespace kf {

class BaseCharacter;
class FxSkill;

class InGameManager : public SingletonMono<InGameManager> {
public:
    engine::Ref<BaseCharacter> playerP1;  // the player's fighter
    engine::Ref<BaseCharacter> npcP2;     // the enemy's fighter
    engine::Ref<BaseCharacter> Player() const { return playerP1; }
    engine::Ref<BaseCharacter> NPC() const { return npcP2; }

    bool isFighting = false;  // input, cooldowns, KI charge and the AI act only while set
    bool hideLoading = false;
    engine::Ref<MapInfo> currentMap;
    int RebornCounter = 0;
    inline static int sMaxReborn = 1;
    bool isMute = false;
    float fightTime = 0;           // seconds of live fight
    bool pause = false;            // the pause view is open
    engine::Ref<FxSkill> fxSkill;  // the cut-in overlay of a highlighted skill

    // Scene data: the battle scene sets it so that the controller builds and starts the battle on its
    // first frame (bare test scenes leave it off and drive the match flags themselves).
    bool runsBattle = false;
    // Whether the bot plays the player's side (the bot's seed is drawn from the game stream).
    inline static bool botPlaysPlayer = false;

    // Remembers the team order as it stands when the battle begins.
    void RememberTeam();
    // Records the result in the game state and restores the team order of the battle's start (in the
    // tutorial the third member becomes -1), and starts the HUD's knock-out cue. Ignored once the
    // player has left the battle from the pause view.
    void BattleEnd(bool isWin);
    // Whether BattleEnd has run, and with which result.
    bool battleEnded() const { return battleEnded_; }
    bool battleWon() const { return battleWon_; }

    void InitBattle();
    void CreatePlayer();
    void CreateNPC();
    engine::Routine StartFight();
    engine::Routine IEStartGame();
    // Revives the player's team and runs the start sequence again.
    void Reborn();
    void CreateNewNpcEnemy();
    void OnPause();
    void OnResume();
    // Shows the side's cut-in overlay (isShow) or switches it off.
    void OnHightLightSkill(bool isPlayer, bool isShow);
    bool isHightLightSkill() const { return highlight_; }
    // Shows the main-menu loading cover and loads the main scene.
    void ChangeScene();
    // The player leaves from the pause view: the fight stays frozen and no knock-out during the exit
    // ends the battle, offers a revive or opens a result popup.
    void FreezeForExit();
    bool isLeaving() const { return leaving_; }

    // The arena row for a fight: row 0 on story map 0 and in the tutorial, else the drawn row.
    static int ArenaRow(int drawnRow, int mapSelected, bool tutorial);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SpawmNewNpc();
    void LinkFighters();

    int startPlayer_ = 0, startPlayer2_ = 10, startPlayer3_ = 14;
    bool highlight_ = false;
    bool battleEnded_ = false;
    bool battleWon_ = false;
    bool leaving_ = false;
    std::shared_ptr<engine::InputSource> bot_;
};

}  // namespace kf
