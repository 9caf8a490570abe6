/*
 * Advance rebuilds the whole input state each step: the old buttons move to last_, then at most
 * one branch fills held_ or horizontal_, which ButtonHeld and Axis report until the next step. The
 * order of the branches is their priority, because each returns before the later ones. Random
 * numbers are drawn just for a guard decision and for an opening attack, so an added or moved draw
 * shifts the later choices of the same seed.
 */
#include "combat/fighter_bot.hpp"

#include <cmath>

#include "combat/atk_combo_state.hpp"
#include "combat/player_control.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "flow/in_game_gui.hpp"

namespace kf {

FighterBot::FighterBot(PlayerControl* player, uint64_t seed) : player_(player), rng_(seed) {}

// Asked for in consecutive steps, a button alternates: inserted in step 1, refused in step 2
// because last_ holds it, inserted again in step 3.
void FighterBot::Press(const std::string& button) {
    // A press is a button that was up in the last step.
    if (!last_.count(button)) held_.insert(button);
}

bool FighterBot::EnemyStriking() const {
    PlayerControl* p = player_.Get();
    BaseCharacter* op = p ? p->_oppenent.Get() : nullptr;
    if (!op) return false;
    switch (op->stateID()) {
        case StateID::AtkComboStateID:
        case StateID::SuperMoveStateID:
        case StateID::NormalMoveStateID:
        case StateID::UltimateMoveStateID:
        case StateID::UlTraMoveStateID:
            return true;
        default:
            return false;
    }
}

bool FighterBot::InClash() const {
    if (auto* gui = engine::FindObjectOfType<InGameGUI>())
        if (engine::GameObject* push = gui->pushBtn.Get(); push && push->activeInHierarchy()) return true;
    return false;
}

void FighterBot::Advance() {
    last_ = held_;
    held_.clear();
    horizontal_ = 0;
    PlayerControl* p = player_.Get();
    BaseCharacter* op = p ? p->_oppenent.Get() : nullptr;
    if (!p || !op || p->isDead() || op->isDead()) return;

    if (InClash()) {
        Press("SCREEN_TAB");
        return;
    }
    const float dx = op->transform()->position().x - p->transform()->position().x;
    const float d = std::fabs(dx);

    // Guard: decide once per enemy strike whether to block it.
    const bool striking = EnemyStriking();
    // The flag is set even out of guard range, so a strike that starts at distance 4 and closes to
    // 3 gets no roll. It clears once the enemy leaves the striking states.
    if (striking && !decidedOnStrike_) {
        decidedOnStrike_ = true;
        if (d < guardRange && rng_.Range(0, 100) < guardChance) guardLeft_ = guardFrames;
    } else if (!striking) {
        decidedOnStrike_ = false;
    }
    // Hold bypasses the alternation of Press, so the block stays down without gaps, even after the
    // strike has ended.
    if (guardLeft_ > 0) {
        --guardLeft_;
        Hold("BLOCK");
        return;
    }

    const StateID mine = p->stateID();
    if (mine == StateID::AtkComboStateID) {
        // Press on inside the combo window.
        if (auto* step = dynamic_cast<PlayerAtkComboState*>(p->currentState);
            step && step->_comboIndex < 3 && step->_runStateTime > step->stateData.changeTime)
            Press("ATK");
        return;
    }
    if (mine != StateID::IdleStateID && mine != StateID::MoveStateID) return;
    if (d > attackRange) {
        horizontal_ = dx > 0 ? 1.0f : -1.0f;
        return;
    }
    if (rng_.Range(0, 100) < 80) Press("ATK");
}

bool FighterBot::ButtonHeld(std::string_view button) const { return held_.count(button) > 0; }

float FighterBot::Axis(std::string_view axis) const { return axis == "Horizontal" ? horizontal_ : 0.0f; }

}  // namespace kf
