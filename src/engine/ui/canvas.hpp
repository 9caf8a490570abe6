#pragma once
// The root of a UI tree drawn over the game. Its rectangle is 720 units high whatever the screen,
// and as wide as the screen's aspect makes it (1280 at 16:9), with the origin at the bottom left.
// Canvases draw and take pointers in sort order (higher on top); a canvas inside another one
// with overrideSorting draws on its own order.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/rect_transform.hpp"

namespace kf::engine {

class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 720.0f;
    static constexpr float kReferenceWidth = 1280.0f;

    int sortOrder = 0;
    bool overrideSorting = false;  // nested canvas: sort on its own order

    // Placement of the canvas's rectangle for the current screen (root canvases only).
    void UpdatePlacement();
    bool isRootCanvas() const;
    // The topmost canvas of this one's tree (itself for a root canvas).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // Order this canvas sorts by: its own for a root or overriding canvas, else its parent canvas's.
    int effectiveSortOrder() const;
    // Canvas units <-> screen pixels (y down in pixels, up in canvas units).
    static Vector2 ScreenToCanvas(Vector2 screenPx);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);
    // Screen pixels per canvas unit.
    static float scaleFactor();

    // Screen size in pixels; the render system sets it from the window every frame.
    static void SetScreenSize(Vector2 pixels);
    static Vector2 screenSize();
    // Canvas size for a screen: height 720, width following the aspect.
    static Vector2 CanvasSizeFor(Vector2 screenPx);
    static Vector2 canvasSize() { return CanvasSizeFor(screenSize()); }

    // Active, enabled root canvases (and nested ones that override sorting) in the order they draw:
    // sort order, then the order they were switched on.
    static std::vector<Canvas*> SortedCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    uint64_t enableSerial_ = 0;
};

}  // namespace kf::engine
