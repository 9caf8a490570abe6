/*
 * Checks which widget a pointer hits, which events it then hears, and how the back key is passed
 * along. Pointers are fed by id with a screen position and an action; the target is chosen by
 * canvas order, sibling order, masks, canvas groups and raycast flags, and the outcome is read
 * from click counters or a Recorder's log. EventSystem is static, so its handlers, settings and
 * active pointers are shared by everything in the process rather than owned by a canvas. A press
 * stays tied to its pointer id until Up or Cancel is fed for the same id.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// Records the events a widget hears, in order.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Every handler appends its word with a trailing space, so expected strings must end in a
    // space too.
    std::string log;
    void OnPointerDown(PointerEventData&) override { log += "down "; }
    void OnPointerUp(PointerEventData&) override { log += "up "; }
    void OnPointerClick(PointerEventData&) override { log += "click "; }
    void OnBeginDrag(PointerEventData&) override { log += "begin "; }
    void OnDrag(PointerEventData&) override { log += "drag "; }
    void OnEndDrag(PointerEventData&) override { log += "end "; }
};

TEST_F(UiTest, TopmostTargetTakesTheTap) {
    Canvas* canvas = MakeCanvas();
    int a = 0, b = 0;
    Button* first = MakeButton(canvas->transform(), "A", {0, 0}, {200, 100}, &a);
    // A covers x from -100 to 100 and B from -50 to 150. A tap at 40 is therefore inside both, and
    // one at -80 is inside A alone.
    MakeButton(canvas->transform(), "B", {50, 0}, {200, 100}, &b);
    // the later sibling draws over the earlier one where they overlap
    Tap(PxFromCenter({40, 0}));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // where only the first one is, it takes the tap
    Tap(PxFromCenter({-80, 0}));
    EXPECT_EQ(a, 1);
    // bring the first one to the front
    first->transform()->SetAsLastSibling();
    Tap(PxFromCenter({40, 0}));
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST_F(UiTest, HigherCanvasSortOrderWinsOverCreationOrder) {
    struct Case {
        int orderFirst, orderSecond;
        bool firstWins;
    };
    // The 3 and 3 row covers the tie, where the canvas made later is on top. The last row shows
    // that negative orders compare as plain numbers: -2 is above -7.
    const Case cases[] = {{5, 0, true}, {0, 5, false}, {3, 3, false}, {-2, -7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orderFirst << " vs " << c.orderSecond);
        int first = 0, second = 0;
        Canvas* c1 = MakeCanvas("C1", c.orderFirst);
        Canvas* c2 = MakeCanvas("C2", c.orderSecond);
        MakeButton(c1->transform(), "Btn", {0, 0}, {100, 100}, &first);
        MakeButton(c2->transform(), "Btn", {0, 0}, {100, 100}, &second);
        Tap(PxFromCenter({0, 0}));
        EXPECT_EQ(first, c.firstWins ? 1 : 0);
        EXPECT_EQ(second, c.firstWins ? 0 : 1);
        // Both canvases must go before the next pass, or their buttons would still sit under the
        // same point and take its tap, with pointers to counters that no longer exist.
        Engine::I().DestroyNow(c1->gameObject());
        Engine::I().DestroyNow(c2->gameObject());
    }
}

TEST_F(UiTest, CanvasGroupThatDoesNotBlockLetsTapsThrough) {
    Canvas* canvas = MakeCanvas();
    int below = 0, inGroup = 0;
    MakeButton(canvas->transform(), "Below", {0, 0}, {300, 300}, &below);
    Image* overlay = MakeImage(canvas->transform(), "Overlay", {0, 0}, {400, 400});
    MakeButton(overlay->transform(), "InGroup", {0, 0}, {100, 100}, &inGroup);
    // The group sits on the overlay itself, so it governs the 400x400 image as well as the button
    // inside. That image covers Below completely, so Below can only be reached if both are
    // skipped.
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();

    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(inGroup, 1);
    group->blocksRaycasts = false;
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(inGroup, 1) << "nothing under a non-blocking group is hit";
    EXPECT_EQ(below, 1) << "the tap falls through to what is behind";
    // Raycast returns the object that was hit, which tells a real hit on Below apart from a click
    // that merely arrived there.
    EXPECT_EQ(UI::Raycast(PxFromCenter({0, 0}))->name, "Below");
    // a group that still blocks but is not interactable swallows the tap without firing
    group->blocksRaycasts = true;
    group->interactable = false;
    // Both counters stay at 1: the button in the group does not fire, and the tap is not handed on
    // to Below.
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(inGroup, 1);
    EXPECT_EQ(below, 1);
}

TEST_F(UiTest, DisabledButtonCatchesTheTapButDoesNotFire) {
    Canvas* canvas = MakeCanvas();
    int below = 0, top = 0;
    MakeButton(canvas->transform(), "Below", {0, 0}, {300, 300}, &below);
    Button* btn = MakeButton(canvas->transform(), "Top", {0, 0}, {100, 100}, &top);
    // Unlike a non-blocking group, a button that is not interactable still counts as the hit, so
    // neither counter moves.
    btn->SetInteractable(false);
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(below, 0);
    btn->SetInteractable(true);
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(top, 1);
}

TEST_F(UiTest, HiddenOrNonTargetWidgetsAreNotHit) {
    Canvas* canvas = MakeCanvas();
    int below = 0, top = 0;
    MakeButton(canvas->transform(), "Below", {0, 0}, {300, 300}, &below);
    Button* btn = MakeButton(canvas->transform(), "Top", {0, 0}, {100, 100}, &top);
    btn->gameObject()->SetActive(false);
    Tap(PxFromCenter({0, 0}));
    btn->gameObject()->SetActive(true);
    // The object is active again here, so this second tap tests the raycast flag alone. Each of
    // the two taps reaches Below, which makes its count 2.
    btn->GetComponent<Image>()->raycastTarget = false;
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(top, 0);
    EXPECT_EQ(below, 2);
    // a label over a button does not steal its taps
    btn->GetComponent<Image>()->raycastTarget = true;
    // The label has the button's full 100x100 size and is its child, so it lies over every point
    // where the button could be tapped.
    MakeRect(btn->transform(), "Label", {0, 0}, {100, 100})->gameObject()->AddComponent<Text>()->text = "Play";
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(top, 1);
}

TEST_F(UiTest, TapOnAChildBubblesUpToTheButton) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {200, 80}, &clicks);
    MakeImage(btn->transform(), "Icon", {-60, 0}, {40, 40});
    // The icon covers x from -80 to -40, inside the button's -100 to 100, and lies on top there.
    // It has no click handler of its own, so the click has to travel up to its parent.
    Tap(PxFromCenter({-60, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, MaskHidesWhatLiesOutsideIt) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage(canvas->transform(), "View", {0, 0}, {200, 200});
    view->gameObject()->AddComponent<RectMask>();
    int inside = 0, outside = 0, behind = 0;
    MakeButton(canvas->transform(), "Behind", {300, 0}, {100, 100}, &behind);
    // View was made before Behind, so it has to be moved to the front. Otherwise Behind would win
    // the tap at 300 by sibling order and the mask would not be tested.
    view->transform()->SetAsLastSibling();
    MakeButton(view->transform(), "Inside", {0, 0}, {50, 50}, &inside);
    MakeButton(view->transform(), "Outside", {300, 0}, {100, 100}, &outside);  // scrolled out of view
    Tap(PxFromCenter({0, 0}));
    // Outside covers x from 250 to 350, but its masked parent ends at 100. The tap must pass the
    // clipped button and land on Behind at the same place.
    Tap(PxFromCenter({300, 0}));
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(behind, 1);
}

TEST_F(UiTest, PointerEventsArriveInOrderAndDragCancelsTheClick) {
    struct Case {
        const char* name;
        Vector2 move;  // screen pixels from the press before the release
        const char* expect;
    };
    // The two moves lie on either side of the drag threshold: 6 pixels still counts as a click, 60
    // starts a drag. In a drag, up comes before end and no click follows.
    const Case cases[] = {
        {"still", {0, 0}, "down up click "},
        {"small wobble", {6, 0}, "down up click "},
        {"drag", {60, 0}, "down begin drag up end "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* img = MakeImage(canvas->transform(), "Pad", {0, 0}, {300, 300});
        auto* rec = img->gameObject()->AddComponent<Recorder>();
        Vector2 p = PxFromCenter({0, 0});
        EventSystem::FeedPointer(0, p, PointerAction::Down);
        // A Move is fed even in the still case, with no offset, so all rows take the same path and
        // differ only in distance.
        EventSystem::FeedPointer(0, p + c.move, PointerAction::Move);
        EventSystem::FeedPointer(0, p + c.move, PointerAction::Up);
        EXPECT_EQ(rec->log, c.expect);
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, ReleasingOffTheButtonDoesNotClick) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, &clicks);
    EventSystem::dragThreshold = 1000;  // no drag: only where the finger lifts matters
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    // The button reaches only 50 units from its centre, so the release at 300 is well outside it.
    EventSystem::FeedPointer(0, PxFromCenter({300, 0}), PointerAction::Up);
    EXPECT_EQ(clicks, 0);
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    // Cancel is fed at the press point, where an Up would have clicked. It ends the press without
    // a click.
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Cancel);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, FingersArePressedAndReleasedIndependently) {
    Canvas* canvas = MakeCanvas();
    int a = 0, b = 0;
    Button* left = MakeButton(canvas->transform(), "Left", {-300, 0}, {100, 100}, &a);
    Button* right = MakeButton(canvas->transform(), "Right", {300, 0}, {100, 100}, &b);
    EventSystem::FeedPointer(0, PxFromCenter({-300, 0}), PointerAction::Down);
    // Each id keeps its own press, so lifting pointer 1 fires the right button and must leave the
    // left one held by pointer 0.
    EventSystem::FeedPointer(1, PxFromCenter({300, 0}), PointerAction::Down);
    EXPECT_TRUE(left->isPressed());
    EXPECT_TRUE(right->isPressed());
    EXPECT_EQ(EventSystem::activePointerCount(), 2);
    EventSystem::FeedPointer(1, PxFromCenter({300, 0}), PointerAction::Up);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(left->isPressed()) << "the other finger still holds its button";
    EventSystem::FeedPointer(0, PxFromCenter({-300, 0}), PointerAction::Up);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(EventSystem::activePointerCount(), 0);
}

TEST_F(UiTest, PointerOverUiFollowsTouchesAndTheMouse) {
    Canvas* canvas = MakeCanvas();
    MakeImage(canvas->transform(), "Panel", {0, 0}, {200, 200});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // The form without an argument asks about pointers in general, the one with an id about that
    // pointer alone.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Up);
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "a lifted finger is over nothing";
    EventSystem::FeedPointer(1, PxFromCenter({500, 0}), PointerAction::Down);
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "a finger on the open game area";
    EventSystem::FeedPointer(1, PxFromCenter({500, 0}), PointerAction::Up);
    // The mouse has its own id and counts as over the UI after a mere Move, whereas a finger
    // counts only between its Down and its Up.
    EventSystem::FeedPointer(EventSystem::kMousePointer, PxFromCenter({10, 10}), PointerAction::Move);
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "the mouse hovers without a press";
    // This form tests a bare point and needs no pointer there. The panel covers -100 to 100, so
    // -50 is on it and -150 is not.
    EXPECT_TRUE(EventSystem::IsScreenPointOverUI(PxFromCenter({-50, 0})));
    EXPECT_FALSE(EventSystem::IsScreenPointOverUI(PxFromCenter({-150, 0})));
}

TEST_F(UiTest, BackKeyGoesToTheNewestHandlerThatTakesIt) {
    std::string log;
    int onBack = 0;
    EventSystem::onBack.AddListener([&] { ++onBack; });
    // A handler returns true to take the press and false to pass it on. The hint is pushed later,
    // so it is asked first and declines; the dialog then takes it, and onBack is not raised.
    auto dialog = EventSystem::PushBackHandler([&] {
        log += "dialog ";
        return true;
    });
    EventSystem::PushBackHandler([&] {
        log += "hint ";
        return false;
    });
    EventSystem::FeedBack();
    EXPECT_EQ(log, "hint dialog ");
    EXPECT_EQ(onBack, 0);
    // BackPressed reports the key itself, so it is true even though a handler took the press.
    EXPECT_TRUE(EventSystem::BackPressed());
    Step(1);
    EXPECT_FALSE(EventSystem::BackPressed()) << "a press counts for its own frame only";
    // The hint is still registered but declines again, so with the dialog gone the press falls
    // through to onBack.
    EventSystem::RemoveBackHandler(dialog);
    EventSystem::FeedBack();
    EXPECT_EQ(onBack, 1) << "nobody took it, so the screen's listener runs";
}

TEST_F(UiTest, EventSystemCanBeSwitchedOff) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 100}, &clicks);
    EventSystem::SetEnabled(false);
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(clicks, 0);
    EventSystem::SetEnabled(true);
    Tap(PxFromCenter({0, 0}));
    // A count of 1 also shows that the tap made while switched off was dropped, not kept for
    // later.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kf::test
