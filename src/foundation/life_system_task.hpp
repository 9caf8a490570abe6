#pragma once
// The lives of the profile: the count under "life" and the stored next-life and unlimited-period
// times. This slice keeps the stored times safe across saves; the refill countdown itself runs in
// the lives feature.
#include <memory>
#include <optional>

#include "foundation/scheduled_task.hpp"

namespace kf {

class CurrentUser;

class LifeSystemTask : public ScheduledTask {
public:
    static constexpr int MaxLife = 100;
    static constexpr int TimeLife = 3;  // minutes per life
    static constexpr const char* kLifeKey = "life";

    explicit LifeSystemTask(std::weak_ptr<CurrentUser> user);

    int64_t cooldownTime = 0;
    std::optional<engine::DateTime> nextLifeTime;
    std::optional<engine::DateTime> unlimitedLivesEnd;
    std::weak_ptr<CurrentUser> user;

    int LifeCurrent() const;
    void SetLifeCurrent(int value);

    std::optional<NextCall> OnStart(engine::DateTime time) override;
    void Serialize(TaskElement& xml) const override;
    bool Deserialize(const TaskElement& xml) override;
};

}  // namespace kf
