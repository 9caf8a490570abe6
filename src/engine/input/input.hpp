#pragma once
// Player input: keyboard, mouse, touches and game controllers, read once per frame in the input
// step, and named virtual buttons ("Submit", "Back", and those the game registers) and axes ("Horizontal",
// "Vertical" in [-1,1]) fed by keys, controllers, the on-screen touch controls, input sources
// (scripts, bots) and code.
//
// A button is "down" in the frame it went down, "held" while it is down and "up" in the frame it was
// let go. Raw events (from SDL or fed by tests) queue up and take effect at the next input step.
// Positions are window pixels, origin at the top left, y downwards.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

// Keyboard keys by their USB usage numbers (the numbers SDL scancodes use).
enum class Key : int {
    None = 0,
    A = 4,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num1 = 30,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Num0,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    F1 = 58,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    AcBack = 270,  // the device back key (Android)
    LeftCtrl = 224,
    LeftShift = 225,
    LeftAlt = 226,
    RightCtrl = 228,
    RightShift = 229,
    RightAlt = 230,
};

// Controller buttons (numbered as SDL's game controller buttons) and two trigger pseudo-buttons.
enum class PadButton : int {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger = 100,
    RightTrigger = 101,
};
enum class PadAxis : int { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
    int fingerId = 0;  // small number, lowest free one when the finger went down
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerPhase { Down, Move, Up };

// A source of virtual-button and axis values polled every input step (scripted input, bots).
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once per input step before the queries of that step.
    virtual void Advance() {}
    virtual bool ButtonHeld(std::string_view button) const = 0;
    // NaN-free; 0 when the source has nothing for the axis.
    virtual float Axis(std::string_view axis) const = 0;
};

class Input {
public:
    // Puts the input step into the frame loop (again after an engine reset). Idempotent.
    static void Install();
    // Lets the input step poll SDL's event queue. Off by default (headless runs have no pump).
    static void EnableEventPump(bool on);
    static bool eventPumpEnabled();
    // Clears every state, source, touch control and handler; bindings go back to the defaults.
    static void Reset();

    // ---- raw devices
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    static bool anyKeyDown();
    // Mouse buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool controllerConnected();
    static bool GetPadButton(PadButton b);
    static float GetPadAxis(PadAxis a);

    // ---- virtual buttons and axes
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static float GetAxis(std::string_view name);

    // Bindings. The defaults: arrows and WASD for the axes, Return Submit, Escape and the device back
    // key Back; on a controller the left stick and pad for the axes, Start Submit, Back Back; and the
    // game's own buttons as it registered them (AddDefaultButton).
    static void BindKey(std::string_view button, Key key);
    static void BindPadButton(std::string_view button, PadButton padButton);
    static void BindAxisKeys(std::string_view axis, Key negative, Key positive);
    static void ClearBindings();
    static void RestoreDefaultBindings();
    // A button of the game bound by default to those keys and controller buttons: bound at once, and
    // again by every Reset and RestoreDefaultBindings. Registering a name again replaces its keys.
    static void AddDefaultButton(std::string_view button, std::vector<Key> keys, std::vector<PadButton> pads);

    // ---- code and bots
    // Holds the button down until ReleaseButton.
    static void PressButton(std::string_view name);
    static void ReleaseButton(std::string_view name);
    // Down and up within the next input step: one press.
    static void TapButton(std::string_view name);
    // Adds value to the axis until cleared with ClearAxis.
    static void SetAxis(std::string_view name, float value);
    static void ClearAxis(std::string_view name);
    static void AddSource(std::shared_ptr<InputSource> source);
    static void RemoveSource(const InputSource* source);

    // ---- raw events (the SDL pump feeds these; tests may too). They act at the next input step.
    static void FeedKey(Key key, bool down);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseMotion(Vector2 position);
    // touchId identifies the finger for as long as it is down (SDL's finger id).
    static void FeedFinger(int64_t touchId, TouchPhase phase, Vector2 position);
    static void FeedPadButton(PadButton b, bool down);
    static void FeedPadAxis(PadAxis a, float value);  // sticks in [-1,1] (y down), triggers in [0,1]
    static void FeedPadConnected(bool connected);

    // ---- window and pointer notices
    // Pointer events for the UI: mouse as id -1, fingers by their small id.
    using PointerSink = std::function<void(int id, Vector2 position, PointerPhase phase)>;
    static void SetPointerSink(PointerSink sink);
    static void SetResizeHandler(std::function<void(int width, int height)> fn);
    static Vector2 windowSize();
    static void SetWindowSize(int width, int height);

    // The input step itself (the installed hook runs it once per frame).
    static void Step();
};

}  // namespace kf::engine
