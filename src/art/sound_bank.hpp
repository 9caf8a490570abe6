#pragma once
// Every sound and music track of the game, made by our synthesiser the first time it is asked for
// and kept for the run: the interface sounds (by menu sound index), the music loops (by music
// index) and the fighters' battle sounds (by fighter sound index). The index numbers are those of
// the audio tables: menu sounds BACK 0 … CHAR_SELECTED 21, music MENU 0 … GAME_3 6, fighter sounds
// TELEPORT 1 … GROUND_SMASH 18 (0 is "none").
#include <memory>

namespace kf::engine {
class AudioClip;
}

namespace kf::art {

class SoundBank {
public:
    static constexpr int kMenuSoundCount = 22;
    static constexpr int kMusicCount = 7;
    static constexpr int kFighterSoundCount = 19;  // index 0 is "none"

    // Null for an index outside the table ("none" included).
    static std::shared_ptr<const engine::AudioClip> Menu(int menuSoundIndex);
    static std::shared_ptr<const engine::AudioClip> Music(int musicIndex);
    static std::shared_ptr<const engine::AudioClip> Fighter(int soundIndex);
    // Table names ("CLICK", "BATTLE", "HIT_3"); "" outside the table.
    static const char* MenuName(int index);
    static const char* MusicName(int index);
    static const char* FighterName(int index);
    // Whether a fighter sound is meant to repeat (the charge loop).
    static bool FighterLoops(int soundIndex);
    // Makes every clip now (a loading screen may call it); otherwise each is made on first use.
    static void Preload();
    static void Clear();
};

}  // namespace kf::art
