#pragma once
// The player's input record for one frame: the movement axes and the battle buttons read from the
// named virtual inputs (touch controls, keys, controller or a bot's input source), with the skill
// locks and cooldowns applied and, in the tutorial, only the controls the tutorial has opened.
namespace kf {

class InputManager {
public:
    // Makes sure the engine's input knows the battle's buttons and their keys (BattleButtons).
    InputManager();

    float moveX = 0;
    float moveY = 0;
    bool attack = false;
    bool charge = false;
    bool blockPress = false;
    bool blockHold = false;
    bool ki = false;
    bool ultimate = false;
    bool ultra = false;
    bool teleport = false;
    bool screenTab = false;

    bool unlockUltra() const { return unlockUltra_; }
    void SetUnlockUltra(bool on) { unlockUltra_ = on; }

    // Reads this frame's input; while the match is halted the record keeps its last values.
    void UpdateInput();

private:
    void UpdateTutorial();
    void UpdateFight();
    void Normalise();

    bool unlockUltra_ = false;
};

}  // namespace kf
