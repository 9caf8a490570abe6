#pragma once
// A level button for a list of levels: its number, an unlocked mark and a selection frame.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class SelectLevelView;

class LevelItem : public engine::Component {
public:
    engine::Ref<engine::Image> imgSelected;
    engine::Ref<engine::GameObject> objUnlocked;
    engine::Ref<engine::Text> txtLevel;
    int Level = 0;
    engine::Ref<engine::Button> btnSelected;
    bool isUnlocked = false;
    engine::Ref<SelectLevelView> selectLevelView;

    void OnShow(int level, bool isUnlocked, SelectLevelView* selectLevelView);
    void OnSelected(bool isSelected);
    // An unlocked level only sounds; a locked one says it is locked.
    void OnPlayLevel();
};

}  // namespace kf
