#pragma once
// One chapter's card on the chapter map: its picture, the badge with its unlocked levels and the
// lock of a closed chapter.
#include <string>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class MapScrollItem : public engine::Component {
public:
    int mapId = 0;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgInfo;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::GameObject> objLock;
    engine::Color colorDf = engine::Color::white();
    engine::Color colorGray{0.6f, 0.6f, 0.6f, 1};
    engine::Color colorLocked{0.45f, 0.47f, 0.55f, 1};

    bool isLocked() const { return isLocked_; }
    void ShowLock();
    // An open chapter; an empty progress keeps the badge's text.
    void Show(const std::string& progress);

private:
    bool isLocked_ = false;
};

}  // namespace kf
