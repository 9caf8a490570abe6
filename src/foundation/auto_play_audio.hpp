#pragma once
// A one-shot sound on a pooled effect object: it plays when the object is taken from its pool and
// gives the object back once the sound (or the effect's life, if longer) is over.
#include <functional>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/pool/poolable.hpp"

namespace kf {

class AutoPlayAudio : public engine::Component, public engine::IPoolable {
public:
    engine::Ref<engine::AudioSource> source;
    float lifeTime = 1.0f;

    void Awake() override;
    void OnSpawned(engine::SpawnPool& pool) override;

    // Whether the battle around the sound is muted (the tutorial's quiet parts). The battle's match
    // registers the question when it wakes; unregistered, nothing mutes the sound.
    static std::function<bool()>& BattleMuted();
};

}  // namespace kf
