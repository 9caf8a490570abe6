#pragma once
// The skill cut-in as the battle shows it: a band across the upper screen in the side's colours
// (background sprites 0 for the player, 1 for the enemy) and, over it, a UI rig whose two animations
// race speed streaks, a flash and a slash across the band toward the opponent's side, with the
// band's bright edges opening out (the player's in cool light, the enemy's in fire).
#include <memory>
#include <vector>

#include "engine/anim/skeleton_data.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Transform;
}  // namespace kf::engine

namespace kf::art {

class SkillCutIn {
public:
    static constexpr const char* kRigPath = "Fx/CutInRig";
    static constexpr const char* kPlayerAnim = "cutin_player";
    static constexpr const char* kEnemyAnim = "cutin_boss";
    static constexpr float kDuration = 1.6f;

    // The rig (in UI pixels, origin at the band's centre), built once and kept in the skeleton library.
    static std::shared_ptr<const engine::SkeletonData> Rig();
    // The band's backgrounds: index 0 the player's, 1 the enemy's.
    static std::vector<engine::Sprite> Backgrounds();

    struct Parts {
        engine::GameObject* root = nullptr;           // stretched over the parent canvas
        engine::Image* background = nullptr;          // the band
        engine::SkeletonGraphic* skeleton = nullptr;  // the rig over the band
    };
    // Builds the band and its rig under a canvas (nothing plays until an animation is set).
    static Parts Build(engine::Transform* canvas);
};

}  // namespace kf::art
