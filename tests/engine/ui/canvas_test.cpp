/*
 * Checks the canvas's fixed height of 720 units, the mapping between screen pixels and canvas
 * units, and the order in which canvases are sorted. Screen size, canvas size and scale factor are
 * static on Canvas, so one SetScreenSize call affects every canvas. Layout is then refreshed with
 * UpdateLayout before element sizes and corners are read.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

TEST_F(UiTest, CanvasKeepsHeightAndFollowsTheScreenAspect) {
    struct Case {
        const char* shape;
        Vector2 screen;
        float width;
        float scale;
    };
    // Scale is the screen height over 720 and width is the screen width over that scale: 2340x1080
    // gives 1.5 and 2340 / 1.5 = 1560, while 1024x768 gives 1.0667 and 960.
    const Case cases[] = {
        {"16:9", {1920, 1080}, 1280, 1.5f},
        {"19.5:9", {2340, 1080}, 1560, 1.5f},
        {"4:3", {1024, 768}, 960, 768.0f / 720.0f},
        {"reference", {1280, 720}, 1280, 1.0f},
    };
    Canvas* canvas = MakeCanvas();
    // an element pinned to the right edge, and one stretched over the whole canvas
    RectTransform* right = MakeRect(canvas->transform(), "Right", {0, 0}, {100, 100});
    right->SetAnchor({1, 0.5f});
    // With anchor and pivot both on the right edge, position 0 puts the element's own right side
    // on the canvas edge, whatever the width.
    right->pivot = {1, 0.5f};
    RectTransform* full = MakeRect(canvas->transform(), "Full", {0, 0}, {0, 0});
    full->StretchToParent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Canvas::SetScreenSize(c.screen);
        UI::UpdateLayout();
        EXPECT_FLOAT_EQ(Canvas::canvasSize().x, c.width);
        EXPECT_FLOAT_EQ(Canvas::canvasSize().y, 720);
        EXPECT_FLOAT_EQ(Canvas::scaleFactor(), c.scale);
        EXPECT_FLOAT_EQ(canvas->rectTransform()->size().x, c.width);
        EXPECT_FLOAT_EQ(full->size().x, c.width);
        // the right-pinned element touches the screen's right edge in pixels
        Vector2 corners[4];
        right->GetWorldCorners(corners);
        // Corner 2 lies on the right side and corner 0 on the left, 100 canvas units further in,
        // which is 150 pixels at scale 1.5.
        EXPECT_NEAR(Canvas::CanvasToScreen(corners[2]).x, c.screen.x, 1e-3);
        EXPECT_NEAR(Canvas::CanvasToScreen(corners[0]).x, c.screen.x - 100 * c.scale, 1e-3);
    }
}

TEST_F(UiTest, ScreenAndCanvasPointsConvertBothWays) {
    Canvas::SetScreenSize({2340, 1080});
    // screen y runs down from the top, canvas y up from the bottom
    EXPECT_EQ(Canvas::ScreenToCanvas({0, 1080}), (Vector2{0, 0}));
    EXPECT_EQ(Canvas::ScreenToCanvas({2340, 0}), (Vector2{1560, 720}));
    Vector2 p{777, 123};
    Vector2 back = Canvas::CanvasToScreen(Canvas::ScreenToCanvas(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
}

TEST_F(UiTest, CanvasesSortByOrderThenByWhenTheyCameOn) {
    Canvas* a = MakeCanvas("A", 5);
    Canvas* b = MakeCanvas("B", -1);
    Canvas* c = MakeCanvas("C", 5);
    Canvas* nested = GameObject::CreateUI("Nested", a->transform())->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortOrder = 0;
    // The nested canvas sorts by its own 0, between -1 and 5, though its parent A has 5. A and C
    // tie at 5, so the earlier one comes first.
    std::vector<Canvas*> want{b, nested, a, c};
    EXPECT_EQ(Canvas::SortedCanvases(), want);
    c->gameObject()->SetActive(false);
    want = {b, nested, a};
    EXPECT_EQ(Canvas::SortedCanvases(), want);
}

}  // namespace
}  // namespace kf::test
