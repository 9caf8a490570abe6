/*
 * Restarts the cut-in and swaps the band for one side; each part is skipped on its own when its
 * reference is missing.
 */
#include "combat/high_light_skill.hpp"

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/ui/image.hpp"

namespace kf {

void HighLightSkill::OnShowFx(bool isPlayer) {
    if (engine::SkeletonGraphic* s = skeletonAnimation.Get()) {
        s->Initialize(true);
        const std::string& name = isPlayer ? anim : anim_boss;
        if (s->state() && !name.empty()) s->state()->SetAnimation(0, name, false);
    }
    engine::log::Debugf("isplayer: {}", isPlayer ? "True" : "False");
    const size_t i = isPlayer ? 0 : 1;
    // With a single band listed, the enemy's index 1 is out of range and the image keeps its
    // current sprite.
    if (engine::Image* bg = imgBG.Get(); bg && i < sprites_bg.size()) bg->SetSprite(sprites_bg[i]);
}

}  // namespace kf
