/*
 * Moves a content rectangle inside a viewport by dragging, springing and gliding. During a drag
 * OnDrag sets the position while LateUpdate samples its velocity; after release LateUpdate hands
 * that velocity to UpdateMotion. Both paths ask CalculateOffset how far the content is out of
 * bounds, then write through SetContentPosition. NotifyIfMoved compares against the last reported
 * position, so calling it from both OnDrag and LateUpdate does not report the same position twice.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui.hpp"

namespace kf::engine {
namespace {
// Encloses all four transformed corners, since under rotation two opposite corners would not give
// the full extent.
Rect BoundsOf(const Transform::Affine& m, Rect r) {
    Vector2 pts[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                      m.Apply({r.x, r.y + r.height})};
    Vector2 lo = pts[0], hi = pts[0];
    for (auto& p : pts) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject()->rectTransform();
}

// Advances a damped spring by one step, with a polynomial standing in for exp(-x) in the decay.
// The caller must keep speed between steps, or the motion restarts from rest each time.
float ScrollRect::SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // never overshoot the target
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// The result grows with the pull but stays below viewSize: over = 100 with a view of 200 gives
// about 43. The sign of over is kept.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * mathf::Sign(over);
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    c->SyncChain();
    v->SyncChain();
    Transform::Affine m = UI::CanvasAffine(v).Inverse() * UI::CanvasAffine(c);
    return BoundsOf(m, c->rect());
}

// Tests the bounds as they would be after delta, without moving anything. With a view from 0 to
// 200 and content starting at -20 and 500 wide, a delta of 50 puts the left edge at 30, so
// offset.x is -30. The 0.001 margins keep rounding noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content()) return offset;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float cMinX = cb.x + delta.x, cMaxX = cb.x + cb.width + delta.x;
    float cMinY = cb.y + delta.y, cMaxY = cb.y + cb.height + delta.y;
    if (horizontal) {
        float minOff = vb.x - cMinX, maxOff = vb.x + vb.width - cMaxX;
        if (minOff < -0.001f)
            offset.x = minOff;  // a gap on the left (also pins content narrower than the view)
        else if (maxOff > 0.001f)
            offset.x = maxOff;
    }
    if (vertical) {
        float minOff = vb.y - cMinY, maxOff = vb.y + vb.height - cMaxY;
        if (maxOff > 0.001f)
            offset.y = maxOff;  // a gap at the top (also pins content shorter than the view)
        else if (minOff < -0.001f)
            offset.y = minOff;
    }
    return offset;
}

Vector2 ScrollRect::contentPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->SyncLayout();
    c->anchoredPosition = p;
    c->SyncLayout();
}

// An axis where the content is no larger than the view gives 0, which also avoids dividing by
// zero. Content 500 wide at -75 in a view of 200 starting at 0 gives 75 / 300 = 0.25.
Vector2 ScrollRect::normalizedPosition() const {
    Rect cb = ContentBounds(), vb = ViewBounds();
    Vector2 out{0, 0};
    float spanX = cb.width - vb.width, spanY = cb.height - vb.height;
    out.x = spanX > 0.001f ? (vb.x - cb.x) / spanX : 0.0f;
    out.y = spanY > 0.001f ? (vb.y - cb.y) / spanY : 0.0f;
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetHorizontalNormalizedPosition(p.x);
    SetVerticalNormalizedPosition(p.y);
}

// Inverse of normalizedPosition: finds where the content's left edge must be and shifts by the
// difference. The speed is cleared so a running glide does not carry the content away again;
// listeners hear of the move at the next notification.
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    RectTransform* c = content();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float span = cb.width - vb.width;
    float wantMin = vb.x - x * span;
    c->SyncLayout();
    c->anchoredPosition.x += wantMin - cb.x;
    c->SyncLayout();
    velocity_.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    RectTransform* c = content();
    if (!c) return;
    Rect cb = ContentBounds(), vb = ViewBounds();
    float span = cb.height - vb.height;
    float wantMin = vb.y - y * span;
    c->SyncLayout();
    c->anchoredPosition.y += wantMin - cb.y;
    c->SyncLayout();
    velocity_.y = 0;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    dragging_ = true;
    velocity_ = {};
    // Keeping both starting points lets OnDrag work from the total pointer travel, so the rubber
    // band does not compound from event to event.
    pointerStartLocal_ = UI::ScreenToLocal(viewport(), e.position);
    contentStart_ = contentPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content()) return;
    Vector2 local = UI::ScreenToLocal(viewport(), e.position);
    Vector2 pos = contentStart_ + (local - pointerStartLocal_);
    if (!horizontal) pos.x = contentPosition().x;
    if (!vertical) pos.y = contentPosition().y;
    Vector2 offset = CalculateOffset(pos - contentPosition());
    // This puts the content exactly at its limit; the elastic branch then lets part of the pull
    // show. An offset of -100 in a view of 200 leaves the content about 43 past the end.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(pos);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Otherwise the first drag sample after enabling again could measure speed from an outdated
    // position.
    havePrev_ = false;
}

void ScrollRect::UpdateMotion(float dt) {
    if (!content() || dt <= 0) return;
    Vector2 offset = CalculateOffset({0, 0});
    if (offset == Vector2{0, 0} && velocity_ == Vector2{0, 0}) return;
    Vector2 pos = contentPosition();
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity_.x, &velocity_.y};
    float off[2] = {offset.x, offset.y};
    bool on[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!on[a]) {
            *v[a] = 0;
            continue;
        }
        // Out of bounds, the spring takes over from the glide and starts with the current
        // velocity, so a flick past the end slows and returns smoothly.
        if (movementType == MovementType::Elastic && off[a] != 0) {
            float speed = *v[a];
            *p[a] = SmoothDamp(*p[a], *p[a] + off[a], speed, elasticity, dt);
            if (std::fabs(speed) < 1) speed = 0;
            *v[a] = speed;
        } else if (inertia) {
            *v[a] *= std::pow(decelerationRate, dt);
            // Exponential decay never reaches zero by itself, so slow speeds are cut off. Raising
            // the rate to dt makes the decay independent of frame rate: at 0.135, a speed of 1000
            // is 135 after one second.
            if (std::fabs(*v[a]) < 1) *v[a] = 0;
            *p[a] += *v[a] * dt;
        } else {
            *v[a] = 0;
        }
    }
    if (movementType == MovementType::Clamped) {
        // Checks the proposed position before it is written, so the content is not placed past its
        // limit, and stops only the axis that hit it.
        Vector2 back = CalculateOffset(pos - contentPosition());
        pos += back;
        if (back.x != 0) velocity_.x = 0;
        if (back.y != 0) velocity_.y = 0;
    }
    SetContentPosition(pos);
}

void ScrollRect::TrackDragVelocity(float dt) {
    Vector2 pos = contentPosition();
    if (dragging_ && havePrev_ && dt > 0) {
        Vector2 now = (pos - prevPosition_) / dt;
        // Blending smooths out uneven pointer samples: a frame of 0.02 s moves the velocity a
        // fifth of the way to the newest reading, and frames of 0.1 s or more take it whole.
        float t = mathf::Clamp01(dt * 10);
        velocity_ = velocity_ + (now - velocity_) * t;
    }
    prevPosition_ = pos;
    havePrev_ = true;
}

void ScrollRect::NotifyIfMoved() {
    Vector2 pos = contentPosition();
    if (pos == lastNotified_) return;
    lastNotified_ = pos;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (!dragging_) UpdateMotion(dt);
    TrackDragVelocity(dt);
    NotifyIfMoved();
}

}  // namespace kf::engine
