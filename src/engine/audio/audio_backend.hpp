#pragma once
// Where sounds are played: an SDL_mixer backend on a sound device, and a null backend (headless runs
// and CI) that plays nothing but keeps the voices' bookkeeping. Audio sources keep their own clock,
// so game logic runs the same on both.
#include <cstdint>
#include <map>
#include <memory>

namespace kf::engine {

class AudioClip;
using VoiceId = uint64_t;  // 0: no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Starts the clip from its beginning; volume in [0,1], pitch a speed factor.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void StopAll() = 0;
};

// Plays nothing; remembers every voice it was given, for tests.
class NullAudioBackend final : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false;
    };
    const char* name() const override { return "null"; }
    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void StopAll() override { voices_.clear(); }

    // Voices started and not stopped.
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    const Voice* Find(VoiceId voice) const;
    int playCount() const { return plays_; }

private:
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    int plays_ = 0;
};

// The backend in use (the null backend until a device is opened) and the master volume.
class Audio {
public:
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Opens the sound device through SDL_mixer; on failure logs it and keeps the null backend.
    static bool OpenDevice();
    // Stops every sound and goes back to the null backend.
    static void Shutdown();
    static float masterVolume();
    static void SetMasterVolume(float volume);
};

// The SDL_mixer backend; null (logged) when no device opens.
std::unique_ptr<AudioBackend> MakeSdlMixerBackend();

}  // namespace kf::engine
