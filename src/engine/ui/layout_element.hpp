#pragma once
// Sizes a child of a layout group asks for. A negative value means "not set".
#include "engine/core/component.hpp"

namespace kf::engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  // the group leaves this child where it is
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace kf::engine
