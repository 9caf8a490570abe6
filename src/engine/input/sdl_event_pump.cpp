// The SDL side of input: window events, keys, mouse, fingers and controllers (with hot-plug).
#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace kf::engine::detail {
namespace {

// Open controllers by SDL instance id. The handles are owned here: OpenPad adds one and ClosePad
// closes it and takes it out, so an id in the map has an open handle.
std::map<SDL_JoystickID, SDL_GameController*>& Pads() {
    static std::map<SDL_JoystickID, SDL_GameController*> pads;
    return pads;
}
// True from a minimize until the next restore or maximize, so repeated window events broadcast a
// pause or resume once per change.
bool gMinimized = false;

// Takes a device index, which is SDL's current position in the joystick list and not the instance
// id that ClosePad expects.
void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log::Warnf("[Input] Cannot open controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Indices shift when devices come and go, while the instance id stays with the device and is
    // what the removal event carries. That makes it the key.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL may announce a pad that OpenSdlControllers has already opened. Opening it again only
    // raises SDL's reference count, so this close gives back the extra reference and the stored
    // handle stays usable.
    if (Pads().count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    Pads()[id] = pad;
    log::Infof("[Input] Controller connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
    Input::FeedPadConnected(true);
}

// An id that is not in the map, such as a pad that failed to open, is ignored without a log line
// or a call to Input.
void ClosePad(SDL_JoystickID id) {
    auto it = Pads().find(id);
    if (it == Pads().end()) return;
    SDL_GameControllerClose(it->second);
    Pads().erase(it);
    log::Info("[Input] Controller disconnected");
    // Reports whether some pad is still there: with two pads connected, unplugging one still feeds
    // true.
    Input::FeedPadConnected(!Pads().empty());
}

// SDL counts left 1, middle 2, right 3, while Input gets left 0, right 1, middle 2. Other buttons,
// such as the side buttons, map to -1.
int MouseButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void OnWindowEvent(const SDL_WindowEvent& w) {
    Engine& engine = Engine::I();
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.BroadcastApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.BroadcastApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!gMinimized) engine.BroadcastApplicationPause(true);
            gMinimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so both events end the pause. Maximizing a
        // window that was not minimized broadcasts nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (gMinimized) engine.BroadcastApplicationPause(false);
            gMinimized = false;
            break;
        // SDL sends this for size changes made by the program as well as by the user, unlike
        // SDL_WINDOWEVENT_RESIZED.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Input::SetWindowSize(w.data1, w.data2);
            break;
        default:
            break;
    }
}

}  // namespace

// Failure is only logged, and the function returns before any pad is touched, so the game goes on
// without controllers.
void OpenSdlControllers() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log::Warnf("[Input] No controller support: {}", SDL_GetError());
        return;
    }
    // Picks up pads plugged in before the start; later ones come through
    // SDL_CONTROLLERDEVICEADDED.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
}

void PumpSdlEvents() {
    Engine& engine = Engine::I();
    SDL_Event e;
    // Drains the whole queue in one call, so several events of one kind reach Input in the order
    // SDL queued them.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                // Listeners hear about the quit before the engine is told to stop. The loop still
                // handles the events left in the queue.
                engine.BroadcastApplicationQuit();
                engine.Quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                engine.BroadcastApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                engine.BroadcastApplicationPause(false);
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // The system repeats key-down while a key is held; dropping repeats leaves one
                // press and one release per stroke.
                if (e.key.repeat) break;
                // The cast needs Key to use SDL's scancode numbers, which the assertions at the
                // end check for a sample of keys.
                Input::FeedKey(static_cast<Key>(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger events report these
                Input::FeedMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                       {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::FeedMouseMotion({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Vector2 size = Input::windowSize();
                // SDL gives finger positions as fractions of the window: x 0.5 in a window 1280
                // wide becomes pixel 640, the same units as the mouse positions.
                Vector2 pos{e.tfinger.x * size.x, e.tfinger.y * size.y};
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                Input::FeedFinger(static_cast<int64_t>(e.tfinger.fingerId), phase, pos);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For this event the field holds a device index; for the removal below it holds an
                // instance id.
                OpenPad(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                ClosePad(e.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                Input::FeedPadButton(static_cast<PadButton>(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                // Raw values run from -32768 to 32767, so the lowest one divides to slightly under
                // -1 and the clamp brings it back to -1.
                Input::FeedPadAxis(static_cast<PadAxis>(e.caxis.axis),
                                   std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f));
                break;
            default:
                break;
        }
    }
}

}  // namespace kf::engine::detail

// Our key numbers are SDL's scancodes; keep them in step.
static_assert(static_cast<int>(kf::engine::Key::A) == SDL_SCANCODE_A);
static_assert(static_cast<int>(kf::engine::Key::Space) == SDL_SCANCODE_SPACE);
static_assert(static_cast<int>(kf::engine::Key::Escape) == SDL_SCANCODE_ESCAPE);
static_assert(static_cast<int>(kf::engine::Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(kf::engine::Key::Right) == SDL_SCANCODE_RIGHT);
static_assert(static_cast<int>(kf::engine::Key::KeypadEnter) == SDL_SCANCODE_KP_ENTER);
static_assert(static_cast<int>(kf::engine::Key::AcBack) == SDL_SCANCODE_AC_BACK);
static_assert(static_cast<int>(kf::engine::Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(kf::engine::Key::RightAlt) == SDL_SCANCODE_RALT);
// The pad casts in PumpSdlEvents rest on the same agreement for buttons and axes.
static_assert(static_cast<int>(kf::engine::PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(kf::engine::PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
