/*
 * Exercises music, interface sounds, fighter sounds and pooled effect sounds with short generated
 * clips. Clips are looked up by name in SoundBank, whose static state outlives a test, so the
 * fixture empties it, removes the fallback and restores the synthesiser afterwards. Music and
 * interface sounds go through the single AudioManager, while each fighter has its own AudioHandle.
 * The sound and music switches belong to DataManager and start on for each test. Time is moved on
 * with Step at 60 frames a second, so fades, loops and clip ends are checked by counting frames.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/audio_handle.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/auto_play_audio.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/sound_bank.hpp"
#include "foundation_fixture.hpp"

namespace kf::test {
namespace {

// Builds a clip of exactly known length from equal samples: 0.5 s at 8000 samples a second is 4000
// samples. Only the length matters to the tests, not how it sounds.
std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds) {
    const int rate = 8000;
    return engine::AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(rate * seconds), 1000), 1,
                                          rate);
}

class AudioTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The bank is emptied and its fallback removed before anything is registered. With a
        // fallback in place, a name without a clip could still give a sound and the missing-clip
        // checks would mean nothing.
        SoundBank::Clear();
        SoundBank::SetFallback(nullptr);  // only the clips registered here sound
        for (const char* n : {"Menu/CLICK", "Menu/COIN"}) SoundBank::Register(n, Tone(n, 0.5f));
        for (const char* n : {"Music/MENU", "Music/WORLDMAP", "Music/BATTLE"}) SoundBank::Register(n, Tone(n, 5.0f));
        // Several tests turn these switches off, so both are set explicitly here.
        DataManager::I().SetSoundOn(true);
        DataManager::I().SetMusicOn(true);
    }
    void TearDown() override {
        SoundBank::Clear();
        // SoundBank is static, so the synthesiser must be put back or later tests would run
        // without it.
        SoundBank::UseSynthesiser();
        FoundationTest::TearDown();
    }
    static AudioManager& Audio() { return AudioManager::I(); }
    // Indexes the music table by enum value with no range check, so it must not be asked about a
    // track whose entry has been removed.
    static bool Playing(MusicIndex m) { return Audio().musics[static_cast<size_t>(m)].isPlaying(); }
};

TEST_F(AudioTest, MusicObeysTheMusicSwitch) {
    Audio().PlayMusic(MusicIndex::MENU);
    EXPECT_TRUE(Audio().isMusicPlaying());
    DataManager::I().SetMusicOn(false);
    Audio().PlayMusic(MusicIndex::WORLDMAP);  // music off: nothing changes, not even the running track
    EXPECT_TRUE(Playing(MusicIndex::MENU));
    EXPECT_FALSE(Playing(MusicIndex::WORLDMAP));
    EXPECT_EQ(Audio().currentMusic, MusicIndex::MENU);
    DataManager::I().SetMusicOn(true);
    Audio().PlayMusic(MusicIndex::WORLDMAP);
    EXPECT_FALSE(Playing(MusicIndex::MENU));
    EXPECT_TRUE(Playing(MusicIndex::WORLDMAP));
    EXPECT_EQ(Audio().currentMusic, MusicIndex::WORLDMAP);
    Audio().StopMusic();
    EXPECT_FALSE(Audio().isMusicPlaying());
    // Called without an argument, PlayMusic takes up currentMusic, which StopMusic leaves as it
    // was.
    Audio().PlayMusic();  // the current track again (after a video)
    EXPECT_TRUE(Playing(MusicIndex::WORLDMAP));
}

TEST_F(AudioTest, TheMenuMusicStartedAtBootGoesOnIntoTheNextScene) {
    engine::SceneManager::Register(0, "Boot", [] {});
    engine::SceneManager::Register(2, "Main", [] {});
    engine::SceneManager::LoadScene(0);
    // A few frames are run after each LoadScene, so that the change of scene has happened before
    // the next check.
    Step(2);
    Audio().PlayMusic(MusicIndex::MENU);
    engine::SceneManager::LoadScene(2);
    Step(3);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 2);
    EXPECT_TRUE(Audio().isMusicPlaying());
    // The registry is static, so these two empty scenes must not stay behind for other tests.
    engine::SceneManager::ClearRegistry();
}

TEST_F(AudioTest, MusicWithoutATableEntryStopsTheCurrentTrackAndPlaysNothing) {
    Audio().PlayMusic(MusicIndex::MENU);
    // GAME_3 is the last entry of the table, so dropping the last element removes just that track.
    Audio().musics.pop_back();  // no GAME_3 entry
    Audio().PlayMusic(MusicIndex::GAME_3);
    EXPECT_FALSE(Playing(MusicIndex::MENU));
    // The old track is stopped, yet currentMusic still names MENU: a track without an entry does
    // not become the current one.
    EXPECT_EQ(Audio().currentMusic, MusicIndex::MENU);
    for (auto& m : Audio().musics) EXPECT_FALSE(m.isPlaying());
}

TEST_F(AudioTest, IsMusicPlayingReadsTheTrackAtTheCurrentPosition) {
    struct Case {
        MusicIndex current;
        bool expected;
    };
    Audio().PlayMusic(MusicIndex::BATTLE);
    const Case cases[] = {{MusicIndex::BATTLE, true},
                          {MusicIndex::MENU, false},
                          {static_cast<MusicIndex>(40), false},
                          {MusicIndex::None, false}};
    for (const auto& c : cases) {
        // Only the index changes here, while BATTLE goes on sounding. The answer therefore comes
        // from the entry at currentMusic, and an index past the table (40) or None must read as
        // not playing.
        Audio().currentMusic = c.current;
        EXPECT_EQ(Audio().isMusicPlaying(), c.expected) << static_cast<int>(c.current);
    }
}

TEST_F(AudioTest, TracksLoopAndUseTheirTableVolume) {
    // The volume is changed in the table before the track starts, so that the source is seen to
    // take it from there.
    Audio().musics[0].volume = 0.4f;
    Audio().PlayMusic(MusicIndex::MENU);
    auto* src = Audio().musics[0].source.Get();
    ASSERT_NE(src, nullptr);
    EXPECT_TRUE(src->loop);
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    // 360 frames are 6 s. A track that did not loop would have ended after 300.
    Step(60 * 6);  // longer than the 5-second clip
    EXPECT_TRUE(Audio().isMusicPlaying());
}

TEST_F(AudioTest, InterfaceSoundsObeyTheSoundSwitchAndMissingClipsAreSilent) {
    auto& click = Audio().sounds[static_cast<size_t>(MenuSoundIndex::CLICK)];
    Audio().PlaySound(MenuSoundIndex::CLICK);
    EXPECT_TRUE(click.source->isPlaying());
    EXPECT_FLOAT_EQ(click.source->volume(), 0.7f);
    // The 0.5 s click would still be sounding at the next check, so it is stopped by hand;
    // otherwise the switch could not be seen to work.
    click.source->Stop();
    DataManager::I().SetSoundOn(false);
    Audio().PlaySound(MenuSoundIndex::CLICK);
    EXPECT_FALSE(click.source->isPlaying());
    DataManager::I().SetSoundOn(true);
    Audio().PlaySound(MenuSoundIndex::SPIN);  // no clip synthesised for it
    EXPECT_FALSE(Audio().sounds[static_cast<size_t>(MenuSoundIndex::SPIN)].source->isPlaying());
    // The earlier failed play must not be remembered: the clip is looked up again when the sound
    // is next played.
    SoundBank::Register("Menu/SPIN", Tone("spin", 0.2f));  // a clip that arrives later is heard
    Audio().PlaySound(MenuSoundIndex::SPIN);
    EXPECT_TRUE(Audio().sounds[static_cast<size_t>(MenuSoundIndex::SPIN)].source->isPlaying());
    // None has no table entry. There is no result to check, only that the call returns.
    Audio().PlaySound(MenuSoundIndex::None);
}

TEST_F(AudioTest, UnregisteredNamesAreSynthesisedWhenFirstPlayed) {
    // Puts back the fallback that SetUp removed, so Find can make clips for names nobody
    // registered.
    SoundBank::UseSynthesiser();
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"Menu/OPEN_CHEST", true},     {"Music/TOURNAMENT", true},          {"Sounds/Battle/aurex/HIT_3", true},
        {"Menu/NO_SUCH_SOUND", false}, {"Sounds/Battle/aurex/None", false}, {"", false},
    };
    // A null clip is the answer for an unknown sound, for None and for an empty name. A clip that
    // is made must also have a length above zero.
    for (const auto& c : cases) {
        auto clip = SoundBank::Find(c.name);
        EXPECT_EQ(clip != nullptr, c.found) << c.name;
        if (clip) {
            EXPECT_GT(clip->length(), 0.0f) << c.name;
        }
    }
    auto* fighter = engine::GameObject::Create("Hero");
    auto* audio = fighter->AddComponent<AudioHandle>();
    audio->InitAudio({{SoundIndex::JUMP, "Sounds/Battle/aurex/JUMP"}});
    audio->PlaySound(SoundIndex::JUMP);
    EXPECT_TRUE(audio->sounds[0].source->isPlaying());
    Audio().PlaySound(MenuSoundIndex::UPGRADE);
    EXPECT_TRUE(Audio().sounds[static_cast<size_t>(MenuSoundIndex::UPGRADE)].source->isPlaying());
}

// A fighter takes its mute state from the sound switch at InitAudio and keeps it. Turning the
// switch later, either way, changes nothing for a fighter already made.
TEST_F(AudioTest, AFighterMadeWhileSoundIsOffStaysSilent) {
    SoundBank::Register("atk1", Tone("atk1", 0.3f));
    const std::vector<SoundData> list = {{SoundIndex::ATK_1, "atk1", 0.7f, 1.0f, false}};
    struct Case {
        const char* name;
        bool soundOnAtBirth;
        bool soundOnLater;
        bool plays;
    };
    const Case cases[] = {
        {"made silent, switched on later", false, true, false},
        {"made with sound, switched off later", true, false, true},
    };
    for (const auto& c : cases) {
        DataManager::I().SetSoundOn(c.soundOnAtBirth);
        auto* fighter = engine::GameObject::Create("Hero");
        auto* audio = fighter->AddComponent<AudioHandle>();
        audio->InitAudio(list);
        DataManager::I().SetSoundOn(c.soundOnLater);
        audio->PlaySound(SoundIndex::ATK_1);
        // A fighter made mute may have no sources at all, so the list is checked before its first
        // entry is read.
        const bool plays = !audio->sounds.empty() && audio->sounds[0].source->isPlaying();
        EXPECT_EQ(plays, c.plays) << c.name;
        EXPECT_EQ(audio->isMute, !c.soundOnAtBirth) << c.name;
    }
    EXPECT_NE(engine::GameObject::Find("Hero_sound_0"), nullptr);  // a top-level object of its own
}

TEST_F(AudioTest, PlayingDuringASmoothStopCancelsTheFade) {
    SoundBank::Register("ki", Tone("ki", 3.0f));
    auto* fighter = engine::GameObject::Create("Hero");
    auto* audio = fighter->AddComponent<AudioHandle>();
    audio->InitAudio({{SoundIndex::KI_CHARGE_LOOP, "ki", 0.8f, 1.0f, true}});
    auto* src = audio->sounds[0].source.Get();
    audio->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // Halfway through the fade the volume must lie strictly between 0 and the starting 0.8.
    Step(12);  // 0.2 s into the 0.4 s fade
    EXPECT_LT(src->volume(), 0.8f);
    EXPECT_GT(src->volume(), 0.0f);
    audio->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    EXPECT_FLOAT_EQ(src->volume(), 0.8f);
    // 40 frames are 0.67 s, well beyond the 0.2 s the fade had left. A fade still running would
    // have lowered the volume or stopped the source by now.
    Step(40);  // past the end of the cancelled fade
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->volume(), 0.8f);
    audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    // 30 frames are 0.5 s, longer than the 0.4 s fade, so an undisturbed fade must have stopped
    // the source.
    Step(30);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PauseAndResumeActOnEveryFighterSound) {
    SoundBank::Register("a", Tone("a", 3.0f));
    auto* audio = engine::GameObject::Create("Hero")->AddComponent<AudioHandle>();
    // Both entries use the same clip but have separate sources, so they can be paused and checked
    // one by one.
    audio->InitAudio({{SoundIndex::ATK_1, "a"}, {SoundIndex::ATK_2, "a"}});
    audio->PlaySound(SoundIndex::ATK_1);
    audio->PlaySound(SoundIndex::ATK_2);
    // For pausing and resuming, None stands for every sound of the fighter, unlike in
    // AudioManager::PlaySound, where it plays nothing.
    audio->PauseSound(SoundIndex::None);
    for (auto& s : audio->sounds) EXPECT_TRUE(s.source->isPaused());
    audio->ResumeSound(SoundIndex::None);
    for (auto& s : audio->sounds) EXPECT_TRUE(s.source->isPlaying());
}

TEST_F(AudioTest, AnEffectSoundGoesBackToItsPoolAfterTheLongerOfClipAndLife) {
    SoundBank::Register("boom", Tone("boom", 2.5f));
    engine::Templates::Register("test/Boom", [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("Boom", parent);
        auto* src = go->AddComponent<engine::AudioSource>();
        // The clip is fetched each time the template is built, so "boom" must be registered before
        // the first Spawn.
        src->clip = SoundBank::Find("boom");
        auto* a = go->AddComponent<AutoPlayAudio>();
        a->source = src;
        a->lifeTime = 1.0f;
        return go;
    });
    struct Case {
        const char* name;
        bool battleMuted;
    };
    const Case cases[] = {{"sounding", false}, {"in a muted battle", true}};
    for (const auto& c : cases) {
        auto* match = engine::GameObject::Create("Match")->AddComponent<InGameManager>();
        // The mute has to be set before Spawn, because the effect starts its sound as it appears:
        // the check below runs with no frame in between.
        match->isMute = c.battleMuted;
        auto* pool = engine::GameObject::Create("Pool")->AddComponent<engine::SpawnPool>(std::string("Pool_") + c.name);
        engine::Transform* boom = pool->Spawn("test/Boom");
        ASSERT_NE(boom, nullptr);
        EXPECT_EQ(boom->gameObject()->GetComponent<engine::AudioSource>()->isPlaying(), !c.battleMuted) << c.name;
        // The effect stays for the longer of 2.5 s of clip and 1 s of life. After 140 frames (2.33
        // s) it is still out, and after 155 (2.58 s) it is back. A muted effect keeps the same
        // time although it makes no sound.
        Step(140);  // 2.33 s: the clip is longer than the effect's life
        EXPECT_TRUE(boom->gameObject()->activeSelf()) << c.name;
        Step(15);
        // Going back to the pool deactivates the object and does not destroy it, which is why boom
        // can still be read here.
        EXPECT_FALSE(boom->gameObject()->activeSelf()) << c.name;
        // The match is destroyed and a frame run, so the next case's match is the only one left to
        // decide the mute.
        engine::Destroy(match->gameObject());
        Step(1);
    }
}

}  // namespace
}  // namespace kf::test
