#pragma once
// Frame time: scaled and unscaled deltas, totals, the time scale and the frame counter.

namespace kf::engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static float timeSinceLevelLoad();
    static float realtimeSinceStartup();
    // True when every frame is exactly 1/60 s (headless runs and tests).
    static bool isFixedStep();
    static constexpr float kFixedDelta = 1.0f / 60.0f;
};

}  // namespace kf::engine
