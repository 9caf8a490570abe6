/*
 * Follows each pointer from press to release and turns its positions into handler calls.
 * FeedPointer refreshes the layout, raycasts, and then updates the state kept under the pointer's
 * id. A press picks the objects that receive the later drag, release and click, and Release closes
 * it. The back key takes a separate path: FeedBack tries a list of handlers and falls back to
 * onBack. Pointers, back handlers and the last click live in one shared State object.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/event_system_detail.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui.hpp"

namespace kf::engine {
namespace {

struct PointerState {
    Vector2 position, pressPosition;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool overUI = false;
    int clickCount = 0;
    // Held as Refs and tested for null at use, since a handler may destroy these objects between
    // two events.
    Ref<GameObject> press, drag;
};

struct State {
    std::map<int, PointerState> pointers;
    std::vector<std::pair<EventSystem::BackHandlerId, std::function<bool()>>> backHandlers;
    EventSystem::BackHandlerId nextBack = 1;
    // Frame number of the last back press; -1 means none yet.
    int backFrame = -1;
    int layoutFrame = -1;
    bool enabled = true;
    detail::ClickRecord lastClick;
};

State& EventSystemState() {
    static State s;
    return s;
}

PointerEventData MakeData(int id, const PointerState& p, Vector2 delta, GameObject* hit) {
    PointerEventData e;
    e.pointerId = id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.pointerCurrentRaycast = hit;
    e.pointerPress = p.press.Get();
    e.pointerDrag = p.drag.Get();
    e.dragging = p.dragging;
    e.eligibleForClick = p.eligibleForClick;
    e.clickCount = p.clickCount;
    return e;
}

// A click counts as taken unless every handler that heard it is a widget that refused it (a button
// that is not interactable).
bool ClickTaken(GameObject* target, const PointerEventData& e) {
    if (e.used) return true;
    for (auto& c : target->components())
        if (dynamic_cast<IPointerClickHandler*>(c.get()) && !dynamic_cast<Selectable*>(c.get())) return true;
    return false;
}

// Ends a press in a fixed order: pointer up, then click, then end drag. The state is cleared last
// because the click and end drag steps still read it.
void Release(int id, PointerState& s, Vector2 screenPx, GameObject* hit, bool allowClick) {
    Vector2 delta = screenPx - s.position;
    s.position = screenPx;
    PointerEventData e = MakeData(id, s, delta, hit);
    GameObject* press = s.press.Get();
    if (press) EventSystem::ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The object that would handle a click at the release point must be the one that took the
    // press. Pressing a button and sliding off it before letting go therefore gives no click, and
    // neither does a null hit.
    if (allowClick && press && s.eligibleForClick && EventSystem::FindHandler<IPointerClickHandler>(hit) == press) {
        ++s.clickCount;
        e.clickCount = s.clickCount;
        EventSystem::ExecuteOn<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        EventSystemState().lastClick = {Ref<GameObject>(press), ClickTaken(press, e)};
    }
    if (GameObject* drag = s.drag.Get(); drag && s.dragging) {
        e.dragging = true;
        EventSystem::ExecuteOn<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    }
    s.down = false;
    s.dragging = false;
    s.eligibleForClick = false;
    s.press = nullptr;
    s.drag = nullptr;
}

}  // namespace

UIEvent<> EventSystem::onBack;
float EventSystem::dragThreshold = 10.0f;

namespace detail {
ClickRecord& LastClick() { return EventSystemState().lastClick; }
}  // namespace detail

void EventSystem::FeedPointer(int id, Vector2 p, PointerAction phase) {
    State& st = EventSystemState();
    // presses and releases see the screen as it is now; a stream of moves lays out once a frame
    if (phase != PointerAction::Move || st.layoutFrame != Time::frameCount()) {
        UI::UpdateLayout();
        st.layoutFrame = Time::frameCount();
    }
    GameObject* hit = UI::Raycast(p, false);
    // Inserting into a std::map leaves references valid, so s survives a handler that feeds a new
    // pointer.
    PointerState& s = st.pointers[id];
    // Set before the enabled check, so IsPointerOverUI keeps answering while handling is switched
    // off.
    s.overUI = hit != nullptr;
    if (!st.enabled) {
        s.position = p;
        // A release while switched off calls no handlers; it only ends the press, so the pointer
        // does not count as held later.
        if (phase == PointerAction::Up || phase == PointerAction::Cancel) {
            s.down = false;
            if (id != kMousePointer) st.pointers.erase(id);
        }
        return;
    }
    switch (phase) {
        case PointerAction::Down: {
            if (s.down) Release(id, s, s.position, nullptr, false);  // a lost release: close the old press
            s.down = true;
            s.position = s.pressPosition = p;
            s.dragging = false;
            s.eligibleForClick = true;
            s.clickCount = 0;
            PointerEventData e = MakeData(id, s, {0, 0}, hit);
            GameObject* press = Execute<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
            // An object that handles clicks but not pointer down must still be remembered as the
            // press, or Release could not match it and would send no click.
            if (!press) press = FindHandler<IPointerClickHandler>(hit);
            s.press = press;
            s.drag = FindHandler<IDragHandler>(hit);
            break;
        }
        case PointerAction::Move: {
            Vector2 delta = p - s.position;
            s.position = p;
            if (!s.down) break;
            GameObject* drag = s.drag.Get();
            // With the default threshold of 10, a press at (100, 100) moved to (106, 108) is
            // exactly 10 pixels away and starts the drag.
            if (drag && !s.dragging && Vector2::Distance(p, s.pressPosition) >= dragThreshold) {
                s.dragging = true;
                PointerEventData e = MakeData(id, s, delta, hit);
                ExecuteOn<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
                GameObject* press = s.press.Get();
                // When the drag belongs to another object, such as a list around a button, the
                // pressed object gets its pointer up now and is forgotten. When both are the same
                // object it stays pressed until the release.
                if (press && press != drag) {
                    ExecuteOn<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                    s.press = nullptr;
                }
                s.eligibleForClick = false;
            }
            // Fetched again because OnBeginDrag may have destroyed the object. The move that
            // starts a drag also sends the first OnDrag, with the same delta.
            if (s.dragging && (drag = s.drag.Get())) {
                PointerEventData e = MakeData(id, s, delta, hit);
                ExecuteOn<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
            }
            break;
        }
        case PointerAction::Up:
        case PointerAction::Cancel:
            // A cancel still sends pointer up and end drag, but no click.
            if (s.down) Release(id, s, p, hit, phase == PointerAction::Up);
            s.position = p;
            break;
    }
    // touches and scripted pointers end with their release; the mouse stays for hovering
    if ((phase == PointerAction::Up || phase == PointerAction::Cancel) && id != kMousePointer) st.pointers.erase(id);
}

void EventSystem::FeedBack() {
    State& st = EventSystemState();
    // Recorded before the handlers run, so BackPressed is true for the frame even when a handler
    // takes the press.
    st.backFrame = Time::frameCount();
    // Iterates over a copy because a handler may push or remove handlers while it runs; such
    // changes count from the next press.
    auto handlers = st.backHandlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (it->second && it->second()) return;
    onBack.Invoke();
}

bool EventSystem::BackPressed() { return EventSystemState().backFrame == Time::frameCount(); }

EventSystem::BackHandlerId EventSystem::PushBackHandler(std::function<bool()> handler) {
    BackHandlerId id = EventSystemState().nextBack++;
    EventSystemState().backHandlers.emplace_back(id, std::move(handler));
    return id;
}

void EventSystem::RemoveBackHandler(BackHandlerId id) {
    std::erase_if(EventSystemState().backHandlers, [id](auto& h) { return h.first == id; });
}

bool EventSystem::IsPointerOverUI() {
    for (auto& [id, s] : EventSystemState().pointers)
        if (s.overUI && (s.down || id == kMousePointer)) return true;
    return false;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    auto it = EventSystemState().pointers.find(pointerId);
    return it != EventSystemState().pointers.end() && it->second.overUI;
}

bool EventSystem::IsScreenPointOverUI(Vector2 screenPx) { return UI::Raycast(screenPx) != nullptr; }

void EventSystem::SetEnabled(bool on) { EventSystemState().enabled = on; }
bool EventSystem::enabled() { return EventSystemState().enabled; }

int EventSystem::activePointerCount() { return static_cast<int>(EventSystemState().pointers.size()); }

// Leaves nextBack alone, so an id handed out before the reset cannot remove a handler pushed after
// it.
void EventSystem::Reset() {
    State& st = EventSystemState();
    st.pointers.clear();
    st.backHandlers.clear();
    st.backFrame = -1;
    st.layoutFrame = -1;
    st.enabled = true;
    st.lastClick = {};
    onBack.RemoveAllListeners();
    dragThreshold = 10.0f;
}

}  // namespace kf::engine
