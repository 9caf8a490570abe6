#pragma once
// The profile's eleven countdowns: the free chests, free coins and gems (plain and by video), the
// spin by video, the game day, the online reward and the two sale windows. Each is an
// ExpirySchedule with its own length, first-start rule, timer form and reminders. Timers never show
// a negative time: an expiry that has passed reads as zero.
#include <memory>
#include <string>

#include "foundation/expiry_schedule.hpp"

namespace kf {

class CurrentUser;

// Timer forms of the time left (all "..." while the clock's time is unknown or nothing is stored).
namespace timer_text {
// "02:05:09": hours of the day (whole days dropped), minutes, seconds.
std::string HoursOfDayColons(int64_t ticks);
// "07H 30M 05S".
std::string HoursOfDayLetters(int64_t ticks);
// "02:05": hours of the day and minutes.
std::string HoursAndMinutes(int64_t ticks);
// "2D 04H 30M".
std::string Days(int64_t ticks);
// "30:00:00": whole hours (not limited to 24), minutes, seconds.
std::string TotalHours(int64_t ticks);
}  // namespace timer_text

// The free common chest of the store's chest tab (one day).
class CommonChestSchedule : public ExpirySchedule {
public:
    explicit CommonChestSchedule(std::weak_ptr<CurrentUser> user);
    std::string GetTimer() const override;

protected:
    void SendReminders() override;
};

// The free epic chest (three days).
class EpicChestSchedule : public ExpirySchedule {
public:
    explicit EpicChestSchedule(std::weak_ptr<CurrentUser> user);
    std::string GetTimer() const override;

protected:
    void SendReminders() override;
};

// Free coins of the store's notice mark (six hours).
class FreeCoinSchedule : public ExpirySchedule {
public:
    explicit FreeCoinSchedule(std::weak_ptr<CurrentUser> user);

protected:
    void SendReminders() override;
};

// Free coins for a rewarded video (three hours).
class FreeCoinVideoSchedule : public ExpirySchedule {
public:
    explicit FreeCoinVideoSchedule(std::weak_ptr<CurrentUser> user);
};

// Free gems of the store's notice mark (six hours).
class FreeGemSchedule : public ExpirySchedule {
public:
    explicit FreeGemSchedule(std::weak_ptr<CurrentUser> user);

protected:
    void SendReminders() override;
};

// Free gems for a rewarded video (three hours).
class FreeGemVideoSchedule : public ExpirySchedule {
public:
    explicit FreeGemVideoSchedule(std::weak_ptr<CurrentUser> user);
};

// The pause between casino spins by video (one minute).
class FreeSpinVideoSchedule : public ExpirySchedule {
public:
    explicit FreeSpinVideoSchedule(std::weak_ptr<CurrentUser> user);
};

// The game day: the new-day reset runs whenever it is not counting down, then restarts it.
class OnedaySchedule : public ExpirySchedule {
public:
    explicit OnedaySchedule(std::weak_ptr<CurrentUser> user);
    std::string GetTimer() const override;
    std::string GetTimerMinutesAndHour() const;
    std::string GetTimerMinutesAndHourAndSecond() const;
};

// Kept and stored like the others; the online-time reward itself counts the clock's seconds.
class OnlineRewardSchedule : public ExpirySchedule {
public:
    explicit OnlineRewardSchedule(std::weak_ptr<CurrentUser> user);
};

// The hero-sale window, started the first time the daily gift popup is shown.
class SaleHeroSchedule : public ExpirySchedule {
public:
    explicit SaleHeroSchedule(std::weak_ptr<CurrentUser> user);
    std::string GetTimer() const override;
    std::string GetTimerMinutesAndHour() const;
    std::string GetTimerMinutesAndHourAndSecond() const;
};

// The double-sale window.
class X2SuperSaleSchedule : public ExpirySchedule {
public:
    explicit X2SuperSaleSchedule(std::weak_ptr<CurrentUser> user);
};

}  // namespace kf
