/*
 * Scrolls a horizontal row of items so that one comes to rest in the centre of the view.
 * LayoutItems places the items and records their centres, which TargetX, NearestIndex and
 * CalculateOffset rely on, so it runs before a scroll or drag starts. The base class handles the
 * dragging itself, using the CalculateOffset here for its limits. On release OnEndDrag picks an
 * item, and LateUpdate glides to it and reports when it has settled.
 */
#include "engine/ui/snap_scroll_list.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace kf::engine {

SnapScrollList::SnapScrollList() {
    horizontal = true;
    vertical = false;
    movementType = MovementType::Elastic;
    inertia = false;
}

std::vector<Transform*> SnapScrollList::Items() const {
    std::vector<Transform*> out;
    if (RectTransform* c = content())
        for (Transform* t : c->children())
            if (t->gameObject()->activeSelf() && !t->gameObject()->IsDestroyPending() &&
                t->gameObject()->rectTransform())
                out.push_back(t);
    return out;
}

GameObject* SnapScrollList::GetItem(int index) const {
    auto items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)]->gameObject();
}

GameObject* SnapScrollList::selectedItem() const { return GetItem(selected_); }

// Rebuilds centers_ from the items' present sizes. Widths of 100 and 200 with a spacing of 10 give
// centres 50 and 210 and a content width of 310.
void SnapScrollList::LayoutItems() {
    RectTransform* c = content();
    if (!c) return;
    auto items = Items();
    centers_.clear();
    float x = 0, height = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* rt = items[i]->gameObject()->rectTransform();
        Vector2 s = rt->size();
        if (i) x += spacing;
        centers_.push_back(x + s.x / 2);
        rt->anchorMin = rt->anchorMax = {0, 0.5f};
        // With both anchors at one point sizeDelta is the full size, so the size read before the
        // anchors changed is written back to preserve it.
        rt->sizeDelta = s;
        rt->anchoredPosition = {x + s.x * rt->pivot.x, (rt->pivot.y - 0.5f) * s.y};
        x += s.x;
        height = std::max(height, s.y);
    }
    // the content's left edge sits at the viewport's centre plus the scroll position
    c->anchorMin = c->anchorMax = {0.5f, 0.5f};
    c->pivot = {0, 0.5f};
    c->sizeDelta = {x, height};
    if (centers_.empty()) return;
    selected_ = std::clamp(selected_, 0, itemCount() - 1);
    if (!placed_) {
        // the first time there are items, the selected one starts in the centre
        placed_ = true;
        SetContentPosition({TargetX(selected_), contentPosition().y});
    }
}

// The content's left edge is its pivot and is anchored to the centre of the view, so moving it
// left by an item's centre brings that item to the middle.
float SnapScrollList::TargetX(int index) const {
    if (centers_.empty()) return 0;
    return -centers_[static_cast<size_t>(std::clamp(index, 0, itemCount() - 1))];
}

int SnapScrollList::NearestIndex() const {
    if (centers_.empty()) return 0;
    float x = contentPosition().x;
    int best = 0;
    for (int i = 1; i < itemCount(); ++i)
        if (std::fabs(x - TargetX(i)) < std::fabs(x - TargetX(best))) best = i;
    return best;
}

Vector2 SnapScrollList::CalculateOffset(Vector2 delta) const {
    if (movementType == MovementType::Unrestricted || centers_.empty()) return {};
    // the first and the last item may come to the centre, no further
    float x = contentPosition().x + delta.x;
    // Later items need a more negative position, so the last one gives the lower limit. Centres 50
    // and 210 allow -210 to -50; a position of -20 gives an offset of -30.
    float lo = TargetX(itemCount() - 1), hi = TargetX(0);
    return {std::clamp(x, lo, hi) - x, 0};
}

void SnapScrollList::ScrollToIndex(int index, bool animate) {
    LayoutItems();
    if (centers_.empty()) return;
    selected_ = std::clamp(index, 0, itemCount() - 1);
    StopMovement();
    glideSpeed_ = 0;
    if (animate) {
        mode_ = Mode::Gliding;
    } else {
        SetContentPosition({TargetX(selected_), contentPosition().y});
        // The content is already in place, but onSettled waits for LateUpdate rather than firing
        // inside this call.
        mode_ = Mode::JumpPending;
    }
}

void SnapScrollList::OnBeginDrag(PointerEventData& e) {
    LayoutItems();
    // During a glide the selected item may still be far from the centre, so the nearest one is
    // what the drag really starts from.
    dragStartIndex_ = mode_ == Mode::Idle ? selected_ : NearestIndex();
    mode_ = Mode::Idle;
    ScrollRect::OnBeginDrag(e);
    dragStartX_ = contentPosition().x;
    dragStartTime_ = Time::unscaledTime();
}

void SnapScrollList::OnEndDrag(PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (centers_.empty()) return;
    int target = NearestIndex();
    float v = velocity().x;  // canvas units per second over the last frames of the drag
    float moved = contentPosition().x - dragStartX_;
    bool flick = Time::unscaledTime() - dragStartTime_ <= swipeTime && std::fabs(moved) >= swipeDistance;
    // The extra step applies only if the drag has not already reached another item, so one swipe
    // does not skip past it. Starting at item 1 and moved by -60 in a quick flick, with 1 still
    // nearest, the target becomes 2.
    if (target == dragStartIndex_ && (std::fabs(v) >= swipeSpeed || flick)) {
        float dir = std::fabs(v) >= swipeSpeed ? v : moved;
        target += dir < 0 ? 1 : -1;  // content pulled left brings the next item in
    }
    selected_ = std::clamp(target, 0, itemCount() - 1);
    StopMovement();
    glideSpeed_ = 0;
    mode_ = Mode::Gliding;
}

void SnapScrollList::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        TrackDragVelocity(dt);
        NotifyIfMoved();
        return;
    }
    LayoutItems();
    if (mode_ == Mode::Gliding && !centers_.empty()) {
        float x = contentPosition().x, target = TargetX(selected_);
        float next = SmoothDamp(x, target, glideSpeed_, snapTime, dt);
        // The damped approach only creeps closer near the end, so the last half unit is closed at
        // once to let the glide finish.
        if (std::fabs(next - target) < 0.5f) {
            next = target;
            glideSpeed_ = 0;
        }
        SetContentPosition({next, contentPosition().y});
        NotifyIfMoved();
        if (next == target) {
            // The mode is reset before the callback, so a listener that calls ScrollToIndex keeps
            // the mode it starts.
            mode_ = Mode::Idle;
            onSettled.Invoke(selected_);
        }
        return;
    }
    if (mode_ == Mode::JumpPending) {
        mode_ = Mode::Idle;
        onSettled.Invoke(selected_);
    }
    NotifyIfMoved();
}

}  // namespace kf::engine
