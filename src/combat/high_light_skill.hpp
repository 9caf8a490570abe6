#pragma once
// The cut-in banner shown while a big skill is highlighted: a skeletal animation drawn in the UI (the
// player's or the enemy's cut-in) over a background band in the side's colours.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {
class Image;
class SkeletonGraphic;
}  // namespace kf::engine

namespace kf {

class HighLightSkill : public engine::Component {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    std::string anim;       // the player's cut-in
    std::string anim_boss;  // the enemy's cut-in
    engine::Ref<engine::Image> imgBG;
    std::vector<engine::Sprite> sprites_bg;  // 0: the player's band, 1: the enemy's

    // Plays the side's cut-in once from the start and shows its band.
    void OnShowFx(bool isPlayer);
};

}  // namespace kf
