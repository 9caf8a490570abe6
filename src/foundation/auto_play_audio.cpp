/*
 * Plays the effect's sound on each spawn, unless the registered question answers that the battle
 * is muted, and books the object's return to its pool in the same call.
 */
#include "foundation/auto_play_audio.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/pool/spawn_pool.hpp"

namespace kf {

std::function<bool()>& AutoPlayAudio::BattleMuted() {
    static std::function<bool()> question;
    return question;
}

void AutoPlayAudio::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
}

void AutoPlayAudio::OnSpawned(engine::SpawnPool& pool) {
    auto* src = source.Get();
    const std::function<bool()>& muted = BattleMuted();
    if (src && !(muted && muted())) src->Play();
    const float clipLength = src ? src->length() : 0.0f;
    // The longer time wins: lifeTime 1.0 with a clip length of 2.5 gives 2.5, muted or not.
    pool.Despawn(gameObject(), std::max(lifeTime, clipLength));
}

}  // namespace kf
