/*
 * Feeds raw key, controller, finger and mouse events to Input and checks the buttons, axes,
 * touches and pointer events that come out. Fed events wait until the next input step, so a test
 * feeds, calls Step and then looks. Input and TouchControls keep static state that all the tests
 * share; the fixture registers the buttons and resets Input before and after each test. Fingers
 * and the mouse pass through the touch controls to the same named buttons as keys and controller.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_script.hpp"
#include "engine/input/touch_controls.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

class InputTest : public ::testing::Test {
protected:
    // The buttons a game would register, as the battle names them.
    void SetUp() override {
        Input::AddDefaultButton("ATK", {Key::J}, {PadButton::A});
        Input::AddDefaultButton("BLOCK", {Key::K}, {PadButton::B});
        Input::AddDefaultButton("KI", {Key::U}, {PadButton::X});
        Input::AddDefaultButton("ULTRA", {Key::O}, {PadButton::RightTrigger});
        TouchControls::SetScreenTapButton("SCREEN_TAB");
        // Reset comes after the registrations, and the tests still find their buttons, so these
        // outlast it.
        Input::Reset();
    }
    void TearDown() override { Input::Reset(); }
};

// What a button reports in one frame. down and up are true only in the frame of the change; held
// tells whether it is still pressed at the end of the input step.
struct Frame {
    bool down, held, up;
};
void ExpectButton(std::string_view name, Frame f, const char* when) {
    EXPECT_EQ(Input::GetButtonDown(name), f.down) << name << " down, " << when;
    EXPECT_EQ(Input::GetButton(name), f.held) << name << " held, " << when;
    EXPECT_EQ(Input::GetButtonUp(name), f.up) << name << " up, " << when;
}

// Every source must give the same course: nothing before the step, down and held, held alone, up
// alone, then nothing. Back works from both of its keys although the fixture does not register it.
TEST_F(InputTest, ButtonsGoDownStayHeldAndComeUpFromEverySource) {
    struct Source {
        const char* name;
        const char* button;
        std::function<void()> press, release;
    };
    // The finger and the mouse land 10 away from this centre on each axis, well inside 50. The
    // trigger cases use 0.9 and 0.1, so they do not depend on where exactly between them a press
    // begins.
    TouchControls::AddButton("KI", {1000, 600}, 50);
    const std::vector<Source> sources = {
        {"key", "ATK", [] { Input::FeedKey(Key::J, true); }, [] { Input::FeedKey(Key::J, false); }},
        {"controller", "ATK", [] { Input::FeedPadButton(PadButton::A, true); },
         [] { Input::FeedPadButton(PadButton::A, false); }},
        {"trigger", "ULTRA", [] { Input::FeedPadAxis(PadAxis::TriggerRight, 0.9f); },
         [] { Input::FeedPadAxis(PadAxis::TriggerRight, 0.1f); }},
        {"code", "BLOCK", [] { Input::PressButton("BLOCK"); }, [] { Input::ReleaseButton("BLOCK"); }},
        {"touch", "KI",
         [] {
             Input::FeedFinger(77, TouchPhase::Began, {1010, 590});
         },
         [] {
             Input::FeedFinger(77, TouchPhase::Ended, {1010, 590});
         }},
        {"mouse on a touch button", "KI",
         [] {
             Input::FeedMouseButton(0, true, {990, 610});
         },
         [] {
             Input::FeedMouseButton(0, false, {990, 610});
         }},
        {"escape", "Back", [] { Input::FeedKey(Key::Escape, true); }, [] { Input::FeedKey(Key::Escape, false); }},
        {"device back key", "Back", [] { Input::FeedKey(Key::AcBack, true); },
         [] { Input::FeedKey(Key::AcBack, false); }},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        s.press();
        // Guards the rule that feeding alone changes nothing. A game reading input in the middle
        // of a frame must not see a button change.
        ExpectButton(s.button, {false, false, false}, "before the input step");
        Step();
        ExpectButton(s.button, {true, true, false}, "first frame");
        Step();
        ExpectButton(s.button, {false, true, false}, "second frame");
        s.release();
        Step();
        ExpectButton(s.button, {false, false, true}, "release frame");
        Step();
        ExpectButton(s.button, {false, false, false}, "after");
    }
}

// Both changes fall into one frame, so down and up are true together while held is false. Code
// that only asks GetButton would miss such a tap. TELEPORT is not registered by the fixture and
// can still be tapped from code.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillCountsOnce) {
    Input::FeedKey(Key::J, true);
    Input::FeedKey(Key::J, false);
    Input::TapButton("TELEPORT");
    Step();
    for (const char* b : {"ATK", "TELEPORT"}) ExpectButton(b, {true, false, true}, "tap frame");
    EXPECT_TRUE(Input::GetKeyDown(Key::J));
    EXPECT_TRUE(Input::GetKeyUp(Key::J));
    Step();
    for (const char* b : {"ATK", "TELEPORT"}) ExpectButton(b, {false, false, false}, "next frame");
}

TEST_F(InputTest, AxesFromKeysAndController) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        float stickX, stickY;
        float h, v;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 0, 0, 0, 0},
        {"right arrow", {Key::Right}, 0, 0, 1, 0},
        {"a and w", {Key::A, Key::W}, 0, 0, -1, 1},
        {"left and right cancel", {Key::Left, Key::Right}, 0, 0, 0, 0},
        {"arrow and letter agree", {Key::Down, Key::S}, 0, 0, 0, -1},
        {"stick, y reported downwards", {}, 0.6f, -0.8f, 0.6f, 0.8f},
        {"stick inside the dead zone", {}, 0.1f, 0.15f, 0, 0},
        {"key and stick clamp", {Key::D}, 0.7f, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Key k : c.keys) Input::FeedKey(k, true);
        // The stick is fed in every case, zeros included, or the position of the case before would
        // still count.
        Input::FeedPadAxis(PadAxis::LeftX, c.stickX);
        Input::FeedPadAxis(PadAxis::LeftY, c.stickY);
        Step();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.h);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.v);
        // Releasing the keys and stepping once more keeps them out of the next case.
        for (Key k : c.keys) Input::FeedKey(k, false);
        Step();
    }
}

TEST_F(InputTest, ScriptedSourcePlaysFrameByFrame) {
    auto script = std::make_shared<InputScript>();
    // Both ends of a range are included: Hold from 1 to 3 covers frames 1, 2 and 3. The second
    // SetAxis overlaps the first at frame 3 and wins there; in frame 4 the value is -0.5 again.
    script->Hold(1, 3, "ATK").Press(2, "KI").SetAxis(0, 4, "Horizontal", -0.5f).SetAxis(3, 3, "Horizontal", 1.0f);
    Input::AddSource(script);
    struct Expect {
        bool atkDown, atkHeld, kiDown;
        float h;
    };
    // One row for each frame from 0 to 5. The last scripted frame is 4, so row 5 shows everything
    // let go and the script finished.
    const std::vector<Expect> frames = {
        {false, false, false, -0.5f}, {true, true, false, -0.5f},   {false, true, true, -0.5f},
        {false, true, false, 1.0f},   {false, false, false, -0.5f}, {false, false, false, 0.0f},
    };
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        Step();
        // The first Step plays frame 0, so the frame number equals the row index.
        EXPECT_EQ(script->frame(), static_cast<int>(f));
        EXPECT_EQ(Input::GetButtonDown("ATK"), frames[f].atkDown);
        EXPECT_EQ(Input::GetButton("ATK"), frames[f].atkHeld);
        EXPECT_EQ(Input::GetButtonDown("KI"), frames[f].kiDown);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), frames[f].h);
    }
    EXPECT_TRUE(script->finished());
    Input::RemoveSource(script.get());
}

// The stick's area covers the left part up to x 640 and the attack button lies to the right of it,
// so each finger keeps its own control. Letting go of one must not disturb the other.
TEST_F(InputTest, FloatingJoystickFollowsItsFingerWhileAnotherPressesAButton) {
    TouchJoystick& joy = TouchControls::Joystick();
    joy.area = {0, 0, 640, 720};
    joy.radius = 100;
    TouchButton& atk = TouchControls::AddButton("ATK", {1100, 600}, 60);

    Input::FeedFinger(5, TouchPhase::Began, {200, 400});
    Step();
    EXPECT_TRUE(joy.active());
    // The centre is where the finger lands, not a fixed spot, so the axis is 0 until the finger
    // moves.
    EXPECT_EQ(joy.center(), Vector2(200, 400));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    struct Move {
        Vector2 to;
        float h, v;
    };
    // The axis is the offset from {200, 400} divided by the radius of 100, with up as positive. 50
    // to the right gives 0.5; 300 up is cut to 1; {5, 2} is too small and gives 0. {-100, 100} has
    // a length of about 141 and is shortened to 1, which leaves -0.7071 on both axes.
    for (const Move& m : {Move{{250, 400}, 0.5f, 0.0f}, Move{{200, 100}, 0.0f, 1.0f}, Move{{205, 402}, 0.0f, 0.0f},
                          Move{{100, 500}, -0.70710677f, -0.70710677f}}) {
        Input::FeedFinger(5, TouchPhase::Moved, m.to);
        Step();
        EXPECT_NEAR(Input::GetAxis("Horizontal"), m.h, 1e-4f) << m.to.x << "," << m.to.y;
        EXPECT_NEAR(Input::GetAxis("Vertical"), m.v, 1e-4f) << m.to.x << "," << m.to.y;
    }
    // The knob stays within the radius even when the finger is farther out; the small margin is
    // for float rounding.
    EXPECT_LE(Vector2::Distance(joy.knob(), joy.center()), 100.0f + 1e-3f);

    Input::FeedFinger(9, TouchPhase::Began, {1090, 610});
    Step();
    EXPECT_TRUE(Input::GetButtonDown("ATK"));
    EXPECT_TRUE(atk.held());
    EXPECT_EQ(Input::touchCount(), 2);
    // Touches do not carry the fed ids 5 and 9 but small ones, counted up from 0 in the order of
    // landing.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_NE(Input::GetAxis("Horizontal"), 0.0f);

    Input::FeedFinger(5, TouchPhase::Ended, {100, 500});
    Step();
    EXPECT_FALSE(joy.active());
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetButton("ATK"));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // reported once more, as ended
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    // A new stick starts where the next finger lands; the freed small id is taken again.
    Input::FeedFinger(6, TouchPhase::Began, {400, 200});
    Step();
    EXPECT_EQ(joy.center(), Vector2(400, 200));
    // Index and fingerId are different things. The ended touch has left the list, so the attack
    // finger, id 1, moved up to index 0, and the new finger stands behind it with the freed id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

// A lock does not swallow the press, so the game can still answer a tap on a locked button. The
// cooldown fill is the first value over the second: 2.3 of 4.6 gives 0.5.
TEST_F(InputTest, TapOnNoControlPressesTheScreenTapAndLockedButtonsStillReport) {
    TouchButton& ultra = TouchControls::AddButton("ULTRA", {1200, 400}, 50);
    ultra.locked = true;
    ultra.SetCooldown(2.3f, 4.6f);
    EXPECT_FLOAT_EQ(ultra.cooldownFill, 0.5f);
    Input::FeedFinger(1, TouchPhase::Began, {900, 100});   // right half, on nothing
    Input::FeedFinger(2, TouchPhase::Began, {1200, 410});  // on the locked button
    Step();
    EXPECT_TRUE(Input::GetButtonDown("SCREEN_TAB"));
    EXPECT_TRUE(Input::GetButtonDown("ULTRA"));
    Step();
    // The screen tap lasts a single frame although its finger is still down, while a real button
    // stays held as long as its finger does.
    EXPECT_FALSE(Input::GetButton("SCREEN_TAB"));
    EXPECT_TRUE(Input::GetButton("ULTRA"));
}

// Mouse and fingers share one sink and arrive in the order they were fed. The mouse has id -1, so
// it cannot clash with a finger; finger 42 arrives as 0, the same small id that touches use.
TEST_F(InputTest, PointerEventsReachTheRegisteredSink) {
    struct Seen {
        int id;
        PointerPhase phase;
    };
    std::vector<Seen> seen;
    Input::SetPointerSink([&](int id, Vector2, PointerPhase p) { seen.push_back({id, p}); });
    Input::FeedMouseButton(0, true, {10, 10});
    Input::FeedMouseMotion({20, 10});
    Input::FeedMouseButton(0, false, {20, 10});
    Input::FeedFinger(42, TouchPhase::Began, {700, 300});
    Input::FeedFinger(42, TouchPhase::Ended, {700, 300});
    EXPECT_TRUE(seen.empty());  // delivered in the input step
    Step();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].id, -1);
    EXPECT_EQ(seen[1].phase, PointerPhase::Move);
    EXPECT_EQ(seen[2].phase, PointerPhase::Up);
    EXPECT_EQ(seen[3].id, 0);
    EXPECT_EQ(seen[3].phase, PointerPhase::Down);
    EXPECT_EQ(seen[4].phase, PointerPhase::Up);
}

// No release is ever fed for B. Unplugging must let go of the button by itself, or BLOCK would
// stay held with no controller left to release it.
TEST_F(InputTest, ControllerUnplugReleasesItsButtons) {
    Input::FeedPadConnected(true);
    Input::FeedPadButton(PadButton::B, true);
    Step();
    EXPECT_TRUE(Input::controllerConnected());
    EXPECT_TRUE(Input::GetButton("BLOCK"));
    Input::FeedPadConnected(false);
    Step();
    EXPECT_FALSE(Input::controllerConnected());
    EXPECT_TRUE(Input::GetButtonUp("BLOCK"));
}

}  // namespace
