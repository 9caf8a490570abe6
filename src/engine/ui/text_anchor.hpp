#pragma once
// Where content sits inside a rectangle: the nine combinations of top/middle/bottom and
// left/centre/right.
#include "engine/base/math.hpp"

namespace kf::engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along x (left to right) and along y (bottom to top).
inline Vector2 AnchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

}  // namespace kf::engine
