#pragma once
// Input played from a script: frame number -> buttons held and axis values. Frame 0 is the first input
// step after the script was added to Input. Tests and bots drive the player through it exactly as
// a person would through the keys.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.hpp"

namespace kf::engine {

class InputScript final : public InputSource {
public:
    // Holds the button in frames [from, to].
    InputScript& Hold(int fromFrame, int toFrame, std::string button);
    // Holds the button in one frame: a single press.
    InputScript& Press(int frame, std::string button) { return Hold(frame, frame, std::move(button)); }
    // Sets the axis in frames [from, to].
    InputScript& SetAxis(int fromFrame, int toFrame, std::string axis, float value);

    int frame() const { return frame_; }
    // Last frame with anything in it.
    int lastFrame() const;
    bool finished() const { return frame_ > lastFrame(); }

    void Advance() override { ++frame_; }
    bool ButtonHeld(std::string_view button) const override;
    float Axis(std::string_view axis) const override;

private:
    struct Span {
        int from, to;
        std::string name;
        float value;
    };
    std::vector<Span> buttons_;
    std::vector<Span> axes_;
    int frame_ = -1;
};

}  // namespace kf::engine
