#pragma once
// The fighter's sound player and its sound list. The battle sounds belong to the audio module of the
// foundation; until that module is part of the build the fighter carries a silent stand-in with the
// same operations, so the fight runs (quietly) either way.
#if __has_include("foundation/audio_handle.hpp")
#include "foundation/audio_handle.hpp"
#else
#include <string>
#include <vector>

#include "engine/core/component.hpp"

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

// One battle sound of a fighter: which cue, the clip's name, volume, pitch and looping.
struct SoundData {
    SoundIndex soundIndex = SoundIndex::None;
    std::string clip;
    float volume = 0.7f;
    float pitch = 1.0f;
    bool isLoop = false;
};

// Silent stand-in of the fighter's sound player: keeps the list, plays nothing.
class AudioHandle : public engine::Component {
public:
    bool isMute = false;
    void InitAudio(const std::vector<SoundData>& list) { sounds_ = list; }
    void LoadAudio(const std::vector<SoundData>& list) { sounds_ = list; }
    void PlaySound(SoundIndex) {}
    void StopSound(SoundIndex) {}
    void StopSoundSmooth(SoundIndex) {}
    void PauseSound(SoundIndex) {}
    void ResumeSound(SoundIndex) {}

private:
    std::vector<SoundData> sounds_;
};

}  // namespace kf
#endif
