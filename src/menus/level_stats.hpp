#pragma once
// One row of a hero's level features in the stats panel: description, background, icon, and a
// locked or unlocked look.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

struct LevelStats {
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objUnlock;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> imgIcon;

    // The description sits in the middle while locked and top right once unlocked.
    void SetData(const std::string& desc, bool isLocked, const engine::Sprite& spriteBG, const engine::Sprite& sprIcon);
};

}  // namespace kf
