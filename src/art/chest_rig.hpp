#pragma once
// The store's chest: a wooden chest bound in metal, its lid on a hinge, a lock plate and a glow
// that rises from inside when it opens. Two skins, "common" (oak and iron) and "epic" (dark wood,
// gold and a violet glow). Animations, in the order the chest tabs index them: "end" (the lid
// settles shut), "idle_open" (the chest bobs with light leaking from the lid: it can be opened),
// "idle" (it rests), "open" (it shakes, the lid flies up and the glow bursts out) and "start" (it
// drops in and lands).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

class ChestRig {
public:
    static constexpr const char* kPath = "ui/Chest/Chest";
    static constexpr const char* kCommonSkin = "common";
    static constexpr const char* kEpicSkin = "epic";
    // Chest size in skeleton units (one unit is 100 UI pixels).
    static constexpr float kWidth = 2.8f;
    static constexpr float kHeight = 2.4f;

    static std::shared_ptr<engine::SkeletonData> Build();
    // Registers the rig under kPath (once).
    static void Install();
    // The animation names indexed END, IDLE_OPEN, IDLE, OPEN, START.
    static std::vector<std::string> AnimationNames();
};

}  // namespace kf::art
