#pragma once
// The soul-stone machines of the card conversion: a squat brass box with a porthole, a cog behind
// its top, a lamp on top and an arrow on its face that points from the stones put in to the stones
// that come out. Two skins, "merge" (copper, a warm glow) and "split" (steel, a cold glow). Two
// animations: "off" (it rests, the lamp dark) and "update" (a stone is in: the cog turns, the lamp
// blinks, the porthole glows and the box hums).
#include <memory>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

class StoneMachineRig {
public:
    static constexpr const char* kPath = "ui/Convert/StoneMachine";
    static constexpr const char* kMergeSkin = "merge";
    static constexpr const char* kSplitSkin = "split";
    // Size in skeleton units (one unit is 100 UI pixels).
    static constexpr float kWidth = 1.2f;
    static constexpr float kHeight = 1.1f;

    static std::shared_ptr<engine::SkeletonData> Build();
    // Registers the rig under kPath (once).
    static void Install();
};

}  // namespace kf::art
