#pragma once
// One member button of a side's status widget: which member it stands for, that member's HP, and the
// switch delay after a member change. A fallen member's button is grey and cannot be pressed.
#include <functional>

#include "engine/core/component.hpp"

namespace kf {

class CharHub : public engine::Component {
public:
    int slot = -1;
    int charId = -1;
    float hpFill = 0;
    bool isPlayer = false;
    std::function<void(int slot)> onSelect;  // empty for the enemy's buttons

    // Shows the button for a member: slot, id, HP fill, side and the action a press runs.
    void Show(int slot, int charId, float hpFill, bool isPlayer, std::function<void(int)> action);
    // The button cannot be pressed for the next `seconds` of scaled time.
    void StartDelay(float seconds);
    float delayLeft() const { return delayLeft_; }
    // Pressable: a living member, no delay running, an action set.
    bool selectable() const;
    // A press: runs the action with the slot when the button is pressable.
    bool Press();

    void Update() override;

private:
    float delayLeft_ = 0;
};

}  // namespace kf
