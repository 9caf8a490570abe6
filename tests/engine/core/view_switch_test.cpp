// The screen switch written as routines, step by step as the game's view manager does it: walk the
// current screen out, hand it back, load and set up the next one off screen, walk it in. With
// walk-in and walk-out taking no time, each step lands on a fixed frame after the switch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/core.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// Each field holds the frame in which its step ran, with -1 for a step that has not happened. Both
// walks report a length of 0 seconds, so the frame offsets come from the waits in Screens and not
// from any animation time.
struct Screen : Component {
    int walkedOutAt = -1, disabledAt = -1, setUpAt = -1, walkedInAt = -1;
    Vector3 posAtSetUp{};
    float WalkOut() { return 0; }
    float WalkIn() { return 0; }
    void WalkedOut() { walkedOutAt = Time::frameCount(); }
    void WalkedIn() { walkedInAt = Time::frameCount(); }
    void Setup() {
        setUpAt = Time::frameCount();
        posAtSetUp = transform()->localPosition();
    }
    void OnDisable() override { disabledAt = Time::frameCount(); }
};

// Drives one switch at a time. target is the screen asked for, next is the one being set up and
// current is the one on show. The two handles let a new request stop a switch that is still
// running.
struct Screens : Component {
    const Vector3 standBy{-1000000, 0, 0};
    const Vector3 origin{0, 0, 0};
    Screen* current = nullptr;
    Screen* next = nullptr;
    Screen* target = nullptr;
    std::function<void()> switchAction;
    RoutineHandle walkIn, walkOut;

    // Both routines are stopped before target and switchAction change, or a half-done switch would
    // go on beside the new one and run the new action early. With nothing on show the next screen
    // is loaded inside this call; otherwise loading waits until the walk-out is over.
    void SwitchView(Screen* to, std::function<void()> action) {
        StopRoutine(walkIn);
        StopRoutine(walkOut);
        target = to;
        switchAction = std::move(action);
        if (!current)
            LoadNextView();
        else
            walkOut = StartRoutine(ExecuteWalkOut());
    }

    // Needs current to be set, which SwitchView checks before starting it. Counted from the
    // switch, the zero-second wait ends in frame 1, the two frame waits put the hand-back in frame
    // 3, and one more puts loading in frame 4.
    Routine ExecuteWalkOut() {
        co_await Wait::Seconds(current->WalkOut());
        current->WalkedOut();
        co_await Wait::NextFrame();
        co_await Wait::NextFrame();
        if (current) {
            current->gameObject()->SetActive(false);  // back to the pool
            current = nullptr;
        }
        // This frame keeps the hand-back and the loading apart. When the old and the new screen
        // are the same object, it is disabled in one frame and enabled again in the next.
        co_await Wait::NextFrame();
        LoadNextView();
        co_await Wait::NextFrame();
    }

    // The parent is set first because local scale and position are relative to it. Setting both
    // afterwards gives the same result wherever the screen stood before.
    void Place(Screen* s, Vector3 at) {
        s->transform()->SetParent(transform());
        s->transform()->SetLocalScale({1, 1, 1});
        s->transform()->SetLocalPosition(at);
    }

    // The screen is active and already at standBy when Setup runs, so setting it up cannot show it
    // at the origin. next has to be filled before ExecuteWalkIn starts, as that routine takes its
    // screen from there.
    void LoadNextView() {
        next = target;
        next->gameObject()->SetActive(true);  // taken from the pool
        Place(next, standBy);
        next->Setup();
        walkIn = StartRoutine(ExecuteWalkIn());
    }

    // Takes the screen over from next and moves it to the origin before waiting out its walk-in.
    // Even a wait of 0 seconds ends one frame later, so WalkedIn comes in the frame after Setup.
    Routine ExecuteWalkIn() {
        current = next;
        next = nullptr;
        Place(current, origin);
        co_await Wait::Seconds(current->WalkIn());
        current->WalkedIn();
        // Callers may pass nullptr as the action, and calling an empty std::function throws. The
        // action runs in the same frame as WalkedIn, after it.
        if (switchAction) switchAction();
    }
};

Screen* MakeScreen(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* s = go->AddComponent<Screen>();
    go->SetActive(false);
    // Clears what OnDisable may have noted during the line above, so that a later value can only
    // come from a switch.
    s->disabledAt = -1;
    return s;
}

struct SwitchFixture {
    Screens* manager;
    Screen* menu;
    Screen* shop;
    int actionAt = -1;
};

// Brings the menu on screen, the first switch of a scene.
SwitchFixture ShowMenu() {
    SwitchFixture f{GameObject::Create("ViewManager")->AddComponent<Screens>(), MakeScreen("MenuView"),
                    MakeScreen("ShopView")};
    Step(1);
    f.manager->SwitchView(f.menu, nullptr);
    // The menu has walked in after one frame; the others leave the manager idle before a test
    // starts its own switch.
    Step(3);
    return f;
}

TEST(EngineViewSwitch, WithNoScreenShownTheFirstIsSetUpAtOnceAndWalksInNextFrame) {
    auto* manager = GameObject::Create("ViewManager")->AddComponent<Screens>();
    Screen* menu = MakeScreen("MenuView");
    Step(2);
    int call = Time::frameCount(), actionAt = -1;
    manager->SwitchView(menu, [&] { actionAt = Time::frameCount(); });
    // Setup in the calling frame shows that the load ran inside SwitchView, without a walk-out
    // before it.
    EXPECT_EQ(menu->setUpAt, call);
    EXPECT_EQ(menu->posAtSetUp.x, -1000000.0f) << "set up off screen";
    EXPECT_EQ(menu->walkedInAt, -1);
    Step(1);
    EXPECT_EQ(menu->walkedInAt, call + 1);
    EXPECT_EQ(actionAt, call + 1);
    EXPECT_EQ(menu->transform()->localPosition().x, 0.0f);
}

enum class CallSite { BetweenFrames, FromUpdate };

class EngineViewSwitchFrames : public ::testing::TestWithParam<CallSite> {};

TEST_P(EngineViewSwitchFrames, EachStepLandsOnItsFrame) {
    SwitchFixture f = ShowMenu();
    int call = -1;
    // Notes the frame in which the switch is really asked for, so the same offsets hold for both
    // call sites.
    auto request = [&] {
        call = Time::frameCount();
        f.manager->SwitchView(f.shop, [&] { f.actionAt = Time::frameCount(); });
    };
    struct Button : Component {
        std::function<void()> onClick;
        void Update() override {
            // The exchange empties onClick before calling it, so the updates of the following
            // frames do not ask for the switch again.
            if (onClick) std::exchange(onClick, nullptr)();
        }
    };
    if (GetParam() == CallSite::BetweenFrames) {
        request();
    } else {
        GameObject::Create("Button")->AddComponent<Button>()->onClick = request;
        Step(1);
    }
    // A call of -1 would mean that Update never ran the request, and the offsets below would mean
    // nothing.
    ASSERT_GE(call, 0);
    Step(8);
    EXPECT_EQ(f.menu->walkedOutAt - call, 1);
    EXPECT_EQ(f.menu->disabledAt - call, 3);
    EXPECT_EQ(f.shop->setUpAt - call, 4);
    EXPECT_EQ(f.shop->posAtSetUp.x, -1000000.0f);
    EXPECT_EQ(f.shop->walkedInAt - call, 5);
    EXPECT_EQ(f.actionAt - call, 5);
    EXPECT_FALSE(f.menu->gameObject()->activeSelf());
    EXPECT_EQ(f.manager->current, f.shop);
}

INSTANTIATE_TEST_SUITE_P(CallSites, EngineViewSwitchFrames,
                         ::testing::Values(CallSite::BetweenFrames, CallSite::FromUpdate), [](const auto& info) {
                             return info.param == CallSite::BetweenFrames ? "BetweenFrames" : "FromUpdate";
                         });

// After two frames the menu has walked out but is not handed back until frame 3, so current is
// still set. The second request therefore takes the walk-out branch again, and the full five
// frames count from it.
TEST(EngineViewSwitch, ASwitchDuringTheWalkOutRestartsIt) {
    SwitchFixture f = ShowMenu();
    f.manager->SwitchView(f.shop, nullptr);
    Step(2);  // the menu walked out and waits
    int firstWalkOut = f.menu->walkedOutAt;
    int call = Time::frameCount();
    f.manager->SwitchView(f.shop, [&] { f.actionAt = Time::frameCount(); });
    Step(8);
    EXPECT_GT(f.menu->walkedOutAt, firstWalkOut) << "walked out a second time";
    EXPECT_EQ(f.shop->walkedInAt - call, 5);
    EXPECT_EQ(f.actionAt - call, 5);
}

// The menu is both current and target. It goes through the whole switch like any other screen:
// disabled in frame 3, enabled and set up in frame 4, walked in in frame 5.
TEST(EngineViewSwitch, SwitchingToTheShownScreenReusesIt) {
    SwitchFixture f = ShowMenu();
    int call = Time::frameCount();
    f.manager->SwitchView(f.menu, nullptr);
    Step(6);
    EXPECT_EQ(f.menu->disabledAt - call, 3);
    EXPECT_EQ(f.menu->setUpAt - call, 4);
    EXPECT_EQ(f.menu->walkedInAt - call, 5);
    EXPECT_TRUE(f.menu->gameObject()->activeInHierarchy());
}

}  // namespace
