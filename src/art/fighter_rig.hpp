#pragma once
// The humanoid fighter rig every hero and enemy shares: bone and slot layout, body proportions,
// the animation set the fighter states play and the scale that makes a standing fighter about a
// quarter of the battle screen tall.
//
// Scale: the rig is authored in design units (feet on the ground at y = 0, crown of the head near
// y = 100) and built at `unitsPerDesign` skeleton units per design unit. Battle rigs sit on the
// fighter's "SPRITE" object, which is scaled by 15, and the battle camera shows 5 world units above
// and below its centre; a 2.5-unit fighter is then a quarter of the screen:
//   skeleton height = kBattleWorldHeight / kSpriteScale = 0.1667 units.
// Menu rigs (drawn by a SkeletonGraphic at 100 pixels per unit) are built 4 units tall.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

// Proportions of one body; 1 everywhere is the standard fighter.
struct BodyBuild {
    float height = 1;     // overall size
    float legs = 1;       // thigh and shin length
    float torso = 1;      // waist and chest length
    float arms = 1;       // upper arm and forearm length
    float shoulders = 1;  // chest width and shoulder spread
    float bulk = 1;       // limb thickness
    float hips = 1;       // pelvis width
    float head = 1;       // head size
};

class FighterRig {
public:
    static constexpr float kDesignHeight = 100;        // feet to crown, design units
    static constexpr float kBattleWorldHeight = 2.5f;  // a quarter of a 10-unit-high battle view
    static constexpr float kSpriteScale = 15;          // scale of the fighter's "SPRITE" object
    static constexpr float kBattleUnitsPerDesign = kBattleWorldHeight / kSpriteScale / kDesignHeight;
    static constexpr float kMenuUnitsPerDesign = 4.0f / kDesignHeight;

    // Bone at the front fist; the melee attack box sits here when a blow lands.
    static constexpr const char* kAttackBone = "atk_point";
    // Bone at the chest front where blasts and beams leave the body.
    static constexpr const char* kMuzzleBone = "muzzle";

    // Every animation the fighter states play, in no particular order.
    static const std::vector<std::string>& AnimationNames();
    // The animations that strike with a "Hit" event (one each).
    static const std::vector<std::string>& AttackAnimations();
    // The two battle animations that repeat; every other one plays once.
    static bool Loops(std::string_view name);
    // Cycles menus play on repeat ("idle_1_1" before a fight, "animation" in portraits).
    static const std::vector<std::string>& MenuCycles();

    // Slots every skin must fill (the body, face and outfit); accessory slots may stay empty.
    static const std::vector<std::string>& CoreSlots();
    // Every slot in draw order (back to front).
    static const std::vector<std::string>& SlotOrder();

    // Bones and slots (no skins, no animations) for a body, `unitsPerDesign` skeleton units per
    // design unit.
    static std::shared_ptr<engine::SkeletonData> BuildSkeleton(const std::string& name, const BodyBuild& build,
                                                               float unitsPerDesign);
    // Adds the whole animation set to a rig made by BuildSkeleton with the same scale.
    static void AddAnimations(engine::SkeletonData& data, float unitsPerDesign);
};

}  // namespace kf::art
