/*
 * Wraps checked samples in a clip and writes a clip out again as a WAV image in memory.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/base/log.hpp"

namespace kf::engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int channels,
                                                  int frequency) {
    // The channel test comes first so the remainder never divides by zero. Five samples on two
    // channels leave half a frame and are refused.
    if (channels < 1 || channels > 8 || frequency < 1000 || frequency > 192000 ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        log::Errorf("[AudioClip] \"{}\": {} samples, {} channels at {} Hz is not a sound", name, samples.size(),
                    channels, frequency);
        return nullptr;
    }
    static uint64_t nextId = 1;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->samples_ = std::move(samples);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->id_ = nextId++;
    return clip;
}

std::vector<uint8_t> AudioClip::ToWav(int declaredRate) const {
    // Only the header's rate changes, not the samples: a 44100 Hz clip declared as 22050 plays at
    // half speed.
    const uint32_t rate = static_cast<uint32_t>(declaredRate > 0 ? declaredRate : frequency_);
    const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
    const uint16_t ch = static_cast<uint16_t>(channels_);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](uint32_t v) {
        // Writes the low byte first whatever the host's byte order, as WAV requires.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(ch);
    u32(rate);
    u32(rate * ch * 2);
    // Bytes per frame: 4 for stereo, which at 44100 Hz makes the byte rate above 176400.
    u16(static_cast<uint16_t>(ch * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (int16_t s : samples_) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace kf::engine
