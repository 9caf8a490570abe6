/*
 * Draws small scenes into a DrawList and inspects the vertices and batches instead of rendered
 * pixels. Widgets get distinct colours, and BoundsOfColour and FirstOfColour use these to find
 * where a widget landed and when it was drawn. Positions in the list are screen pixels with y
 * running down, while the scene is set up in canvas units with y running up. At 1280x720 one unit
 * is one pixel.
 */
#include "engine/render/draw_list.hpp"
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// Bounds of the vertices of one colour, in screen pixels.
Rect BoundsOfColour(const DrawList& list, Color c) {
    // The bounds start inside out, so the first matching vertex sets all four. If nothing matches,
    // the width and height come back as large negative numbers.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vertex& v : list.vertices()) {
        // Alpha is left out of the comparison, so a faded widget is still found by its colour.
        if (std::fabs(v.color.r - c.r) > 1e-3f || std::fabs(v.color.g - c.g) > 1e-3f ||
            std::fabs(v.color.b - c.b) > 1e-3f)
            continue;
        x0 = std::min(x0, v.pos.x);
        y0 = std::min(y0, v.pos.y);
        x1 = std::max(x1, v.pos.x);
        y1 = std::max(y1, v.pos.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Index of the first vertex of a colour (draw order).
int FirstOfColour(const DrawList& list, Color c) {
    for (size_t i = 0; i < list.vertices().size(); ++i)
        if (list.vertices()[i].color == c) return static_cast<int>(i);
    return -1;
}

TEST_F(UiTest, ImagesDrawWhereTheyStandOnScreen) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Box", {100, 50}, {200, 100});
    img->color = Color::red();
    DrawList list;
    UI::Draw(list, {1920, 1080});
    Rect b = BoundsOfColour(list, Color::red());
    // canvas x 640..840, y 360..460 at 1.5 px per unit; screen y runs down
    EXPECT_NEAR(b.x, (640 + 100 - 100) * 1.5f + 0, 0.5f);
    EXPECT_NEAR(b.width, 300, 0.5f);
    // The upper edge at canvas y 460 is 690 px from the bottom of the screen, so it lies at 1080 -
    // 690 = 390 from the top.
    EXPECT_NEAR(b.y, 1080 - 460 * 1.5f, 0.5f);
    EXPECT_NEAR(b.height, 150, 0.5f);
}

TEST_F(UiTest, CanvasesDrawInSortOrderAndChildrenOverParents) {
    // The canvas that must end up on top is created first, so creation order alone would give the
    // wrong result. The whole lower canvas, with its nested child, has to come before the upper
    // one.
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 0);
    Image* a = MakeImage(top->transform(), "A", {0, 0}, {50, 50});
    a->color = Color::red();
    Image* b = MakeImage(bottom->transform(), "B", {0, 0}, {50, 50});
    b->color = Color::green();
    Image* child = MakeImage(b->transform(), "C", {0, 0}, {20, 20});
    child->color = Color::blue();
    DrawList list;
    UI::Draw(list, {1280, 720});
    EXPECT_LT(FirstOfColour(list, Color::green()), FirstOfColour(list, Color::blue()));
    EXPECT_LT(FirstOfColour(list, Color::blue()), FirstOfColour(list, Color::red()));
}

TEST_F(UiTest, GroupsFadeAndMasksClip) {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage(canvas->transform(), "View", {0, 0}, {200, 100});
    view->gameObject()->AddComponent<RectMask>();
    view->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    view->color = Color::white().WithAlpha(0);  // draws nothing itself
    // The row is 400 wide in a 200 wide mask, so it reaches 100 units past either side and needs
    // clipping.
    Image* row = MakeImage(view->transform(), "Row", {0, 0}, {400, 40});
    row->color = Color::red();
    DrawList list;
    UI::Draw(list, {1280, 720});
    int first = FirstOfColour(list, Color{1, 0, 0, 0.5f});
    // This has to stop the test on failure, because the loop casts the index to unsigned and -1
    // would turn into a huge number.
    ASSERT_GE(first, 0) << "the row is drawn at half strength";
    bool clipped = false;
    for (const DrawBatch& batch : list.batches()) {
        // Skips batches whose half-open range, from the first vertex up to first plus count, does
        // not hold the row's vertex. The clip expected on the remaining one is the view itself: x
        // 540..740, and y from 360 - 50 = 310.
        if (batch.firstVertex > static_cast<uint32_t>(first) || first >= int(batch.firstVertex + batch.vertexCount))
            continue;
        ASSERT_TRUE(batch.clip.has_value());
        EXPECT_NEAR(batch.clip->x, 540, 0.5f);
        EXPECT_NEAR(batch.clip->width, 200, 0.5f);
        EXPECT_NEAR(batch.clip->y, 310, 0.5f);
        clipped = true;
    }
    EXPECT_TRUE(clipped);
}

TEST_F(UiTest, HalfFilledBarDrawsHalfItsWidth) {
    Canvas* canvas = MakeCanvas();
    Image* bar = MakeImage(canvas->transform(), "Hp", {0, 0}, {400, 20});
    bar->color = Color::green();
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.5f);
    DrawList list;
    UI::Draw(list, {1280, 720});
    Rect b = BoundsOfColour(list, Color::green());
    // The fill grows from the left: half of 440..840 is 440..640.
    EXPECT_NEAR(b.x, 440, 0.5f);
    EXPECT_NEAR(b.width, 200, 0.5f);
}

TEST_F(UiTest, HeldButtonSinksWithItsLabel) {
    Canvas* canvas = MakeCanvas();
    Button* btn = MakeButton(canvas->transform(), "Btn", {0, 0}, {100, 40}, nullptr);
    btn->transition = SelectionTransition::ColorTint;
    // A white pressed tint leaves the image red, so it can still be found by colour while held.
    btn->pressedColor = Color::white();
    btn->pressedDrop = 2;
    btn->GetComponent<Image>()->color = Color::red();
    MakeImage(btn->transform(), "Icon", {0, 0}, {10, 10})->color = Color::blue();
    // Builds a fresh list on each call, so a reading shows the button's state at that moment. No
    // frame is stepped between press and reading, so the drop has to show in the very next draw.
    auto top = [&](Color c) {
        DrawList list;
        UI::Draw(list, {1280, 720});
        return BoundsOfColour(list, c).y;
    };
    float restRed = top(Color::red()), restBlue = top(Color::blue());
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Down);
    EXPECT_NEAR(top(Color::red()), restRed + 2, 1e-3) << "screen y runs down";
    EXPECT_NEAR(top(Color::blue()), restBlue + 2, 1e-3);
    EventSystem::FeedPointer(0, PxFromCenter({0, 0}), PointerAction::Up);
    EXPECT_NEAR(top(Color::red()), restRed, 1e-3);
}

TEST_F(UiTest, HiddenBranchesDrawNothing) {
    Canvas* canvas = MakeCanvas();
    Image* panel = MakeImage(canvas->transform(), "Panel", {0, 0}, {100, 100});
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    MakeImage(panel->transform(), "Child", {0, 0}, {10, 10});
    Image* off = MakeImage(canvas->transform(), "Off", {0, 0}, {10, 10});
    off->gameObject()->SetActive(false);
    DrawList list;
    UI::Draw(list, {1280, 720});
    // The child has no group of its own and must vanish through its parent's alpha of 0; the other
    // image is left out because it is inactive.
    EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace kf::test
