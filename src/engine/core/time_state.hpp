#pragma once
// Internal: the frame loop's clock, shared by Time and the engine.

namespace kf::engine::detail {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double levelLoadTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool fixedStep = true;
    bool inEndOfFrame = false;
};

TimeState& Clock();

}  // namespace kf::engine::detail
