#pragma once
// Internal: the frame loop's record of one started routine.
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace kf::engine {
class Component;
namespace detail {

struct RoutineTask {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Routine root;
    Routine::Handle leaf;  // the innermost routine that is waiting
    WaitSpec wait;
    double waitStart = 0;  // scaled or unscaled time when the wait began
    int waitFrame = 0;     // frame in which the wait began
    bool waitSetAtEndOfFrame = false;
    bool finished = false;
    bool stopped = false;
    bool running = false;
    void SetWait(WaitSpec spec);
};

}  // namespace detail
}  // namespace kf::engine
