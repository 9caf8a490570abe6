#pragma once
// Resizes its rectangle to what the layout group on the same object needs (a scroll list's content
// growing with its items).
#include "engine/core/component.hpp"

namespace kf::engine {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes now (the UI does it before every hit test and draw).
    void SetLayoutNow();
};

}  // namespace kf::engine
