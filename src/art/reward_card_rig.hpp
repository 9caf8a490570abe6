#pragma once
// The reward card: a card lying face down that lifts, flips and lands face up in the colour of
// what it brings, with a glow behind it. Its open animations fire "footstep" at the moment the
// face is shown, which is when the dialogs put the card's content on it.
//
// Skins, in the order the dialogs index them: "rank_0" … "rank_8" (by ERank), then "coin" (the
// coin-style card, second to last) and "gem". Animations: "idle", "open", "open_coin", "open_end",
// "open_sl" (the grander flip of high ranks), "open_show", "open_show_coin" (face up, looping).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

class RewardCardRig {
public:
    static constexpr const char* kPath = "ui/Card/RewardCard";
    static constexpr const char* kOpenEvent = "footstep";
    // Card size in skeleton units (one unit is 100 UI pixels).
    static constexpr float kWidth = 2.6f;
    static constexpr float kHeight = 3.6f;

    static std::shared_ptr<engine::SkeletonData> Build();
    // Registers the rig under kPath (once).
    static void Install();
    // The skin names in dialog order.
    static std::vector<std::string> SkinNames();
    // The animation names indexed by the dialogs' AnimationName (IDLE … OPEN_SHOW_COIN).
    static std::vector<std::string> AnimationNames();
};

}  // namespace kf::art
