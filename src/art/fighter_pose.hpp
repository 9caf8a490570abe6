#pragma once
// Draws a rig in one pose of one animation, without a scene: for portraits, icons, galleries and
// review shots.
#include <memory>
#include <string_view>

#include "engine/anim/skeleton_data.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

struct PoseOptions {
    engine::Vector2 position{};  // where the rig's origin lands in the list's current space
    float scale = 1;             // list units per skeleton unit
    bool flipX = false;
    bool yDown = false;  // the list's space runs y down (UI and screen space)
    bool grey = false;
    engine::Color tint = engine::Color::white();
};

// Poses `animation` at `time` (wrapped when `loop`) in `skin` and adds the triangles to the list.
// False when the skin or the animation is unknown (nothing drawn for an unknown skin).
bool DrawFighterPose(engine::DrawList& list, const std::shared_ptr<const engine::SkeletonData>& data,
                     std::string_view skin, std::string_view animation, float time, bool loop,
                     const PoseOptions& options);

}  // namespace kf::art

namespace kf::art {
// Where a bone lies (skeleton space, y up) in that pose; false for an unknown bone or animation.
bool PoseBonePosition(const std::shared_ptr<const engine::SkeletonData>& data, std::string_view animation, float time,
                      std::string_view bone, engine::Vector2& out);
}  // namespace kf::art

namespace kf::art {
// The box (skeleton space, y up, facing right) that the rig's striking limbs reach on the "Hit"
// frames of the four combo blows, padded by a fist: a size for the melee attack collider.
engine::Rect MeleeReach(const std::shared_ptr<const engine::SkeletonData>& data);
}  // namespace kf::art
