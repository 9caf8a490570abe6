/*
 * Finds handlers by testing components with dynamic_cast, and calls them. FindHandler climbs the
 * parents to the first object with a usable handler, ExecuteOn calls the handlers on one object,
 * and Execute joins the two, so an event does not travel past the object that handles it.
 */
#pragma once
// Template parts of the event system.
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"

namespace kf::engine {

template <class Handler>
GameObject* EventSystem::FindHandler(GameObject* from) {
    for (GameObject* g = from; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        // Passes over this object only; the walk goes on to its parents.
        if (!g->activeInHierarchy()) continue;
        for (auto& c : g->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending()) return g;
    }
    return nullptr;
}

template <class Handler, class F>
int EventSystem::ExecuteOn(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return 0;
    // handlers may add or remove components while they run
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending())
            handlers.emplace_back(c.get());
    int n = 0;
    for (auto& r : handlers) {
        // Checked again, since an earlier handler in this loop may have destroyed or disabled this
        // one.
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(c));
            ++n;
        }
    }
    return n;
}

template <class Handler, class F>
GameObject* EventSystem::Execute(GameObject* from, F&& call) {
    GameObject* target = FindHandler<Handler>(from);
    if (target) ExecuteOn<Handler>(target, std::forward<F>(call));
    return target;
}

}  // namespace kf::engine
