#pragma once
// What a component of a pooled object hears from its pool. A component implements it beside
// Component: `class AutoDestroyFX : public Component, public IPoolable`.
namespace kf::engine {

class SpawnPool;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    // The object was just handed out: active, placed, parented. Runs once per spawn.
    virtual void OnSpawned(SpawnPool& /*pool*/) {}
    // The object is being taken back: still active and in place; it is switched off and put back
    // under the pool right after. Runs once per spawn, however often Despawn is asked.
    virtual void OnDespawned(SpawnPool& /*pool*/) {}
};

}  // namespace kf::engine
