/*
 * Runs a melee combo step the same way for player and enemy through shared helpers: Enter resets
 * the run and starts the animation, Tick moves the lunge, Exit pays out KI, and Reload takes in
 * the outcome of the blow. The two state classes differ in what follows the step: the player's
 * polls the input, the enemy's asks its AI once. LoadData must have run before a step is entered,
 * because timing, speed and animation are read from the state's own copy of the record.
 */
#include "combat/atk_combo_state.hpp"

#include "combat/ai_control.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/ghost_effect.hpp"
#include "combat/hero_progress.hpp"
#include "combat/input_priority.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/core/time.hpp"
#include "flow/game_manager.hpp"

namespace kf {

using engine::Color;

// Steps other than 0, 1 and 2, negative ones included, get the last animation. The result refers
// into data and lives as long as it does.
const std::string& ComboAnimation(const AtkStateData& data, int step) {
    switch (step) {
        case 0:
            return data.animATK_0;
        case 1:
            return data.animATK_1;
        case 2:
            return data.animATK_2;
        default:
            return data.animATK_3;
    }
}

namespace {
// The player's trail takes the colour of the active hero's rank; white when that is unknown.
Color PlayerRankColour() {
    auto& gm = GameManager::I();
    const HeroDataRecord* h = HeroProgress::Hero(gm.player());
    if (!h) return Color::white();
    const int rank = static_cast<int>(HeroProgress::Rank(*h));
    // The rank indexes a table whose size is set elsewhere, so a rank beyond it falls back to
    // white rather than reading past the end.
    if (rank < 0 || rank >= static_cast<int>(gm.color_Rank.size())) return Color::white();
    return gm.color_Rank[static_cast<size_t>(rank)];
}

// References to a state's own fields, so that both state classes can share Enter and Tick. It is
// built by position, so the order of the members must match the braces at the calls, and it must
// not outlive the call.
struct ComboRun {
    float& runTime;
    AtkStateData& data;
    float& atkSpeed;
    bool& hitOp;
    bool& hitBlock;
    engine::Vector2& direction;
};

void Enter(BaseCharacter& f, ComboRun r, int step, Color trail) {
    r.runTime = 0;
    r.atkSpeed = r.data.spdMax;
    r.direction = f.GetAtkDirection();
    // A state object is used again for later combos, so the outcome of its last run must be
    // cleared or the lunge would not move and KI could be paid for a miss.
    r.hitOp = r.hitBlock = false;
    f.PlayAnimation(ComboAnimation(r.data, step));
    f.UpdateFacingEnemy();
    if (GhostEffect* g = f.ghostEffect.Get()) g->RunGhostFx(trail);
    f.PlaySound(r.data.atkSound);
}

// The lunge runs down by friction and stops at once when the blow lands or is blocked.
void Tick(BaseCharacter& f, ComboRun r) {
    const float dt = engine::Time::deltaTime();
    if (!r.hitOp && !r.hitBlock && r.runTime < r.data.moveTime) {
        const engine::Vector2 delta = r.direction * (r.atkSpeed * dt);
        if (FighterMoveController2D* m = f.moveHandler.Get())
            m->moveATK(delta);
        else
            f.transform()->SetPosition(f.transform()->position() + engine::Vector3(delta));
        // Speed falls after the move, so the first frame runs at full spdMax. With speed 10,
        // friction 20 and frames of 0.1 s, the fighter moves 1.0, then 0.8, then 0.6.
        if (r.atkSpeed > 0)
            r.atkSpeed -= r.data.friction * dt;
        else
            r.atkSpeed = 0;
    } else if (GhostEffect* g = f.ghostEffect.Get()) {
        g->StopGhostFx();
    }
    // Time runs on after a hit or a block as well: these end the lunge, not the step, and the
    // windows in CheckNextState stay where the record puts them.
    r.runTime += dt;
}

// A landed step gives 5 KI while KI is below the bound; the result may pass the bound by up to 5.
void Exit(BaseCharacter& f, bool hitOp, float kiBound) {
    if (hitOp && f.KI() < kiBound) f.RecoveryKI();
    if (GhostEffect* g = f.ghostEffect.Get()) g->StopGhostFx();
}

// Only a combo notice carries the step's outcome; anything else leaves the flags alone.
void Reload(const ReloadStateParam* p, bool& hitOp, bool& hitBlock) {
    // The cast also gives null for a null notice, so both cases end at the next line.
    const auto* atk = dynamic_cast<const AtkReloadParam*>(p);
    if (!atk) return;
    hitOp = atk->isHitOP;
    hitBlock = atk->isHitBlock;
}
}  // namespace

// ---- player ----

PlayerAtkComboState::PlayerAtkComboState(PlayerControl& parent, int comboIndex)
    : BasicState(StateID::AtkComboStateID), _comboIndex(comboIndex), _parent(parent) {}

void PlayerAtkComboState::LoadData() { stateData = _parent.currentPowerData().AtkStep(_comboIndex); }

void PlayerAtkComboState::EnterState() {
    Enter(_parent, {_runStateTime, stateData, _atkSpeed, _isHitOP, _isHitBlock, _atkDirection}, _comboIndex,
          PlayerRankColour());
}

void PlayerAtkComboState::ExcuseState() {
    Tick(_parent, {_runStateTime, stateData, _atkSpeed, _isHitOP, _isHitBlock, _atkDirection});
}

void PlayerAtkComboState::CheckNextState() {
    const InputManager* in = _parent.inputCtr.get();
    if (!in) return;
    // The end of the step is tested before the input, so a press that arrives in a frame past
    // endTime no longer chains. With no state registered to go to, the step stays current and
    // tries again next frame.
    if (_runStateTime > stateData.endTime) {
        BasicState* next = (in->moveX != 0 || in->moveY != 0) ? _parent.moveState() : _parent.idleState();
        if (next) _parent.ChangeState(next);
        return;
    }
    // Input counts from just after changeTime up to and including endTime; earlier presses are not
    // stored here.
    if (_runStateTime <= stateData.changeTime) return;
    // Steps 0 to 2 lead on to the next step and ignore skill input. Step 3 has no successor and
    // takes skill input instead.
    if (_comboIndex < 3) {
        if (in->attack)
            if (BasicState* s = _parent.atkComboState(_comboIndex + 1)) _parent.ChangeState(s);
        return;
    }
    TakeSkillInput(_parent, *in, RefusedBlast::FallsThrough);
}

void PlayerAtkComboState::ExitState() { Exit(_parent, _isHitOP, _parent.currentPowerData().getMaxKI()); }

void PlayerAtkComboState::ReloadState(const ReloadStateParam* reloadData) { Reload(reloadData, _isHitOP, _isHitBlock); }

// ---- enemy ----

NPCAtkComboState::NPCAtkComboState(NpcControl& parent, int comboIndex)
    : BasicState(StateID::AtkComboStateID), _comboIndex(comboIndex), _parent(parent) {}

void NPCAtkComboState::LoadData() { stateData = _parent.currentPowerData().AtkStep(_comboIndex); }

void NPCAtkComboState::EnterState() {
    isAiThinking = false;
    Enter(_parent, {_runStateTime, stateData, _atkSpeed, _isHitOP, _isHitBlock, _atkDirection}, _comboIndex,
          _parent.currentPowerData().ghostColor);
}

void NPCAtkComboState::ExcuseState() {
    Tick(_parent, {_runStateTime, stateData, _atkSpeed, _isHitOP, _isHitBlock, _atkDirection});
}

void NPCAtkComboState::CheckNextState() {
    if (_runStateTime > stateData.endTime) {
        if (BasicState* idle = _parent.idleState()) _parent.ChangeState(idle);
        return;
    }
    if (_runStateTime > stateData.changeTime && !isAiThinking) {
        // Raised before the call, because the decision may change the state at once. It limits the
        // AI to one decision per entry; without it the percent rolls would be repeated every frame
        // of the window.
        isAiThinking = true;
        if (AIControl* ai = _parent.aiControl.Get()) ai->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
    }
}

void NPCAtkComboState::ExitState() { Exit(_parent, _isHitOP, _parent.currentPowerData().getMaxKI_NPC()); }

void NPCAtkComboState::ReloadState(const ReloadStateParam* reloadData) { Reload(reloadData, _isHitOP, _isHitBlock); }

}  // namespace kf
