/*
 * Plays spans of buttons and axis values against a frame counter that Advance moves on by one per
 * input step. Hold and SetAxis only append spans; the queries search them for the current frame.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>

namespace kf::engine {

InputScript& InputScript::Hold(int fromFrame, int toFrame, std::string button) {
    // An end before the start is raised to it: Hold(5, 3) covers frame 5 alone.
    buttons_.push_back({fromFrame, std::max(fromFrame, toFrame), std::move(button), 1.0f});
    return *this;
}

InputScript& InputScript::SetAxis(int fromFrame, int toFrame, std::string axis, float value) {
    axes_.push_back({fromFrame, std::max(fromFrame, toFrame), std::move(axis), value});
    return *this;
}

int InputScript::lastFrame() const {
    // An empty script gives -1, so it counts as finished from frame 0.
    int last = -1;
    for (auto& s : buttons_) last = std::max(last, s.to);
    for (auto& s : axes_) last = std::max(last, s.to);
    return last;
}

bool InputScript::ButtonHeld(std::string_view button) const {
    for (auto& s : buttons_)
        if (s.name == button && frame_ >= s.from && frame_ <= s.to) return true;
    return false;
}

float InputScript::Axis(std::string_view axis) const {
    // The span added last wins where spans overlap.
    for (auto it = axes_.rbegin(); it != axes_.rend(); ++it)
        if (it->name == axis && frame_ >= it->from && frame_ <= it->to) return it->value;
    return 0.0f;
}

}  // namespace kf::engine
