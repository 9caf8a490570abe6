/*
 * Creates objects through the Engine, attaches their components, switches them on and off and
 * looks them up by name, path or tag. The Engine holds the registry that the lookups walk in
 * creation order, so the oldest match wins. Whether an object is active is worked out on demand
 * from its own flag and those of its ancestors, while scene index and load survival are read from
 * the root alone.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/engine.hpp"

namespace kf::engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::I().NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    return Engine::I().NewObject(std::move(name), parent, true);
}

GameObject::~GameObject() {
    // Components go in reverse order of creation; the transform last.
    while (!components_.empty()) components_.pop_back();
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g;) {
        if (!g->activeSelf_) return false;
        // transform_ is still null when Attach asks about an object whose first component is not a
        // transform; such an object counts as a root.
        Transform* p = g->transform_ ? g->transform_->parent() : nullptr;
        g = p ? p->gameObject() : nullptr;
    }
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag is stored and ActivateTree
    // is not called.
    if (was != now) Engine::I().ActivateTree(this, now);
}

int GameObject::sceneIndex() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

bool GameObject::survivesLoads() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->survives_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::I().RegisterComponent(raw);
    if (!transform_) transform_ = dynamic_cast<Transform*>(raw);
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may disable or destroy the component or deactivate the object, so all of it is
        // tested again here. A set enableCalled_ keeps OnEnable from running twice.
        if (raw->enabledSelf_ && !raw->enableCalled_ && !raw->destroyed_ && activeInHierarchy()) {
            raw->enableCalled_ = true;
            raw->OnEnable();
            Engine::I().QueueStart(raw);
        }
    }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        Engine::I().ForEachObject([&](GameObject* g) {
            if (!found && g->name == nameOrPath && g->activeInHierarchy()) found = g;
        });
        return found;
    }
    // "a/b/c" splits into rootName "a" and rest "b/c".
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    Engine::I().ForEachObject([&](GameObject* g) {
        // Roots may share a name: one without an active object at rest is passed over and the next
        // is tried.
        if (found || g->transform_->parent() || g->name != rootName) return;
        if (Transform* t = g->transform_->Find(rest); t && t->gameObject()->activeInHierarchy())
            found = t->gameObject();
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::I().ForEachObject([&](GameObject* g) {
        if (!found && g->tag == tag && g->activeInHierarchy()) found = g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::I().ForEachObject([&](GameObject* g) {
        if (g->tag == tag && g->activeInHierarchy()) out.push_back(g);
    });
    return out;
}

}  // namespace kf::engine
