#pragma once
// Placement of a UI element inside its parent's rectangle: anchors, pivot, anchored position and size.
#include "engine/core/transform.hpp"

namespace kf::engine {

class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // Size of the rectangle in the parent's units (the canvas's when the parent is not a rect).
    Vector2 size() const;
    // The rectangle in this element's local space (origin at the pivot).
    Rect rect() const;
    // Stretches the element over its whole parent.
    void StretchToParent();
    // Canvas-space size used for a parent that is not a RectTransform (the canvas sets it).
    static void SetRootSize(Vector2 size);
    static Vector2 RootSize();
};

}  // namespace kf::engine
