/*
 * Turns the skill buttons held in a frame into at most one state change, trying them in a fixed
 * order and stopping at the first state entered.
 */
#include "combat/input_priority.hpp"

#include "combat/base_character.hpp"
#include "combat/input_manager.hpp"

namespace kf {

namespace {
bool Enterable(BasicState* s) { return s && s->CanEnterState(); }
}  // namespace

bool TakeSkillInput(BaseCharacter& f, const InputManager& in, RefusedBlast refusedBlast) {
    auto go = [&f](BasicState* s) {
        if (!s) return false;
        f.ChangeState(s);
        return true;
    };
    if (in.blockHold && go(f.blockState())) return true;
    if (in.charge && go(f.chargeEnergyState())) return true;
    if (in.ki) {
        if (Enterable(f.normalMoveState())) return go(f.normalMoveState());
        // With FallsThrough a refused blast goes on, so blast and ultimate held together can still
        // enter the ultimate.
        if (refusedBlast == RefusedBlast::EndsTheCheck) return true;
    }
    if (in.ultimate && Enterable(f.ultimateMoveState())) return go(f.ultimateMoveState());
    if (in.ultra && Enterable(f.ultraMoveState())) return go(f.ultraMoveState());
    return false;
}

}  // namespace kf
