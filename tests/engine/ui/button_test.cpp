/*
 * Checks how a button runs its click listeners, when a press from code counts, and how its look
 * follows its state. Press acts on the button directly, while Tap and FeedPointer go in at a
 * screen position and have to find the button first. The look is read back from the Image on the
 * same object, as a tint and a grey flag, and from the transform's local scale. Tests that add
 * their own listeners or only look at state pass a null click counter to MakeButton.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

TEST_F(UiTest, ButtonListenersCanBeAddedAndRemoved) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, nullptr);
    std::string log;
    btn->onClick.AddListener([&] { log += "a"; });
    // Only this listener's return value is kept, since RemoveListener needs it to pick out one of
    // the three.
    auto b = btn->onClick.AddListener([&] { log += "b"; });
    btn->onClick.AddListener([&] { log += "c"; });
    EXPECT_TRUE(btn->Press());
    EXPECT_EQ(log, "abc");
    btn->onClick.RemoveListener(b);
    btn->Press();
    // The second press adds "ac" to the earlier "abc": the two listeners left keep their order.
    EXPECT_EQ(log, "abcac");
    btn->onClick.RemoveAllListeners();
    btn->onClick.AddListener([&] { log += "new"; });
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(log, "abcacnew");
}

TEST_F(UiTest, ListenerThatRebindsTheButtonTakesEffectNextTime) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, nullptr);
    int first = 0, second = 0;
    btn->onClick.AddListener([&] {
        ++first;
        // The list is emptied and refilled while it is being run. The new listener must wait for
        // the next press; if it also ran in this one, second would end at 2.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([&] { ++second; });
    });
    btn->Press();
    btn->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(UiTest, PressFromCodeOnlyWorksWhenATapWould) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable, active, enabled;
        bool fires;
    };
    // Each row after the first switches off exactly one condition, so a failure points at the
    // condition that was ignored.
    const Case cases[] = {
        {"ready", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"in a group that is not interactable", true, false, true, true, false},
        {"inactive", true, true, false, true, false},
        {"component switched off", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        int clicks = 0;
        Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, &clicks);
        btn->SetInteractable(c.interactable);
        btn->gameObject()->SetActive(c.active);
        btn->SetEnabled(c.enabled);
        EXPECT_EQ(btn->Press(), c.fires);
        EXPECT_EQ(clicks, c.fires ? 1 : 0);
        EXPECT_EQ(btn->IsInteractable(), c.fires);
        // Destroying the canvas also takes the button, which holds the address of this pass's
        // clicks, before that variable goes out of scope.
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, HeldButtonDarkensAndShrinksThenComesBack) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, nullptr);
    // Starting from 2 rather than 1 shows that the press multiplies the current scale and that
    // release restores it, instead of resetting to 1.
    btn->transform()->SetLocalScale({2, 2, 1});
    Image* img = btn->GetComponent<Image>();
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    EXPECT_TRUE(btn->isPressed());
    EXPECT_EQ(img->stateTint(), btn->pressedColor);
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 2 * btn->pressedScale);
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Up);
    EXPECT_FALSE(btn->isPressed());
    EXPECT_EQ(img->stateTint(), btn->normalColor);
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 2);
}

TEST_F(UiTest, ButtonLooksGreyWhileNotInteractable) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, nullptr);
    Image* img = btn->GetComponent<Image>();
    img->color = Color::red();
    btn->SetInteractable(false);
    EXPECT_TRUE(img->stateGrey());
    // Grey means equal channels. The base colour is red, whose channels differ, so equality can
    // only come from the grey state.
    Color c = img->DrawColor(1.0f, false);
    EXPECT_FLOAT_EQ(c.r, c.g);
    EXPECT_FLOAT_EQ(c.g, c.b);
    btn->SetInteractable(true);
    EXPECT_FALSE(img->stateGrey());
    // a canvas group above switching interaction off greys it on the next frame
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Step(2);
    EXPECT_TRUE(img->stateGrey());
}

TEST_F(UiTest, ButtonPressedWhenSwitchedOffDoesNotStayShrunk) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, nullptr);
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    // No Up is ever fed, so switching the object off has to end the press and restore the scale by
    // itself.
    btn->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 1);
    btn->gameObject()->SetActive(true);
    EXPECT_FALSE(btn->isPressed());
}

}  // namespace
}  // namespace kf::test
