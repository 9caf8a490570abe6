/*
 * Asks the pool, on spawning, to take it back after lifeTime.
 */
#include "combat/auto_destroy_fx.hpp"

#include "engine/pool/spawn_pool.hpp"

namespace kf {

void AutoDestroyFX::OnSpawned(engine::SpawnPool& pool) { pool.Despawn(transform(), lifeTime); }

}  // namespace kf
