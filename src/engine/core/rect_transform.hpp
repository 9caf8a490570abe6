#pragma once
// Placement of a UI element inside its parent's rectangle: anchors, pivot, anchored position and size.
//
// The element's pivot sits at anchoredPosition from its anchor reference point (the point between the
// anchor corners chosen by the pivot). The local position of the transform follows from that; the UI
// keeps the two in step: writing anchoredPosition moves the element, and moving the transform's local
// position directly (a tween, SetParent keeping the world place) updates anchoredPosition.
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

    // Sets sizeDelta so that the rectangle has this size with the current anchors.
    void SetSize(Vector2 size);
    void SetSizeX(float width) { SetSize({width, size().y}); }
    void SetSizeY(float height) { SetSize({size().x, height}); }
    // Anchors and pivot in one go (both anchors at the same point).
    void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The parent's rectangle in the parent's local space (the root size around the origin when the
    // parent is not a rect).
    Rect parentRect() const;
    // Point in the parent's local space that anchoredPosition is measured from.
    Vector2 anchorReference() const { return AnchorReferenceIn(parentRect()); }
    Vector2 AnchorReferenceIn(const Rect& parentRect) const;
    // The rectangle in local space for a parent rectangle of the given size.
    Rect RectIn(Vector2 parentSize) const;
    // Brings the local position and anchoredPosition in step (see the top of this file). Elements
    // whose parent is not a rect (canvases) are left alone.
    void SyncLayout();
    // The same when the parent's rectangle is already known (walks over a whole tree).
    void SyncLayoutIn(const Rect& parentRect);
    // SyncLayout of t and everything below it, parents first.
    static void SyncTree(Transform* t);
    // SyncLayout of every rect from the root down to this one, so a query sees current values.
    void SyncChain();

    // Corners of the rectangle in this element's local space: bottom left, top left, top right,
    // bottom right.
    void GetLocalCorners(Vector2 out[4]) const;
    // The same corners in world space (canvas units for an element of a root canvas).
    void GetWorldCorners(Vector2 out[4]);
    // Centre of the rectangle in world space.
    Vector2 worldCenter();

private:
    Vector2 syncedLocal_{};  // local position as the last sync left it
};

}  // namespace kf::engine
