#pragma once
// A hero card of the booster dialog's team pick: portrait, rank badge, tile background and a
// selection mark. Only unlocked heroes are offered: a locked hero's card switches itself off and
// ignores clicks.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace kf {

class SelectHeroItem : public engine::Component {
public:
    int fighterIndex = 0;  // the hero id, set by the dialog before OnShow
    engine::Ref<engine::Image> img_fighter;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::GameObject> objSelected;
    std::function<void(SelectHeroItem*)> onClick;
    bool unlock = false;  // the hero's unlock state at the last OnShow

    bool isSelected() const;

    // Shows the hero of fighterIndex and keeps the click handler.
    void OnShow(std::function<void(SelectHeroItem*)> handler);
    // Bound to the card's button: the handler gets the card, for an unlocked hero only.
    void OnClick();
    void OnSelectedCard();
    void UnSelectedCard();
};

}  // namespace kf
