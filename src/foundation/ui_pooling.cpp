/*
 * Builds interface templates on demand and reuses them by switching them on and off. Spawning by
 * name picks an entry and builds its instance only if it has none; OnSpawnUI does that building
 * early for marked entries.
 */
#include "foundation/ui_pooling.hpp"

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"

namespace kf {

engine::Transform* UIPooling::Spawn(std::string_view prefabName) {
    for (auto& entry : uIPoolObjects) {
        // A substring match in list order: asking for "MenuView" would also accept an earlier
        // "MainMenuView", so entry order matters when names overlap.
        if (entry.prefabName.find(prefabName) == std::string::npos) continue;
        if (!entry.tfSpawned) Spawn(entry);
        engine::Transform* instance = entry.tfSpawned.Get();
        if (instance) instance->gameObject()->SetActive(true);
        return instance;
    }
    return nullptr;
}

void UIPooling::Spawn(UIPoolObject& uIPoolObject) {
    const std::string path = strRoot + "/" + uIPoolObject.prefabName;
    engine::Transform* parent = tfParent.Get();
    if (!parent) parent = transform();
    if (!engine::Templates::Has(path)) {
        engine::log::Warn("khong tim thay prefab: Resources/" + strRoot + uIPoolObject.prefabName);
        return;
    }
    engine::GameObject* go = engine::Templates::Build(path, parent);
    if (!go) {
        engine::log::Warn("khong tim thay prefab: Resources/" + strRoot + uIPoolObject.prefabName);
        return;
    }
    if (go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition({0, 0, 0});
    go->transform()->SetLocalRotationZ(0);
    uIPoolObject.tfSpawned = go->transform();
    // A new instance starts switched off, so one built early stays hidden until it is spawned by
    // name.
    go->SetActive(false);
}

void UIPooling::Despawn(engine::Transform* instance) {
    if (instance) instance->gameObject()->SetActive(false);
}

void UIPooling::OnSpawnUI() {
    for (auto& entry : uIPoolObjects)
        if (entry.preInstance && !entry.tfSpawned) Spawn(entry);
}

}  // namespace kf
