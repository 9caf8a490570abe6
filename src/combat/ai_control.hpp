#pragma once
// The enemy fighter's brain. It has no loop of its own: each enemy state asks one of its decision
// operations from its transition check, and the decision changes the enemy's state at once, after a
// short delay, or not at all. It keeps a current task, hears what the player starts through one-frame
// alerts, and decides with percent rolls against the rates of its AI level record.
#include <functional>

#include "combat/basic_state.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "foundation/config_ai_record.hpp"
#include "foundation/map_info.hpp"

namespace kf {

class NpcControl;

enum class TaskIndex {
    None = 0,
    WantToAtk = 1,
    WantToStrongAtk = 2,
    WantToCounter = 3,
    WantToUltimateMove = 4,
    WantToTransform = 5,
    WantToChargeEnergy = 6,
    WantToNormalMove = 7,
    WantToUltraMove = 8,
};

// Tuning holders kept with the AI's data; the fight itself reads the AI level record.
struct AIParam {
    float meleeRange = WorldUnits(70);
    float defendMoveRange = WorldUnits(100);
    float strongAtkRange = WorldUnits(100);
    int defendRate = 0, dashCounterRate = 0, counterAtkRate = 0, counterStrongAtkRate = 0, counterCounterRate = 0,
        counterBlockRate = 0, blockCounterRate = 0, meleeRate = 0, atkComboRate = 0, atkStrongRate = 0, counterRate = 0,
        stopAtkRate = 0, normalSkillRate = 0, superSkillRate = 0, chargeRate = 0, transormRate = 0;
    float actionDelay = 0.1f;
};
struct AISetting {
    int k = 0;
};

class AIControl : public engine::Component {
public:
    engine::Ref<NpcControl> _parent;
    engine::Ref<engine::Transform> _mTrans;
    engine::Ref<MapInfo> _currentMap;
    ConfigAIRecord aiParam;
    TaskIndex currentTask = TaskIndex::None;
    bool isChangingState = false;
    engine::RoutineHandle coroutine;  // the pending delayed change
    bool alertNormalMove = false;
    bool alertUltimateMove = false;
    bool alertAtkCombo = false;
    bool alertAtkStrong = false;
    bool alertCounter = false;
    int normalMoveCount = 0;

    // The source of the rolls: an integer in [0, 10000). Defaults to the game's random stream; tests
    // script it.
    std::function<int()> drawRoll;

    const ConfigAIRecord& AIParam() const { return aiParam; }

    // ---- set-up and alerts ----
    void InitData();
    void Alert(StateID stateID);
    void AlertUltimateMove();
    void ResetAlertData();

    // ---- tasks and state changes ----
    // The delayed change: raises isChangingState, waits delay seconds of game time, then changes.
    engine::Routine ExecuteState(BasicState* nextState, float delay);
    void ForceExecuteState(BasicState* nextState);
    void ForceChangeTask(TaskIndex _taskIndex);
    void EndCurrentTask();
    void CompleteTask();
    void ForceStopTask();
    void ChangeTask(TaskIndex taskIndex) { currentTask = taskIndex; }
    void DelayChangeTask(TaskIndex taskIndex, float /*delay*/) { currentTask = taskIndex; }
    float GetOpDistance() const;
    bool WillActive(int rate);
    TaskIndex ChooseMeleeTask();

    // ---- decisions, each asked by one enemy state ----
    void IdleStateThinking();
    void MoveStateThinking();
    void ChargeEnergyStateThinking(bool isMaxKi);
    void BlockStateThinking();
    void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
    void DashAtkThinging();
    void NormalMoveThinging();
    void StrongAtkThinging();
    void CounterThinging();

protected:
    void OnDisable() override;

private:
    void GetNewTask();
    // The move and charge states' answers to what the player started; true when one acted.
    bool SharedReactions(float d);
    void BlockFor(float seconds);
    // Starts a delayed change and keeps it so that it can be cancelled.
    void StartDelayedChange(BasicState* nextState, float delay);
    // Drops a pending delayed change: once the task it served is gone, it must never fire.
    void CancelPendingChange();
    int Roll();
    bool Enterable(StateSlot slot) const;
    BasicState* State(StateSlot slot) const;
    void Change(StateSlot slot);
};

}  // namespace kf
