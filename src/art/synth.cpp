/*
 * Renders sounds as mono float samples and converts them to 16-bit clips. Voices add into the
 * track's buffer, so notes can overlap, while the echo, level and loop steps rewrite what is
 * already there and belong after the notes. Drums and chords are put together from Tone and Noise,
 * which pass a source through filters and an Env. RenderSong reads step patterns, plays them into
 * a track longer than the loop and folds the surplus onto the start. Noise seeds come from the
 * arguments, so equal calls give equal samples.
 */
#include "art/synth.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"

namespace kf::art::synth {

namespace {

constexpr float kTwoPi = 6.28318531f;

// A xorshift generator: cheap and repeatable. A zero state would stay zero for good, which is why
// a zero seed becomes 1.
class NoiseGen {
public:
    explicit NoiseGen(uint32_t seed) : s_(seed ? seed : 1) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        // Maps the low 16 bits onto -1 to 1: 0 gives -1 and 65535 gives 1.
        return static_cast<float>(s_ & 0xFFFF) / 32767.5f - 1.0f;
    }

private:
    uint32_t s_;
};

// Share of the gap to the input that a one-pole low-pass closes per sample. At 22050 samples a
// second, 1000 Hz gives about 0.25. The 1 Hz floor keeps the result above zero.
float Coef(float hz, int rate) { return 1.0f - std::exp(-kTwoPi * std::max(hz, 1.0f) / static_cast<float>(rate)); }

// Phase counts cycles, not radians, and only its fraction matters. The noise source advances only
// for Wave::Noise.
float Wav(Wave w, float phase, NoiseGen& n) {
    float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::Square:
            return p < 0.5f ? 0.8f : -0.8f;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            return n.Next();
    }
    return 0;
}

}  // namespace

// After the note's length the level reached there fades with a squared curve, so a note cut short
// in its attack or decay still releases without a jump. Halfway through the release k is 0.5 and a
// quarter of that level is left. The strict comparisons also skip the divisions when attack or
// decay is 0.
float Env::At(float t, float length) const {
    auto level = [&](float x) {
        if (x < 0) return 0.0f;
        if (x < attack) return x / attack;
        if (x < attack + decay) return 1 - (1 - sustain) * (x - attack) / decay;
        return sustain;
    };
    if (t < 0) return 0;
    if (t <= length) return level(t);
    if (release <= 0) return 0;
    float k = 1 - (t - length) / release;
    return k <= 0 ? 0 : level(length) * k * k;
}

// Equal temperament around note 69 at 440 Hz; 12 notes down, 57 gives 220 Hz.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

Track::Track(float seconds, int rate) : rate_(rate), s_(static_cast<size_t>(std::max(0.0f, seconds) * rate), 0.0f) {}

// Adds one note, release included, to the buffer; parts outside the track are dropped. Phase is
// summed sample by sample instead of computed from t, so glides and vibrato bend the pitch without
// clicks.
void Track::Tone(float start, float length, float f0, float f1, Wave w, float amp, const Env& env, float cutoff,
                 float vibrato) {
    const int i0 = static_cast<int>(start * rate_);
    const int n = static_cast<int>((length + env.release) * rate_);
    NoiseGen noise(static_cast<uint32_t>(i0 * 31 + 7));
    float phase = 0, lp = 0;
    const float a = cutoff > 0 ? Coef(cutoff, rate_) : 1.0f;
    const bool glide = f0 != f1;
    // The glide moves evenly in pitch, not in Hz: from 150 to 42 the midpoint is about 79 Hz. When
    // f0 and f1 differ, both have to be positive for the logarithm.
    const float ratio = glide ? std::log(f1 / f0) : 0.0f;
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        if (i < 0) continue;
        if (i >= static_cast<int>(s_.size())) break;
        float t = static_cast<float>(k) / rate_;
        float f = f0;
        if (glide) f = f0 * std::exp(ratio * std::min(t / std::max(length, 1e-4f), 1.0f));
        if (vibrato > 0) f *= 1 + vibrato * std::sin(kTwoPi * 5.5f * t);
        phase += f / rate_;
        float x = Wav(w, phase, noise);
        lp += a * (x - lp);
        s_[static_cast<size_t>(i)] += lp * amp * env.At(t, length);
    }
}

void Track::Noise(float start, float length, float amp, const Env& env, float lp0, float lp1, float hp, uint32_t seed) {
    const int i0 = static_cast<int>(start * rate_);
    const int n = static_cast<int>((length + env.release) * rate_);
    // Mixing in the start sample gives hits with the same seed but different starts their own
    // noise.
    NoiseGen noise(seed * 2654435761u + static_cast<uint32_t>(i0));
    float y1 = 0, y2 = 0, low = 0;
    const float ah = hp > 0 ? Coef(hp, rate_) : 0;
    float fc = lp0, a = Coef(fc, rate_), gain = 1;
    for (int k = 0; k < n; ++k) {
        int i = i0 + k;
        if (i < 0) continue;
        if (i >= static_cast<int>(s_.size())) break;
        float t = static_cast<float>(k) / rate_;
        if ((k & 31) == 0) {  // the sweep moves slowly enough to update it every few samples
            float g = std::min(t / std::max(length, 1e-4f), 1.0f);
            // The cutoff sweeps by equal ratios, so lp0 and lp1 must be above zero: 3000 to 1500
            // passes about 2121 halfway.
            fc = lp0 * std::pow(lp1 / lp0, g);
            a = Coef(fc, rate_);
            // Make up for the level the filters take away at low cutoffs.
            gain = std::min(4.0f, std::sqrt(static_cast<float>(rate_) / (2 * fc)));
        }
        float x = noise.Next();
        // Two one-pole low-passes in a row cut the highs more steeply than one.
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        float y = y2;
        if (hp > 0) {
            // Subtracting a low-passed copy leaves the highs, which makes this a high-pass.
            low += ah * (y - low);
            y -= low;
        }
        // The gain is 1 when the cutoff is half the sample rate and reaches its cap of 4 at a 32nd
        // of it, about 689 Hz at the default rate.
        s_[static_cast<size_t>(i)] += y * amp * gain * env.At(t, length);
    }
}

// A sine that drops quickly in pitch makes the thump, and 10 ms of noise adds the click of the
// beater. Only the sine follows the pitch argument.
void Track::Kick(float start, float amp, float pitch) {
    Tone(start, 0.28f, 150 * pitch, 42 * pitch, Wave::Sine, amp, {0.001f, 0.26f, 0.0f, 0.03f});
    Noise(start, 0.01f, amp * 0.4f, {0.0005f, 0.01f, 0, 0.005f}, 3000, 1500);
}

void Track::Snare(float start, float amp) {
    Noise(start, 0.16f, amp * 0.7f, {0.001f, 0.15f, 0, 0.04f}, 7000, 3000, 900, 3);
    Tone(start, 0.09f, 200, 160, Wave::Triangle, amp * 0.5f, {0.001f, 0.08f, 0, 0.02f});
}

void Track::Hat(float start, float amp, bool open) {
    float len = open ? 0.2f : 0.03f;
    Noise(start, len, amp * 0.35f, {0.001f, len, 0, 0.03f}, 10000, 9000, 6500, 5);
}

void Track::Chord(float start, float length, const std::vector<int>& notes, Wave w, float amp, const Env& env,
                  float cutoff) {
    for (int m : notes) {
        float f = NoteHz(m);
        Tone(start, length, f * 1.003f, f * 1.003f, w, amp * 0.5f, env, cutoff);
        Tone(start, length, f * 0.997f, f * 0.997f, w, amp * 0.5f, env, cutoff);
    }
}

void Track::Echo(float delay, float feedback, int taps) {
    const size_t d = static_cast<size_t>(delay * rate_);
    if (d == 0) return;
    // Taps read from this copy, otherwise each would echo the ones before it. The buffer doesn't
    // grow, so echoes past its end are lost. With feedback 0.5 the taps play at 0.5, 0.25 and
    // 0.125.
    const std::vector<float> dry = s_;
    float g = feedback;
    for (int k = 1; k <= taps; ++k, g *= feedback)
        for (size_t i = 0; i + d * k < s_.size(); ++i) s_[i + d * k] += dry[i] * g;
}

void Track::WrapTail(float loopSeconds) {
    const size_t n = static_cast<size_t>(loopSeconds * rate_);
    // A loop at least as long as the buffer has no tail to fold and is padded with silence; a zero
    // length empties the track.
    if (n == 0 || n >= s_.size()) {
        s_.resize(n);
        return;
    }
    // Reads start at n and writes stay below it, so no sample is folded twice. With n = 100,
    // sample 250 lands on 50.
    for (size_t i = n; i < s_.size(); ++i) s_[i % n] += s_[i];
    s_.resize(n);
}

float Track::Peak() const {
    float p = 0;
    for (float v : s_) p = std::max(p, std::fabs(v));
    return p;
}

void Track::Normalize(float peak) {
    float p = Peak();
    if (p < 1e-6f) return;
    float k = peak / p;
    for (float& v : s_) v *= k;
}

void Track::SoftClip(float drive) {
    // Dividing by this keeps a full-scale sample at full scale; drive must not be 0.
    const float norm = std::tanh(drive);
    for (float& v : s_) v = std::tanh(v * drive) / norm;
}

std::shared_ptr<engine::AudioClip> Track::ToClip(const std::string& name) const {
    std::vector<int16_t> pcm(s_.size());
    for (size_t i = 0; i < s_.size(); ++i) {
        // Clamping comes before the conversion because a louder sample would not fit into 16 bits.
        float v = std::clamp(s_[i], -1.0f, 1.0f);
        pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return engine::AudioClip::FromSamples(name, std::move(pcm), 1, rate_);
}

Track RenderSong(const Song& song) {
    // A step is a quarter of a beat: at 120 bpm it lasts 0.125 s, and a bar of 16 steps 2 s.
    const float step = 60.0f / song.bpm / 4.0f;
    const float bar = step * song.stepsPerBar;
    const float loop = bar * song.bars;
    // The extra 1.5 s leave room for releases that ring past the loop's end, which WrapTail then
    // folds in.
    Track t(loop + 1.5f);
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = song.minor ? kMinor : kMajor;
    // Patterns shorter than their range repeat, and an empty one reads as rests.
    auto at = [](const std::string& p, int i) { return p.empty() ? '.' : p[static_cast<size_t>(i) % p.size()]; };
    // Counts the step itself and the '-' steps after it, so "x--." gives 3. The limit ends a bass
    // note at its bar and a lead note at the song's end.
    auto held = [&](const std::string& p, int i, int limit) {
        int n = 1;
        while (n < limit && at(p, i + n) == '-') ++n;
        return n;
    };
    const int defaultThird = song.minor ? 3 : 4;
    for (int b = 0; b < song.bars; ++b) {
        const int root = song.roots.empty() ? 57 : song.roots[static_cast<size_t>(b) % song.roots.size()];
        const float t0 = b * bar;
        int third = defaultThird;
        if (!song.qualities.empty()) third = at(song.qualities, b) == 'm' ? 3 : 4;
        t.Chord(t0, bar * 0.95f, {root, root + third, root + 7, root + 12}, song.padWave, song.padLevel,
                {0.08f, 0.3f, 0.75f, 0.25f}, song.padCutoff);
        for (int s = 0; s < song.stepsPerBar; ++s) {
            const float ts = t0 + s * step;
            if (at(song.bass, s) == 'x') {
                float len = step * held(song.bass, s, song.stepsPerBar - s) * 0.9f;
                float f = NoteHz(root - 12);
                t.Tone(ts, len, f, f, Wave::Saw, song.bassLevel, {0.004f, 0.08f, 0.7f, 0.05f}, 520);
                t.Tone(ts, len, f * 0.5f, f * 0.5f, Wave::Sine, song.bassLevel * 0.8f, {0.004f, 0.08f, 0.8f, 0.05f});
            }
            if (at(song.kick, s) == 'x') t.Kick(ts, song.drumLevel);
            if (at(song.snare, s) == 'x') t.Snare(ts, song.drumLevel * 0.8f);
            char h = at(song.hat, s);
            if (h == 'x' || h == 'o') t.Hat(ts, song.drumLevel * 0.7f, h == 'o');
        }
    }
    // The lead runs over the whole song in the key of the first root.
    const int key = song.roots.empty() ? 57 : song.roots.front();
    const int total = song.bars * song.stepsPerBar;
    for (int i = 0; i < total && !song.lead.empty(); ++i) {
        char c = at(song.lead, i);
        if (c < '1' || c > '9') continue;
        int deg = c - '1';
        // Degrees past 7 wrap into the next octave. In minor with key 57, '9' is degree index 8:
        // 57 + 12 + 2 + 12 = 83.
        int midi = key + 12 + scale[deg % 7] + 12 * (deg / 7);
        float len = step * held(song.lead, i, total - i) * 0.92f;
        float f = NoteHz(midi);
        t.Tone(i * step, len, f, f, song.leadWave, song.leadLevel, {0.01f, 0.1f, 0.6f, 0.12f}, 3000, 0.004f);
    }
    t.WrapTail(loop);
    return t;
}

}  // namespace kf::art::synth
