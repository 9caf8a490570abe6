/*
 * Checks how anchors, pivot, anchored position and size delta turn into a rectangle on a 1280x720
 * canvas, and how writes to one of these show up in the others. Some tests read world corners
 * straight after changing fields, without a layout pass, so the corner query has to work from the
 * current values. Others run SyncChain or UI::UpdateLayout first, because they look at the stored
 * local position.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

TEST_F(UiTest, RectSitsAtAnchoredPositionFromItsAnchors) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expect;  // canvas units: x, y of the bottom-left corner, width, height
    };
    // Size is the anchor span plus the size delta, and the pivot point sits at the anchors plus
    // the anchored position. For the top left case the pivot is at (10, 720 - 20), so the bottom
    // edge is 700 - 50 = 650. With margins the span is the whole canvas, so the width is 1280 - 40
    // = 1240 and x is 20.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 650, 100, 50}},
        {"bottom right, pivot at its corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, {1235, 5, 40, 40}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
        {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = MakeRect(canvas->transform(), c.name, c.anchored, c.sizeDelta);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->pivot = c.pivot;
        Vector2 k[4];
        rt->GetWorldCorners(k);
        EXPECT_NEAR(k[0].x, c.expect.x, 1e-3);
        EXPECT_NEAR(k[0].y, c.expect.y, 1e-3);
        EXPECT_NEAR(k[2].x - k[0].x, c.expect.width, 1e-3);
        EXPECT_NEAR(k[2].y - k[0].y, c.expect.height, 1e-3);
    }
}

TEST_F(UiTest, ChildRectFollowsItsParentAndItsScale) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas->transform(), "Panel", {100, 0}, {400, 200});
    RectTransform* child = MakeRect(panel, "Child", {0, 0}, {50, 50});
    child->SetAnchor({1, 1});
    child->pivot = {1, 1};
    Vector2 k[4];
    child->GetWorldCorners(k);
    // the panel spans x 540..940, y 260..460; the child hangs in its top right corner
    EXPECT_NEAR(k[2].x, 940, 1e-3);
    EXPECT_NEAR(k[2].y, 460, 1e-3);
    // Scaling about the panel's centre makes it reach 400 to either side of 640, so its right edge
    // is 1040. The child scales too and is 100 wide, which puts its left edge at 940.
    panel->SetLocalScale({2, 2, 1});
    panel->anchoredPosition = {0, 0};
    child->GetWorldCorners(k);
    EXPECT_NEAR(k[2].x, 640 + 400, 1e-3);
    EXPECT_NEAR(k[0].x, 640 + 400 - 100, 1e-3);
}

// Position can be written from two sides, and the later write must win. The box is anchored at the
// canvas centre, so the local and anchored positions hold the same numbers and can be compared
// directly.
TEST_F(UiTest, MovingTheTransformDirectlyUpdatesAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas->transform(), "Box", {10, 20}, {50, 50});
    rt->SyncChain();
    EXPECT_FLOAT_EQ(rt->localPosition().x, 10);
    // a tween or a script writes the local position: the element stays where it was put
    rt->SetLocalPosition({-30, 5, 0});
    UI::UpdateLayout();
    EXPECT_EQ(rt->anchoredPosition, (Vector2{-30, 5}));
    EXPECT_FLOAT_EQ(rt->localPosition().x, -30);
    // and writing the anchored position afterwards moves it again
    rt->anchoredPosition = {70, 0};
    UI::UpdateLayout();
    EXPECT_FLOAT_EQ(rt->localPosition().x, 70);
}

TEST_F(UiTest, SetSizeWorksWithStretchedAnchors) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect(canvas->transform(), "Bar", {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSize({1000, 30});
    // The anchors already span the full 1280 across, so a width of 1000 needs a delta of 1000 -
    // 1280 = -280. Vertically they coincide, and the delta is the height itself.
    EXPECT_EQ(rt->sizeDelta, (Vector2{-280, 30}));
    EXPECT_EQ(rt->size(), (Vector2{1000, 30}));
}

}  // namespace
}  // namespace kf::test
