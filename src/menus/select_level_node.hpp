#pragma once
// One level of a chapter's map: its enemy trio's pictures, its stars once completed and, on the
// boss levels, the boss's picture and the reward mark. A tap on an unlocked node selects the level.
#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "foundation/callback_list.hpp"

namespace kf {

class SelectLevelNode : public engine::Component {
public:
    int levelId = 0;  // 0 to 14
    int charId = 0;
    int charId2 = 0;
    int charId3 = 0;
    std::vector<engine::Ref<engine::Image>> starRenderers;  // the three stars
    engine::Ref<engine::Image> spriteRenderer;              // the first enemy's picture
    engine::Ref<engine::Image> spriteRenderer2;             // "e2"
    engine::Ref<engine::Image> spriteRenderer3;             // "e3"
    CallbackList onClick;                                   // run when an unlocked node is tapped
    bool _unlock = false;
    bool isLevelBoss = false;
    std::array<engine::Sprite, 2> spriteBoss{};  // locked, unlocked
    engine::Ref<engine::Image> renderBoss;
    engine::Ref<engine::GameObject> objReward;
    bool isOnMouse = false;

    // The node's looks at the current difficulty for chapter mapId.
    void Show(int mapId);
    // The press of the node's button; the tap is taken after the frame's updates.
    void OnMouseDown() { isOnMouse = true; }
    void LateUpdate() override;
};

}  // namespace kf
