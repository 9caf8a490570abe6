#include "engine/core/rect_transform.hpp"

namespace kf::engine {
namespace {
Vector2 gRootSize{1280, 720};
}

void RectTransform::SetRootSize(Vector2 size) { gRootSize = size; }
Vector2 RectTransform::RootSize() { return gRootSize; }

Vector2 RectTransform::size() const {
    Vector2 parentSize = gRootSize;
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) parentSize = p->size();
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace kf::engine
