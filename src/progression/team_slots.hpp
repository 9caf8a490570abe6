#pragma once
// The player's team of three (slot 0 is the active hero): a hero put into a slot leaves the slot it
// stood in, which takes the hero the target slot held, so no hero ever stands in two slots. Every
// screen that writes the team (the hero shop, the unlock celebration, the casino, the daily gift)
// goes through here.
namespace kf {

class TeamSlots {
public:
    static constexpr int kSlots = 3;

    // Puts hero into slot 0, 1 or 2 with the swap. When the active hero moves into an empty slot,
    // the next teammate becomes the active hero. Refused (false, nothing written, a log line) for a
    // slot outside 0..2, a hero outside the hero table, a locked hero, or a move of the only hero
    // of the team into an empty slot (which would leave no active hero).
    static bool Put(int slot, int hero);
    // Makes hero the active hero (slot 0) with the same swap.
    static bool SetActive(int hero) { return Put(0, hero); }
};

}  // namespace kf
