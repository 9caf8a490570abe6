#pragma once
// One tile of the hero shop's roster list: the hero's picture on its rank's background, the rank
// badge, a lock while locked, the fragment bar towards the unlock (locked) or the next level
// (unlocked) and an arrow once enough fragments are in. A tap scrolls the list to the tile.
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/snap_scroll_list.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class ShopItem : public engine::Component {
public:
    int fighterIndex = 0;
    engine::Ref<engine::Image> img_fighter;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Image> img_progressFragment;
    engine::Ref<engine::GameObject> obj_progress;
    std::vector<std::string> sprite_progress;  // 0 enough fragments, 1 not enough
    engine::Ref<engine::Text> txt_progress;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::GameObject> objArrowUpgrade;
    engine::Ref<engine::SnapScrollList> magnetic;

    // Fills the tile for hero id.
    void OnShow(int id);
    void OnShow() { OnShow(fighterIndex); }
    // Scrolls the list to hero id unless it is the selected one already.
    void Jump(int id);
    void OnSelectedCard();
    void OnUnSelectedCard();

    // The fragments a hero's tile counts towards: the next level's when unlocked, the unlock's when
    // locked.
    static int FragmentTarget(int id);

    // The card inside the tile that the selection animates, and how far it grows (the list's
    // mask leaves room for it).
    static constexpr const char* kCard = "Card";
    static constexpr float kSelectedScale = 1.08f;

    // A tile for hero id (layout).
    static ShopItem* Build(engine::Transform* parent, int id, engine::SnapScrollList* list);

private:
    static void AddSelectionAnimator(engine::GameObject* tile, ShopItem* item);
};

}  // namespace kf
