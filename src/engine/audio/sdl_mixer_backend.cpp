// Sounds on the device through SDL_mixer. Clips become mixer chunks through an in-memory WAV image;
// a pitch is played by declaring a scaled sample rate, so the mixer's resampler does the work.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

constexpr int kChannels = 32;

// Each voice is a mixer channel, and channelVoice_ holds the id last started on each. A sound that
// ends by itself leaves its id there until the channel is used again; from then on the old id
// matches nothing, so late calls cannot touch the new sound.
class SdlMixerBackend final : public AudioBackend {
public:
    SdlMixerBackend() : channelVoice_(kChannels, 0) {}
    ~SdlMixerBackend() override {
        // The order matters: channels stop before the chunks they read from are freed, and the
        // device closes last.
        Mix_HaltChannel(-1);
        for (auto& [_, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
    }

    const char* name() const override { return "sdl_mixer"; }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override {
        if (!clip) return 0;
        Mix_Chunk* chunk = ChunkFor(*clip, pitch);
        if (!chunk) return 0;
        // Channel -1 asks for any free one; a loop count of -1 repeats endlessly and 0 plays once.
        int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (ch < 0 || ch >= kChannels) {
            log::Debugf("[Audio] No free channel for \"{}\"", clip->name());
            return 0;
        }
        VoiceId id = next_++;
        channelVoice_[static_cast<size_t>(ch)] = id;
        // A channel keeps the volume of its previous sound, so it is set for every new voice, once
        // the channel is known.
        Mix_Volume(ch, ToMixVolume(volume));
        return id;
    }
    void Stop(VoiceId voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            channelVoice_[static_cast<size_t>(ch)] = 0;
        }
    }
    void Pause(VoiceId voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
    }
    void Resume(VoiceId voice) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
    }
    void SetVolume(VoiceId voice, float volume) override {
        if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ToMixVolume(volume));
    }
    void StopAll() override {
        Mix_HaltChannel(-1);
        std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
    }

private:
    static int ToMixVolume(float v) {
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    int ChannelOf(VoiceId voice) const {
        // Unused channels are marked 0, so searching for 0 would wrongly find one.
        if (voice == 0) return -1;
        for (size_t i = 0; i < channelVoice_.size(); ++i)
            if (channelVoice_[i] == voice) return static_cast<int>(i);
        return -1;
    }
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch) {
        // Pitches are kept to steps of 1/100 so a wobbling pitch does not fill the cache.
        int pitchKey = std::clamp(static_cast<int>(std::lround(pitch * 100.0f)), 10, 400);
        // Keyed by the clip's id rather than its address, which a later clip could be given again.
        // Pitch 1.234 becomes key 123.
        auto key = std::make_pair(clip.id(), pitchKey);
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        // A 44100 Hz clip at pitch 1.5 is declared as 66150 Hz, so the mixer squeezes it into two
        // thirds of the time.
        int rate = static_cast<int>(std::lround(clip.frequency() * (pitchKey / 100.0)));
        std::vector<uint8_t> wav = clip.ToWav(rate);
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        // The 1 makes the mixer close rw whether or not loading works. The chunk has its own copy
        // of the sound, so wav may go when this method returns.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            log::Warnf("[Audio] Cannot load \"{}\": {}", clip.name(), Mix_GetError());
            return nullptr;
        }
        // Only successes are cached, so a failed load is tried again at the next Play. Chunks stay
        // until the destructor frees them.
        chunks_[key] = chunk;
        return chunk;
    }

    std::vector<VoiceId> channelVoice_;
    std::map<std::pair<uint64_t, int>, Mix_Chunk*> chunks_;
    VoiceId next_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlMixerBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warnf("[Audio] No audio: {}", SDL_GetError());
        return nullptr;
    }
    // The backend is built only after this succeeds, so its destructor's Mix_CloseAudio has an
    // open device to match.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warnf("[Audio] No sound device: {}", Mix_GetError());
        return nullptr;
    }
    // Must equal the size of channelVoice_, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlMixerBackend>();
}

}  // namespace kf::engine
