#pragma once
// The command line of the kestrafel executable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kf::app {

// Which review screen runs instead of the game.
enum class Gallery { None, Ui, Art };

struct Options {
    bool headless = false;
    int frames = -1;  // -1: run until the window closes (headless: a default length)
    std::optional<uint64_t> seed;
    std::string dataDir;     // empty: the platform's user data folder
    std::string screenshot;  // write a PNG of this frame (with atFrame) or of the last frame
    int atFrame = -1;
    Gallery gallery = Gallery::None;
    int galleryPage = 0;  // page of the art review screen
    // Straight into a battle: "HERO,HERO,HERO:ENEMY,ENEMY,ENEMY" (hero table and enemy roster ids).
    std::string battle;
    std::string mode = "versus";   // versus | tournament | arcade | survival | training
    bool resultView = false;       // single fights end in the result view instead of their popups
    std::string level;             // CHAPTER.LEVEL[.hard]; empty: chapter 0, level 0
    bool bot = false;              // the bot plays the player's side
    std::string ads = "simulate";  // simulate | never
    bool devFakeVideos = false;    // rewarded videos are granted at once
    bool demo = false;             // a bot-versus-AI battle with the starting team
    std::string view;              // review: a view opened in the main scene after boot
    std::string dialog;            // review: a dialog (or popup template path) opened after it
    std::string reviewSample;      // review: sample records for the reward dialog of --dialog
    std::string script;            // scripted play from the boot screen on (see script_driver.hpp)
    int monkeySeconds = -1;        // random play for this many seconds of game time (see monkey.hpp)
    int width = 1280;              // size of the window or of the headless screenshot, in pixels
    int height = 720;
};

struct ParseResult {
    Options options;
    int exitCode = -1;  // >= 0: exit at once with this code (help printed, or a bad value)
    std::string message;
};

// Longest a headless scripted run may last when --frames does not say: half an hour of game time.
inline constexpr int kScriptFrameCap = 60 * 60 * 30;

// Parses argv; a bad value gives exit code 2 and a message saying what was wrong.
ParseResult ParseOptions(int argc, const char* const* argv);

// "WxH" with both sides from 160 to 4096 pixels ("2340x1080" for a tall phone).
bool ParseSize(std::string_view text, int& width, int& height);

// Frames a run lasts: the option when given; headless runs stop after a default length (a short one
// for a review screen, which only needs to settle before its screenshot); -1 runs until closed.
int FramesToRun(const Options& options);
// Frames the monkey plays: --frames when given, else its seconds at 60 frames a second.
int MonkeyFrames(const Options& options);

}  // namespace kf::app
