#pragma once
// A small synthesiser of our own for the game's sounds and music: oscillators with pitch glides,
// filtered noise, envelopes, drum voices and a step sequencer for looping tracks (bass, chords,
// lead, drums). Everything renders into mono float buffers that become 16-bit clips.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kf::engine {
class AudioClip;
}

namespace kf::art::synth {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack, decay, sustain level and release, in seconds (release runs after the note's length).
struct Env {
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.1f;
    float At(float t, float length) const;
};

// A mono buffer with a length in seconds.
class Track {
public:
    explicit Track(float seconds, int rate = kRate);
    int rate() const { return rate_; }
    std::vector<float>& samples() { return s_; }
    const std::vector<float>& samples() const { return s_; }
    float seconds() const { return static_cast<float>(s_.size()) / rate_; }

    // A tone gliding from f0 to f1 (exponentially) over its length; `cutoff` > 0 puts a low-pass on it.
    void Tone(float start, float length, float f0, float f1, Wave w, float amp, const Env& env, float cutoff = 0,
              float vibrato = 0);
    // Noise through a band of filters whose low-pass cutoff sweeps from lp0 to lp1 (Hz); hp removes lows.
    void Noise(float start, float length, float amp, const Env& env, float lp0, float lp1, float hp = 0,
               uint32_t seed = 1);
    // Drum voices.
    void Kick(float start, float amp, float pitch = 1);
    void Snare(float start, float amp);
    void Hat(float start, float amp, bool open = false);
    // A chord of notes (MIDI numbers) as soft pads.
    void Chord(float start, float length, const std::vector<int>& notes, Wave w, float amp, const Env& env,
               float cutoff = 0);
    // A short echo: copies of the sound `delay` apart, each `feedback` times as loud.
    void Echo(float delay, float feedback, int taps = 3);
    // Folds everything past `loopSeconds` back onto the start, so the loop plays seamlessly.
    void WrapTail(float loopSeconds);
    // Scales so the loudest sample is `peak` (0..1); silent tracks stay silent.
    void Normalize(float peak);
    // Soft limit: gentle saturation above the threshold.
    void SoftClip(float drive = 1.0f);
    float Peak() const;

    std::shared_ptr<engine::AudioClip> ToClip(const std::string& name) const;

private:
    int rate_;
    std::vector<float> s_;
};

float NoteHz(int midi);

// A looping track written as steps: per bar a chord root, patterns as strings of steps.
struct Song {
    float bpm = 120;
    int bars = 8;
    int stepsPerBar = 16;
    bool minor = false;
    std::vector<int> roots;        // MIDI root per bar (wraps)
    std::string qualities;         // per bar: 'm' minor chord, 'M' major; empty: the song's mode
    std::string bass;              // 'x' hit, '-' hold, '.' rest, per step of one bar
    std::string kick, snare, hat;  // 'x' hit, 'o' open hat, '.' rest
    std::string lead;              // per step over the whole song: digits are scale degrees, '.' rest
    Wave leadWave = Wave::Square;
    Wave padWave = Wave::Saw;
    float padLevel = 0.12f, bassLevel = 0.3f, leadLevel = 0.14f, drumLevel = 0.5f;
    float padCutoff = 1400;
};

// Renders the song as one seamless loop.
Track RenderSong(const Song& song);

}  // namespace kf::art::synth
