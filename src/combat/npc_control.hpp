#pragma once
// The enemy fighter: set up from the enemy team of the game state, driven each frame by its states,
// which the AI steers. It forwards the player's state changes to the AI, prices the player's hits with
// the player's numbers, and when its last member falls hands the victory to the player or, in
// survival, makes room for the next enemy.
#include <string>
#include <string_view>
#include <vector>

#include "combat/base_character.hpp"

namespace kf {

class AIControl;

class NpcControl : public BaseCharacter {
public:
    NpcControl();
    ~NpcControl() override;

    int currentAtkIndex = 0;
    engine::Ref<AIControl> aiControl;
    bool isBoosterPower = false;

    void InitFighter(const std::vector<CharacterInfo>& _lvPowerInfo) override;
    void InitFighter(const std::vector<int>& charIds, bool isHero) override;
    void hitOpponent(engine::Vector3 position) override;
    void OnGetHit(const HitData& hit, engine::Vector3 position) override;
    void OnGetDame(const HitData& hit, bool isHitBlock) override;
    void OnDead() override;
    void AlertAI(StateID stateID) override;
    void AlertUltimateMove() override;
    void SwitchChar(int id) override;

    void LoadLevelPower() override;
    void PowerUpLevel() override;
    void ChangeAnimationController(std::string_view animatorController);
    // KI equals the maximum exactly.
    bool IsMaxKi() const { return KI() == maxKI; }
    void SetAtkIndex(int index) { currentAtkIndex = index; }
    engine::Vector3 GetSkillDirection() const;
    engine::Routine IEDead();

    // The skin the enemy shows: with the remote lock on, story boss levels show "e5" and the skin
    // "e1" becomes "e7" elsewhere.
    static std::string SkinFor(std::string_view skin, bool lockFeature, int levelSelected);

protected:
    void Update() override;
    std::unique_ptr<BasicState> MakeSideState(StateSlot slot) override;
};

}  // namespace kf
