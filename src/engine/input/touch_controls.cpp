/*
 * Keeps the on-screen stick and buttons in one shared state and decides which control a finger
 * belongs to when it lands. A landing finger is offered to the buttons, then to the stick, and
 * otherwise counts as a screen tap. Moves go on to the stick alone, while a lift is offered to the
 * stick and the buttons, which match it by finger id.
 */
#include "engine/input/touch_controls.hpp"

#include <algorithm>

namespace kf::engine {

// Pulls a finger outside the circle back to its edge: with radius 90 and the finger 180 to the
// right, the offset is scaled by 0.5 and the knob sits 90 away.
Vector2 TouchJoystick::knob() const {
    if (!held_) return center_;
    Vector2 d = pos_ - center_;
    float m = d.magnitude();
    if (m > radius && m > 0) d = d * (radius / m);
    return center_ + d;
}

// With radius 90, a finger 45 pixels above the centre reads {0, 0.5}. The dead zone is cut off,
// not rescaled, so the first reading past it starts near deadZone instead of 0.
Vector2 TouchJoystick::value() const {
    if (!held_ || radius <= 0) return {};
    Vector2 d = (knob() - center_) / radius;
    d.y = -d.y;  // window y grows downwards; the stick's up is positive
    if (d.magnitude() < deadZone) return {};
    return {std::clamp(d.x, -1.0f, 1.0f), std::clamp(d.y, -1.0f, 1.0f)};
}

bool TouchJoystick::OnDown(int finger, Vector2 pos) {
    if (!enabled || held_ || !area.Contains(pos)) return false;
    held_ = true;
    finger_ = finger;
    // The centre moves to the landing point, so a fresh touch reads zero until the finger moves.
    center_ = pos;
    pos_ = pos;
    return true;
}

void TouchJoystick::OnMove(int finger, Vector2 pos) {
    if (held_ && finger == finger_) pos_ = pos;
}

void TouchJoystick::OnUp(int finger) {
    if (held_ && finger == finger_) Release();
}

void TouchJoystick::Release() {
    held_ = false;
    finger_ = -100;
    pos_ = center_;
}

void TouchButton::SetCooldown(float secondsLeft, float totalSeconds) {
    // 3 seconds left of 12 fill 0.25. A total of zero or less reads as ready and avoids the
    // division.
    cooldownFill = totalSeconds > 0 ? std::clamp(secondsLeft / totalSeconds, 0.0f, 1.0f) : 0.0f;
}

bool TouchButton::Contains(Vector2 pos) const { return Vector2::Distance(pos, center) <= radius; }

// Returns whether this finger was on the button. Other fingers keep it held.
bool TouchButton::OnUp(int finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it == fingers_.end()) return false;
    fingers_.erase(it);
    return true;
}

namespace {
struct State {
    bool enabled = true;
    TouchJoystick joystick;
    std::vector<std::unique_ptr<TouchButton>> buttons;
    std::string screenTap;  // none until the game names one
};
State& TouchState() {
    static State s;
    return s;
}
}  // namespace

bool TouchControls::enabled() { return TouchState().enabled; }
void TouchControls::SetEnabled(bool on) {
    TouchState().enabled = on;
    // Fingers that are down at this moment are let go, so nothing stays held while the controls
    // are off.
    if (!on) {
        TouchState().joystick.Release();
        for (auto& b : TouchState().buttons) b->Release();
    }
}
TouchJoystick& TouchControls::Joystick() { return TouchState().joystick; }

TouchButton& TouchControls::AddButton(std::string name, Vector2 center, float radius) {
    // An existing button keeps its address, fingers, lock and cooldown; only its place and size
    // change.
    if (TouchButton* b = Button(name)) {
        b->center = center;
        b->radius = radius;
        return *b;
    }
    auto b = std::make_unique<TouchButton>();
    b->name = std::move(name);
    b->center = center;
    b->radius = radius;
    // The vector holds pointers, so references handed out earlier survive its growth, until
    // RemoveButton or Clear destroys the button.
    TouchState().buttons.push_back(std::move(b));
    return *TouchState().buttons.back();
}

TouchButton* TouchControls::Button(std::string_view name) {
    for (auto& b : TouchState().buttons)
        if (b->name == name) return b.get();
    return nullptr;
}

void TouchControls::RemoveButton(std::string_view name) {
    auto& v = TouchState().buttons;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& b) { return b->name == name; }), v.end());
}

const std::vector<std::unique_ptr<TouchButton>>& TouchControls::Buttons() { return TouchState().buttons; }
void TouchControls::SetScreenTapButton(std::string name) { TouchState().screenTap = std::move(name); }
const std::string& TouchControls::screenTapButton() { return TouchState().screenTap; }

void TouchControls::Clear() {
    // The screen-tap name is carried across the reset; everything else returns to its defaults.
    std::string screenTap = std::move(TouchState().screenTap);
    TouchState() = State{};
    TouchState().screenTap = std::move(screenTap);
}

void TouchControls::FingerDown(int finger, Vector2 pos, std::string* tapButton) {
    State& s = TouchState();
    if (!s.enabled) return;
    // The button drawn last is on top.
    for (auto it = s.buttons.rbegin(); it != s.buttons.rend(); ++it) {
        TouchButton& b = **it;
        // A disabled button lets the touch through to whatever lies below it; a locked one still
        // takes it.
        if (b.enabled && b.Contains(pos)) {
            b.OnDown(finger);
            return;
        }
    }
    if (s.joystick.OnDown(finger, pos)) return;
    if (tapButton) *tapButton = s.screenTap;
}

void TouchControls::FingerMove(int finger, Vector2 pos) {
    if (!TouchState().enabled) return;
    TouchState().joystick.OnMove(finger, pos);
}

// Runs even while the controls are disabled, so a lifted finger is never left on a control.
void TouchControls::FingerUp(int finger) {
    TouchState().joystick.OnUp(finger);
    for (auto& b : TouchState().buttons) b->OnUp(finger);
}

}  // namespace kf::engine
