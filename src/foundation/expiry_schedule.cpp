/*
 * Keeps one optional expiry time and compares it with the TrueTime clock. Starting asks for a call
 * at a stored expiry, or else applies the first-start choice; a reset stores now plus the delay,
 * and the expiry call clears it. The profile is held weakly, so saving does nothing once it is
 * gone.
 */
#include "foundation/expiry_schedule.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.hpp"
#include "foundation/current_user.hpp"
#include "foundation/true_time.hpp"

namespace kf {

using engine::DateTime;

ExpirySchedule::ExpirySchedule(std::weak_ptr<CurrentUser> u, std::string id, std::string element, int64_t delayTicks,
                               FirstStart firstStart)
    : user(std::move(u)), delay(delayTicks), element_(std::move(element)), firstStart_(firstStart) {
    uniqueID = std::move(id);
}

void ExpirySchedule::SaveUser() const {
    if (auto u = user.lock()) u->Save();
}

std::optional<ScheduledTask::NextCall> ExpirySchedule::OnStart(DateTime) {
    if (ExpiredTime) return NextCall::At([this] { OnExpired(); }, *ExpiredTime);
    switch (firstStart_) {
        case FirstStart::StartCounting:
            ExpiredTime = DateTime{TrueTime::Now().ticks + delay};
            SaveUser();
            break;
        case FirstStart::ReadySave:
            SaveUser();
            break;
        case FirstStart::ReadyNoSave:
            break;
    }
    return std::nullopt;
}

void ExpirySchedule::OnExpired() {
    // Checks the clock again, so a call that comes early or while the time is unknown leaves the
    // expiry stored.
    if (TrueTime::IsKnown() && ExpiredTime && *ExpiredTime <= TrueTime::Now()) ExpiredTime.reset();
    TrueTime::Unschedule(this);
}

bool ExpirySchedule::IsCountDown() const {
    auto now = TrueTime::TryNow();
    return now && ExpiredTime && *ExpiredTime >= *now;
}

void ExpirySchedule::OnResetTimer() {
    if (IsCountDown()) return;
    // IsCountDown is also false while the time is unknown; without this check a stored expiry
    // could be overwritten.
    if (!TrueTime::IsKnown()) {
        engine::log::Warnf("[{}] Reset asked before the clock knows the time; nothing changes", uniqueID);
        return;
    }
    ExpiredTime = DateTime{TrueTime::Now().ticks + delay};
    SaveUser();
    SendReminders();
}

std::optional<int64_t> ExpirySchedule::RemainingTicks() const {
    auto now = TrueTime::TryNow();
    if (!now || !ExpiredTime) return std::nullopt;
    return std::max<int64_t>(0, ExpiredTime->ticks - now->ticks);
}

std::string ExpirySchedule::GetTimer() const {
    auto left = RemainingTicks();
    if (!left) return "...";
    // RemainingTicks turns a passed expiry into zero, so this separates it from one due exactly
    // now, which shows 00:00:00.
    if (!IsCountDown()) return "Timeup";
    int64_t s = *left / DateTime::kTicksPerSecond;
    // Hours are not wrapped into days: 93784 seconds reads 26:03:04.
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

void ExpirySchedule::Serialize(TaskElement& xml) const { xml.SetTime("time", ExpiredTime); }

bool ExpirySchedule::Deserialize(const TaskElement& xml) { return xml.GetTime("time", ExpiredTime); }

}  // namespace kf
