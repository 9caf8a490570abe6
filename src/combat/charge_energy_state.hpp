#pragma once
// The charge: the fighter stands in a power-up pose and fills its KI. Entered with a full bar it
// transforms to its next power level for 50 KI when it has one, else it only holds the pose. The
// match controller also keeps both fighters in it during the fight's intro.
#include "combat/combat_state_kit.hpp"

namespace kf {

class ChargeEnergyStateBase : public BasicState {
public:
    static constexpr float kTransformCost = 50.0f;

    bool isActiveCharge = false;
    float waitTime = 0;
    bool isMaxKi = false;

    void EnterState() override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    ChargeEnergyStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    // Whether KI fills this frame (the player's only while the fight runs or in the tutorial).
    virtual bool MayFill() const { return true; }
    // The aura colour of a transformation.
    virtual engine::Color TransformColor() const;
    virtual void OnFullKi() {}
    // Entered short of a full bar.
    virtual void OnShortOfKi() {}
    StateContext _parent;
};

class PlayerChargeEnergyState : public ChargeEnergyStateBase {
public:
    PlayerChargeEnergyState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;

protected:
    bool MayFill() const override;
    engine::Color TransformColor() const override;
    void OnFullKi() override;
    void OnShortOfKi() override;
};

class NPCChargeEnergyState : public ChargeEnergyStateBase {
public:
    NPCChargeEnergyState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

}  // namespace kf
