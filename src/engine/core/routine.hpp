#pragma once
// Timed sequences written as C++20 coroutines. A routine belongs to a component; its first step runs
// inside StartRoutine, and each co_await on a Wait (or on another Routine, which it joins) hands
// control back to the frame loop until the wait ends.
//
//   Routine Popup::IEShow() {
//       co_await Wait::Seconds(0.3f);   // scaled time; 0 resumes on the next frame
//       co_await IEFlipCards();         // runs to its end before this one goes on
//   }
//
// Write routines as member functions or free functions taking their arguments by value; a lambda
// coroutine must outlive the routine, so do not use capturing lambdas.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace kf::engine {

namespace detail {
struct RoutineTask;
}

struct WaitSpec {
    enum class Kind { Seconds, Realtime, NextFrame, EndOfFrame, Until, While };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> pred;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineTask* task = nullptr;
        Handle parent;        // the routine waiting for this one, if any
        bool failed = false;  // ended on an error: the routines waiting for it end too

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    Handle handle() const { return h_; }

    // Joining: `co_await OtherRoutine();` inside a routine.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct WaitAwaiter {
    WaitSpec spec;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace Wait {
// Scaled seconds; 0 or less resumes on the next frame, also at time scale 0.
WaitAwaiter Seconds(float seconds);
// Unscaled seconds: runs on while the time scale is 0.
WaitAwaiter Realtime(float seconds);
// Resumes in the next frame, after Update.
WaitAwaiter NextFrame();
// Resumes at the end of this frame, after rendering.
WaitAwaiter EndOfFrame();
// Resumes once pred() is true (checked now, then once per frame after Update).
WaitAwaiter Until(std::function<bool()> pred);
// Resumes once pred() is false.
WaitAwaiter While(std::function<bool()> pred);
}  // namespace Wait

// Names a started routine so that it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace kf::engine
