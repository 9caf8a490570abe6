/*
 * Owns the single clock and gives read access to it through Time, whose one setter changes the
 * time scale.
 */
#include "engine/core/time.hpp"

#include "engine/core/time_state.hpp"

namespace kf::engine {

namespace detail {
TimeState& Clock() {
    static TimeState s;
    return s;
}
}  // namespace detail

using detail::Clock;

float Time::deltaTime() { return Clock().delta; }
float Time::unscaledDeltaTime() { return Clock().unscaledDelta; }
float Time::time() { return static_cast<float>(Clock().time); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
double Time::timeAsDouble() { return Clock().time; }
double Time::unscaledTimeAsDouble() { return Clock().unscaledTime; }
float Time::timeScale() { return Clock().scale; }
// A negative scale becomes 0, which pauses scaled time rather than running it backwards.
void Time::SetTimeScale(float scale) { Clock().scale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return Clock().frame; }
// Subtracted as doubles before narrowing, so a short span stays precise after a long run.
float Time::timeSinceLevelLoad() { return static_cast<float>(Clock().time - Clock().levelLoadTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtime); }
bool Time::isFixedStep() { return Clock().fixedStep; }

}  // namespace kf::engine
