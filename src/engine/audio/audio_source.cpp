/*
 * Drives one tracked voice on the current backend and keeps its own clock beside it, so Update
 * decides when a clip ends, not the device. The voice id can be 0 while the source counts as
 * playing, because a backend may have no voice to give, so calls on it are guarded. Update moves
 * the fade before the playback time, which lets a fade run on while the source is paused or
 * stopped.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"

namespace kf::engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    fading_ = false;
    // The callback of a fade cut short here is dropped without being run.
    fadeDone_ = nullptr;
    ApplyVolume();
}

void AudioSource::SetPitch(float p) { pitch_ = std::clamp(p, 0.1f, 4.0f); }

void AudioSource::SetMute(bool m) {
    mute_ = m;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (voice_) Audio::Backend().SetVolume(voice_, mute_ ? 0.0f : volume_ * Audio::masterVolume());
}

void AudioSource::Play() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
    time_ = 0;
    paused_ = false;
    // With no clip or an empty one the source ends up stopped, the old voice having been ended
    // already.
    playing_ = clip != nullptr && clip->frameCount() > 0;
    if (!playing_) return;
    startFrame_ = Time::frameCount();
    voice_ = Audio::Backend().Play(clip, mute_ ? 0.0f : volume_ * Audio::masterVolume(), pitch_, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    // A muted one-shot is skipped rather than started silent, since its voice is not tracked and
    // could not be unmuted later.
    if (!oneShot || mute_) return;
    Audio::Backend().Play(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f) * Audio::masterVolume(), pitch_,
                          false);
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (voice_) Audio::Backend().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (voice_) Audio::Backend().Resume(voice_);
}

void AudioSource::FadeTo(float target, float seconds, std::function<void()> done) {
    target = std::clamp(target, 0.0f, 1.0f);
    // A zero length must not reach the division in Update.
    if (seconds <= 0.0f) {
        SetVolume(target);
        if (done) done();
        return;
    }
    fading_ = true;
    // Starting from the current volume avoids a jump when this replaces a running fade.
    fadeFrom_ = volume_;
    fadeTo_ = target;
    fadeTime_ = 0;
    fadeLength_ = seconds;
    fadeDone_ = std::move(done);
}

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
    float dt = Time::unscaledDeltaTime();
    if (fading_) {
        fadeTime_ += dt;
        // Fading from 1 to 0 over 2 seconds, k is 0.25 after half a second and the volume 0.75.
        float k = std::min(1.0f, fadeTime_ / fadeLength_);
        volume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * k;
        ApplyVolume();
        if (k >= 1.0f) {
            fading_ = false;
            // The callback is moved out and the fade closed first, so done can start a new fade
            // without its state being wiped afterwards.
            auto done = std::move(fadeDone_);
            fadeDone_ = nullptr;
            if (done) done();
        }
    }
    if (!playing_ || paused_ || !clip) return;
    if (Time::frameCount() == startFrame_) return;  // started during this frame
    time_ += dt * pitch_;
    float len = clip->length();
    if (time_ < len) return;
    if (loop && len > 0) {
        // Keeps the overshoot: 2.3 seconds into a 2 second clip goes on at 0.3.
        time_ = std::fmod(time_, len);
    } else {
        Stop();
    }
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace kf::engine
