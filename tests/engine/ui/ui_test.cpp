/*
 * Looks up widgets by path and clicks them the way a player would, through the pointer system and
 * not by calling their handlers. A click therefore succeeds only if the widget can be hit at its
 * centre and accepts input. MakeMenu supplies a two-button menu whose counters tell which button
 * fired. The last test goes one level lower and feeds raw mouse and key input, which is turned
 * into pointer and back events as frames are stepped.
 */
#include "engine/input/input.hpp"
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// Main menu: Canvas/Panel/BtnPlay and Canvas/Panel/BtnShop, with a popup layer on top.
struct Menu {
    Canvas* canvas;
    Button* play;
    Button* shop;
    int plays = 0, shops = 0;
};

// Fills the caller's struct in place because the buttons are given the addresses of its counters.
// Returning a Menu by value could leave them pointing at an object that has moved.
void MakeMenu(Menu& m) {
    m.canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect(m.canvas->transform(), "Panel", {0, 0}, {600, 400});
    m.play = MakeButton(panel, "BtnPlay", {-150, 0}, {200, 80}, &m.plays);
    m.shop = MakeButton(panel, "BtnShop", {150, 0}, {200, 80}, &m.shops);
}

TEST_F(UiTest, FindsWidgetsByPath) {
    Menu m;
    MakeMenu(m);
    EXPECT_EQ(UI::Find("Canvas/Panel/BtnPlay"), m.play->gameObject());
    // A path may leave out the canvas name; the first part is then looked for below the canvases.
    EXPECT_EQ(UI::Find("Panel/BtnShop"), m.shop->gameObject()) << "a path below any canvas";
    EXPECT_EQ(UI::Find("Canvas/Panel/BtnQuit"), nullptr);
    EXPECT_EQ(UI::Find(""), nullptr);
    m.shop->gameObject()->SetActive(false);
    EXPECT_EQ(UI::Find("Canvas/Panel/BtnShop"), nullptr) << "inactive widgets are not found";
}

TEST_F(UiTest, ClickByPathTapsTheWidgetForReal) {
    Menu m;
    MakeMenu(m);
    EXPECT_TRUE(UI::Click("Canvas/Panel/BtnPlay"));
    EXPECT_EQ(m.plays, 1);
    EXPECT_EQ(m.shops, 0);
    EXPECT_TRUE(UI::Click(m.shop->gameObject()));
    EXPECT_EQ(m.shops, 1);
    EXPECT_FALSE(UI::Click("Canvas/Panel/Nothing"));
}

// In each case a click on the play button must return false and leave its counter at 0. The setups
// capture nothing, so they fit in a plain function pointer.
TEST_F(UiTest, ClickByPathDoesNotReachWhatAPlayerCouldNotTap) {
    struct Case {
        const char* name;
        void (*setup)(Menu&);
    };
    const Case cases[] = {
        {"not interactable", [](Menu& m) { m.play->SetInteractable(false); }},
        {"inactive", [](Menu& m) { m.play->gameObject()->SetActive(false); }},
        {"covered by a popup",
         [](Menu&) {
             Canvas* popup = MakeCanvas("Popup", 10);
             MakeImage(popup->transform(), "Dim", {0, 0}, {1280, 720});
         }},
        {"in a group that lets pointers through",
         [](Menu& m) { m.play->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"in a group that is not interactable",
         [](Menu& m) { m.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
        {"scrolled out of its mask",
         [](Menu& m) {
             m.play->transform()->parent()->gameObject()->AddComponent<RectMask>();
             // The panel, now a mask, covers x 340..940. The button moves to x 40..240, still on
             // the screen but outside the mask, so just the clipping can stop the click.
             m.play->GetComponent<Image>()->rectTransform()->anchoredPosition = {-500, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menu m;
        MakeMenu(m);
        c.setup(m);
        EXPECT_FALSE(UI::Click("Canvas/Panel/BtnPlay"));
        EXPECT_EQ(m.plays, 0);
        // Clears the whole scene, since a setup may have added a popup canvas that the menu struct
        // does not know about. It also lets the next case find its own menu under the same path.
        Engine::I().Reset();
        EventSystem::Reset();
    }
}

TEST_F(UiTest, ClickFindsTheWidgetCentreOnAnyScreen) {
    const Vector2 screens[] = {{1280, 720}, {2340, 1080}, {1024, 768}};
    for (Vector2 s : screens) {
        SCOPED_TRACE(testing::Message() << s.x << "x" << s.y);
        Canvas::SetScreenSize(s);
        Canvas* canvas = MakeCanvas("Canvas");
        int clicks = 0;
        Button* corner = MakeButton(canvas->transform(), "Corner", {0, 0}, {80, 80}, &clicks);
        corner->GetComponent<Image>()->rectTransform()->SetAnchor({1, 0});
        corner->GetComponent<Image>()->rectTransform()->pivot = {1, 0};
        Vector2 c = UI::ScreenCenterOf(corner->gameObject());
        // The canvas scale follows the screen height, with 720 as scale 1. At 2340x1080 it is 1.5,
        // so the centre of the 80 unit button lies 60 px in from the right and bottom edges, at
        // (2280, 1020).
        float k = s.y / 720;
        EXPECT_NEAR(c.x, s.x - 40 * k, 1e-2);
        EXPECT_NEAR(c.y, s.y - 40 * k, 1e-2);
        EXPECT_TRUE(UI::Click("Canvas/Corner"));
        EXPECT_EQ(clicks, 1);
        // The path must lead to the next screen's button, so the old canvas cannot stay.
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, ListenerMayClickAnotherWidget) {
    Menu m;
    MakeMenu(m);
    bool inner = false;
    // The second click runs inside the handling of the first. Each button must count once, and no
    // pointer may be left down when both have finished.
    m.play->onClick.AddListener([&] { inner = UI::Click("Canvas/Panel/BtnShop"); });
    EXPECT_TRUE(UI::Click("Canvas/Panel/BtnPlay"));
    EXPECT_TRUE(inner);
    EXPECT_EQ(m.plays, 1);
    EXPECT_EQ(m.shops, 1);
    EXPECT_EQ(EventSystem::activePointerCount(), 0);
}

TEST_F(UiTest, ClickOnATogglePathFlipsIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* box = MakeImage(canvas->transform(), "Sound", {0, 0}, {60, 60});
    auto* t = box->gameObject()->AddComponent<Toggle>();
    EXPECT_TRUE(UI::Click("Canvas/Sound"));
    EXPECT_TRUE(t->isOn());
}

TEST_F(UiTest, InputModuleDrivesPointersAndTheBackKey) {
    Input::Reset();
    Input::Install();
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0, backs = 0;
    MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, &clicks);
    EventSystem::onBack.AddListener([&] { ++backs; });
    Vector2 p = PxFromCenter({0, 0});
    Input::FeedMouseButton(0, true, p);
    // A frame is stepped after each fed change, so press and release are handled in separate
    // frames.
    Step(1);
    Input::FeedMouseButton(0, false, p);
    Step(1);
    EXPECT_EQ(clicks, 1);
    Input::FeedKey(Key::Escape, true);
    Step(1);
    Input::FeedKey(Key::Escape, false);
    // Further frames after the release must not raise the event again.
    Step(3);
    EXPECT_EQ(backs, 1) << "one press, one back";
    // Input state is shared between tests, so it is cleared here as well as at the start.
    Input::Reset();
}

}  // namespace
}  // namespace kf::test
