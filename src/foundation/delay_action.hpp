#pragma once
// A wait of a random whole number of frames, kept as its two bounds; each reading draws afresh.
namespace kf {

struct DelayAction {
    int minFrame = 0;
    int maxFrame = 0;

    // A whole number from minFrame (included) to maxFrame (excluded), from the game's random stream;
    // minFrame when the range is empty.
    int delay() const;
};

}  // namespace kf
