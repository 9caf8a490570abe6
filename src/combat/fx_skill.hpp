#pragma once
// The battle's skill highlight overlay: its own canvas holding the cut-in banner. The match
// controller shows it for the side whose big skill starts and switches it off when the skill ends.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {
class Canvas;
}

namespace kf {

class HighLightSkill;

class FxSkill : public engine::Component {
public:
    // Interface canvases draw over the world, so the overlay sorts above the arena and the fighters
    // and below the HUD and the views over the battle (pause, result popups).
    static constexpr int kSortOrder = 5;

    engine::Ref<HighLightSkill> hlSkill;
    engine::Ref<engine::Canvas> myCanvas;

    // Switches the overlay on and plays the side's cut-in from its start.
    void OnShow(bool isPlayer);

protected:
    void Start() override;
};

}  // namespace kf
