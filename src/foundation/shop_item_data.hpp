#pragma once
// One hero cell of the hero shop: which fighter it shows and whether it is selected.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

struct ShopItemData {
    int fighterIndex = 0;
    bool isSelected = false;
    engine::Ref<engine::Component> shopView;  // the hero shop screen
};

}  // namespace kf
