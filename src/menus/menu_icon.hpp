#pragma once
// Places a menu icon across the screen in proportion to the screen's shape.
#include "engine/core/component.hpp"

namespace kf {

class MenuIcon : public engine::Component {
public:
    // Local x = (screen width / screen height) × 125; y and z kept.
    void Start() override;
    static float XForScreen(float width, float height) { return height > 0 ? width / height * 125.0f : 0.0f; }
};

}  // namespace kf
