#pragma once
// The registry of live pools by name ("InGameEffect"). A SpawnPool enters it when it is made and
// leaves it when it is destroyed; the first pool made under a name keeps the name.
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

class SpawnPool;
class Transform;

class PoolManager {
public:
    // The live pool of that name, or null (with a log line).
    static SpawnPool* Pools(std::string_view poolName);
    static bool Has(std::string_view poolName);
    // Makes an object named poolName carrying a SpawnPool, under parent when given; the existing pool
    // when one of that name already lives.
    static SpawnPool* Create(std::string_view poolName, Transform* parent = nullptr);
    // The pool that made the object, or null.
    static SpawnPool* PoolOf(const Transform* instance);
    static std::vector<std::string> Names();

    // Used by SpawnPool itself.
    static bool Register(SpawnPool* pool);
    static void Unregister(SpawnPool* pool);
};

}  // namespace kf::engine
