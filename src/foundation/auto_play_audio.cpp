#include "foundation/auto_play_audio.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "flow/in_game_manager.hpp"

namespace kf {

void AutoPlayAudio::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void AutoPlayAudio::OnSpawned(engine::SpawnPool& pool) {
    auto* src = source.Get();
    // The battle may be muted (the tutorial's quiet parts); outside a battle nothing mutes it.
    auto* match = engine::FindObjectOfType<InGameManager>();
    if (src && !(match && match->isMute)) src->Play();
    const float clipLength = src ? src->length() : 0.0f;
    pool.Despawn(gameObject(), std::max(lifeTime, clipLength));
}

}  // namespace kf
