#pragma once
// The player's place in the story as the game's flow, the adverts and the analytics ask for it: the
// levels played through (fifteen per map) and the chosen difficulty, read from the stored profile.
namespace kf {

class StoryProgress {
public:
    // The current level counted over all maps: level + map * 15.
    static int TotalLevel();
    // The stored difficulty: 0 easy, anything else hard.
    static int Difficulty();
    static void SetDifficulty(int value);
};

}  // namespace kf
