#pragma once
// The battle's named buttons ("ATK", "BLOCK", "KI", "ULTIMATE", "ULTRA", "TELEPORT", "CHARGE" and
// "SCREEN_TAB", the tap during a beam clash) with their default keys and controller buttons.
namespace kf {

struct BattleButtons {
    // Gives the engine's input the battle's buttons: J ATK, K BLOCK, U KI, I ULTIMATE, O ULTRA,
    // L TELEPORT, H CHARGE, Space SCREEN_TAB; on a controller A ATK, B BLOCK, X KI, Y ULTIMATE,
    // right trigger ULTRA, right shoulder TELEPORT, left shoulder or left trigger CHARGE. A tap on
    // the screen outside every control presses SCREEN_TAB. Idempotent.
    static void RegisterDefaults();
};

}  // namespace kf
