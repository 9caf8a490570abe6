#include "app/scenes.hpp"

#include "engine/core/scene.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"

namespace kf::app {

void RegisterScenes() {
    using kf::engine::SceneManager;
    SceneManager::Register(SceneIndex::BootScene, "Boot", [] { FlowScenes::BuildBootScene(); });
    SceneManager::Register(SceneIndex::EmptyScene, "Empty", [] {});
    SceneManager::Register(SceneIndex::MainScene, "Main", [] { FlowScenes::BuildMainScene(); });
    SceneManager::Register(SceneIndex::Battle, "Battle", [] { FlowScenes::BuildBattleScene(); });
    SceneManager::Register(SceneIndex::Tutorial, "Tutorial", [] { FlowScenes::BuildTutorialScene(); });
}

}  // namespace kf::app
