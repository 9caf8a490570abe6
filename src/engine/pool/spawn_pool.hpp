#pragma once
// A named pool of reusable objects: one sub-pool per object template (a path registered in
// Templates), each with idle instances kept switched off under the pool's object.
//
// Spawn hands out an idle instance (the one that has waited longest) or builds a new one, places
// it, switches it on and calls OnSpawned on its IPoolable components. Despawn calls OnDespawned,
// switches it off and puts it back under the pool; asking again for an idle instance does nothing.
// Every spawn starts a new generation of the instance: a delayed Despawn(obj, t) only takes back
// the spawn it was asked for, so a timer left over from an earlier use never ends a later one.
// Delayed returns run on scaled time as delayed calls of the pool component (they go on while the
// pool's object is inactive and end with it).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/pool/poolable.hpp"

namespace kf::engine {

class GameObject;
class Transform;

class SpawnPool : public Component {
public:
    // The pool registers itself under poolName with PoolManager for as long as it lives.
    explicit SpawnPool(std::string poolName);
    ~SpawnPool() override;

    const std::string& poolName() const { return poolName_; }

    // Makes the sub-pool of a template with `preload` idle instances built at once. A template that
    // already has a sub-pool keeps it and nothing more is built (returns false then). False with a
    // log line when no template is registered at the path.
    bool CreatePrefabPool(std::string_view templatePath, int preload = 0);
    bool HasPrefabPool(std::string_view templatePath) const;

    // Hands out an instance of the template at a world position and z rotation (degrees), as a child
    // of parent, or of the pool when parent is null. Its local scale is the template's. A template
    // without a sub-pool gets one. Null (with a log line) when no template is registered there.
    Transform* Spawn(std::string_view templatePath, Vector3 position, float rotationZ = 0, Transform* parent = nullptr);
    Transform* Spawn(std::string_view templatePath) { return Spawn(templatePath, Vector3{}, 0, nullptr); }

    // Takes the instance back now. Nothing happens for an idle instance; an object not made by this
    // pool is left alone with a log line.
    void Despawn(Transform* instance);
    void Despawn(GameObject* instance);
    // Takes this spawn of the instance back after `seconds` of scaled time (at once when <= 0).
    void Despawn(Transform* instance, float seconds);
    void Despawn(GameObject* instance, float seconds);
    // Takes back every instance out now, in the order they were spawned.
    void DespawnAll();

    // True while the instance is out of this pool.
    bool IsSpawned(const Transform* instance) const;
    bool IsSpawned(const GameObject* instance) const;
    // True when the object was made by this pool (out or idle).
    bool Contains(const Transform* instance) const;

    // Instances of a template out now, idle now, and in all (live ones only).
    int CountSpawned(std::string_view templatePath) const;
    int CountIdle(std::string_view templatePath) const;
    int CountTotal(std::string_view templatePath) const;
    // Every instance out now, in the order they were spawned.
    std::vector<Transform*> Spawned() const;

    void OnDestroy() override;

private:
    struct Item {
        Ref<GameObject> object;
        int64_t id = 0;
        bool spawned = false;
        bool returning = false;   // OnDespawned is running: not to be handed out yet
        uint32_t generation = 0;  // spawns so far
        uint64_t spawnOrder = 0;  // when it was last handed out
        Vector3 templateScale{1, 1, 1};
    };
    struct PrefabPool {
        std::string path;
        std::vector<Item> items;
    };

    PrefabPool* FindPrefabPool(std::string_view path);
    const PrefabPool* FindPrefabPool(std::string_view path) const;
    PrefabPool* EnsurePrefabPool(std::string_view path);
    Item* FindItem(const GameObject* go);
    const Item* FindItem(const GameObject* go) const;
    Item* BuildInstance(PrefabPool& pool);
    void Prune(PrefabPool& pool);
    void Reindex();
    void DespawnItem(int64_t id);

    std::string poolName_;
    std::vector<PrefabPool> prefabPools_;
    // instance id -> (sub-pool index, item index)
    std::unordered_map<int64_t, std::pair<size_t, size_t>> index_;
    Ref<GameObject> holder_;  // inactive parent of instances while their template builds them
    uint64_t nextSpawnOrder_ = 1;
    bool registered_ = false;
};

}  // namespace kf::engine
