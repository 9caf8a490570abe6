#pragma once
// Base of every timed task run by the game clock: an identity and the next call (a moment and an
// action). Each task writes its times as attributes of its own element in the stored profile.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/clock.hpp"
#include "foundation/time_span.hpp"

namespace kf {

// The attributes of one task element of the stored profile, in writing order.
struct TaskElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;

    void Set(std::string_view key, std::string value);
    std::optional<std::string> Get(std::string_view key) const;
    // Stores an optional date-time as its decimal tick count (nothing when absent).
    void SetTime(std::string_view key, const std::optional<engine::DateTime>& t);
    // Reads such an attribute: absent → nullopt in out; false when present but not a decimal integer.
    bool GetTime(std::string_view key, std::optional<engine::DateTime>& out) const;
};

class ScheduledTask {
public:
    struct NextCall {
        engine::DateTime time;
        std::function<void()> action;

        static NextCall At(std::function<void()> action, engine::DateTime time);
        // The clock's current time plus a span.
        static NextCall After(std::function<void()> action, TimeSpan span);
        // The clock's current time plus seconds, taken in whole milliseconds (halves to even).
        static NextCall AfterSeconds(std::function<void()> action, float spanSeconds);
    };

    virtual ~ScheduledTask() = default;

    std::string uniqueID;
    std::optional<NextCall> nextCall;

    // The first next call, or none (the task is then dropped at its first update).
    virtual std::optional<NextCall> OnStart(engine::DateTime time) = 0;
    virtual void Serialize(TaskElement& xml) const;
    // False when a stored attribute does not parse.
    virtual bool Deserialize(const TaskElement& xml);

    void Initialize(engine::DateTime dateTime) { nextCall = OnStart(dateTime); }
    // The per-frame check: runs the action once its time has come.
    void Update(engine::DateTime currentTime);
    void SetNextCall(std::function<void()> action, engine::DateTime time);
    // The clock's current time plus a span.
    void SetNextCall(std::function<void()> action, TimeSpan span);
    // The clock's current time plus seconds, taken in whole milliseconds (halves to even).
    void SetNextCall(std::function<void()> action, float spanSeconds);
    void SetNextCallSeconds(std::function<void()> action, float spanSeconds) {
        SetNextCall(std::move(action), spanSeconds);
    }
};

}  // namespace kf
