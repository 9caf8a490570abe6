/*
 * Runs a task's action once its time has come, and keeps task attributes as text pairs for
 * storage. SetNextCall fills nextCall from a fixed time or a span from now, and Update compares it
 * with the time it is given. Running the action does not clear nextCall: the action itself sets a
 * new one or resets it, else the next Update runs it again. A task with no nextCall unschedules
 * itself.
 */
#include "foundation/scheduled_task.hpp"

#include <charconv>
#include <cmath>
#include <exception>

#include "engine/base/log.hpp"
#include "foundation/true_time.hpp"

namespace kf {

using engine::DateTime;

// Overwrites in place, so a key set through here stays unique and keeps its position.
void TaskElement::Set(std::string_view key, std::string value) {
    for (auto& [k, v] : attributes)
        if (k == key) {
            v = std::move(value);
            return;
        }
    attributes.emplace_back(std::string(key), std::move(value));
}

std::optional<std::string> TaskElement::Get(std::string_view key) const {
    for (auto& [k, v] : attributes)
        if (k == key) return v;
    return std::nullopt;
}

// An empty time writes nothing, and a value already under the key stays.
void TaskElement::SetTime(std::string_view key, const std::optional<DateTime>& t) {
    if (t) Set(key, std::to_string(t->ticks));
}

// An absent key is valid and leaves out empty; false means text that is not a whole number. "12x"
// fails because parsing must reach the end.
bool TaskElement::GetTime(std::string_view key, std::optional<DateTime>& out) const {
    out.reset();
    auto s = Get(key);
    if (!s) return true;
    int64_t ticks = 0;
    auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), ticks);
    if (ec != std::errc() || p != s->data() + s->size()) return false;
    out = DateTime{ticks};
    return true;
}

ScheduledTask::NextCall ScheduledTask::NextCall::At(std::function<void()> action, DateTime time) {
    return {time, std::move(action)};
}

ScheduledTask::NextCall ScheduledTask::NextCall::After(std::function<void()> action, TimeSpan span) {
    return {TrueTime::Now() + span, std::move(action)};
}

ScheduledTask::NextCall ScheduledTask::NextCall::AfterSeconds(std::function<void()> action, float spanSeconds) {
    // Rounds to whole milliseconds: 1.5 seconds become 1500.
    double ms = std::nearbyint(static_cast<double>(spanSeconds) * 1000.0);
    return After(std::move(action), TimeSpan::FromMilliseconds(static_cast<int64_t>(ms)));
}

void ScheduledTask::Serialize(TaskElement&) const {}
bool ScheduledTask::Deserialize(const TaskElement&) { return true; }

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) {
        TrueTime::Unschedule(this);
        return;
    }
    if (nextCall->time <= currentTime) {
        // Copy the action: it may replace nextCall while it runs.
        auto action = nextCall->action;
        // Exceptions end here with a log line, so a failing action does not reach the caller of
        // Update.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            engine::log::Errorf("[TrueTime] Task {} failed: {}", uniqueID, e.what());
        } catch (...) {
            engine::log::Errorf("[TrueTime] Task {} failed", uniqueID);
        }
    }
}

void ScheduledTask::SetNextCall(std::function<void()> action, DateTime time) {
    nextCall = NextCall::At(std::move(action), time);
}
void ScheduledTask::SetNextCall(std::function<void()> action, TimeSpan span) {
    nextCall = NextCall::After(std::move(action), span);
}
void ScheduledTask::SetNextCall(std::function<void()> action, float spanSeconds) {
    nextCall = NextCall::AfterSeconds(std::move(action), spanSeconds);
}

}  // namespace kf
