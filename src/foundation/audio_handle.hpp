#pragma once
// A fighter's battle sounds (jumps, attacks, hits, energy charge, skills), played by identifier
// from the sound list of its combat data, each on a source of its own.
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

enum class SoundIndex {
    None = 0,
    TELEPORT = 1,
    KI_CHARGE_START = 2,
    KI_CHARGE_LOOP = 3,
    JUMP = 4,
    ATK_1 = 5,
    ATK_2 = 6,
    ATK_3 = 7,
    HIT_1 = 8,
    HIT_2 = 9,
    HIT_3 = 10,
    HIT_4 = 11,
    HIT_5 = 12,
    NORMAL_SKILL = 13,
    FINAL_SKILL_CHARGE = 14,
    FINAL_SKILL_LAUNCH = 15,
    TRANSFORM = 16,
    COUNTER = 17,
    GROUND_SMASH = 18,
};

// One battle sound of a fighter: which cue, the clip's name in the sound bank, volume, pitch, looping.
struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    std::string clip;
    float volume = 0.7f;
    float pitch = 1.0f;
    bool isLoop = false;
};

// One fighter sound bound to its source.
class Sound {
public:
    static constexpr float kSmoothStopSeconds = 0.4f;

    Sound() = default;
    explicit Sound(SoundData _data) : soundData(std::move(_data)) {}

    SoundData soundData;
    engine::Ref<engine::AudioSource> source;

    void SetSoundData(SoundData _data);
    void SetSource(engine::AudioSource* _source);
    void Play();
    void Stop();
    // Fades out, then stops; a Play during the fade cancels it.
    void StopSmooth();
    void Pause();
    void Resume();

private:
    void Bind();
};

class AudioHandle : public engine::Component {
public:
    std::vector<Sound> sounds;
    bool isMute = false;

    // Builds one source per entry, each on a top-level object "<fighter>_sound_<i>". A fighter made
    // while sound is off stays silent for its whole life.
    void InitAudio(const std::vector<SoundData>& _soundList);
    // Rebinds the existing sources to another list (a change of power level).
    void LoadAudio(const std::vector<SoundData>& _soundList);
    void PlaySound(SoundIndex _index);
    void StopSound(SoundIndex _index);
    void StopSoundSmooth(SoundIndex _index);
    // Pause or resume every sound of the fighter; the index is not used.
    void PauseSound(SoundIndex _index);
    void ResumeSound(SoundIndex _index);

private:
    Sound* Find(SoundIndex index);
};

}  // namespace kf
