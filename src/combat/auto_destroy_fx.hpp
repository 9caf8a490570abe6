#pragma once
// An effect that gives itself back to its pool a while after it was taken out.
#include "engine/core/component.hpp"
#include "engine/pool/poolable.hpp"

namespace kf {

class AutoDestroyFX : public engine::Component, public engine::IPoolable {
public:
    float lifeTime = 1;
    void OnSpawned(engine::SpawnPool& pool) override;
};

}  // namespace kf
