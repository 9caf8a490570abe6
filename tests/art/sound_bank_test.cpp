// The sound bank: every table index gives an audible clip of a sensible length, music loops are
// long, quiet enough to sit under the effects and never clip, and indices outside the tables give
// nothing.
#include "art/sound_bank.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/synth.hpp"
#include "engine/audio/audio_clip.hpp"

namespace kf::art {
namespace {

// The rms is a fraction of full scale, while the peak is in raw 16-bit sample units, so the limits
// in the tests use different scales.
struct Level {
    double rms = 0;
    int peak = 0;
    int clipped = 0;
};

Level Measure(const engine::AudioClip& clip) {
    Level l;
    double sum = 0;
    for (int16_t s : clip.samples()) {
        int a = std::abs(static_cast<int>(s));
        l.peak = std::max(l.peak, a);
        // Both ends of the range count as clipped. The sample is widened to int first, so -32768
        // becomes 32768 without overflow.
        if (a >= 32767) ++l.clipped;
        sum += static_cast<double>(s) * s;
    }
    // An empty clip gives 0 instead of a division by zero. A clip whose samples are all 16384
    // gives 0.5.
    l.rms = clip.samples().empty() ? 0 : std::sqrt(sum / clip.samples().size()) / 32768.0;
    return l;
}

TEST(SoundBank, EveryInterfaceAndFighterSoundIsAudibleAndShort) {
    struct Table {
        const char* what;
        int first, count;
        std::shared_ptr<const engine::AudioClip> (*get)(int);
        const char* (*name)(int);
    };
    // The count is the end of the index range, not the number of sounds checked. Fighter sounds
    // start at 1 because index 0 gives no clip.
    const Table tables[] = {{"menu", 0, SoundBank::kMenuSoundCount, SoundBank::Menu, SoundBank::MenuName},
                            {"fighter", 1, SoundBank::kFighterSoundCount, SoundBank::Fighter, SoundBank::FighterName}};
    for (const Table& t : tables) {
        for (int i = t.first; i < t.count; ++i) {
            auto clip = t.get(i);
            ASSERT_NE(clip, nullptr) << t.what << " " << t.name(i);
            EXPECT_EQ(clip->channels(), 1);
            EXPECT_GE(clip->length(), 0.04f) << t.name(i);
            EXPECT_LE(clip->length(), 3.0f) << t.name(i);
            Level l = Measure(*clip);
            EXPECT_GT(l.rms, 0.01) << t.name(i) << " is silent";
            EXPECT_EQ(l.clipped, 0) << t.name(i);
            // Shared pointers compare by address, so a second request must return the same object
            // and not an equal copy.
            EXPECT_EQ(t.get(i), clip) << "made once and kept";
        }
    }
}

TEST(SoundBank, MusicLoopsAreLongQuietAndNeverClip) {
    for (int i = 0; i < SoundBank::kMusicCount; ++i) {
        auto clip = SoundBank::Music(i);
        ASSERT_NE(clip, nullptr) << SoundBank::MusicName(i);
        EXPECT_GE(clip->length(), 8.0f) << SoundBank::MusicName(i);
        EXPECT_LE(clip->length(), 40.0f) << SoundBank::MusicName(i);
        Level l = Measure(*clip);
        EXPECT_EQ(l.clipped, 0) << SoundBank::MusicName(i);
        // The limit is 19660.8, so the loudest sample may reach 19660.
        EXPECT_LE(l.peak, 32768 * 0.6) << SoundBank::MusicName(i) << " must sit under the effects";
        EXPECT_GT(l.rms, 0.03) << SoundBank::MusicName(i);
    }
}

TEST(SoundBank, LoopsJoinWithoutAClick) {
    // The last sample runs into the first when the clip repeats: no jump bigger than the music's
    // own steps.
    auto check = [](const engine::AudioClip& clip, const char* name) {
        const auto& s = clip.samples();
        ASSERT_GT(s.size(), 2u);
        int worst = 0;
        // The largest step between neighbours sets the limit for the seam. For samples 0, 300,
        // 500, 200 the steps are 300, 200 and 300, and the seam of 200 passes.
        for (size_t i = 1; i < s.size(); ++i) worst = std::max(worst, std::abs(s[i] - s[i - 1]));
        int seam = std::abs(s.front() - s.back());
        EXPECT_LE(seam, worst) << name;
    };
    for (int i = 0; i < SoundBank::kMusicCount; ++i) check(*SoundBank::Music(i), SoundBank::MusicName(i));
    // Fighter sound 3 is held to the same rule because it is marked as a loop.
    ASSERT_TRUE(SoundBank::FighterLoops(3));
    check(*SoundBank::Fighter(3), "KI_CHARGE_LOOP");
}

TEST(SoundBank, IndicesOutsideTheTablesGiveNothing) {
    EXPECT_EQ(SoundBank::Menu(-1), nullptr);
    EXPECT_EQ(SoundBank::Menu(SoundBank::kMenuSoundCount), nullptr);
    EXPECT_EQ(SoundBank::Music(-1), nullptr);
    EXPECT_EQ(SoundBank::Music(SoundBank::kMusicCount), nullptr);
    EXPECT_EQ(SoundBank::Fighter(0), nullptr);
    EXPECT_EQ(SoundBank::Fighter(SoundBank::kFighterSoundCount), nullptr);
    // These names tie fixed indices to their sounds, so a table entry inserted before them is
    // noticed.
    EXPECT_STREQ(SoundBank::MenuName(4), "CLICK");
    EXPECT_STREQ(SoundBank::MusicName(3), "BATTLE");
    EXPECT_STREQ(SoundBank::FighterName(18), "GROUND_SMASH");
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
    // The cases trace the four values in order: halfway up the 0.1 rise the level is 0.5, it peaks
    // at 1, and halfway through the fall to 0.5 it is 0.75. With a length of 1 the release ends at
    // 1.2, where the level is 0 again.
    synth::Env e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, length, want;
    };
    const Case cases[] = {{-0.1f, 1, 0},   {0.05f, 1, 0.5f}, {0.1f, 1, 1}, {0.15f, 1, 0.75f},
                          {0.5f, 1, 0.5f}, {1.2f, 1, 0},     {5, 1, 0}};
    for (const Case& c : cases) EXPECT_NEAR(e.At(c.t, c.length), c.want, 1e-3) << c.t;
}

TEST(Synth, ToneHasThePitchAskedFor) {
    // Count rising zero crossings of a plain sine.
    synth::Track t(1.0f);
    // Start and end pitch are equal, so the tone doesn't slide. One second at 440 cycles should
    // cross zero upward about 440 times, with 3 allowed for the edges.
    t.Tone(0, 1.0f, 440, 440, synth::Wave::Sine, 0.5f, {0.001f, 0.001f, 1, 0});
    int crossings = 0;
    const auto& s = t.samples();
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    EXPECT_NEAR(crossings, 440, 3);
}

TEST(Synth, WrappingATailFoldsItOntoTheStart) {
    // Two seconds at 100 samples per second. Index 150 lies half a second past the wrap point at 1
    // second, so it must land at 150 - 100 = 50, and the track is cut to 100 samples.
    synth::Track t(2.0f, 100);
    t.samples()[150] = 0.5f;
    t.WrapTail(1.0f);
    ASSERT_EQ(t.samples().size(), 100u);
    EXPECT_FLOAT_EQ(t.samples()[50], 0.5f);
}

}  // namespace
}  // namespace kf::art
