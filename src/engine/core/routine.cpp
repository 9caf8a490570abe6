/*
 * Links coroutines into a chain that the frame loop tracks through one RoutineTask. Joining stores
 * the task and the parent in the child's promise and starts the child at once; when the child
 * ends, control passes straight back to the parent, or the task is marked finished if there is
 * none. The task's leaf has to follow these moves, since it names the innermost routine, and a
 * wait is recorded in the task with its starting time and frame.
 */
#include "engine/core/routine.hpp"

#include <exception>

#include "engine/base/log.hpp"
#include "engine/core/routine_task.hpp"
#include "engine/core/time_state.hpp"

namespace kf::engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.failed) {
        // Stopped on an error: the joining routines do not go on as if it had done its work.
        if (p.task) p.task->stopped = true;
        return std::noop_coroutine();
    }
    if (p.parent) {
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    if (p.task) p.task->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    failed = true;
    try {
        // Rethrown only to sort the error by type; both handlers log it, and the failed flag then
        // steers FinalAwaiter.
        throw;
    } catch (const std::exception& e) {
        log::Errorf("[Routine] A routine stopped on an error: {}", e.what());
    } catch (...) {
        log::Error("[Routine] A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    detail::RoutineTask* task = parent.promise().task;
    // The child is still suspended before its first statement, so both links stand before its body
    // runs and its own waits reach the same task.
    h_.promise().task = task;
    h_.promise().parent = parent;
    if (task) task->leaf = h_;
    return h_;
}

bool WaitAwaiter::await_ready() const {
    // Without a predicate, Until suspends while While goes on at once.
    switch (spec.kind) {
        case WaitSpec::Kind::Until:
            return spec.pred && spec.pred();
        case WaitSpec::Kind::While:
            return !spec.pred || !spec.pred();
        default:
            return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    detail::RoutineTask* task = h.promise().task;
    if (!task) return;
    task->leaf = h;
    task->SetWait(spec);
}

namespace detail {
void RoutineTask::SetWait(WaitSpec spec) {
    const TimeState& c = Clock();
    // The start must come from the clock the wait is measured on, or a changed time scale would
    // distort it.
    waitStart = spec.kind == WaitSpec::Kind::Realtime ? c.unscaledTime : c.time;
    waitFrame = c.frame;
    waitSetAtEndOfFrame = c.inEndOfFrame;
    wait = std::move(spec);
}
}  // namespace detail

namespace Wait {
WaitAwaiter Seconds(float seconds) { return {WaitSpec{WaitSpec::Kind::Seconds, seconds, {}}}; }
WaitAwaiter Realtime(float seconds) { return {WaitSpec{WaitSpec::Kind::Realtime, seconds, {}}}; }
WaitAwaiter NextFrame() { return {WaitSpec{WaitSpec::Kind::NextFrame, 0, {}}}; }
WaitAwaiter EndOfFrame() { return {WaitSpec{WaitSpec::Kind::EndOfFrame, 0, {}}}; }
WaitAwaiter Until(std::function<bool()> pred) { return {WaitSpec{WaitSpec::Kind::Until, 0, std::move(pred)}}; }
WaitAwaiter While(std::function<bool()> pred) { return {WaitSpec{WaitSpec::Kind::While, 0, std::move(pred)}}; }
}  // namespace Wait

}  // namespace kf::engine
