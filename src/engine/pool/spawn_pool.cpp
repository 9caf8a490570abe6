/*
 * Reuses objects built from templates: Spawn hands out an idle one or builds another, and Despawn
 * switches it off and keeps it for later. Each template path has its own sub-pool of items, and
 * index_ maps an object's instance id to its sub-pool and item positions. Callbacks may spawn,
 * despawn or destroy objects while the pool is in the middle of a step, so after them the code
 * looks items up again and checks handles. The generation number tells one use of an object from
 * the next.
 */
#include "engine/pool/spawn_pool.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/pool/pool_manager.hpp"

namespace kf::engine {
namespace {

// The IPoolable components of an instance's active part, depth first, as handles: the callbacks
// may add, remove or destroy components.
std::vector<Ref<Component>> PoolableComponents(GameObject* go) {
    std::vector<Ref<Component>> out;
    for (Component* c : go->GetComponentsInChildren<Component>(false))
        if (dynamic_cast<IPoolable*>(c)) out.emplace_back(c);
    return out;
}

}  // namespace

// When another pool holds the name, registered_ is false: this pool still works, but PoolManager
// cannot find it.
SpawnPool::SpawnPool(std::string poolName) : poolName_(std::move(poolName)) {
    registered_ = PoolManager::Register(this);
}

SpawnPool::~SpawnPool() {
    if (registered_) PoolManager::Unregister(this);
}

void SpawnPool::OnDestroy() {
    if (registered_) PoolManager::Unregister(this);
    registered_ = false;
}

SpawnPool::PrefabPool* SpawnPool::FindPrefabPool(std::string_view path) {
    for (auto& p : prefabPools_)
        if (p.path == path) return &p;
    return nullptr;
}

const SpawnPool::PrefabPool* SpawnPool::FindPrefabPool(std::string_view path) const {
    for (auto& p : prefabPools_)
        if (p.path == path) return &p;
    return nullptr;
}

SpawnPool::PrefabPool* SpawnPool::EnsurePrefabPool(std::string_view path) {
    if (PrefabPool* p = FindPrefabPool(path)) return p;
    if (!Templates::Has(path)) {
        log::Warnf("[SpawnPool] {}: no object template at \"{}\"", poolName_, path);
        return nullptr;
    }
    // Growing the vector can move the sub-pools, which invalidates PrefabPool pointers held
    // elsewhere. Positions stay valid because new ones go at the end.
    prefabPools_.push_back(PrefabPool{std::string(path), {}});
    return &prefabPools_.back();
}

bool SpawnPool::HasPrefabPool(std::string_view templatePath) const { return FindPrefabPool(templatePath) != nullptr; }

bool SpawnPool::CreatePrefabPool(std::string_view templatePath, int preload) {
    if (HasPrefabPool(templatePath)) return false;
    if (!EnsurePrefabPool(templatePath)) return false;
    // A position, not a pointer: building an instance may add sub-pools and move this one.
    size_t poolIndex = prefabPools_.size() - 1;
    for (int i = 0; i < preload; ++i)
        if (!BuildInstance(prefabPools_[poolIndex])) break;
    return true;
}

SpawnPool::Item* SpawnPool::FindItem(const GameObject* go) {
    if (!go) return nullptr;
    auto it = index_.find(go->GetInstanceID());
    if (it == index_.end()) return nullptr;
    Item& item = prefabPools_[it->second.first].items[it->second.second];
    // An entry can outlive its object, so the handle must still point to the very object asked
    // about.
    return item.object.Get() == go ? &item : nullptr;
}

const SpawnPool::Item* SpawnPool::FindItem(const GameObject* go) const {
    return const_cast<SpawnPool*>(this)->FindItem(go);
}

// Erasing shifts later items: dropping item 1 of items 0 to 3 moves 2 and 3 to 1 and 2, so stored
// positions have to be rebuilt.
void SpawnPool::Reindex() {
    index_.clear();
    for (size_t p = 0; p < prefabPools_.size(); ++p)
        for (size_t i = 0; i < prefabPools_[p].items.size(); ++i) index_[prefabPools_[p].items[i].id] = {p, i};
}

void SpawnPool::Prune(PrefabPool& pool) {
    auto& v = pool.items;
    size_t before = v.size();
    v.erase(std::remove_if(v.begin(), v.end(), [](const Item& it) { return !it.object; }), v.end());
    if (v.size() != before) Reindex();
}

// Builds one instance under an inactive holder, so that it wakes only once it is placed, and leaves
// it idle under the pool. Returns the new item, valid until the next change of the sub-pools.
SpawnPool::Item* SpawnPool::BuildInstance(PrefabPool& pool) {
    std::string path = pool.path;  // the builder may add sub-pools
    // The holder is built once and reused; if something destroyed it, the handle is empty and
    // another is made.
    GameObject* holder = holder_.Get();
    if (!holder) {
        holder = GameObject::Create(poolName_ + " (building)", transform());
        holder->SetActive(false);
        holder_ = holder;
    }
    GameObject* go = Templates::Build(path, holder->transform());
    if (!go) {
        log::Warnf("[SpawnPool] {}: the template \"{}\" built nothing", poolName_, path);
        return nullptr;
    }
    // Switched off while still under the inactive holder; otherwise moving it beneath an active
    // pool would wake it early.
    go->SetActive(false);
    go->transform()->SetParent(transform(), false);
    // The builder may have added sub-pools, so the pool reference may no longer be valid and the
    // path is searched again.
    PrefabPool* p = FindPrefabPool(path);
    Item item;
    item.object = go;
    item.id = go->GetInstanceID();
    // Spawn restores this scale each time, so resizing during one use does not carry into the
    // next.
    item.templateScale = go->transform()->localScale();
    p->items.push_back(item);
    size_t pi = static_cast<size_t>(p - prefabPools_.data());
    index_[item.id] = {pi, p->items.size() - 1};
    return &p->items.back();
}

Transform* SpawnPool::Spawn(std::string_view templatePath, Vector3 position, float rotationZ, Transform* parent) {
    PrefabPool* pool = EnsurePrefabPool(templatePath);
    if (!pool) return nullptr;
    Item* item = nullptr;
    // Items that are returning are passed over: their OnDespawned callbacks may still be running,
    // and they have yet to be put away.
    for (Item& it : pool->items)
        if (!it.spawned && !it.returning && it.object) {
            item = &it;
            break;
        }
    if (!item) {
        Prune(*pool);
        item = BuildInstance(*pool);
        if (!item) return nullptr;
    }
    GameObject* go = item->object.Get();
    // Marked before activation so that a Despawn from Awake, OnEnable or OnSpawned finds the item
    // in use and takes effect.
    item->spawned = true;
    item->generation += 1;
    item->spawnOrder = nextSpawnOrder_++;
    uint32_t generation = item->generation;
    Vector3 scale = item->templateScale;

    Transform* t = go->transform();
    t->SetParent(parent ? parent : transform(), false);
    t->SetLocalScale(scale);
    t->SetPosition(position);
    t->SetRotationZ(rotationZ);
    Ref<GameObject> handle = go;
    go->SetActive(true);  // Awake the first time, OnEnable
    if (!handle) return nullptr;
    for (auto& r : PoolableComponents(go)) {
        // A callback may have destroyed the object or taken this spawn back already.
        if (!handle) return nullptr;
        const Item* now = FindItem(go);
        // The flag alone is not enough: a callback may despawn and respawn this object, leaving
        // spawned true but raising generation from, say, 4 to 5.
        if (!now || !now->spawned || now->generation != generation) break;
        if (Component* c = r.Get()) dynamic_cast<IPoolable*>(c)->OnSpawned(*this);
    }
    return handle ? t : nullptr;
}

void SpawnPool::DespawnItem(int64_t id) {
    auto found = index_.find(id);
    if (found == index_.end()) return;
    Item* item = &prefabPools_[found->second.first].items[found->second.second];
    GameObject* go = item->object.Get();
    if (!go || !item->spawned) return;
    // Cleared before the callbacks, so a nested Despawn stops at the check above and OnDespawned
    // runs once; returning keeps Spawn from reusing the object meanwhile.
    item->spawned = false;
    item->returning = true;
    Ref<GameObject> handle = go;
    for (auto& r : PoolableComponents(go))
        if (Component* c = r.Get()) dynamic_cast<IPoolable*>(c)->OnDespawned(*this);
    // A callback may have destroyed the object (the items may have moved too).
    if (!handle) return;
    Item* after = FindItem(go);
    if (!after) return;
    go->SetActive(false);
    go->transform()->SetParent(transform(), false);
    // Switching off and reparenting may run component code that moves the items, so the item is
    // looked up again before it becomes available.
    after = FindItem(go);
    if (after) after->returning = false;
}

void SpawnPool::Despawn(Transform* instance) { Despawn(instance ? instance->gameObject() : nullptr); }

// Asking for an object of this pool that is already idle does nothing and logs nothing; a foreign
// object gets the warning.
void SpawnPool::Despawn(GameObject* instance) {
    if (!instance) return;
    Item* item = FindItem(instance);
    if (!item) {
        log::Warnf("[SpawnPool] {}: \"{}\" was not made by this pool", poolName_, instance->name);
        return;
    }
    DespawnItem(item->id);
}

void SpawnPool::Despawn(Transform* instance, float seconds) {
    Despawn(instance ? instance->gameObject() : nullptr, seconds);
}

void SpawnPool::Despawn(GameObject* instance, float seconds) {
    if (!instance) return;
    if (seconds <= 0) {
        Despawn(instance);
        return;
    }
    Item* item = FindItem(instance);
    if (!item) {
        log::Warnf("[SpawnPool] {}: \"{}\" was not made by this pool", poolName_, instance->name);
        return;
    }
    if (!item->spawned) return;
    // The timer remembers id and generation, not the item. If the object returns early and is
    // spawned again, generation 2 has become 3 and the old timer does nothing.
    int64_t id = item->id;
    uint32_t generation = item->generation;
    Invoke(
        [this, id, generation] {
            auto found = index_.find(id);
            if (found == index_.end()) return;
            const Item& it = prefabPools_[found->second.first].items[found->second.second];
            if (it.spawned && it.generation == generation) DespawnItem(id);
        },
        seconds);
}

void SpawnPool::DespawnAll() {
    struct Out {
        uint64_t order;
        int64_t id;
        uint32_t generation;
    };
    // Works from a snapshot, oldest spawn first. Objects that callbacks spawn during the loop are
    // absent from it or carry a newer generation, so they stay out.
    std::vector<Out> out;
    for (auto& p : prefabPools_)
        for (auto& it : p.items)
            if (it.spawned && it.object) out.push_back({it.spawnOrder, it.id, it.generation});
    std::sort(out.begin(), out.end(), [](const Out& a, const Out& b) { return a.order < b.order; });
    for (const Out& o : out) {
        auto found = index_.find(o.id);
        if (found == index_.end()) continue;
        const Item& it = prefabPools_[found->second.first].items[found->second.second];
        if (it.spawned && it.generation == o.generation) DespawnItem(o.id);
    }
}

bool SpawnPool::IsSpawned(const Transform* instance) const { return instance && IsSpawned(instance->gameObject()); }

bool SpawnPool::IsSpawned(const GameObject* instance) const {
    const Item* item = FindItem(instance);
    return item && item->spawned;
}

bool SpawnPool::Contains(const Transform* instance) const { return instance && FindItem(instance->gameObject()); }

int SpawnPool::CountSpawned(std::string_view templatePath) const {
    const PrefabPool* p = FindPrefabPool(templatePath);
    if (!p) return 0;
    return static_cast<int>(
        std::count_if(p->items.begin(), p->items.end(), [](const Item& it) { return it.object && it.spawned; }));
}

// Includes items still returning, so a count of 1 does not promise that Spawn can reuse one.
int SpawnPool::CountIdle(std::string_view templatePath) const {
    const PrefabPool* p = FindPrefabPool(templatePath);
    if (!p) return 0;
    return static_cast<int>(
        std::count_if(p->items.begin(), p->items.end(), [](const Item& it) { return it.object && !it.spawned; }));
}

int SpawnPool::CountTotal(std::string_view templatePath) const {
    return CountSpawned(templatePath) + CountIdle(templatePath);
}

std::vector<Transform*> SpawnPool::Spawned() const {
    std::vector<const Item*> items;
    for (auto& p : prefabPools_)
        for (auto& it : p.items)
            if (it.spawned && it.object) items.push_back(&it);
    // Sorts across all sub-pools by spawnOrder, so the oldest spawn comes first whatever its
    // template.
    std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->spawnOrder < b->spawnOrder; });
    std::vector<Transform*> out;
    for (const Item* it : items) out.push_back(it->object.Get()->transform());
    return out;
}

}  // namespace kf::engine
