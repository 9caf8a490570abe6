#pragma once
// Places its children in a row, left to right.
#include "engine/ui/layout_group.hpp"

namespace kf::engine {

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    int mainAxis() const override { return 0; }
};

}  // namespace kf::engine
