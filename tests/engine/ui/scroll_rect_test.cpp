/*
 * Drives a vertical scroll list with simulated pointers and frames, and checks where its content
 * comes to rest. MakeList hangs 1000 units of content from the top of a 300 unit view, so the
 * content's y runs from 0 at the top to 700 at the bottom end. The normalized position runs the
 * other way, from 1 at the top to 0. Expected distances are 10 px short of the finger's travel,
 * because that much goes into recognising the drag.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// A 300x300 vertical list in the middle of the screen with 1000 units of content, top aligned.
ScrollRect* MakeList(Canvas* canvas, MovementType type, bool inertia) {
    Image* view = MakeImage(canvas->transform(), "List", {0, 0}, {300, 300});
    view->gameObject()->AddComponent<RectMask>();
    auto* sr = view->gameObject()->AddComponent<ScrollRect>();
    sr->horizontal = false;
    sr->movementType = type;
    sr->inertia = inertia;
    RectTransform* content = MakeRect(view->transform(), "Content", {0, 0}, {300, 1000});
    content->SetAnchor({0.5f, 1});
    // Anchor and pivot both at the top centre make the content's anchored y equal to the distance
    // scrolled, which the tests rely on.
    content->pivot = {0.5f, 1};
    sr->SetContent(content);
    return sr;
}

TEST_F(UiTest, DraggingMovesTheContentWithTheFinger) {
    Canvas* canvas = MakeCanvas();
    ScrollRect* sr = MakeList(canvas, MovementType::Clamped, false);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1) << "starts at the top";
    // finger up 200 px; the first 10 px only decide that it is a drag
    Drag(PxFromCenter({0, 0}), PxFromCenter({30, 200}), 20);
    Step(5);
    EXPECT_NEAR(sr->contentPosition().y, 190, 1e-3);
    EXPECT_FLOAT_EQ(sr->contentPosition().x, 0) << "not scrollable sideways";
    // The scrollable range is 1000 - 300 = 700, so 190 units down gives 1 - 190 / 700, about
    // 0.729.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1 - 190.0f / 700, 1e-4);
}

TEST_F(UiTest, ContentStopsOrSpringsBackAtTheEnds) {
    struct Case {
        MovementType type;
        float during;  // lowest content y while pulled 100 px past the top
        float after;   // content y a second after letting go
    };
    const Case cases[] = {
        {MovementType::Clamped, 0, 0},
        {MovementType::Elastic, -90, 0},
        {MovementType::Unrestricted, -90, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Canvas* canvas = MakeCanvas();
        ScrollRect* sr = MakeList(canvas, c.type, false);
        Vector2 from = PxFromCenter({0, 0});
        EventSystem::FeedPointer(0, from, PointerAction::Down);
        // Screen y runs down, so adding to y drags the content downwards, past its top end. Of the
        // 100 px pulled, 90 remain after the drag threshold, hence -90 where nothing holds the
        // content back.
        for (int i = 1; i <= 10; ++i) EventSystem::FeedPointer(0, from + Vector2{0, 10.0f * i}, PointerAction::Move);
        float pulled = sr->contentPosition().y;
        // The elastic offset is checked as a range, strictly between -90 and 0, and not against
        // the table's value.
        if (c.type == MovementType::Elastic) {
            EXPECT_LT(pulled, 0);
            EXPECT_GT(pulled, -90) << "the rubber band gives less than the finger moved";
        } else {
            EXPECT_NEAR(pulled, c.during, 1e-3);
        }
        EventSystem::FeedPointer(0, from + Vector2{0, 100}, PointerAction::Up);
        // Inertia is off in this test, so movement after the release can come only from the spring
        // back.
        Step(60);
        EXPECT_NEAR(sr->contentPosition().y, c.after, 0.5f);
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, FlickedContentGlidesAndSlowsDown) {
    Canvas* canvas = MakeCanvas();
    ScrollRect* sr = MakeList(canvas, MovementType::Elastic, true);
    // A short drag of 120 px over 4 steps leaves the content moving fast at release. The 10 frames
    // that follow must add more than 20 units without a finger down.
    Drag(PxFromCenter({0, 0}), PxFromCenter({0, 120}), 4);
    float released = sr->contentPosition().y;
    Step(10);
    float soon = sr->contentPosition().y;
    EXPECT_GT(soon, released + 20) << "keeps going after the finger lifts";
    Step(600);
    float late = sr->contentPosition().y;
    // The velocity has to reach exactly zero and not merely become tiny; otherwise the content
    // would keep creeping and the later comparison with the resting position could fail.
    EXPECT_EQ(sr->velocity(), (Vector2{0, 0}));
    EXPECT_LE(late, 700.5f) << "never rests past the bottom end";
    Step(10);
    EXPECT_FLOAT_EQ(sr->contentPosition().y, late);
}

TEST_F(UiTest, ButtonInAScrollListClicksOnATapButNotOnADrag) {
    Canvas* canvas = MakeCanvas();
    ScrollRect* sr = MakeList(canvas, MovementType::Clamped, false);
    int clicks = 0;
    Button* row = MakeButton(sr->content(), "Row", {0, -150}, {300, 150}, &clicks);
    row->GetComponent<Image>()->rectTransform()->SetAnchor({0.5f, 1});  // 150 below the top: the view's centre
    Tap(PxFromCenter({0, 0}));
    EXPECT_EQ(clicks, 1);
    // The press starts on the button, yet the list must take it over once it turns into a drag, so
    // the click count stays at 1 and the pressed state is dropped.
    Drag(PxFromCenter({0, 0}), PxFromCenter({0, 100}), 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(sr->contentPosition().y, 50);
    EXPECT_FALSE(row->isPressed()) << "the drag took the press away from the row";
}

TEST_F(UiTest, NormalizedPositionMovesTheContent) {
    Canvas* canvas = MakeCanvas();
    ScrollRect* sr = MakeList(canvas, MovementType::Clamped, false);
    std::vector<float> heard;
    sr->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p.y); });
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(sr->contentPosition().y, 700, 1e-3) << "the bottom end in view";
    sr->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(sr->contentPosition().y, 350, 1e-3);
    Step(2);
    // Two writes before the next frame produce one event, and it carries the last value, 0.5; the
    // passing 0 is not heard.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], 0.5f, 1e-4);
}

}  // namespace
}  // namespace kf::test
