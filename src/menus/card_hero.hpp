#pragma once
// A hero card of the card-conversion dialog: portrait, name, rank background and the hero's
// fragments measured against the five one conversion takes.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class CardHero : public engine::Component {
public:
    static constexpr int kFragmentsPerConversion = 5;

    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> imgBackground;
    int index_fighter = 0;  // the hero shown
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::Image> img_progressFragment;
    engine::Ref<engine::Text> txt_progress;
    std::vector<std::string> sprite_progress{"ui/bar_ki", "ui/bar_hp"};  // [0] full, [1] not full

    // Switches the card on and shows hero id.
    void OnShow(int id);
    void OnShow2(int id) { OnShow(id); }
    void OnSelectedCard(bool isSelected);
};

}  // namespace kf
