/*
 * Turns raw device events into one consistent picture of the input per frame. The Feed calls only
 * queue events; Step then clears last step's edges, replays the queue in order through Apply,
 * advances the sources and ends in Recompute, which derives the named buttons and axes from the
 * raw state. The button and axis queries read that result, so their answers hold still between two
 * steps. All of it shares one State behind InputState, while the game's default buttons live
 * outside it so that a reset can bind them again.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <variant>

#include "engine/core/engine.hpp"
#include "engine/input/touch_controls.hpp"

namespace kf::engine {

namespace detail {
// The SDL side: polls the window's events into Input's feeds (sdl_event_pump.cpp).
void PumpSdlEvents();
void OpenSdlControllers();
}  // namespace detail

namespace {

// Tested against stick and d-pad added together in StickAxis. Values from 0.2 up pass unscaled, so
// the axis jumps from 0 to 0.2.
constexpr float kStickDeadZone = 0.2f;
// A trigger counts as pressed strictly above this; exactly 0.5 is not held.
constexpr float kTriggerThreshold = 0.5f;
// Kept far from the small finger ids, which count up from 0, so that mouse and touches don't
// collide.
constexpr int kMouseFinger = 1000;  // the mouse works the touch controls as one more finger

struct KeyEvent {
    Key key;
    bool down;
};
struct MouseButtonEvent {
    int button;
    bool down;
    Vector2 pos;
};
struct MouseMoveEvent {
    Vector2 pos;
};
struct FingerEvent {
    int64_t id;
    TouchPhase phase;
    Vector2 pos;
};
struct PadButtonEvent {
    PadButton b;
    bool down;
};
struct PadAxisEvent {
    PadAxis a;
    float v;
};
struct PadConnectEvent {
    bool connected;
};
using Event = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, FingerEvent, PadButtonEvent, PadAxisEvent,
                           PadConnectEvent>;

// down and up can both be true in the same step while held is false: that is a press that began
// and ended within the step.
struct ButtonState {
    bool held = false, down = false, up = false;
};

struct AxisKeys {
    Key negative, positive;
};

// The held members last from step to step; the Down and Up members are edges of one step and are
// emptied when the next begins.
struct State {
    std::vector<Event> queue;
    // keyboard
    std::set<Key> keysHeld, keysDown, keysUp;
    // mouse
    bool mouseHeld[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vector2 mousePos{};
    // touches, in the order the fingers went down
    std::vector<Touch> touches;
    // An entry goes as soon as its finger lifts, while the matching Touch stays in touches until
    // the next step, so the two can differ in size.
    std::map<int64_t, int> fingerIds;  // SDL finger id -> small id
    // controller
    bool padConnected = false;
    // Holds real buttons only. The trigger pseudo-buttons are worked out from padAxes in PadHeld.
    std::set<int> padHeld;
    float padAxes[6] = {};
    // virtual buttons
    std::multimap<std::string, Key, std::less<>> keyBindings;
    // A multimap lets one button have several bindings, and std::less<> lets a string_view be
    // looked up without building a string.
    std::multimap<std::string, PadButton, std::less<>> padBindings;
    std::multimap<std::string, AxisKeys, std::less<>> axisKeys;
    // Entries outlive the step, because Recompute needs the previous held value to find the edges.
    std::map<std::string, ButtonState, std::less<>> buttons;
    std::map<std::string, float, std::less<>> axes;
    std::set<std::string, std::less<>> codeHeld;
    std::set<std::string, std::less<>> pulses;    // pressed and let go within one step
    std::set<std::string, std::less<>> codeTaps;  // waiting for the next step
    std::map<std::string, float, std::less<>> codeAxes;
    std::vector<std::shared_ptr<InputSource>> sources;
    // window
    bool pump = false;
    Input::PointerSink pointerSink;
    std::function<void(int, int)> resize;
    int width = 1280, height = 720;
    // 0 means that no hook was installed yet.
    Engine::HookId hook = 0;
};

void AddDefaults(State& s);

// The game's buttons with their default keys and controller buttons, kept across resets.
struct DefaultButton {
    std::string name;
    std::vector<Key> keys;
    std::vector<PadButton> pads;
};
// Kept apart from State because Reset replaces the whole State, and AddDefaults must still find
// these afterwards.
std::vector<DefaultButton>& GameDefaults() {
    static std::vector<DefaultButton> buttons;
    return buttons;
}

State& InputState() {
    // The defaults go into a local State, since calling InputState from its own initializer would
    // re-enter it.
    static State s = [] {
        State st;
        AddDefaults(st);
        return st;
    }();
    return s;
}

// Only adds. The maps keep duplicates, so callers pass a State whose bindings are empty.
void AddDefaults(State& s) {
    auto key = [&](const char* b, Key k) { s.keyBindings.emplace(b, k); };
    auto pad = [&](const char* b, PadButton p) { s.padBindings.emplace(b, p); };
    s.axisKeys.emplace("Horizontal", AxisKeys{Key::Left, Key::Right});
    s.axisKeys.emplace("Horizontal", AxisKeys{Key::A, Key::D});
    s.axisKeys.emplace("Vertical", AxisKeys{Key::Down, Key::Up});
    s.axisKeys.emplace("Vertical", AxisKeys{Key::S, Key::W});
    key("Submit", Key::Return);
    key("Submit", Key::KeypadEnter);
    key("Back", Key::Escape);
    key("Back", Key::AcBack);
    pad("Submit", PadButton::Start);
    pad("Back", PadButton::Back);
    for (const DefaultButton& b : GameDefaults()) {
        for (Key k : b.keys) key(b.name.c_str(), k);
        for (PadButton p : b.pads) pad(b.name.c_str(), p);
    }
}

bool PadHeld(const State& s, PadButton b) {
    switch (b) {
        case PadButton::LeftTrigger:
            return s.padAxes[static_cast<int>(PadAxis::TriggerLeft)] > kTriggerThreshold;
        case PadButton::RightTrigger:
            return s.padAxes[static_cast<int>(PadAxis::TriggerRight)] > kTriggerThreshold;
        default:
            return s.padHeld.count(static_cast<int>(b)) > 0;
    }
}

// Gives the lowest id not in use: with 0 and 2 taken the result is 1.
int NewFingerId(const State& s) {
    for (int id = 0;; ++id) {
        bool used = false;
        for (auto& [_, v] : s.fingerIds)
            if (v == id) used = true;
        if (!used) return id;
    }
}

void Pointer(State& s, int id, Vector2 pos, PointerPhase phase) {
    if (s.pointerSink) s.pointerSink(id, pos, phase);
}

// A touch control may answer a finger with a button name. It goes straight into pulses, not
// codeTaps, so it counts in the step being computed.
void TouchDown(State& s, int finger, Vector2 pos) {
    std::string tap;
    TouchControls::FingerDown(finger, pos, &tap);
    if (!tap.empty()) s.pulses.insert(tap);
}

void Apply(State& s, const Event& e) {
    if (auto* k = std::get_if<KeyEvent>(&e)) {
        if (k->down) {
            // A key already held inserts nothing, so key repeat makes no second down edge.
            if (s.keysHeld.insert(k->key).second) s.keysDown.insert(k->key);
        } else if (s.keysHeld.erase(k->key)) {
            // Reached only for a key that was held. keysDown is left alone, so a quick press and
            // release shows in both sets, which Recompute reads as a pulse.
            s.keysUp.insert(k->key);
        }
    } else if (auto* m = std::get_if<MouseButtonEvent>(&e)) {
        s.mousePos = m->pos;
        if (m->button < 0 || m->button > 2) return;
        // Only real changes pass, so the pointer sink and touch controls get no repeated Down and
        // no Up without a Down.
        if (m->down && !s.mouseHeld[m->button]) {
            s.mouseHeld[m->button] = true;
            s.mouseDown[m->button] = true;
            // Only the left button acts as a pointer and as a finger on the touch controls.
            if (m->button == 0) {
                Pointer(s, -1, m->pos, PointerPhase::Down);
                TouchDown(s, kMouseFinger, m->pos);
            }
        } else if (!m->down && s.mouseHeld[m->button]) {
            s.mouseHeld[m->button] = false;
            s.mouseUp[m->button] = true;
            if (m->button == 0) {
                Pointer(s, -1, m->pos, PointerPhase::Up);
                TouchControls::FingerUp(kMouseFinger);
            }
        }
    } else if (auto* mm = std::get_if<MouseMoveEvent>(&e)) {
        s.mousePos = mm->pos;
        // The sink hears moves with no button held too, while the touch controls follow the mouse
        // only during a left press.
        Pointer(s, -1, mm->pos, PointerPhase::Move);
        if (s.mouseHeld[0]) TouchControls::FingerMove(kMouseFinger, mm->pos);
    } else if (auto* f = std::get_if<FingerEvent>(&e)) {
        auto it = s.fingerIds.find(f->id);
        if (f->phase == TouchPhase::Began) {
            // A second Began for a finger that is already down is dropped, so it can't take two
            // ids.
            if (it != s.fingerIds.end()) return;
            int id = NewFingerId(s);
            s.fingerIds[f->id] = id;
            s.touches.push_back({id, f->pos, {}, TouchPhase::Began});
            Pointer(s, id, f->pos, PointerPhase::Down);
            TouchDown(s, id, f->pos);
            return;
        }
        // Events for a finger never seen going down, or forgotten by Reset, are ignored.
        if (it == s.fingerIds.end()) return;
        int id = it->second;
        for (Touch& t : s.touches) {
            if (t.fingerId != id) continue;
            // Several moves in one step add up: from x 10 to 14 to 20 gives a delta of 10. The
            // delta must be taken before position is overwritten.
            t.deltaPosition += f->pos - t.position;
            t.position = f->pos;
            if (f->phase == TouchPhase::Moved) {
                // A finger that lands and moves in the same step stays Began, or readers would
                // miss the start of the touch.
                if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                Pointer(s, id, f->pos, PointerPhase::Move);
                TouchControls::FingerMove(id, f->pos);
            } else {
                t.phase = f->phase;
                Pointer(s, id, f->pos, PointerPhase::Up);
                TouchControls::FingerUp(id);
            }
        }
        // Frees the small id at once. It waits until after the loop because the iterator is the
        // finger's entry in the map.
        if (f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled) s.fingerIds.erase(it);
    } else if (auto* pb = std::get_if<PadButtonEvent>(&e)) {
        if (pb->down)
            s.padHeld.insert(static_cast<int>(pb->b));
        else
            s.padHeld.erase(static_cast<int>(pb->b));
    } else if (auto* pa = std::get_if<PadAxisEvent>(&e)) {
        int i = static_cast<int>(pa->a);
        if (i >= 0 && i < 6) s.padAxes[i] = pa->v;
    } else if (auto* pc = std::get_if<PadConnectEvent>(&e)) {
        s.padConnected = pc->connected;
        // Pulling the controller lets go of everything on it, so no button stays held and no stick
        // stays tilted for want of a release event.
        if (!pc->connected) {
            s.padHeld.clear();
            std::fill(std::begin(s.padAxes), std::end(s.padAxes), 0.0f);
        }
    }
}

// Adds the d-pad to the left stick for the two built-in axes; other names give 0. The sum may
// leave [-1,1], such as -0.5 - 1 = -1.5, and is clamped later in Recompute.
float StickAxis(const State& s, std::string_view axis) {
    float v = 0;
    if (axis == "Horizontal") {
        v = s.padAxes[static_cast<int>(PadAxis::LeftX)];
        if (s.padHeld.count(static_cast<int>(PadButton::DpadLeft))) v -= 1;
        if (s.padHeld.count(static_cast<int>(PadButton::DpadRight))) v += 1;
    } else if (axis == "Vertical") {
        v = -s.padAxes[static_cast<int>(PadAxis::LeftY)];  // controllers report y downwards
        if (s.padHeld.count(static_cast<int>(PadButton::DpadDown))) v -= 1;
        if (s.padHeld.count(static_cast<int>(PadButton::DpadUp))) v += 1;
    }
    return std::fabs(v) < kStickDeadZone ? 0.0f : v;
}

// Rebuilds the virtual buttons and axes from the raw state. It must run after all events of the
// step and once per step, since it compares with the held values of the run before.
void Recompute(State& s) {
    // Every name any source may press.
    std::set<std::string, std::less<>> names;
    for (auto& [n, _] : s.keyBindings) names.insert(n);
    for (auto& [n, _] : s.padBindings) names.insert(n);
    // Names seen earlier stay in the list, so a button whose binding or code press is gone still
    // gets its up edge.
    for (auto& [n, _] : s.buttons) names.insert(n);
    for (auto& n : s.codeHeld) names.insert(n);
    for (auto& n : s.pulses) names.insert(n);
    for (auto& b : TouchControls::Buttons()) names.insert(b->name);

    for (const std::string& name : names) {
        bool held = s.codeHeld.count(name) > 0;
        auto [k0, k1] = s.keyBindings.equal_range(name);
        for (auto it = k0; it != k1 && !held; ++it) held = s.keysHeld.count(it->second) > 0;
        auto [p0, p1] = s.padBindings.equal_range(name);
        for (auto it = p0; it != p1 && !held; ++it) held = PadHeld(s, it->second);
        if (!held)
            if (TouchButton* tb = TouchControls::Button(name); tb && TouchControls::enabled()) held = tb->held();
        for (auto& src : s.sources)
            if (!held && src) held = src->ButtonHeld(name);
        // A key pressed and let go between two steps still counts as one press.
        bool pulse = s.pulses.count(name) > 0;
        // A key in both sets went down and up within this step, though keysHeld no longer shows
        // it.
        for (auto it = k0; it != k1 && !pulse; ++it) pulse = s.keysDown.count(it->second) && s.keysUp.count(it->second);

        ButtonState& b = s.buttons[name];
        bool was = b.held;
        b.held = held;
        // A tap on a free button has held false, was false and pulse true, which gives down and up
        // together. If the button was already held and stays held, the pulse adds no edge.
        b.down = (held && !was) || (pulse && !was);
        b.up = (!held && was) || (pulse && !held);
    }

    // Starting empty drops axes that nothing feeds any more; GetAxis then answers 0 for them.
    s.axes.clear();
    std::set<std::string, std::less<>> axisNames{"Horizontal", "Vertical"};
    for (auto& [n, _] : s.axisKeys) axisNames.insert(n);
    for (auto& [n, _] : s.codeAxes) axisNames.insert(n);
    const TouchJoystick& joy = TouchControls::Joystick();
    for (const std::string& name : axisNames) {
        float v = 0;
        auto [a0, a1] = s.axisKeys.equal_range(name);
        // Opposite keys held together cancel out.
        bool neg = false, pos = false;
        // Flags instead of a sum: Left and A together still give -1, and adding Right brings the
        // keys to 0.
        for (auto it = a0; it != a1; ++it) {
            neg = neg || s.keysHeld.count(it->second.negative) > 0;
            pos = pos || s.keysHeld.count(it->second.positive) > 0;
        }
        v += (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
        v += StickAxis(s, name);
        if (TouchControls::enabled() && joy.active()) {
            if (name == joy.horizontalAxis) v += joy.value().x;
            if (name == joy.verticalAxis) v += joy.value().y;
        }
        if (auto it = s.codeAxes.find(name); it != s.codeAxes.end()) v += it->second;
        for (auto& src : s.sources)
            if (src) v += src->Axis(name);
        // Clamped only once everything is added, so opposing inputs offset each other: left key -1
        // with stick 0.6 gives -0.4, right key 1 with stick 0.6 gives 1.
        s.axes[name] = std::clamp(v, -1.0f, 1.0f);
    }
}

}  // namespace

void Input::Install() {
    State& s = InputState();
    // The old hook is removed before a new one is added, so repeated calls never make Step run
    // twice in a frame.
    if (s.hook != 0) Engine::I().RemoveHook(s.hook);
    s.hook = Engine::I().AddHook(
        FrameStep::Input, [] { Input::Step(); }, -100);
}

void Input::EnableEventPump(bool on) {
    InputState().pump = on;
    if (on) detail::OpenSdlControllers();
    Install();
}
bool Input::eventPumpEnabled() { return InputState().pump; }

void Input::Reset() {
    State& s = InputState();
    // These survive the reset: the hook id is needed to remove the old hook in Install, and the
    // window keeps its size. The pointer sink and resize handler are dropped.
    Engine::HookId hook = s.hook;
    bool pump = s.pump;
    int w = s.width, h = s.height;
    s = State{};
    s.hook = hook;
    s.pump = pump;
    s.width = w;
    s.height = h;
    // A fresh State has no bindings at all, so the defaults must be added again.
    AddDefaults(s);
    TouchControls::Clear();
    Install();
}

void Input::Step() {
    State& s = InputState();
    // Edges go first, before any new event can set them for this step.
    s.keysDown.clear();
    s.keysUp.clear();
    for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
    // Finished touches are removed one step late, so that callers can see Ended or Canceled once.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    for (Touch& t : s.touches) {
        // A finger without events this step reads as Stationary; Apply overwrites this when it
        // moves or lifts.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Taps made from here on, for instance by a source in Advance, wait for the next step.
    s.pulses = std::move(s.codeTaps);
    s.codeTaps.clear();
    // Polled before the queue is taken, so window events act in this same step.
    if (s.pump) detail::PumpSdlEvents();
    // The queue is moved out first: a pointer sink that feeds new events then fills the next
    // step's queue instead of changing the one being walked.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (const Event& e : queue) Apply(s, e);
    // Sources move on before Recompute asks them, so their answers belong to this step.
    for (auto& src : s.sources)
        if (src) src->Advance();
    Recompute(s);
}

// ---- queries ---------------------------------------------------------------------------------

bool Input::GetKey(Key k) { return InputState().keysHeld.count(k) > 0; }
bool Input::GetKeyDown(Key k) { return InputState().keysDown.count(k) > 0; }
bool Input::GetKeyUp(Key k) { return InputState().keysUp.count(k) > 0; }
// Counts keys and the left and right mouse buttons, but not the middle one, touches or controller
// buttons.
bool Input::anyKeyDown() {
    return !InputState().keysDown.empty() || InputState().mouseDown[0] || InputState().mouseDown[1];
}
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && InputState().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && InputState().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && InputState().mouseUp[b]; }
Vector2 Input::mousePosition() { return InputState().mousePos; }
int Input::touchCount() { return static_cast<int>(InputState().touches.size()); }
// index is the place in the list, not the finger id. Out of range gives a default Touch whose
// phase is Began, so check touchCount first.
Touch Input::GetTouch(int index) {
    auto& t = InputState().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}
bool Input::controllerConnected() { return InputState().padConnected; }
bool Input::GetPadButton(PadButton b) { return PadHeld(InputState(), b); }
float Input::GetPadAxis(PadAxis a) {
    int i = static_cast<int>(a);
    return i >= 0 && i < 6 ? InputState().padAxes[i] : 0.0f;
}

// A name that no step has computed yet reads as not held.
bool Input::GetButton(std::string_view name) {
    auto it = InputState().buttons.find(name);
    return it != InputState().buttons.end() && it->second.held;
}
bool Input::GetButtonDown(std::string_view name) {
    auto it = InputState().buttons.find(name);
    return it != InputState().buttons.end() && it->second.down;
}
bool Input::GetButtonUp(std::string_view name) {
    auto it = InputState().buttons.find(name);
    return it != InputState().buttons.end() && it->second.up;
}
float Input::GetAxis(std::string_view name) {
    auto it = InputState().axes.find(name);
    return it == InputState().axes.end() ? 0.0f : it->second;
}

// ---- bindings --------------------------------------------------------------------------------

void Input::BindKey(std::string_view button, Key key) { InputState().keyBindings.emplace(std::string(button), key); }
void Input::BindPadButton(std::string_view button, PadButton b) {
    InputState().padBindings.emplace(std::string(button), b);
}
void Input::BindAxisKeys(std::string_view axis, Key negative, Key positive) {
    InputState().axisKeys.emplace(std::string(axis), AxisKeys{negative, positive});
}
// Leaves the game's registered defaults alone, so RestoreDefaultBindings can bring them back. The
// stick and d-pad still drive the two built-in axes.
void Input::ClearBindings() {
    InputState().keyBindings.clear();
    InputState().padBindings.clear();
    InputState().axisKeys.clear();
}
void Input::AddDefaultButton(std::string_view button, std::vector<Key> keys, std::vector<PadButton> pads) {
    auto& all = GameDefaults();
    std::erase_if(all, [&](const DefaultButton& b) { return b.name == button; });
    all.push_back({std::string(button), std::move(keys), std::move(pads)});
    State& s = InputState();
    // Removes every binding of this name, including those made with BindKey. It also avoids
    // duplicates when the InputState call above was the first one and has already bound the new
    // defaults.
    std::erase_if(s.keyBindings, [&](const auto& kv) { return kv.first == button; });
    std::erase_if(s.padBindings, [&](const auto& kv) { return kv.first == button; });
    // Read from the stored copy, because keys and pads were moved from above.
    for (Key k : all.back().keys) s.keyBindings.emplace(std::string(button), k);
    for (PadButton p : all.back().pads) s.padBindings.emplace(std::string(button), p);
}

void Input::RestoreDefaultBindings() {
    State& s = InputState();
    s.keyBindings.clear();
    s.padBindings.clear();
    s.axisKeys.clear();
    AddDefaults(s);
}

// ---- code and bots ---------------------------------------------------------------------------

void Input::PressButton(std::string_view name) {
    Install();
    // A set, not a count: one ReleaseButton ends any number of presses.
    InputState().codeHeld.insert(std::string(name));
}
void Input::ReleaseButton(std::string_view name) {
    auto& h = InputState().codeHeld;
    if (auto it = h.find(name); it != h.end()) h.erase(it);
}
void Input::TapButton(std::string_view name) {
    Install();
    // Several taps of one name before the next step merge into a single press.
    InputState().codeTaps.insert(std::string(name));
}
void Input::SetAxis(std::string_view name, float value) {
    Install();
    // Replaces the earlier value for this axis. Only the final sum is clamped, so a large value
    // can outweigh the other inputs.
    InputState().codeAxes[std::string(name)] = value;
}
void Input::ClearAxis(std::string_view name) {
    auto& a = InputState().codeAxes;
    if (auto it = a.find(name); it != a.end()) a.erase(it);
}
void Input::AddSource(std::shared_ptr<InputSource> source) {
    Install();
    if (source) InputState().sources.push_back(std::move(source));
}
// Drops this list's share of the source; the object lives on while others hold it.
void Input::RemoveSource(const InputSource* source) {
    auto& v = InputState().sources;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == source; }), v.end());
}

// ---- raw feeds -------------------------------------------------------------------------------

namespace {
void Queue(Event e) {
    // Makes sure a step will come to apply the event, even when nothing else installed the hook.
    Input::Install();
    InputState().queue.push_back(e);
}
}  // namespace

void Input::FeedKey(Key key, bool down) { Queue(KeyEvent{key, down}); }
void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    Queue(MouseButtonEvent{button, down, position});
}
void Input::FeedMouseMotion(Vector2 position) { Queue(MouseMoveEvent{position}); }
void Input::FeedFinger(int64_t touchId, TouchPhase phase, Vector2 position) {
    Queue(FingerEvent{touchId, phase, position});
}
void Input::FeedPadButton(PadButton b, bool down) { Queue(PadButtonEvent{b, down}); }
void Input::FeedPadAxis(PadAxis a, float value) { Queue(PadAxisEvent{a, value}); }
void Input::FeedPadConnected(bool connected) { Queue(PadConnectEvent{connected}); }

void Input::SetPointerSink(PointerSink sink) { InputState().pointerSink = std::move(sink); }
void Input::SetResizeHandler(std::function<void(int, int)> fn) { InputState().resize = std::move(fn); }
Vector2 Input::windowSize() {
    return {static_cast<float>(InputState().width), static_cast<float>(InputState().height)};
}
void Input::SetWindowSize(int width, int height) {
    State& s = InputState();
    // An unchanged size is not announced. Otherwise the new size is stored before the handler
    // runs, so windowSize already agrees with it.
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    if (s.resize) s.resize(width, height);
}

}  // namespace kf::engine
