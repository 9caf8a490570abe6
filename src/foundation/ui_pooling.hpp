#pragma once
// A pool of screen or dialog templates that keeps one instance per template and hands it out again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

struct UIPoolObject {
    std::string prefabName;
    bool preInstance = false;
    engine::Ref<engine::Transform> tfSpawned;
};

class UIPooling : public engine::Component {
public:
    std::string strRoot;
    engine::Ref<engine::Transform> tfParent;
    std::vector<UIPoolObject> uIPoolObjects;

    // The instance of the first entry whose name contains prefabName, made on first use and
    // switched on; null when no entry matches or the template cannot be built.
    engine::Transform* Spawn(std::string_view prefabName);
    void Spawn(UIPoolObject& uIPoolObject);
    // Switches the instance off; it stays in its entry for reuse.
    void Despawn(engine::Transform* instance);
    // Makes every pre-instanced entry's instance ahead of first use.
    void OnSpawnUI();
};

}  // namespace kf
