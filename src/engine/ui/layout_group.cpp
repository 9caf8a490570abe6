/*
 * Measures the children of a group, fits them to the room inside its padding and places them in a
 * row or column. SetLayoutNow takes the list from LayoutChildren, sizes each child with SizesOf,
 * then writes anchors, size and position to it. PreferredSize uses the same list and measurements
 * without moving anything. SizesOf may call it on a nested group, so measuring can recurse down
 * the tree.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"

namespace kf::engine {
namespace {
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        GameObject* g = t->gameObject();
        if (!g->activeSelf() || g->IsDestroyPending()) continue;
        auto* rt = g->rectTransform();
        if (!rt) continue;
        if (auto* le = g->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

// On an axis the group controls, the preferred size comes from an enabled LayoutElement, then a
// nested group, then a Graphic, and is 0 failing those. On other axes the current size is both
// minimum and preferred, so the child is never shrunk.
LayoutGroup::ChildSizes LayoutGroup::SizesOf(RectTransform* child, int axis) const {
    GameObject* g = child->gameObject();
    auto* le = g->GetComponent<LayoutElement>();
    if (le && !le->enabled()) le = nullptr;
    auto pick = [&](float w, float h) { return axis == 0 ? w : h; };
    ChildSizes s;
    if (Controls(axis)) {
        float mn = le ? pick(le->minWidth, le->minHeight) : -1;
        float pr = le ? pick(le->preferredWidth, le->preferredHeight) : -1;
        if (pr < 0) {
            if (auto* lg = g->GetComponent<LayoutGroup>(); lg && lg->enabled())
                pr = Axis(lg->PreferredSize(), axis);
            else if (auto* gr = g->GetComponent<Graphic>())
                pr = Axis(gr->PreferredSize(), axis);
            else
                pr = 0;
        }
        s.min = std::max(mn, 0.0f);
        s.preferred = std::max(pr, s.min);
    } else {
        s.min = s.preferred = Axis(child->size(), axis);
    }
    float fl = le ? pick(le->flexibleWidth, le->flexibleHeight) : -1;
    s.flexible = std::max(fl, 0.0f);
    // Forced expansion gives a child without a flexible size a weight of 1; a larger weight set on
    // its element still wins.
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

Vector2 LayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    int main = mainAxis();
    float along = 0, across = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        along += SizesOf(kids[i], main).preferred + (i ? spacing : 0.0f);
        across = std::max(across, SizesOf(kids[i], 1 - main).preferred);
    }
    Vector2 out = main == 0 ? Vector2{along, across} : Vector2{across, along};
    out.x += padding.left + padding.right;
    out.y += padding.top + padding.bottom;
    return out;
}

void LayoutGroup::SetLayoutNow() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Rect r = rt->rect();
    float inner[2] = {r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    float start[2] = {padding.left, padding.top};  // from the left edge and down from the top edge
    Vector2 align = AnchorFraction(childAlignment);
    float frac[2] = {align.x, 1.0f - align.y};  // along x rightwards, along y downwards
    int main = mainAxis(), cross = 1 - main;
    size_t n = kids.size();

    std::vector<ChildSizes> ms(n);
    // The early return for no children matters here: n is unsigned, so n - 1 would wrap at zero.
    float totalMin = spacing * (n - 1), totalPref = totalMin, totalFlex = 0;
    for (size_t i = 0; i < n; ++i) {
        ms[i] = SizesOf(kids[i], main);
        totalMin += ms[i].min;
        totalPref += ms[i].preferred;
        totalFlex += ms[i].flexible;
    }
    float room = inner[main];
    float extra = std::max(0.0f, room - totalPref);
    float shrinkT = 1.0f;
    // When room is short, children move the same fraction between minimum and preferred: totals of
    // 100 and 200 in a room of 150 give 0.5. Below the total minimum the factor is 0 and the
    // children overflow.
    if (room < totalPref)
        shrinkT = totalPref > totalMin ? mathf::Clamp01((room - totalMin) / (totalPref - totalMin)) : 0.0f;

    std::vector<float> slot(n), size(n);
    float used = spacing * (n - 1);
    for (size_t i = 0; i < n; ++i) {
        float share = totalFlex > 0 ? extra * ms[i].flexible / totalFlex : 0.0f;
        if (Controls(main)) {
            size[i] = room < totalPref ? mathf::Lerp(ms[i].min, ms[i].preferred, shrinkT) : ms[i].preferred + share;
            slot[i] = size[i];
        } else {
            // The child keeps its size; its share of the spare room only widens its slot, inside
            // which it is aligned further down.
            size[i] = ms[i].preferred;
            slot[i] = size[i] + share;
        }
        used += slot[i];
    }
    float pos = start[main] + std::max(0.0f, room - used) * frac[main];

    for (size_t i = 0; i < n; ++i) {
        RectTransform* c = kids[i];
        ChildSizes cs = SizesOf(c, cross);
        float crossSize;
        // A flexible child fills the group across, others stop at their preferred size. Using the
        // larger of minimum and inner size as the upper bound keeps std::clamp's bounds in order
        // when the group is smaller than the minimum.
        if (Controls(cross))
            crossSize = cs.flexible > 0 ? std::max(cs.min, inner[cross])
                                        : std::clamp(cs.preferred, cs.min, std::max(cs.min, inner[cross]));
        else
            crossSize = cs.preferred;
        float crossPos = start[cross] + (inner[cross] - crossSize) * frac[cross];
        float mainPos = pos + (slot[i] - size[i]) * frac[main];
        pos += slot[i] + spacing;

        float x = main == 0 ? mainPos : crossPos, y = main == 0 ? crossPos : mainPos;
        float w = main == 0 ? size[i] : crossSize, h = main == 0 ? crossSize : size[i];
        c->anchorMin = c->anchorMax = {0, 1};
        c->sizeDelta = {w, h};
        // Positions are measured from the top left corner with y pointing up, hence the minus. The
        // pivot terms turn an edge into a pivot position: with pivot 0.5, x = 10 and w = 100 give
        // 60, y = 20 and h = 40 give -40.
        c->anchoredPosition = {x + c->pivot.x * w, -(y + (1 - c->pivot.y) * h)};
    }
}

}  // namespace kf::engine
