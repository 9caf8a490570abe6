/*
 * Plays a text script against the running game. ParseScript turns the text into commands that
 * remember their line and stops at the first bad one, so the driver gets nothing half-read. After
 * Install, an end-of-frame hook calls Step, which hands the current command to Run: true means
 * done, false means ask again next frame. Fail records the error and quits the engine, and
 * reaching the last command quits it too.
 */
#include "app/script_driver.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui.hpp"

namespace kf::app {

namespace {
using engine::GameObject;
using engine::UI;

// The buttons a script may press: the fight's and the menus' named buttons.
constexpr std::string_view kButtons[] = {"ATK",      "BLOCK",  "KI",         "ULTIMATE", "ULTRA",
                                         "TELEPORT", "CHARGE", "SCREEN_TAB", "Submit",   "Back"};

// Pointer of the taps at a point, apart from the mouse, the fingers and UI::Click's own.
constexpr int kScriptPointer = 9500;

// The words are views into `line`, so the text behind it has to outlive them. Runs of blanks count
// as one gap, and a line of blanks gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be a number. "12f" fails, yet `out` has already become 12 by then, so
// callers must not use it after a false.
bool ReadInt(std::string_view word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// from_chars also accepts "inf" and "nan". The finite test keeps them out, since a NaN would slip
// through the range comparisons made on tap points.
bool ReadFloat(std::string_view word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string ButtonNames() {
    std::string names;
    for (std::string_view b : kButtons) names += (names.empty() ? "" : ", ") + std::string(b);
    return names;
}

// One line into a command; false with the reason when it does not read.
bool ParseLine(const std::vector<std::string_view>& w, ScriptCommand& c, std::string& why) {
    using Kind = ScriptCommand::Kind;
    // Needs at least one word, which ParseScript makes sure of; with none, the count below would
    // wrap around.
    const std::string_view verb = w[0];
    const size_t args = w.size() - 1;
    if (verb == "tap") {
        if (args == 1) {
            c.kind = Kind::TapPath;
            // A path is a single word, so one with a blank in it would be read as two arguments;
            // the same goes for screenshot file names.
            c.text = w[1];
            return true;
        }
        if (args == 2) {
            c.kind = Kind::TapPoint;
            // Both edges are allowed. Y is kept as written, from the top, and is turned over when
            // the tap is played.
            if (!ReadFloat(w[1], c.x) || !ReadFloat(w[2], c.y) || c.x < 0 || c.x > 1280 || c.y < 0 || c.y > 720) {
                why = "tap expects a point X Y with X from 0 to 1280 and Y from 0 to 720, got " + Quote(w[1]) + " " +
                      Quote(w[2]);
                return false;
            }
            return true;
        }
        why = "tap expects a UI path or a point X Y";
        return false;
    }
    if (verb == "press") {
        c.kind = Kind::Press;
        if (args == 1)
            for (std::string_view b : kButtons)
                if (w[1] == b) {
                    c.text = w[1];
                    return true;
                }
        why = "press expects one of " + ButtonNames() + (args == 1 ? ", got " + Quote(w[1]) : std::string());
        return false;
    }
    if (verb == "back") {
        c.kind = Kind::Back;
        if (args == 0) return true;
        why = "back takes nothing after it";
        return false;
    }
    if (verb == "wait") {
        c.kind = Kind::Wait;
        // "wait 0" is valid and passes without costing a frame.
        if (args == 1 && ReadInt(w[1], c.frames) && c.frames >= 0) return true;
        why = "wait expects a number of frames (0 or more)" + (args == 1 ? ", got " + Quote(w[1]) : std::string());
        return false;
    }
    if (verb == "wait-shown") {
        c.kind = Kind::WaitShown;
        // The default holds unless a second argument is read over it.
        c.frames = kDefaultShownWait;
        if (args == 1 || (args == 2 && ReadInt(w[2], c.frames) && c.frames >= 0)) {
            c.text = w[1];
            return true;
        }
        why = "wait-shown expects a UI path and at most a number of frames (0 or more)" +
              (args == 2 ? ", got " + Quote(w[2]) : std::string());
        return false;
    }
    if (verb == "wait-press") {
        c.kind = Kind::WaitPress;
        c.frames = kDefaultShownWait;
        // A bad frame count and an unknown button both fall through to the same message.
        if (args == 1 || (args == 2 && ReadInt(w[2], c.frames) && c.frames >= 0))
            for (std::string_view b : kButtons)
                if (w[1] == b) {
                    c.text = w[1];
                    return true;
                }
        why = "wait-press expects one of " + ButtonNames() + " and at most a number of frames (0 or more)";
        return false;
    }
    if (verb == "screenshot") {
        c.kind = Kind::Screenshot;
        if (args == 1) {
            c.text = w[1];
            return true;
        }
        why = "screenshot expects one file name";
        return false;
    }
    why = "expected tap, press, back, wait, wait-shown, wait-press or screenshot, got " + Quote(verb);
    return false;
}

// Shown and tappable: active, and for a button or another selectable, interactable with nothing
// over its centre.
enum class Shown { Missing, Hidden, Yes };
// Missing covers a widget that does not exist and one that is inactive. A widget without a
// Selectable counts as shown as soon as it is active, with no test for something lying over it.
Shown WidgetShown(std::string_view path) {
    GameObject* g = UI::Find(path);
    if (!g || !g->activeInHierarchy()) return Shown::Missing;
    auto* selectable = g->GetComponent<engine::Selectable>();
    if (!selectable) return Shown::Yes;
    if (!selectable->IsInteractable()) return Shown::Hidden;
    // Casts at the centre of the widget, and a hit on something inside it, such as a button's
    // label, still counts as the widget itself.
    GameObject* hit = UI::Raycast(UI::ScreenCenterOf(g));
    return hit && hit->transform()->IsChildOf(g->transform()) ? Shown::Yes : Shown::Hidden;
}
}  // namespace

bool Script::takesScreenshots() const {
    for (const auto& c : commands)
        if (c.kind == ScriptCommand::Kind::Screenshot) return true;
    return false;
}

// Blank and comment lines are skipped but still counted, so the numbers match the file as an
// editor shows it. A text without commands gives an empty script, not an error.
std::optional<Script> ParseScript(std::string_view text, std::string* error) {
    Script script;
    int number = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // The last line may lack its newline; `at` then moves one past the end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Without a '#' the find gives npos and the whole line stays. "wait 5 # settle" is cut to
        // "wait 5 ".
        line = line.substr(0, line.find('#'));
        const auto words = Words(line);
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        std::string why;
        if (!ParseLine(words, c, why)) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> LoadScript(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the script " + Quote(path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto script = ParseScript(text.str(), &why);
    if (!script) {
        if (error) *error = "script " + Quote(path) + " " + why;
        return std::nullopt;
    }
    script->file = path;
    return script;
}

ScriptDriver::ScriptDriver(Script script) : script_(std::move(script)) {}

// The hook holds a plain `this`, so it must be gone before the driver is.
ScriptDriver::~ScriptDriver() { Remove(); }

// A hook_ below 0 means not installed, and a second call changes nothing. The driver must stay at
// the same address while installed, because the hook captures it.
void ScriptDriver::Install() {
    if (hook_ >= 0) return;
    engine::log::Infof("[Script] Playing {} ({} lines)", script_.file, script_.commands.size());
    hook_ = engine::Engine::I().AddHook(engine::FrameStep::EndOfFrame, [this] { Step(); });
}

void ScriptDriver::Remove() {
    if (hook_ < 0) return;
    engine::Engine::I().RemoveHook(hook_);
    // Makes a second Remove harmless and lets Install start again, going on from the command where
    // playing stopped.
    hook_ = -1;
}

// Lines count from 1, so 0 means that no command is left.
int ScriptDriver::currentLine() const { return next_ < script_.commands.size() ? script_.commands[next_].line : 0; }

// Run still returns true after calling this. Step then tests failed() before moving on, so
// currentLine keeps giving the line that failed.
void ScriptDriver::Fail(const ScriptCommand& c, const std::string& what) {
    error_ = "script " + script_.file + " line " + std::to_string(c.line) + ": " + what;
    engine::log::Errorf("[Script] {}", error_);
    engine::Engine::I().Quit();
}

void ScriptDriver::Step() {
    // The hook can fire again after Quit was asked for; this keeps it from playing on or reporting
    // the end twice.
    if (failed() || next_ >= script_.commands.size()) return;
    // Waits and screenshots give way at once; a tap, press or back key ends the frame's turn.
    while (next_ < script_.commands.size()) {
        const ScriptCommand& c = script_.commands[next_];
        // Not finished: next_ and waited_ stay, so the same command goes on in the next frame.
        if (!Run(c)) return;
        if (failed()) return;
        ++next_;
        // Each command counts its own frames, so a wait never inherits those of the one before.
        waited_ = 0;
        using Kind = ScriptCommand::Kind;
        // Gives the game a frame to react to the input before the next command. It breaks instead
        // of returning, so a script ending in a tap still reaches the end check below.
        if (c.kind == Kind::TapPath || c.kind == Kind::TapPoint || c.kind == Kind::Press || c.kind == Kind::Back) break;
    }
    if (next_ >= script_.commands.size()) {
        engine::log::Infof("[Script] {} played to its end", script_.file);
        engine::Engine::I().Quit();
    }
}

bool ScriptDriver::Run(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::TapPath: {
            // Looked up first so that a missing widget and one that refuses the tap get different
            // messages.
            if (!UI::Find(c.text)) {
                Fail(c, "no widget at '" + c.text + "'");
                return true;
            }
            if (!UI::Click(c.text))
                Fail(c, "the widget at '" + c.text + "' did not take the tap (covered or not interactable)");
            return true;
        }
        case Kind::TapPoint: {
            // Script points run from the top left; the canvas runs up from the bottom left.
            const engine::Vector2 at = engine::Canvas::CanvasToScreen({c.x, engine::Canvas::kReferenceHeight - c.y});
            // Down and up at the same point within one frame make a tap. Nothing checks what lies
            // there, so a tap on an empty spot does not fail the script, unlike a tap by path.
            engine::EventSystem::FeedPointer(kScriptPointer, at, engine::PointerAction::Down);
            engine::EventSystem::FeedPointer(kScriptPointer, at, engine::PointerAction::Up);
            return true;
        }
        case Kind::Press:
            engine::Input::TapButton(c.text);
            return true;
        case Kind::Back:
            // Down in one frame, let go in the next, like the key itself.
            if (!backHeld_) {
                engine::Input::FeedKey(engine::Key::AcBack, true);
                backHeld_ = true;
                // Returning false brings Step back to this command next frame, where backHeld_
                // leads to the release.
                return false;
            }
            engine::Input::FeedKey(engine::Key::AcBack, false);
            backHeld_ = false;
            return true;
        case Kind::Wait:
            // Tested before counting: "wait 2" gives up two frames and passes on the third call,
            // in which the following command runs too.
            if (waited_ >= c.frames) return true;
            ++waited_;
            return false;
        case Kind::WaitShown: {
            const Shown shown = WidgetShown(c.text);
            // Looked at before the time limit, so a limit of 0 still allows one look and a widget
            // that appears on the last frame is accepted.
            if (shown == Shown::Yes) return true;
            if (waited_ >= c.frames) {
                Fail(c, shown == Shown::Missing
                            ? "no widget at '" + c.text + "' within " + std::to_string(c.frames) + " frames"
                            : "the widget at '" + c.text + "' was not shown and interactable within " +
                                  std::to_string(c.frames) + " frames");
                return true;
            }
            ++waited_;
            return false;
        }
        case Kind::WaitPress:
            // A button that is already held counts as well, not just one that went down in this
            // frame.
            if (engine::Input::GetButtonDown(c.text) || engine::Input::GetButton(c.text)) return true;
            if (waited_ >= c.frames) {
                Fail(c, "the button " + c.text + " was not pressed within " + std::to_string(c.frames) + " frames");
                return true;
            }
            ++waited_;
            return false;
        case Kind::Screenshot:
            // A file that cannot be written ends the script like any other failure.
            if (engine::RenderSystem::Screenshot(c.text))
                engine::log::Infof("[Script] Screenshot written to {}", c.text);
            else
                Fail(c, "the screenshot could not be written to " + c.text);
            return true;
    }
    return true;
}

}  // namespace kf::app
