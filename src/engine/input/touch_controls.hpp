#pragma once
// The on-screen battle controls as state: a floating joystick that appears where a finger lands in
// its area, and round buttons with a lock flag and a cooldown fill for the UI to draw. Input routes
// fingers (and the left mouse button) here in every input step; a finger that hits no control
// presses the screen-tap button.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

class TouchJoystick {
public:
    Rect area{0, 0, 640, 720};  // where a finger may start the stick, window pixels
    float radius = 90.0f;       // knob distance for full deflection
    float deadZone = 0.1f;      // deflections below this read as 0
    bool enabled = true;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    bool active() const { return held_; }
    Vector2 center() const { return center_; }
    // Knob position, at most radius from the centre.
    Vector2 knob() const;
    // Deflection in [-1,1] per axis, y up (a finger pushed upwards gives positive y).
    Vector2 value() const;

    bool OnDown(int finger, Vector2 pos);
    void OnMove(int finger, Vector2 pos);
    void OnUp(int finger);
    void Release();

private:
    int finger_ = -100;
    bool held_ = false;
    Vector2 center_{};
    Vector2 pos_{};
};

class TouchButton {
public:
    std::string name;  // the virtual button it presses
    Vector2 center{};
    float radius = 60.0f;
    bool enabled = true;
    // Shown with the lock look; presses still get through so the game can say why nothing happened.
    bool locked = false;
    // Share of the cooldown left, 1 just started .. 0 ready; drawn as a fill over the button.
    float cooldownFill = 0.0f;
    void SetCooldown(float secondsLeft, float totalSeconds);
    bool coolingDown() const { return cooldownFill > 0.0f; }

    bool held() const { return !fingers_.empty(); }
    bool Contains(Vector2 pos) const;
    void OnDown(int finger) { fingers_.push_back(finger); }
    bool OnUp(int finger);
    void Release() { fingers_.clear(); }

private:
    std::vector<int> fingers_;
};

class TouchControls {
public:
    static bool enabled();
    static void SetEnabled(bool on);
    static TouchJoystick& Joystick();
    // Adds (or replaces) the button for a virtual button name.
    static TouchButton& AddButton(std::string name, Vector2 center, float radius);
    static TouchButton* Button(std::string_view name);
    static void RemoveButton(std::string_view name);
    static const std::vector<std::unique_ptr<TouchButton>>& Buttons();
    // The button a tap outside every control presses ("" for none).
    static void SetScreenTapButton(std::string name);
    static const std::string& screenTapButton();
    // Removes the buttons, releases the joystick and restores the defaults.
    static void Clear();

    // Routing from Input; returns the virtual button a tap on nothing pressed, if any.
    static void FingerDown(int finger, Vector2 pos, std::string* tapButton);
    static void FingerMove(int finger, Vector2 pos);
    static void FingerUp(int finger);
};

}  // namespace kf::engine
