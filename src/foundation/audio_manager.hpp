#pragma once
// The interface sounds (clicks, stars, coins, result jingles) and the background music, played by
// identifier from two tables and obeying the player's sound and music switches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

enum class MenuSoundIndex {
    None = -1,
    BACK = 0,
    FIGHT = 1,
    READY = 2,
    KO = 3,
    CLICK = 4,
    CHOOSE = 5,
    SPIN = 6,
    UPGRADE = 7,
    UNLOCK = 8,
    OPEN_CHEST = 9,
    YOU_WIN = 10,
    YOU_LOSE = 11,
    STAR_0 = 12,
    STAR_1 = 13,
    STAR_2 = 14,
    POPUP_WIN = 15,
    POPUP_LOSE = 16,
    OPEN_CARD = 17,
    COIN = 18,
    OPEN_CARD_FREE = 19,
    HIT_FINAL = 20,
    CHAR_SELECTED = 21,
};

enum class MusicIndex {
    None = -1,
    MENU = 0,
    WORLDMAP = 1,
    PREPARE = 2,
    BATTLE = 3,
    TOURNAMENT = 4,
    GAME_2 = 5,
    GAME_3 = 6,
};

const char* ToString(MenuSoundIndex index);
const char* ToString(MusicIndex index);

// One interface sound of the table. When `clip` is empty the sound bank is asked for `clipName`.
struct MenuSound {
    MenuSoundIndex soundIndex = MenuSoundIndex::None;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 0.7f;
    float pitch = 1.0f;
    engine::Ref<engine::AudioSource> source;
    std::string clipName;

    void SetSource(engine::AudioSource* _source);
    void Play();
};

// One music track of the table; it loops.
struct Music {
    MusicIndex musicIndex = MusicIndex::None;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    engine::Ref<engine::AudioSource> source;
    std::string clipName;

    void SetSource(engine::AudioSource* _source);
    void Play();
    bool isPlaying() const;
    void Stop();
};

class AudioManager : public SingletonMono<AudioManager> {
public:
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    MusicIndex currentMusic = MusicIndex::MENU;

    // Every interface sound once, its clip named "Menu/<index name>" in the sound bank.
    static std::vector<MenuSound> DefaultSounds();
    // Every track in MusicIndex order, named "Music/<index name>".
    static std::vector<Music> DefaultMusics();

    void Awake() override;
    void Start() override;

    void PlaySound(MenuSoundIndex _index);
    void PlayMusic(MusicIndex _index);
    void PlayMusic() { PlayMusic(currentMusic); }
    void StopMusic();
    bool isMusicPlaying();

private:
    // Gives every table entry that has none a source on a child object "sound_i" / "music_i".
    void EnsureSources();
};

}  // namespace kf
