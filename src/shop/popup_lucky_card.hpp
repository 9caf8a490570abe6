#pragma once
// The lucky-card popup. This part holds its closing step: the cards the player did not open are
// turned face up before the popup goes.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "shop/card_item.hpp"

namespace kf::Popup::LuckyCard {

class PopupLuckyCard : public engine::Component {
public:
    static constexpr float kRevealSeconds = 1.5f;
    static constexpr float kPlainCloseSeconds = 0.1f;

    std::vector<engine::Ref<CardItem>> cardItems;
    engine::Ref<engine::Button> btnClose;

    engine::Routine IEClose();

    void Awake() override;
};

}  // namespace kf::Popup::LuckyCard
