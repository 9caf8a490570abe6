#pragma once
// The hero shop's burst over a hero that has just been unlocked, levelled or ranked up: a golden
// ring that swells, rays that turn and flare, and a white flash at its peak. "uprank" (unlock and
// rank-up, the grand one) and "update" (a level) fire "show" at the flash, when the screen shows the
// hero's new look; "end" fades what is left.
#include <memory>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

class UpgradeFxRig {
public:
    static constexpr const char* kPath = "ui/Fx/UpgradeHero";
    static constexpr const char* kShowEvent = "show";

    static std::shared_ptr<engine::SkeletonData> Build();
    // Registers the rig under kPath (once).
    static void Install();
};

}  // namespace kf::art
