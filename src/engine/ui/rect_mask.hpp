#pragma once
// Clips everything below its object to its rectangle, for drawing and for pointers (the viewport of
// a scroll area).
#include "engine/core/component.hpp"

namespace kf::engine {

class RectMask : public Component {
public:
    // Extra room around the rectangle, in canvas units, that still shows.
    float softness = 0.0f;
};

}  // namespace kf::engine
