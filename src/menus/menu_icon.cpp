/*
 * Sets the icon's local x once at start from the screen's aspect ratio; a 1280 by 720 screen gives
 * about 222.2.
 */
#include "menus/menu_icon.hpp"

#include "engine/core/transform.hpp"
#include "engine/platform/platform.hpp"

namespace kf {

void MenuIcon::Start() {
    engine::Vector3 p = transform()->localPosition();
    p.x = XForScreen(static_cast<float>(engine::Platform::screenWidth()),
                     static_cast<float>(engine::Platform::screenHeight()));
    transform()->SetLocalPosition(p);
}

}  // namespace kf
