#pragma once
// A sound in memory: interleaved 16-bit PCM samples, channel count and sample rate. The game's sounds
// and music are synthesised at start-up and handed over as samples.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kf::engine {

class AudioClip {
public:
    // Null (and a log line) when the layout is impossible: no channels, no rate, or samples that do
    // not fill whole frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int frequency);

    const std::string& name() const { return name_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one sample per channel each).
    int frameCount() const { return static_cast<int>(samples_.size()) / channels_; }
    // Seconds.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(frequency_); }
    // Unique for the run; backends cache their converted copies under it.
    uint64_t id() const { return id_; }

    // The clip as a RIFF/WAVE file image. declaredRate (0: the clip's own) lets a player resample it
    // on load, which is how a pitch is played.
    std::vector<uint8_t> ToWav(int declaredRate = 0) const;

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    AudioClip() = default;
    std::string name_;
    std::vector<int16_t> samples_;
    int channels_ = 1;
    int frequency_ = 44100;
    uint64_t id_ = 0;
};

}  // namespace kf::engine
