/*
 * Maps the battle's button names to default keys and pad buttons, then makes one of those names
 * the screen tap.
 */
#include "combat/battle_buttons.hpp"

#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"

namespace kf {

void BattleButtons::RegisterDefaults() {
    using engine::Input;
    using engine::Key;
    using engine::PadButton;
    Input::AddDefaultButton("ATK", {Key::J}, {PadButton::A});
    Input::AddDefaultButton("BLOCK", {Key::K}, {PadButton::B});
    Input::AddDefaultButton("KI", {Key::U}, {PadButton::X});
    Input::AddDefaultButton("ULTIMATE", {Key::I}, {PadButton::Y});
    Input::AddDefaultButton("ULTRA", {Key::O}, {PadButton::RightTrigger});
    Input::AddDefaultButton("TELEPORT", {Key::L}, {PadButton::RightShoulder});
    Input::AddDefaultButton("CHARGE", {Key::H}, {PadButton::LeftShoulder, PadButton::LeftTrigger});
    // The empty list leaves this button without a controller default.
    Input::AddDefaultButton("SCREEN_TAB", {Key::Space}, {});
    // The string must match the name added just above, or Space and a tap would press different
    // buttons.
    engine::TouchControls::SetScreenTapButton("SCREEN_TAB");
}

}  // namespace kf
