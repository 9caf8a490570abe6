#pragma once
// The resting state of both fighters. For the player it is the main input hub: the buttons lead from
// here into every voluntary state in a fixed priority. The enemy's twin hands every decision to the AI,
// after an occasional pause.
#include "combat/basic_state.hpp"

namespace kf {

class PlayerControl;
class NpcControl;

class PlayerIdleState : public BasicState {
public:
    explicit PlayerIdleState(PlayerControl& parent);
    PlayerControl& _parent;
    bool _runAnim = false;
    bool _down = false;

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override {}
};

class NPCIdleState : public BasicState {
public:
    explicit NPCIdleState(NpcControl& parent);
    NpcControl& _parent;
    bool _runAnim = false;
    bool _down = false;
    float _runStateTime = 0;
    bool wait = false;  // this visit first waits the AI record's idle time

    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override {}
};

}  // namespace kf
