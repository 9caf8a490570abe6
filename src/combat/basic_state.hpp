#pragma once
// Base of every fighter state: enter, per-frame work, transition check, exit, notices, data loading
// and the check other states make before changing to it. A fighter holds one object per state.
#include "combat/combat_types.hpp"
#include "combat/reload_state_param.hpp"

namespace kf {

// The places of a fighter's state set, in creation order; the fighter's registry is indexed by them.
enum class StateSlot {
    idle,
    move,
    atkCombo0,
    atkCombo1,
    atkCombo2,
    atkCombo3,
    dash,
    block,
    counter,
    chargeEnergy,
    normalMove,
    ultimateMove,
    ultraMove,
    superMove,
    hitNormal,
    hitHard,
    dead,
    win,
};
inline constexpr int kStateSlotCount = 18;

class BasicState {
public:
    explicit BasicState(StateID id) : _stateID(id) {}
    virtual ~BasicState() = default;
    BasicState(const BasicState&) = delete;
    BasicState& operator=(const BasicState&) = delete;

    StateID ID() const { return _stateID; }

    // Takes the state's record from the fighter's active power data.
    virtual void LoadData() {}
    // After the per-frame work: a state that wants to leave calls the fighter's ChangeState.
    virtual void CheckNextState() {}
    virtual void ReloadState(const ReloadStateParam* /*reloadData*/) {}
    virtual void ExcuseState() {}
    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual bool CanEnterState() { return true; }

protected:
    StateID _stateID;
};

// The state of a fighter between set-up and the start of the fight: does nothing.
class NullState : public BasicState {
public:
    NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace kf
