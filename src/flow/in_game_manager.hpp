#pragma once
// The match controller of the battle scene: the fighting flag, the arena's bounds, revives, and the
// end of a battle, which records the result and restores the player's team order.
#include "engine/core/object.hpp"
#include "foundation/map_info.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class BaseCharacter;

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

    // Remembers the team order as it stands when the battle begins.
    void RememberTeam();
    // Records the result in the game state and restores the team order of the battle's start (in the
    // tutorial the third member becomes -1). The HUD's end effect starts from the battle HUD.
    void BattleEnd(bool isWin);

    // The cut-in overlay of a highlighted skill; the overlay itself belongs to the battle scene.
    void OnHightLightSkill(bool isPlayer, bool isShow);
    bool isHightLightSkill() const { return highlight_; }

protected:
    void Awake() override;

private:
    int startPlayer_ = 0, startPlayer2_ = 10, startPlayer3_ = 14;
    bool highlight_ = false;
};

}  // namespace kf
