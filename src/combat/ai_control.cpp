/*
 * Decides what a computer-controlled fighter does next. IdleStateThinking picks a task and turns
 * it into a state change, MoveStateThinking closes the distance that task needs, and the other
 * thinking methods react to the opponent or choose a follow-up. Rates in aiParam are weighed
 * against random rolls, and alert flags tell the reactions what the opponent is doing. State
 * changes happen at once or through a single delayed routine; while that waits, isChangingState
 * makes several thinking methods return early. InitData has to run first, because it finds the
 * parent fighter through which states are reached.
 */
#include "combat/ai_control.hpp"

#include <algorithm>

#include "combat/battle_links.hpp"
#include "combat/block_state.hpp"
#include "combat/dash_state.hpp"
#include "combat/move_state.hpp"
#include "combat/normal_move_state.hpp"
#include "combat/npc_control.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

namespace Wait = engine::Wait;

namespace {
// The guard of the enemy's block state lasts at least this long from now.
void GuardFor(BasicState* block, float seconds) {
    // A null pointer or a state of another type fails the cast, and the call then does nothing.
    if (auto* b = dynamic_cast<NPCBlockState*>(block)) b->SetBlockTime(seconds);
}
void ChainDash(BasicState* dash) {
    if (auto* d = dynamic_cast<NPCDashState*>(dash)) d->ResetDash();
}
void RepeatBlast(BasicState* blast) {
    if (auto* b = dynamic_cast<NPCNormalMoveState*>(blast)) b->ResetMove();
}
}  // namespace

// ---- set-up and alerts ----

void AIControl::InitData() {
    _mTrans = transform();
    if (engine::GameObject* map = engine::GameObject::FindWithTag("MAP")) _currentMap = map->GetComponent<MapInfo>();
    _parent = GetComponentInParent<NpcControl>();
    currentTask = TaskIndex::None;
    const int level = GameManager::I().GetEnemyAILevel();
    // The level is a zero-based row index: with 5 records, 0 to 4 load, while -1 or 5 leaves
    // aiParam as it was.
    const auto& table = ConfigDataManager::configAI;
    if (table && level >= 0 && level < static_cast<int>(table->records.size()))
        aiParam = table->records[static_cast<size_t>(level)];
    else
        engine::log::Errorf("[AIControl] No AI level at row {}; the enemy keeps its current rates", level);
    normalMoveCount = 0;
}

// Flags latch and can be set together; they stay up until ResetAlertData, so one alert can be
// weighed on several thinking calls. Other state ids are ignored.
void AIControl::Alert(StateID stateID) {
    switch (stateID) {
        case StateID::AtkComboStateID:
            alertAtkCombo = true;
            break;
        case StateID::SuperMoveStateID:
            alertAtkStrong = true;
            break;
        case StateID::NormalMoveStateID:
            alertNormalMove = true;
            break;
        case StateID::CounterStateID:
            alertCounter = true;
            break;
        default:
            break;
    }
}

void AIControl::AlertUltimateMove() { alertUltimateMove = true; }

void AIControl::ResetAlertData() {
    alertNormalMove = alertUltimateMove = alertAtkCombo = alertAtkStrong = alertCounter = false;
}

// ---- helpers ----

int AIControl::Roll() { return drawRoll ? drawRoll() : engine::Random::Game().Range(0, 10000); }

// Rate is a percentage: a roll of 4230 gives 30, which passes a rate of 31 but not 30. Every call
// draws anew, so two tests of the same rate can disagree.
bool AIControl::WillActive(int rate) { return Roll() % 100 < rate; }

BasicState* AIControl::State(StateSlot slot) const {
    NpcControl* p = _parent.Get();
    return p ? p->GetState(slot) : nullptr;
}

bool AIControl::Enterable(StateSlot slot) const {
    BasicState* s = State(slot);
    return s && s->CanEnterState();
}

// Takes effect at once and skips a missing state. It does not cancel a pending delayed change,
// unlike ForceChangeTask and EndCurrentTask.
void AIControl::Change(StateSlot slot) { ForceExecuteState(State(slot)); }

// Without an opponent the result is 0, which callers read as being within any positive range.
float AIControl::GetOpDistance() const {
    NpcControl* p = _parent.Get();
    BaseCharacter* op = p ? p->_oppenent.Get() : nullptr;
    engine::Transform* me = _mTrans.Get();
    if (!op || !me) return 0;
    return engine::Vector3::Distance(me->position(), op->transform()->position());
}

// One roll is split between three outcomes: with rates 50 and 30, 0-49 is a combo, 50-79 a strong
// attack and 80-99 a counter. If the two rates reach 100, the counter is never chosen.
TaskIndex AIControl::ChooseMeleeTask() {
    const int v = Roll() % 100;
    if (v < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
    if (v < aiParam.atk_combo_rate + aiParam.atk_strong_rate) return TaskIndex::WantToStrongAtk;
    return TaskIndex::WantToCounter;
}

// ---- tasks and state changes ----

engine::Routine AIControl::ExecuteState(BasicState* nextState, float delay) {
    isChangingState = true;
    co_await Wait::Seconds(delay);
    // The flag and handle are cleared before ChangeState, so code run by the change sees nothing
    // pending and cannot try to stop this very routine.
    isChangingState = false;
    coroutine = {};
    if (NpcControl* p = _parent.Get()) p->ChangeState(nextState);
}

// At most one delayed change is pending: a new one replaces the old. A null state returns first
// and leaves the old one running.
void AIControl::StartDelayedChange(BasicState* nextState, float delay) {
    if (!nextState) return;
    CancelPendingChange();
    coroutine = StartRoutine(ExecuteState(nextState, delay));
}

void AIControl::CancelPendingChange() {
    if (coroutine) StopRoutine(coroutine);
    coroutine = {};
    isChangingState = false;
}

void AIControl::ForceExecuteState(BasicState* nextState) {
    NpcControl* p = _parent.Get();
    if (p && nextState) p->ChangeState(nextState);
}

// The task is stored before entering idle, so IdleStateThinking finds it set and acts on it
// instead of drawing a new one.
void AIControl::ForceChangeTask(TaskIndex _taskIndex) {
    CancelPendingChange();
    currentTask = _taskIndex;
    Change(StateSlot::idle);
}

void AIControl::EndCurrentTask() {
    CancelPendingChange();
    currentTask = TaskIndex::None;
    Change(StateSlot::idle);
}

// Unlike EndCurrentTask, this leaves the fighter in its present state.
void AIControl::CompleteTask() {
    CancelPendingChange();
    currentTask = TaskIndex::None;
}

void AIControl::ForceStopTask() {
    CancelPendingChange();
    currentTask = TaskIndex::None;
}

// If the wait were cut off without this, isChangingState would stay true and the thinking methods
// that test it would keep returning early.
void AIControl::OnDisable() { CancelPendingChange(); }

// Leaves currentTask alone, so idle can take the same task up again after the block.
void AIControl::BlockFor(float seconds) {
    BasicState* block = State(StateSlot::block);
    if (!block) return;
    GuardFor(block, seconds);
    ForceExecuteState(block);
}

// ---- decisions ----

void AIControl::IdleStateThinking() {
    NpcControl* p = _parent.Get();
    if (!p || p->trainingMode || isChangingState || !BattleLinks::IsFighting()) return;
    BaseCharacter* op = p->_oppenent.Get();
    if (op && op->isDead()) {
        Change(StateSlot::win);
        return;
    }
    // Choosing and acting take separate calls. GetNewTask may also leave None, in which case the
    // next call draws again.
    if (currentTask == TaskIndex::None) {
        GetNewTask();
        return;
    }
    const float d = GetOpDistance();
    // In range, the blow waits for action_delay; otherwise the fighter walks with its task kept,
    // and MoveStateThinking strikes on arrival.
    auto strikeOrWalk = [&](float range, StateSlot slot) {
        if (d < range)
            StartDelayedChange(State(slot), aiParam.action_delay);
        else
            Change(StateSlot::move);
    };
    // A skill that cannot be entered yet turns into charging. The task is kept meanwhile, but
    // ChargeEnergyStateThinking drops it once ki is full.
    auto skillOrCharge = [&](StateSlot slot) { Change(Enterable(slot) ? slot : StateSlot::chargeEnergy); };
    switch (currentTask) {
        case TaskIndex::WantToAtk:
            strikeOrWalk(aiParam.melee_range, StateSlot::atkCombo0);
            break;
        case TaskIndex::WantToStrongAtk:
            strikeOrWalk(aiParam.strong_atk_range, StateSlot::superMove);
            break;
        case TaskIndex::WantToCounter:
            strikeOrWalk(aiParam.melee_range, StateSlot::counter);
            break;
        case TaskIndex::WantToUltimateMove:
            skillOrCharge(StateSlot::ultimateMove);
            break;
        case TaskIndex::WantToNormalMove:
            skillOrCharge(StateSlot::normalMove);
            break;
        case TaskIndex::WantToUltraMove:
            skillOrCharge(StateSlot::ultraMove);
            break;
        case TaskIndex::WantToTransform:
        case TaskIndex::WantToChargeEnergy:
            Change(StateSlot::chargeEnergy);
            break;
        case TaskIndex::None:
            break;
    }
}

void AIControl::GetNewTask() {
    NpcControl* p = _parent.Get();
    if (!p) return;
    BaseCharacter* op = p->_oppenent.Get();
    const float d = GetOpDistance();
    // With full ki, an opponent already at maximum power level makes transforming certain even
    // when the roll fails.
    if (p->IsMaxKi() && !p->isMaxPowerLevel()) {
        if (WillActive(aiParam.transorm_rate) || (op && op->isMaxPowerLevel())) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    // Only at a distance: ki below 30 always charges, and 30 to 99 charges by chance. At ki 60
    // with a failed charge roll, the transform roll comes next, then the melee roll.
    if (d > aiParam.melee_range) {
        if (p->KI() < 30) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        if (p->KI() < 100 && WillActive(aiParam.charge_rate)) {
            currentTask = TaskIndex::WantToChargeEnergy;
            return;
        }
        if (!p->isMaxPowerLevel() && WillActive(aiParam.transorm_rate)) {
            currentTask = TaskIndex::WantToTransform;
            return;
        }
    }
    if (WillActive(aiParam.melee_rate)) {
        currentTask = ChooseMeleeTask();
        return;
    }
    // Too close for skills: the task stays None and idle rolls again.
    if (d <= aiParam.melee_range) return;
    // Each rate applies only if the ones before it failed. With all three at 50, the chances are
    // 50%, 25% and 12.5%, and 12.5% leaves no task.
    if (WillActive(aiParam.normal_skill_rate))
        currentTask = TaskIndex::WantToNormalMove;
    else if (WillActive(aiParam.super_skill_rate))
        currentTask = TaskIndex::WantToUltimateMove;
    else if (WillActive(aiParam.ultra_skill_rate))
        currentTask = TaskIndex::WantToUltraMove;
}

// Returns true once it has ordered a reaction, and the caller must then stop so as not to override
// it. The order of the tests is the priority. A roll is drawn only when its alert and range tests
// pass, and a failed one may be retried on the next call while the flag is up.
bool AIControl::SharedReactions(float d) {
    if (alertNormalMove && WillActive(aiParam.defend_rate)) {
        BlockFor(1.5f);
        return true;
    }
    // No range test here. Dashing is tried before guarding, and the guard is the longest of the
    // three.
    if (alertUltimateMove) {
        if (Enterable(StateSlot::dash) && WillActive(aiParam.dash_counter_rate)) {
            Change(StateSlot::dash);
            return true;
        }
        if (WillActive(aiParam.defend_rate)) {
            BlockFor(3.5f);
            return true;
        }
    }
    if (alertAtkCombo && d < aiParam.defend_move_range && WillActive(aiParam.counter_atk_rate)) {
        BlockFor(1.0f);
        return true;
    }
    if (alertAtkStrong && d < aiParam.defend_move_range && WillActive(aiParam.counter_strong_atk_rate)) {
        ForceChangeTask(TaskIndex::WantToAtk);
        return true;
    }
    if (alertCounter && d < aiParam.defend_move_range && WillActive(aiParam.counter_counter_rate)) {
        ForceChangeTask(TaskIndex::WantToStrongAtk);
        return true;
    }
    return false;
}

// Expects melee_range below strong_atk_range. With 2 and 4, at distance 3 a strong attack fires
// while a combo task keeps walking.
void AIControl::MoveStateThinking() {
    if (isChangingState) return;
    NpcControl* p = _parent.Get();
    if (!p) return;
    const float d = GetOpDistance();
    if (SharedReactions(d)) return;
    auto* move = dynamic_cast<NPCMoveState*>(State(StateSlot::move));
    BaseCharacter* op = p->_oppenent.Get();
    auto toward = [&] {
        if (!move || !op) return;
        // Normalized, so the distance does not affect the length of the move vector.
        move->moveDirection = engine::Vector2(op->transform()->position() - p->transform()->position()).normalized();
    };
    auto stop = [&] {
        if (move) move->moveDirection = {};
    };
    // Tasks other than counter and combo end here, WantToStrongAtk included, and idle picks a new
    // one.
    if (d < aiParam.melee_range) {
        stop();
        if (currentTask == TaskIndex::WantToCounter)
            Change(StateSlot::counter);
        else if (currentTask == TaskIndex::WantToAtk)
            Change(StateSlot::atkCombo0);
        else
            EndCurrentTask();
    } else if (d < aiParam.strong_atk_range) {
        if (currentTask == TaskIndex::WantToStrongAtk) {
            stop();
            Change(StateSlot::superMove);
        } else {
            toward();
        }
    } else {
        toward();
    }
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
    if (isChangingState || !BattleLinks::IsFighting()) return;
    // Going back to idle with full ki lets GetNewTask consider transforming first.
    if (isMaxKi) {
        EndCurrentTask();
        return;
    }
    const float d = GetOpDistance();
    if (SharedReactions(d)) return;
    if (d < aiParam.defend_move_range && WillActive(aiParam.melee_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::BlockStateThinking() {
    // Renewed on each call while the combo alert is up, so the guard outlasts the opponent's
    // string of blows.
    if (alertAtkCombo) GuardFor(State(StateSlot::block), 0.4f);
    if (GetOpDistance() < aiParam.melee_range && WillActive(aiParam.block_counter_rate))
        ForceChangeTask(ChooseMeleeTask());
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    if (isChangingState) return;
    if (comboIndex < 3) {
        // Relies on the combo slots being consecutive in StateSlot: comboIndex 1 gives atkCombo0 +
        // 2. A hit chains at once, a guarded blow after 0.05 s and a miss after 0.1 s, unless a
        // roll breaks the combo off.
        const StateSlot next = static_cast<StateSlot>(static_cast<int>(StateSlot::atkCombo0) + comboIndex + 1);
        if (isHitOp) {
            Change(next);
        } else if (isHitGuard) {
            if (WillActive(aiParam.counter_block_rate))
                ForceChangeTask(TaskIndex::WantToStrongAtk);
            else
                StartDelayedChange(State(next), 0.05f);
        } else {
            if (WillActive(aiParam.stop_atk_rate))
                EndCurrentTask();
            else
                StartDelayedChange(State(next), 0.1f);
        }
        return;
    }
    // After the last blow, the dash branch keeps the task, which DashAtkThinging clears later. The
    // other branch clears it without forcing a state change.
    if (isHitOp && Enterable(StateSlot::dash) && WillActive(aiParam.dash_atk_combo_rate))
        StartDelayedChange(State(StateSlot::dash), 0.2f);
    else
        currentTask = TaskIndex::None;
}

void AIControl::DashAtkThinging() {
    if (isChangingState) return;
    currentTask = TaskIndex::None;
    if (Enterable(StateSlot::ultimateMove) && WillActive(aiParam.super_skill_rate)) {
        ForceChangeTask(TaskIndex::WantToUltimateMove);
    } else if (Enterable(StateSlot::ultraMove) && WillActive(aiParam.ultra_skill_rate)) {
        ForceChangeTask(TaskIndex::WantToUltraMove);
    } else if (Enterable(StateSlot::dash)) {
        // Resets the dash already in the slot instead of going through ChangeState.
        ChainDash(State(StateSlot::dash));
    }
}

void AIControl::NormalMoveThinging() {
    ++normalMoveCount;
    // The count is raised before this test, so calls 1 and 2 may each repeat with a 60% chance,
    // while call 3 always ends the run and zeroes the count.
    if (Enterable(StateSlot::normalMove) && WillActive(60) && normalMoveCount <= 2) {
        RepeatBlast(State(StateSlot::normalMove));
        return;
    }
    normalMoveCount = 0;
    EndCurrentTask();
}

// A dash follow-up leaves currentTask set, whereas the fallback clears it and returns to idle.
void AIControl::StrongAtkThinging() {
    if (Enterable(StateSlot::dash) && WillActive(aiParam.dash_atk_strong_rate))
        Change(StateSlot::dash);
    else
        EndCurrentTask();
}

void AIControl::CounterThinging() {
    // Within melee range the combo follows without a roll; the dash is only tried from further
    // away.
    if (GetOpDistance() < aiParam.melee_range)
        ForceChangeTask(TaskIndex::WantToAtk);
    else if (Enterable(StateSlot::dash) && WillActive(aiParam.dash_atk_counter_rate))
        Change(StateSlot::dash);
    else
        EndCurrentTask();
}

}  // namespace kf
