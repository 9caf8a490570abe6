#include "foundation/life_system_task.hpp"

#include "engine/prefs/prefs.hpp"

namespace kf {

LifeSystemTask::LifeSystemTask(std::weak_ptr<CurrentUser> u) : user(std::move(u)) { uniqueID = "Life"; }

int LifeSystemTask::LifeCurrent() const { return engine::Prefs::GetInt(kLifeKey, 150); }
void LifeSystemTask::SetLifeCurrent(int value) { engine::Prefs::SetInt(kLifeKey, value); }

std::optional<ScheduledTask::NextCall> LifeSystemTask::OnStart(engine::DateTime) {
    cooldownTime = TimeLife * engine::DateTime::kTicksPerMinute;
    return std::nullopt;
}

void LifeSystemTask::Serialize(TaskElement& xml) const {
    xml.SetTime("time", nextLifeTime);
    xml.SetTime("unlimited", unlimitedLivesEnd);
}

bool LifeSystemTask::Deserialize(const TaskElement& xml) {
    return xml.GetTime("time", nextLifeTime) && xml.GetTime("unlimited", unlimitedLivesEnd);
}

}  // namespace kf
