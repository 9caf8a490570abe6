#pragma once
// What a pointer did, and the interfaces a component implements to hear about it. The event system
// looks for the handler on the object the pointer hit and then up its parents.
#include "engine/base/math.hpp"

namespace kf::engine {

class GameObject;
class Canvas;

struct PointerEventData {
    int pointerId = 0;                            // -1 the mouse, 0.. touches, anything else a scripted pointer
    Vector2 position;                             // screen pixels, y down
    Vector2 delta;                                // screen pixels moved since the previous event of this pointer
    Vector2 pressPosition;                        // where the pointer went down
    GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer
    GameObject* pointerPress = nullptr;           // object that took the press
    GameObject* pointerDrag = nullptr;            // object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace kf::engine
