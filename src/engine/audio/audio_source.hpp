#pragma once
// Plays one clip at a time on its object: volume, pitch, loop, pause and resume, and a volume fade on
// unscaled time. Playback time runs on the unscaled clock at the pitch's speed, the same with or
// without a sound device, so isPlaying ends with the clip's length everywhere.
#include <functional>
#include <memory>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace kf::engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    // Takes effect at the next Play.
    void SetPitch(float p);
    bool mute() const { return mute_; }
    void SetMute(bool m);

    // Plays the clip from its start (restarting it if it plays).
    void Play();
    // Fires the clip on its own voice, not tracked by this source (overlapping effects).
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip.
    float time() const { return time_; }
    float length() const { return clip ? clip->length() : 0.0f; }

    // Moves the volume to target over seconds of unscaled time; done runs when it gets there.
    // A new fade or SetVolume replaces a running fade.
    void FadeTo(float target, float seconds, std::function<void()> done = {});
    bool isFading() const { return fading_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyVolume();
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    int startFrame_ = -1;
    VoiceId voice_ = 0;
    bool fading_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeTime_ = 0, fadeLength_ = 0;
    std::function<void()> fadeDone_;
};

}  // namespace kf::engine
