/*
 * Checks sound clips, the playing component and the output backends without needing a sound card.
 * Most tests run an AudioSource on a null backend, which keeps voices as plain records: the test
 * acts on the source, advances frames with Step, then compares the source's own state with the
 * voice the backend holds. Expected times assume 60 frames a second, so the half-second clip lasts
 * 30 frames at normal pitch. Backend, master volume and time scale are process-wide, so tests that
 * change them put them back. A last test drives the mixer backend through SDL's dummy driver.
 */
#include "engine/audio/audio_source.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// Half a second of mono sound at 8 kHz.
std::shared_ptr<AudioClip> HalfSecond() {
    // With one channel, 4000 samples are 4000 frames, and 4000 / 8000 is 0.5 seconds.
    return AudioClip::FromSamples("blip", std::vector<int16_t>(4000, 1000), 1, 8000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        // The raw pointer is taken before the move, since Audio owns the backend from the next
        // line on. It is for looking at voices and must not be used after Shutdown.
        null = backend.get();
        Audio::SetBackend(std::move(backend));
        Audio::SetMasterVolume(1.0f);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->clip = HalfSecond();
        Step();  // the source has started
    }
    void TearDown() override { Audio::Shutdown(); }

    NullAudioBackend* null = nullptr;
    AudioSource* source = nullptr;
};

// Length is samples / channels / rate, for example 88200 / 2 / 44100 = 1 second. Three samples do
// not fill whole stereo frames, and zero channels or a zero rate has no meaning, so those give
// null.
TEST(AudioClip, LayoutIsCheckedAndLengthFollowsFramesAndRate) {
    struct Case {
        size_t samples;
        int channels, rate;
        bool ok;
        float length;
    };
    for (const Case& c :
         {Case{88200, 2, 44100, true, 1.0f}, Case{22050, 1, 22050, true, 1.0f}, Case{11025, 1, 44100, true, 0.25f},
          Case{3, 2, 44100, false, 0}, Case{100, 0, 44100, false, 0}, Case{100, 1, 0, false, 0}}) {
        auto clip = AudioClip::FromSamples("c", std::vector<int16_t>(c.samples), c.channels, c.rate);
        ASSERT_EQ(clip != nullptr, c.ok) << c.samples << "/" << c.channels << "/" << c.rate;
        if (clip) {
            EXPECT_FLOAT_EQ(clip->length(), c.length);
        }
    }
}

TEST(AudioClip, WavImageCarriesTheDeclaredRate) {
    auto clip = AudioClip::FromSamples("w", {1, -2, 3, -4}, 2, 22050);
    // The rate passed here differs from the clip's 22050 and goes into the header only. The
    // samples are not resampled: four of 2 bytes each remain 8 bytes after the 44-byte header.
    auto wav = clip->ToWav(44100);
    ASSERT_EQ(wav.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
    // Puts four bytes together with the lowest first, the order WAV uses for its numbers.
    auto u32 = [&](size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24; };
    EXPECT_EQ(wav[22], 2);      // channels
    EXPECT_EQ(u32(24), 44100);  // declared rate
    EXPECT_EQ(u32(40), 8);      // data bytes
    // Samples start at byte 44, so the second one is at 46. As 16 bits, -2 is 0xFFFE, stored as FE
    // then FF.
    EXPECT_EQ(wav[46], 0xFE);   // -2, little endian
    EXPECT_EQ(wav[47], 0xFF);
}

TEST_F(AudioSourceTest, PlayingEndsWithTheClipOnTheNullBackend) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(null->voices().size(), 1u);
    Step(15);
    EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
    // Frame 29 is still inside the clip and frame 31 is past it; skipping the exact end at 30
    // keeps rounding from deciding the result.
    Step(14);
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(null->voices().empty());
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSoundButPitchDoes) {
    struct Case {
        float timeScale, pitch;
        int framesToEnd;
    };
    // The 30 frames are divided by pitch: 2 gives 15 and 0.5 gives 60. A time scale of 0 must
    // leave the 30 as they are.
    for (const Case& c : {Case{0.0f, 1.0f, 30}, Case{1.0f, 2.0f, 15}, Case{1.0f, 0.5f, 60}}) {
        SCOPED_TRACE(c.framesToEnd);
        Time::SetTimeScale(c.timeScale);
        source->SetPitch(c.pitch);
        source->Play();
        // The first voice is the right one because the previous round's voice has ended and been
        // removed by now.
        EXPECT_EQ(null->Find(null->voices().begin()->first)->pitch, c.pitch);
        Step(c.framesToEnd - 1);
        EXPECT_TRUE(source->isPlaying());
        Step(2);
        EXPECT_FALSE(source->isPlaying());
    }
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source->loop = true;
    source->Play();
    Step(45);
    EXPECT_TRUE(source->isPlaying());
    // 45 frames are 0.75 seconds, which wraps around the 0.5 second clip to 0.25.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    EXPECT_TRUE(null->voices().begin()->second.loop);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeUntilResumed) {
    source->Play();
    Step(10);
    source->Pause();
    float at = source->time();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // A paused voice stays in the backend with a flag set, unlike a stopped one, which disappears.
    EXPECT_TRUE(null->voices().begin()->second.paused);
    Step(60);
    EXPECT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Step(10);
    EXPECT_NEAR(source->time(), at + 10.0f / 60.0f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningOnAFreshVoice) {
    source->Play();
    Step(20);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    // One voice after two plays means the second Play stopped the first instead of layering over
    // it.
    EXPECT_EQ(null->voices().size(), 1u);
    EXPECT_EQ(null->playCount(), 2);
}

TEST_F(AudioSourceTest, FadeRunsOnUnscaledTimeAndReachesTheDeviceVolume) {
    // The test runs for 41 frames, longer than the 30-frame clip, so without looping the voice
    // would end before the last checks read it.
    source->loop = true;
    source->SetVolume(0.8f);
    source->Play();
    Time::SetTimeScale(0.0f);
    int done = 0;
    source->FadeTo(0.2f, 0.5f, [&] { ++done; });
    Step(15);
    // Half of the fade's 0.5 seconds has passed, so the volume is midway between 0.8 and 0.2. The
    // time scale is 0 throughout, so scaled time would leave it at 0.8.
    EXPECT_NEAR(source->volume(), 0.5f, 0.01f);
    EXPECT_NEAR(null->voices().begin()->second.volume, 0.5f, 0.01f);
    Step(16);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(source->isFading());
    Step(10);
    // More frames after the end must not call the callback a second time.
    EXPECT_EQ(done, 1);
    Audio::SetMasterVolume(0.5f);
    source->SetMute(false);
    // The voice gets the product of both volumes, 0.2 * 0.5 = 0.1, while the source keeps its own
    // 0.2.
    EXPECT_FLOAT_EQ(null->voices().begin()->second.volume, 0.1f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingTheObjectStopsTheSound) {
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    // Checked without a Step: switching the object off has to silence it at once. Destruction
    // below is given one frame to take effect.
    EXPECT_TRUE(null->voices().empty());
    source->gameObject()->SetActive(true);
    source->Play();
    Destroy(source->gameObject());
    Step();
    EXPECT_TRUE(null->voices().empty());
}

}  // namespace

namespace {

// The mixer backend on SDL's silent "dummy" driver: chunks are made from the clips and voices can be
// driven, with no sound card needed.
TEST(SdlMixerBackend, PlaysClipsOnTheDummyDriver) {
    // Has to be set before the device is opened, because SDL picks its driver at that point.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Audio::OpenDevice()) GTEST_SKIP() << "SDL_mixer could not open the dummy driver";
    EXPECT_STREQ(Audio::Backend().name(), "sdl_mixer");
    auto clip = AudioClip::FromSamples("tone", std::vector<int16_t>(8000, 2000), 2, 22050);
    for (float pitch : {1.0f, 1.5f, 0.7f}) {
        VoiceId v = Audio::Backend().Play(clip, 0.5f, pitch, false);
        // A voice id of 0 means that nothing was started. The pitches cover unchanged, faster and
        // slower playback.
        EXPECT_NE(v, 0u) << pitch;
        Audio::Backend().SetVolume(v, 0.2f);
        Audio::Backend().Pause(v);
        Audio::Backend().Resume(v);
        Audio::Backend().Stop(v);
    }
    Audio::Shutdown();
    // After Shutdown the null backend is in place again, so Backend() can still be called.
    EXPECT_STREQ(Audio::Backend().name(), "null");
}

}  // namespace
