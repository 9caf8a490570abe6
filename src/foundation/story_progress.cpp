/*
 * Counts levels over maps of fifteen, so level 3 on map 2 gives 33, and keeps the difficulty, 0
 * when unset.
 */
#include "foundation/story_progress.hpp"

#include "engine/prefs/prefs.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

int StoryProgress::TotalLevel() {
    auto& d = DataManager::I();
    return d.LevelCurrent() + d.MapCurrent() * 15;
}

int StoryProgress::Difficulty() { return engine::Prefs::GetInt("dif.current", 0); }

void StoryProgress::SetDifficulty(int value) { engine::Prefs::SetInt("dif.current", value); }

}  // namespace kf
