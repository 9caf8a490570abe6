#pragma once
// The enemy's AI as its fight states call it; each decision may change the enemy's state.
namespace kf {

class NpcBrain {
public:
    virtual ~NpcBrain() = default;
    virtual void BlockStateThinking() = 0;
    virtual void CounterThinging() = 0;
    virtual void EndCurrentTask() = 0;
    virtual void DashAtkThinging() = 0;
    virtual void ChargeEnergyStateThinking(bool isMaxKi) = 0;
    virtual void NormalMoveThinging() = 0;
    virtual void StrongAtkThinging() = 0;
    virtual void ForceStopTask() = 0;
};

}  // namespace kf
