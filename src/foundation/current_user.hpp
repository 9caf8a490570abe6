#pragma once
// The player profile: owns the twelve timed tasks (free rewards, chests, sales, the game day, the
// online reward and lives) and stores their times as XML under "currentUser".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/expiry_schedule.hpp"
#include "foundation/life_system_task.hpp"
#include "foundation/timed_schedules.hpp"

namespace kf {

class User {
public:
    virtual ~User() = default;
    std::string name;
};

class CurrentUser : public User, public std::enable_shared_from_this<CurrentUser> {
public:
    inline static const char* const Str_onlineReward_Element = "onlineReward_Element";
    inline static const char* const Str_freeCoinSchedule_Element = "freeCoinScheduleElement";
    inline static const char* const Str_freeCoinVideoSchedule_Element = "freeCoinVideoScheduleElement";
    inline static const char* const Str_freeGemSchedule_Element = "freeGemScheduleElement";
    inline static const char* const Str_freeGemVideoSchedule_Element = "freeGemVideoScheduleElement";
    inline static const char* const Str_CommonChestSchedule_Element = "commonChestScheduleElement";
    inline static const char* const Str_EpicChestSchedule_Element = "epicChestScheduleElement";
    inline static const char* const Str_OnedaySchedule_Element = "OnedayScheduleElement";
    inline static const char* const Str_FreeSpinVideoSchedule = "FreeSpinVideoScheduleElement";
    inline static const char* const Str_X2SuperSaleSchedule = "FreeX2SuperSaleScheduleElement";
    inline static const char* const Str_HeroSaleSchedule = "HeroSaleScheduleElement";
    inline static const char* const Str_Life_Element = "life";

    // A new profile: empty ids and name, the device id, no last save, twelve fresh tasks.
    static std::shared_ptr<CurrentUser> Create();

    // The current profile (a fresh one is made on first use when none was set).
    static std::shared_ptr<CurrentUser> main();
    // Makes the profile current and hands its twelve tasks to the game clock.
    static void SetMain(std::shared_ptr<CurrentUser> user);

    std::shared_ptr<OnlineRewardSchedule> onlineRewardSchedule;
    std::shared_ptr<FreeCoinSchedule> _freeCoinSchedule;
    std::shared_ptr<FreeCoinVideoSchedule> _freeCoinVideoSchedule;
    std::shared_ptr<FreeGemSchedule> _freeGemSchedule;
    std::shared_ptr<FreeGemVideoSchedule> _freeGemVideoSchedule;
    std::shared_ptr<CommonChestSchedule> _CommonChestSchedule;
    std::shared_ptr<EpicChestSchedule> _EpicChestSchedule;
    std::shared_ptr<OnedaySchedule> _OnedaySchedule;
    std::shared_ptr<FreeSpinVideoSchedule> _FreeSpinVideoSchedule;
    std::shared_ptr<X2SuperSaleSchedule> _X2SuperSaleSchedule;
    std::shared_ptr<SaleHeroSchedule> _SaleHeroSchedule;
    std::shared_ptr<LifeSystemTask> lifeSystem;
    std::string userID;
    std::string hardwareID;
    std::optional<int64_t> lastSave;  // ticks

    // Writes the profile to the preference store (with its checksum, in one commit).
    void Save();
    // The stored text: root "user" with its attributes and twelve task elements, two-space indent.
    std::string Serialize() const;
    // A profile read from a stored text; null when the text is not the profile's XML or any task
    // element is missing or holds a number that does not parse.
    static std::shared_ptr<CurrentUser> Deserialize(std::string_view xmlText);
    // The profile's JSON form: one object with "name", "device", one member per task element (its
    // attributes as texts) in field order, then "life". The game keeps the XML form; this one is for
    // tools and carries neither the user id nor the last save.
    std::string SerializeJSON() const;
    // A profile read from the JSON form; null when the text is not such an object, a member has the
    // wrong type, a task member is missing or a task's time does not parse.
    static std::shared_ptr<CurrentUser> DeserializeJSON(std::string_view jsonText);
    // Same user and device ids.
    bool CompareTo(const CurrentUser& another) const;

    // The tasks in the order the clock receives them.
    std::vector<std::shared_ptr<ScheduledTask>> TasksInScheduleOrder() const;

private:
    CurrentUser() = default;
    void MakeTasks();
    inline static std::shared_ptr<CurrentUser> main_;
};

}  // namespace kf
