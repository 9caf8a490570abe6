/*
 * Holds the one backend that sounds go through, and the bookkeeping of the silent one. The slot
 * starts with a null backend and SetBackend refills it with one when given nothing, so Backend can
 * return a reference without a check.
 */
#include "engine/audio/audio_backend.hpp"

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) {
    if (!clip) return 0;
    // Ids count up and are not reused, so a call with a stopped voice's id finds nothing and does
    // nothing.
    VoiceId id = next_++;
    voices_[id] = Voice{clip, volume, pitch, loop, false};
    ++plays_;
    return id;
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}
void NullAudioBackend::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}
void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}
const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

namespace {
struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    float master = 1.0f;
};
State& AudioState() {
    static State s;
    return s;
}
}  // namespace

AudioBackend& Audio::Backend() { return *AudioState().backend; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is destroyed by the next statement, so references taken from Backend earlier
    // must not be kept across this call.
    if (AudioState().backend) AudioState().backend->StopAll();
    AudioState().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

bool Audio::OpenDevice() {
    auto sdl = MakeSdlMixerBackend();
    if (!sdl) return false;
    SetBackend(std::move(sdl));
    return true;
}

void Audio::Shutdown() { SetBackend(nullptr); }

float Audio::masterVolume() { return AudioState().master; }
// Only stores the factor; AudioSource multiplies it in when it starts a voice or applies its
// volume.
void Audio::SetMasterVolume(float volume) { AudioState().master = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace kf::engine
