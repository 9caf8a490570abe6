/*
 * Applies one feature's data to the row's widgets, skipping those that aren't bound.
 */
#include "menus/level_stats.hpp"

namespace kf {

void LevelStats::SetData(const std::string& desc, bool isLocked, const engine::Sprite& spriteBG,
                         const engine::Sprite& sprIcon) {
    if (auto* bg = imgBG.Get()) bg->SetSprite(spriteBG);
    if (auto* icon = imgIcon.Get()) icon->SetSprite(sprIcon);
    if (auto* t = txtDesc.Get()) {
        t->SetText(desc);
        t->alignment = isLocked ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::UpperRight;
    }
    // The two marks get opposite states from one flag, so they can't both show after a call.
    if (auto* o = objLock.Get()) o->SetActive(isLocked);
    if (auto* o = objUnlock.Get()) o->SetActive(!isLocked);
}

}  // namespace kf
