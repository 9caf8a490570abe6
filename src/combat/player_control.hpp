#pragma once
// The player's fighter: set up from the team the player chose, driven each frame through its states by
// the battle input (touch controls, keys, controller or the bot), keeping the skill buttons locked or
// free, switching heroes with the team buttons or the E key, and on the loss of its last hero offering
// a revive or ending the battle in defeat.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "combat/base_character.hpp"
#include "combat/input_manager.hpp"

namespace kf {

class PlayerControl : public BaseCharacter {
public:
    PlayerControl();
    ~PlayerControl() override;

    std::unique_ptr<InputManager> inputCtr;

    void InitFighter(const std::vector<CharacterInfo>& _lvPowerInfo) override;
    void InitFighter(const std::vector<int>& charIds, bool isHero) override;
    void hitOpponent(engine::Vector3 position) override;
    void OnGetHit(const HitData& hit, engine::Vector3 position) override;
    void OnGetDame(const HitData& hit, bool isHitBlock) override;
    void OnDead() override;
    void OnPause() override;
    void OnResume() override;
    void SwitchChar(int id) override;
    bool IsPlayerSide() const override { return true; }

    void LoadLevelPower() override;
    void PowerUpLevel() override;
    void ChangeAnimationController(std::string_view animatorController);
    // The skill-button locks from the states' entry checks, then the keyboard's member switch.
    void UpdateInputNote();
    engine::Routine IEDead();

protected:
    void Update() override;
    std::unique_ptr<BasicState> MakeSideState(StateSlot slot) override;
};

}  // namespace kf
