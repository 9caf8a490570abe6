/*
 * Sets up each countdown by handing ExpirySchedule a name, an element key, a length in ticks and a
 * first-start rule, then adds timer text and reminders where a kind has its own. The timers take
 * RemainingTicks from the base and pass it to a timer_text formatter, with "..." standing for an
 * empty result. The reminders all go through SendRewardReminder to the notifications manager.
 * Kinds without an override keep the base's behaviour.
 */
#include "foundation/timed_schedules.hpp"

#include <fmt/format.h>

#include "engine/localization/localization.hpp"
#include "foundation/current_user.hpp"
#include "foundation/game_notifications_manager.hpp"

namespace kf {

using engine::DateTime;
using FS = ExpirySchedule::FirstStart;
using GNM = GameNotificationsManager;

namespace {
// Lengths are multiples of these tick counts. They need 64 bits: three hours are already
// 108,000,000,000 ticks.
constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kMinute = DateTime::kTicksPerMinute;
constexpr int64_t kHour = DateTime::kTicksPerHour;
constexpr int64_t kDay = DateTime::kTicksPerDay;

// Whole seconds of a span, never negative.
int64_t Seconds(int64_t ticks) { return ticks > 0 ? ticks / kSecond : 0; }

// A reward reminder, timed by the device clock from the moment of the reset.
void SendRewardReminder(int id, const char* titleKey, const char* bodyKey, int64_t offset) {
    // Until the notifications manager is initialised the reminder is dropped, not queued for
    // later.
    if (!GNM::Initialized()) return;
    DateTime at{engine::DeviceClock::Now().ticks + offset};
    GNM::I().SendNotification(id, engine::Localization::Get(titleKey), engine::Localization::Get(bodyKey), at,
                              std::nullopt, true, "", GNM::kSmallIcon, GNM::kLargeIcon);
}
}  // namespace

namespace timer_text {
// 26 hours, 3 minutes and 4 seconds are 93784 seconds and read "02:03:04": the % 24 drops the
// whole day.
std::string HoursOfDayColons(int64_t ticks) {
    int64_t s = Seconds(ticks);
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}
std::string HoursOfDayLetters(int64_t ticks) {
    int64_t s = Seconds(ticks);
    return fmt::format("{:02}H {:02}M {:02}S", (s / 3600) % 24, (s / 60) % 60, s % 60);
}
// Seconds are cut off, not rounded, so the last 59 seconds already read "00:00".
std::string HoursAndMinutes(int64_t ticks) {
    int64_t s = Seconds(ticks);
    return fmt::format("{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60);
}
// Only the day count is unpadded and unlimited; 2 days, 4 hours, 30 minutes and 59 seconds read
// "2D 04H 30M".
std::string Days(int64_t ticks) {
    int64_t s = Seconds(ticks);
    return fmt::format("{}D {:02}H {:02}M", s / 86400, (s / 3600) % 24, (s / 60) % 60);
}
// The width of two is a minimum, so 100 hours read "100:00:00" in full.
std::string TotalHours(int64_t ticks) {
    int64_t s = Seconds(ticks);
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}
}  // namespace timer_text

// ---- Chests ----

CommonChestSchedule::CommonChestSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "CommonChestSchedule", CurrentUser::Str_CommonChestSchedule_Element, kDay,
                     FS::ReadySave) {}

// An empty result must be caught before *left is read, since dereferencing an empty optional is
// undefined.
std::string CommonChestSchedule::GetTimer() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursOfDayColons(*left) : "...";
}

void CommonChestSchedule::SendReminders() {
    SendRewardReminder(GNM::kCommonChestReminderId, "Notify.CommonChest.Title", "Notify.CommonChest.Body", 3 * kHour);
}

EpicChestSchedule::EpicChestSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "EpicChestSchedule", CurrentUser::Str_EpicChestSchedule_Element, 3 * kDay,
                     FS::StartCounting) {}

std::string EpicChestSchedule::GetTimer() const {
    auto left = RemainingTicks();
    // The order matters: an unknown time shows "..." first, and only a known time that is no
    // longer counting down shows "Timeup" in place of "0D 00H 00M".
    if (!left) return "...";
    if (!IsCountDown()) return "Timeup";
    return timer_text::Days(*left);
}

// The offset repeats the three days given to the constructor, so change both together to keep the
// reminder at the end of the countdown.
void EpicChestSchedule::SendReminders() {
    SendRewardReminder(GNM::kEpicChestReminderId, "Notify.EpicChest.Title", "Notify.EpicChest.Body", 3 * kDay);
}

// ---- Free coins and gems ----

FreeCoinSchedule::FreeCoinSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "FreeCoinSchedule", CurrentUser::Str_freeCoinSchedule_Element, 6 * kHour,
                     FS::StartCounting) {}

// Uses the same six hours as this schedule's length.
void FreeCoinSchedule::SendReminders() {
    SendRewardReminder(GNM::kFreeCoinReminderId, "Notify.FreeCoin.Title", "Notify.FreeCoin.Body", 6 * kHour);
}

// Half the length of the plain coin countdown, with the ReadySave first start instead of
// StartCounting and no reminder of its own.
FreeCoinVideoSchedule::FreeCoinVideoSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "FreeCoinVideoSchedule", CurrentUser::Str_freeCoinVideoSchedule_Element, 3 * kHour,
                     FS::ReadySave) {}

FreeGemSchedule::FreeGemSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "FreeGemSchedule", CurrentUser::Str_freeGemSchedule_Element, 6 * kHour,
                     FS::StartCounting) {}

// Like the coin reminder, this repeats the constructor's six hours and must follow any change to
// them.
void FreeGemSchedule::SendReminders() {
    SendRewardReminder(GNM::kFreeGemReminderId, "Notify.FreeGem.Title", "Notify.FreeGem.Body", 6 * kHour);
}

FreeGemVideoSchedule::FreeGemVideoSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "FreeGemVideoSchedule", CurrentUser::Str_freeGemVideoSchedule_Element, 3 * kHour,
                     FS::ReadySave) {}

FreeSpinVideoSchedule::FreeSpinVideoSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "FreeSpinVideoSchedule", CurrentUser::Str_FreeSpinVideoSchedule, kMinute,
                     FS::ReadySave) {}

// ---- The day, the online reward, the sales ----

OnedaySchedule::OnedaySchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "OnedaySchedule", CurrentUser::Str_OnedaySchedule_Element, kDay, FS::StartCounting) {
}

// With 7 hours, 30 minutes and 5 seconds left, this reads "07H 30M 05S" and the two methods below
// read "07:30" and "07:30:05".
std::string OnedaySchedule::GetTimer() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursOfDayLetters(*left) : "...";
}
// Hours come first in the text, despite the order in the name.
std::string OnedaySchedule::GetTimerMinutesAndHour() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursAndMinutes(*left) : "...";
}
std::string OnedaySchedule::GetTimerMinutesAndHourAndSecond() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursOfDayColons(*left) : "...";
}

OnlineRewardSchedule::OnlineRewardSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "OnlineRewardSchedule", CurrentUser::Str_onlineReward_Element, 30 * kSecond,
                     FS::StartCounting) {}

// The one schedule here that starts with ReadyNoSave.
SaleHeroSchedule::SaleHeroSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "SaleHeroSchedule", CurrentUser::Str_HeroSaleSchedule, kDay, FS::ReadyNoSave) {}

// This and the two methods below use the same three forms as OnedaySchedule, so a change to a
// shared formatter shows in both.
std::string SaleHeroSchedule::GetTimer() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursOfDayLetters(*left) : "...";
}
std::string SaleHeroSchedule::GetTimerMinutesAndHour() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursAndMinutes(*left) : "...";
}
std::string SaleHeroSchedule::GetTimerMinutesAndHourAndSecond() const {
    auto left = RemainingTicks();
    return left ? timer_text::HoursOfDayColons(*left) : "...";
}

// Defines no timer text or reminder of its own, so both come from the base.
X2SuperSaleSchedule::X2SuperSaleSchedule(std::weak_ptr<CurrentUser> u)
    : ExpirySchedule(std::move(u), "X2SuperSaleSchedule", CurrentUser::Str_X2SuperSaleSchedule, kDay, FS::ReadySave) {}

}  // namespace kf
