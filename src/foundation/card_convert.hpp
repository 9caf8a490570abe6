#pragma once
// One card slot of the card conversion dialog: portrait, name, rank background and fragment
// progress of the hero placed in it. A plain record embedded in the dialog.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

struct CardConvert {
    int idHero = -1;  // -1: empty
    int rank = 0;     // the shown hero's ERank
    bool isSelected = false;
    float number_card = 5;  // fragments shown as the target of the bar
    engine::Ref<engine::GameObject> objIcon;
    engine::Ref<engine::GameObject> objTextName;
    engine::Ref<engine::GameObject> objFragment;
    engine::Ref<engine::GameObject> objActive;  // the selection mark
    std::string sprite_default;                 // background of an empty slot
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> img_progressFragment;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txt_progress;
    std::vector<std::string> sprite_progress;  // [0] full, [1] in progress
    engine::Ref<engine::Text> txtName;

    int ID() const { return idHero; }
    // Places hero id in the slot.
    void OnShowData(int id);
    // Shows the placed hero again; nothing for an empty slot.
    void OnRefresh();
    // Empties the slot: no hero (id -1) until one is placed again.
    void OnReset();
    // Shows or hides the selection mark only.
    void OnSelect(bool selected);
};

}  // namespace kf
