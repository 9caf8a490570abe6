#pragma once
// The two fighter templates the match controller builds ("Characters/PLAYER", "Characters/AI"):
// a fighter object with its body box, rig, attack box, mover, animator, effect spawner and sound
// player, and the side's control (the enemy's with its AI). Their rig and skin are chosen when the
// fighter is set up from the game state.
namespace kf {

class FighterTemplates {
public:
    // Registers both templates unless a template of that path is already there (idempotent).
    static void EnsureRegistered();
};

}  // namespace kf
