#pragma once
// Places its children in a column, top to bottom.
#include "engine/ui/layout_group.hpp"

namespace kf::engine {

class VerticalLayoutGroup : public LayoutGroup {
protected:
    int mainAxis() const override { return 1; }
};

}  // namespace kf::engine
