#pragma once
// The on-screen battle controls of the HUD: the floating joystick's area on the left half and the
// round skill buttons on the right, each a drawn widget whose place on the screen is handed to the
// touch controls every frame, shown dimmed while locked and filled while cooling down.
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {
class GameObject;
class Image;
class Transform;
}  // namespace kf::engine

namespace kf {

class BattleControls : public engine::Component {
public:
    struct Pad {
        std::string button;  // the virtual button it presses ("ATK", "BLOCK"…)
        engine::Ref<engine::GameObject> widget;
        engine::Ref<engine::Image> face;
        engine::Ref<engine::Image> cooldown;
        // The screen centre as last worked out, and what it was worked out from (the screen and the
        // placement of the widget and of every parent): a full layout pass runs only when that changed.
        engine::Vector2 center{};
        std::vector<float> placedFrom;
    };
    std::vector<Pad> pads;

    // Builds the buttons under the control panel and returns the component.
    static BattleControls* Build(engine::Transform* controlPanel);

    void Update() override;
    void OnDisable() override;

private:
    std::vector<float> placement_;  // scratch
};

}  // namespace kf
