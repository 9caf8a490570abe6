#include "app/scenes.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace kf::app {

void RegisterScenes() {
    using kf::engine::GameObject;
    using kf::engine::SceneManager;
    SceneManager::Register(0, "Boot", [] { GameObject::Create("Boot"); });
    SceneManager::Register(1, "Empty", [] {});
}

}  // namespace kf::app
