#pragma once
// Base of the groups that place their children in a row or a column: padding, spacing, where the
// children sit when they do not fill the group, and whether the group sets their sizes.
// The UI lays groups out before every hit test and draw; SetLayoutNow() does it at once.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/text_anchor.hpp"

namespace kf::engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // The group sets its children's width / height (from their min, preferred and flexible sizes).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Spare room is shared out among the children (their slots, or their sizes when controlled).
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    // Places the children now.
    void SetLayoutNow();
    // Size the group needs for its children at their preferred sizes, padding included.
    Vector2 PreferredSize() const;

    // Children the group places: active ones not marked to be ignored.
    std::vector<RectTransform*> LayoutChildren() const;

    struct ChildSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    // Sizes of a child along x (axis 0) or y (axis 1) as the group sees them.
    ChildSizes SizesOf(RectTransform* child, int axis) const;

protected:
    // 0 for a row, 1 for a column.
    virtual int mainAxis() const = 0;

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
};

}  // namespace kf::engine
