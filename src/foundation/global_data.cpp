/*
 * Marks each waking object to survive scene loads, then settles which holder of its name remains
 * in the shared cache.
 */
#include "foundation/global_data.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"

namespace kf {

void GlobalData::Awake() {
    engine::GameObject* self = gameObject();
    engine::SceneManager::DontDestroyOnLoad(self);
    auto it = cache.find(self->name);
    if (it != cache.end()) {
        engine::GameObject* older = it->second.Get();
        if (older && older != self) {
            if (self->name == "!EventSystem") {
                engine::Destroy(self);
                return;
            }
            engine::Destroy(older);
        }
    }
    // Not reached by a rejected "!EventSystem" newcomer, so the cache keeps its first holder.
    cache[self->name] = self;
}

}  // namespace kf
