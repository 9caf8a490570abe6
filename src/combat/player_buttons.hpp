#pragma once
// The player's controls as the fight states read them in one frame.
namespace kf {

struct PlayerButtons {
    float moveX = 0, moveY = 0;
    bool attack = false, ki = false, ultimate = false, ultra = false, teleport = false;
    bool blockHold = false, blockPress = false, charge = false;
};

}  // namespace kf
