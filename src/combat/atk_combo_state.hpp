#pragma once
// One step of the four-step melee combo, for both fighters: a lunge that runs down, the step's attack
// animation (whose "Hit" event arms the attack box), and a window after which the next press (player)
// or the AI (enemy) leads on. A landed step gives 5 KI when it ends.
#include "combat/basic_state.hpp"
#include "combat/character_info.hpp"
#include "engine/base/math.hpp"

namespace kf {

class PlayerControl;
class NpcControl;

class PlayerAtkComboState : public BasicState {
public:
    PlayerAtkComboState(PlayerControl& parent, int comboIndex);
    int _comboIndex;
    PlayerControl& _parent;
    float _runStateTime = 0;
    AtkStateData stateData;
    float _atkSpeed = 0;
    bool _isHitOP = false;
    bool _isHitBlock = false;
    engine::Vector2 _atkDirection{};

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;
    // Takes the landed / blocked flags of a combo notice; any other notice is not for this state.
    void ReloadState(const ReloadStateParam* reloadData) override;
};

class NPCAtkComboState : public BasicState {
public:
    NPCAtkComboState(NpcControl& parent, int comboIndex);
    int _comboIndex;
    NpcControl& _parent;
    float _runStateTime = 0;
    AtkStateData stateData;
    float _atkSpeed = 0;
    bool _isHitOP = false;
    bool _isHitBlock = false;
    engine::Vector2 _atkDirection{};
    bool isAiThinking = false;

    void LoadData() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;
};

// The animation of a combo step (0 to 3) in its record.
const std::string& ComboAnimation(const AtkStateData& data, int step);

}  // namespace kf
