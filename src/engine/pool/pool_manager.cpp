/*
 * Finds live pools by name or by the objects they made. Pools add and remove themselves, through
 * Register in their constructor and Unregister on destruction, so the list holds plain pointers
 * and owns nothing. Searches are linear.
 */
#include "engine/pool/pool_manager.hpp"

#include <algorithm>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/pool/spawn_pool.hpp"

namespace kf::engine {
namespace {
// Live pools in the order they were made. Never freed: pools alive at exit unregister late.
std::vector<std::pair<std::string, SpawnPool*>>& Registry() {
    static auto* r = new std::vector<std::pair<std::string, SpawnPool*>>;
    return *r;
}
// Stays silent on a miss, so Has and Create can probe for names that may be absent.
SpawnPool* Lookup(std::string_view name) {
    for (auto& [n, p] : Registry())
        if (n == name) return p;
    return nullptr;
}
}  // namespace

SpawnPool* PoolManager::Pools(std::string_view poolName) {
    SpawnPool* p = Lookup(poolName);
    if (!p) log::Warnf("[PoolManager] No pool named \"{}\"", poolName);
    return p;
}

bool PoolManager::Has(std::string_view poolName) { return Lookup(poolName) != nullptr; }

SpawnPool* PoolManager::Create(std::string_view poolName, Transform* parent) {
    if (SpawnPool* p = Lookup(poolName)) return p;
    GameObject* go = GameObject::Create(std::string(poolName), parent);
    // The component's constructor registers the pool, so no Register call is needed here.
    return go->AddComponent<SpawnPool>(std::string(poolName));
}

SpawnPool* PoolManager::PoolOf(const Transform* instance) {
    if (!instance) return nullptr;
    for (auto& [n, p] : Registry())
        if (p->Contains(instance)) return p;
    return nullptr;
}

std::vector<std::string> PoolManager::Names() {
    std::vector<std::string> out;
    for (auto& [n, p] : Registry()) out.push_back(n);
    return out;
}

bool PoolManager::Register(SpawnPool* pool) {
    if (!pool) return false;
    if (SpawnPool* other = Lookup(pool->poolName()); other && other != pool) {
        log::Warnf("[PoolManager] A pool named \"{}\" already exists; the new one is not registered", pool->poolName());
        return false;
    }
    // Registering the same pool twice succeeds without adding a second entry.
    if (!Lookup(pool->poolName())) Registry().emplace_back(pool->poolName(), pool);
    return true;
}

// Matches by pointer, not name, so removing a pool that was refused registration leaves the holder
// of that name in place.
void PoolManager::Unregister(SpawnPool* pool) {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& e) { return e.second == pool; }), r.end());
}

}  // namespace kf::engine
