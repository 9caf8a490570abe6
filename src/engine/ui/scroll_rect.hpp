#pragma once
// A scroll area: dragging moves its content inside the viewport, horizontally and/or vertically,
// with a rubber band past the ends (elastic), a hard stop (clamped) or no limit, and a glide after a
// flick (inertia). Put a RectMask on the viewport to clip the content.
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/ui_event.hpp"

namespace kf::engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    // Normalized position after every move.
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* c) { content_ = c; }
    // The visible area; the scroll rect's own rectangle when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v) { viewport_ = v; }

    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0 = left / bottom end, 1 = right / top end of the content in view.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // The content's anchored position (where it has been scrolled to).
    Vector2 contentPosition() const;
    void SetContentPosition(Vector2 p);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    // Critically damped approach of current to target (speed is kept between calls).
    static float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt);
    // How far a pull of `over` past the end shows with a view of the given size.
    static float RubberDelta(float over, float viewSize);

protected:
    // How far the content would be out of bounds after moving by delta, as the move that brings it
    // back (zero inside bounds or when unrestricted).
    virtual Vector2 CalculateOffset(Vector2 delta) const;
    // Content rectangle and viewport rectangle, both in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // The ordinary motion after a drag: spring back, glide, clamp.
    void UpdateMotion(float dt);
    void TrackDragVelocity(float dt);
    void NotifyIfMoved();

    bool dragging_ = false;

private:
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vector2 velocity_{};
    Vector2 pointerStartLocal_{};
    Vector2 contentStart_{};
    Vector2 prevPosition_{};
    Vector2 lastNotified_{};
    bool havePrev_ = false;
};

}  // namespace kf::engine
