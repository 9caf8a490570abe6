#pragma once
// Scripted play for headless runs (--script FILE): a player's taps, presses, back key and waits,
// one command a line, run from the boot screen on, so the game is reached the way a player
// reaches it and not by calling the code behind its buttons.
//
//   # a comment; blank lines are skipped
//   tap <UI path>              a tap at the centre of the widget (it must be there and take it)
//   tap <x> <y>                a tap at a point of the 1280x720 screen, from its top left corner
//   press <button>             one press of a named button: ATK, BLOCK, KI, ULTIMATE, ULTRA,
//                              TELEPORT, CHARGE, SCREEN_TAB, Submit, Back
//   back                       the device back key, pressed and let go
//   wait <frames>              frames at 60 a second
//   wait-shown <UI path> [max] until the widget is shown and can be tapped (at most max frames,
//                              600 when not given)
//   wait-press <button> [max]  until the named button goes down, from whatever device (a key, a
//                              pad, the on-screen control; at most max frames, 600 when not given)
//   screenshot <file>          a PNG of the screen as it is
//
// A widget that is not there, does not take its tap or never shows stops the run with an error
// naming the line and the path.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kf::app {

struct ScriptCommand {
    enum class Kind { TapPath, TapPoint, Press, Back, Wait, WaitShown, WaitPress, Screenshot };
    Kind kind = Kind::Wait;
    int line = 0;      // line in the file, from 1
    std::string text;  // the UI path, the button or the file
    float x = 0, y = 0;
    int frames = 0;  // wait: frames; wait-shown, wait-press: the most frames it waits
};

struct Script {
    std::string file;  // where it was read from (for the errors)
    std::vector<ScriptCommand> commands;
    bool takesScreenshots() const;
};

// Frames a wait-shown gives its widget when the line names no limit.
inline constexpr int kDefaultShownWait = 600;

// Reads the lines; an error says which line is wrong and how ("line 3: wait expects a number of
// frames, got \"x\"").
std::optional<Script> ParseScript(std::string_view text, std::string* error);
// Reads the file; an error names it when it cannot be read.
std::optional<Script> LoadScript(const std::string& path, std::string* error);

// Plays a script in the frame loop, a command at a time: each tap, press and back key takes a
// frame of its own, as a finger would. When the last line is done, or at the first failure, it
// asks the engine to quit.
class ScriptDriver {
public:
    explicit ScriptDriver(Script script);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Puts the driver into the frame loop (at the end of each frame, when the screen is laid out).
    void Install();
    void Remove();

    // One step: what the driver does at the end of a frame.
    void Step();

    bool finished() const { return next_ >= script_.commands.size() && !failed(); }
    bool failed() const { return !error_.empty(); }
    // "script road.txt line 4: no widget at 'BtnQuickBattle'".
    const std::string& error() const { return error_; }
    // The line being played; 0 once done.
    int currentLine() const;

private:
    void Fail(const ScriptCommand& c, const std::string& what);
    // Runs the current command; true when it is done and the next may start.
    bool Run(const ScriptCommand& c);

    Script script_;
    size_t next_ = 0;
    int waited_ = 0;         // frames the current command has waited
    bool backHeld_ = false;  // the back key is down, to be let go next frame
    int hook_ = -1;
    std::string error_;
};

}  // namespace kf::app
