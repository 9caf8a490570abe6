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

    // The registered states, by their place in the state set (null where none is registered).
    BasicState* idleState() const { return GetState(StateSlot::idle); }
    BasicState* moveState() const { return GetState(StateSlot::move); }
    BasicState* atkComboState(int step) const;
    BasicState* dashState() const { return GetState(StateSlot::dash); }
    BasicState* blockState() const { return GetState(StateSlot::block); }
    BasicState* counterState() const { return GetState(StateSlot::counter); }
    BasicState* chargeEnergyState() const { return GetState(StateSlot::chargeEnergy); }
    BasicState* normalMoveState() const { return GetState(StateSlot::normalMove); }
    BasicState* ultimateMoveState() const { return GetState(StateSlot::ultimateMove); }
    BasicState* ultraMoveState() const { return GetState(StateSlot::ultraMove); }
    BasicState* superMoveState() const { return GetState(StateSlot::superMove); }
    BasicState* hitNormalState() const { return GetState(StateSlot::hitNormal); }
    BasicState* hitHardState() const { return GetState(StateSlot::hitHard); }
    BasicState* deadState() const { return GetState(StateSlot::dead); }
    BasicState* winState() const { return GetState(StateSlot::win); }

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

    // Creates the idle, move and combo states (slots already filled keep their state), loads the
    // active member's numbers and leaves the fighter in the null state.
    void MakeFSM();
    void LoadLevelPower();
    void PowerUpLevel();
    void ChangeAnimationController(std::string_view animatorController);
    // The skill-button locks from the states' entry checks, then the keyboard's member switch.
    void UpdateInputNote();
    engine::Routine IEDead();

protected:
    void Update() override;
};

}  // namespace kf
