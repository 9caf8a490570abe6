/*
 * Works out the size and place of UI rectangles from anchors, pivot and sizeDelta, and keeps
 * anchoredPosition and the transform's local position in agreement. Sizes are computed on each
 * call by climbing through the rect parents to the shared root size. World queries first sync the
 * chain of ancestors, because the world matrix is built from local positions.
 */
#include "engine/core/rect_transform.hpp"

namespace kf::engine {
namespace {
Vector2 gRootSize{1280, 720};

const RectTransform* RectParent(const Transform* t) { return dynamic_cast<const RectTransform*>(t->parent()); }
}  // namespace

void RectTransform::SetRootSize(Vector2 size) { gRootSize = size; }
Vector2 RectTransform::RootSize() { return gRootSize; }

// Anchor span times parent size, plus sizeDelta: in a parent 1280 wide, anchors 0.25 to 0.75 and
// sizeDelta -40 give 640 - 40 = 600.
Vector2 RectTransform::size() const {
    Vector2 parentSize = gRootSize;
    if (auto* p = RectParent(this)) parentSize = p->size();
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

void RectTransform::SetSize(Vector2 s) {
    Vector2 parentSize = gRootSize;
    if (auto* p = RectParent(this)) parentSize = p->size();
    // Inverse of size(), valid for the parent's present size: with stretched anchors a later
    // parent resize changes the result again.
    sizeDelta = {s.x - parentSize.x * (anchorMax.x - anchorMin.x), s.y - parentSize.y * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::parentRect() const {
    if (auto* p = RectParent(this)) return p->rect();
    return {-gRootSize.x / 2, -gRootSize.y / 2, gRootSize.x, gRootSize.y};
}

// Same formulas as size() and rect(), without climbing the parents; the three must change
// together.
Rect RectTransform::RectIn(Vector2 parentSize) const {
    Vector2 s{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
              parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // A parent rect from -640, 1280 wide, with anchors 0 to 1 and pivot 0.25 gives -640 + 320 =
    // -320.
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::SyncLayout() {
    if (!RectParent(this)) return;
    SyncLayoutIn(parentRect());
}

void RectTransform::SyncLayoutIn(const Rect& parentRect) {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReferenceIn(parentRect);
    // If both positions changed since the last sync, the transform's wins. syncedLocal_ starts at
    // zero, so a non-zero local position also wins on the first sync.
    if (lp.x != syncedLocal_.x || lp.y != syncedLocal_.y) {
        // moved through the transform: that wins over the stored anchored position
        anchoredPosition = Vector2{lp.x, lp.y} - ref;
    } else {
        Vector2 p = ref + anchoredPosition;
        lp.x = p.x;
        lp.y = p.y;
        SetLocalPosition(lp);
    }
    // Without this the next sync would take the position written above for an outside move.
    syncedLocal_ = {lp.x, lp.y};
}

void RectTransform::SyncTree(Transform* t) {
    if (!t) return;
    if (auto* r = dynamic_cast<RectTransform*>(t)) r->SyncLayout();
    for (Transform* ch : t->children()) SyncTree(ch);
}

void RectTransform::SyncChain() {
    // parents first: a child's anchor reference depends on its parent's size only, but its world
    // place depends on every ancestor's local position
    Transform* chain[64];
    int n = 0;
    for (Transform* t = this; t && n < 64; t = t->parent()) chain[n++] = t;
    // chain[0] is this element, so counting down visits ancestors first.
    for (int i = n - 1; i >= 0; --i)
        if (auto* r = dynamic_cast<RectTransform*>(chain[i])) r->SyncLayout();
}

void RectTransform::GetLocalCorners(Vector2 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y};
    out[1] = {r.x, r.y + r.height};
    out[2] = {r.x + r.width, r.y + r.height};
    out[3] = {r.x + r.width, r.y};
}

void RectTransform::GetWorldCorners(Vector2 out[4]) {
    SyncChain();
    GetLocalCorners(out);
    Affine m = WorldAffine();
    for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Vector2 RectTransform::worldCenter() {
    SyncChain();
    return WorldAffine().Apply(rect().center());
}

}  // namespace kf::engine
