#pragma once
// Turns pointer input into UI events: down, up, click, begin drag, drag and end drag, sent to the
// topmost raycast target under the pointer (or the first of its parents that handles them). Each
// pointer (the mouse, every finger) is followed on its own. Also carries the device back key.
//
// The input module feeds it; tests and UI::Click feed it too.
#include <functional>

#include "engine/base/math.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace kf::engine {

class GameObject;

enum class PointerAction { Down, Move, Up, Cancel };

class EventSystem {
public:
    static constexpr int kMousePointer = -1;

    // One pointer event in screen pixels (y down). Handlers run before this returns.
    static void FeedPointer(int pointerId, Vector2 screenPx, PointerAction phase);

    // The device back key (Escape, the Android back button) was pressed: the back handlers run,
    // newest first, until one returns true; when none does, onBack listeners run.
    static void FeedBack();
    // True during the frame in which the back key was pressed (screens check it every frame).
    static bool BackPressed();
    static UIEvent<> onBack;
    using BackHandlerId = int;
    static BackHandlerId PushBackHandler(std::function<bool()> handler);
    static void RemoveBackHandler(BackHandlerId id);

    // Whether any pointer is over a raycast target now (touches while down, the mouse always).
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int pointerId);
    // Whether a screen point is over a raycast target.
    static bool IsScreenPointOverUI(Vector2 screenPx);

    // Pointers that move at least this many pixels from where they went down start a drag.
    static float dragThreshold;
    // Switches all pointer handling off (pointers still report whether they are over the UI).
    static void SetEnabled(bool on);
    static bool enabled();

    // Number of pointers being followed (down, or the mouse once it moved).
    static int activePointerCount();
    // Forgets every pointer, back handler and listener (tests, shutdown).
    static void Reset();

    // Sends an event to the first object at or above `from` that handles it; returns that object.
    template <class Handler, class F>
    static GameObject* Execute(GameObject* from, F&& call);
    // First object at or above `from` with an active, enabled component implementing Handler.
    template <class Handler>
    static GameObject* FindHandler(GameObject* from);
    // Sends an event to the handlers on exactly this object; returns how many there were.
    template <class Handler, class F>
    static int ExecuteOn(GameObject* target, F&& call);
};

}  // namespace kf::engine

#include "engine/ui/event_system_impl.hpp"
