#pragma once
// The UI as a whole: laying out every canvas, finding what is under a screen point, drawing, and
// finding and tapping widgets by object path from code (how the end-to-end tests drive the game).
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {

class DrawList;
class GameObject;
class RectTransform;

class UI {
public:
    // Places canvases for the screen, resizes fitted rectangles, places layout groups' children and
    // brings every rect's local position in step with its anchors. Hit tests and draws run it.
    static void UpdateLayout();

    // Topmost raycast target under a screen point (canvas sort order, then draw order); null when
    // none. Targets under a canvas group that does not block raycasts, outside a mask, or inactive
    // are passed over.
    static GameObject* Raycast(Vector2 screenPx, bool layoutFirst = true);
    // Every raycast target under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPx, bool layoutFirst = true);

    // Draws every canvas in sort order into the list, which maps screen pixels (y down).
    static void Draw(DrawList& list, Vector2 screenSize);
    // Registers the drawing of the canvases with the render system when there is one (the UI draws
    // after the cameras). Safe to call more than once.
    static void InstallOverlay();
    // Takes pointer events from the input module and turns its "Back" button (Escape, the device
    // back key) into EventSystem::FeedBack once a frame, when the input module is part of the build.
    // Canvases call both when they come on; safe to call more than once.
    static void ConnectInput();

    // Object by path from a root ("Canvas/Panel/BtnPlay"), or by a path below any canvas
    // ("Panel/BtnPlay"). Only active objects are found.
    static GameObject* Find(std::string_view path);
    // A real tap (pointer down then up) at the centre of the widget, through the event system: it
    // reaches the widget only if nothing covers it and no canvas group blocks it. Returns whether the
    // widget (or something inside it) was hit and took the click; a button that is not interactable
    // does not take it.
    static bool Click(std::string_view path);
    static bool Click(GameObject* widget);
    // A finger put down at the centre of the widget, moved by `canvasDelta` (canvas units) in equal
    // steps with a frame run after each, and lifted: a swipe as a player makes it (frames = 0
    // moves at once). Returns whether the press landed on the widget or something inside it.
    static bool Drag(std::string_view path, Vector2 canvasDelta, int frames = 10);
    static bool Drag(GameObject* widget, Vector2 canvasDelta, int frames = 10);
    // Where the centre of the element is on the screen, in pixels.
    static Vector2 ScreenCenterOf(GameObject* widget);

    // Map from a transform's local space to its root canvas's space (world space when it is not in
    // a canvas).
    static Transform::Affine CanvasAffine(const Transform* t);
    static Vector2 ScreenToLocal(const Transform* t, Vector2 screenPx);
    static Vector2 LocalToScreen(const Transform* t, Vector2 local);
};

}  // namespace kf::engine
