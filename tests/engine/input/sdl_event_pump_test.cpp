// The SDL pump turns the window's events into input and application notices. SDL's event queue works
// without a window, so the test pushes the events a window would send.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// Keeps each focus and pause notice in order, so a test can catch a doubled or swapped one as well
// as a missing one.
struct Notices : Component {
    std::vector<bool> focus, pause;
    int quits = 0;
    void OnApplicationFocus(bool f) override { focus.push_back(f); }
    void OnApplicationPause(bool p) override { pause.push_back(p); }
    void OnApplicationQuit() override { ++quits; }
};

class SdlEventPumpTest : public ::testing::Test {
protected:
    // Starts only SDL's event part and empties its queue, so events left from before cannot reach
    // the first step. The pump is turned on last, after Input has been reset.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::AddDefaultButton("ATK", {Key::J}, {PadButton::A});  // as a game registers its buttons
        Input::Reset();
        Input::EnableEventPump(true);
    }
    void TearDown() override {
        // With the pump off, later tests that feed Input directly get nothing from SDL's queue.
        Input::EnableEventPump(false);
        Input::Reset();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL copies the event into its queue, so a local one may be passed. It returns 1 only when
    // the event was really added; 0 means it was filtered out. A failed ASSERT leaves this helper,
    // not the calling test.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PushWindow(Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        Push(e);
    }
    static void PushKey(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        Push(e);
    }
};

// One step handles all five events. Losing and gaining focus give false and then true; minimizing
// and restoring give pause true and then false. A size change reaches both the handler and
// windowSize.
TEST_F(SdlEventPumpTest, WindowEventsBecomeApplicationNotices) {
    auto* n = GameObject::Create("listener")->AddComponent<Notices>();
    std::vector<std::pair<int, int>> sizes;
    Input::SetResizeHandler([&](int w, int h) { sizes.emplace_back(w, h); });
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 1920, 1080);
    Step();
    EXPECT_EQ(n->focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(n->pause, (std::vector<bool>{true, false}));
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
    EXPECT_EQ(Input::windowSize(), Vector2(1920, 1080));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    // The quit event does two things: components are told once, and the engine keeps a flag that
    // can be asked later.
    EXPECT_EQ(n->quits, 1);
    EXPECT_TRUE(Engine::I().quitRequested());
}

TEST_F(SdlEventPumpTest, KeysAndFingersReachTheVirtualButtons) {
    PushKey(SDL_SCANCODE_AC_BACK, true);
    PushKey(SDL_SCANCODE_J, true);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Back"));
    EXPECT_TRUE(Input::GetButtonDown("ATK"));
    PushKey(SDL_SCANCODE_J, true, true);  // key repeat is not a new press
    Step();
    EXPECT_FALSE(Input::GetButtonDown("ATK"));
    EXPECT_TRUE(Input::GetButton("ATK"));

    // SDL gives finger positions as fractions of the window, so the size must be known before the
    // event is handled. Here 0.5 of 1000 and 0.2 of 500 give the pixel position {500, 100}.
    Input::SetWindowSize(1000, 500);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 12345;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.2f;
    Push(f);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(500, 100));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
}

}  // namespace
