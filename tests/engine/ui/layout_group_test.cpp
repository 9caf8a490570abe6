/*
 * Lays out small groups of boxes and compares where the children end up with sums worked out by
 * hand. A test builds a 400x200 group through MakeGroup, sets padding, spacing or alignment on the
 * returned component, and runs UI::UpdateLayout before it reads edges or sizes. Canvas y grows
 * upwards, so a column starts at the top edge, 460, and works down by subtraction.
 */
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

// Left, bottom, right, top edges of an element in canvas units.
struct Edges {
    float l, b, r, t;
};
Edges EdgesOf(RectTransform* rt) {
    Vector2 k[4];
    // The corners are used as opposite ends of the box: index 0 gives left and bottom, index 2
    // gives right and top. Taking them in another order would swap the edges the tests compare.
    rt->GetWorldCorners(k);
    return {k[0].x, k[0].y, k[2].x, k[2].y};
}

// A 400x200 group centred on the canvas (x 440..840, y 260..460) with children of the given sizes.
template <class Group>
std::pair<Group*, std::vector<RectTransform*>> MakeGroup(Canvas* canvas, std::vector<Vector2> sizes) {
    RectTransform* box = MakeRect(canvas->transform(), "Group", {0, 0}, {400, 200});
    // The group component is added before the children exist, so the expected positions depend on
    // the later UpdateLayout and not on a pass made here.
    auto* g = box->gameObject()->AddComponent<Group>();
    std::vector<RectTransform*> kids;
    for (size_t i = 0; i < sizes.size(); ++i)
        kids.push_back(MakeRect(box, "Item" + std::to_string(i), {0, 0}, sizes[i]));
    return {g, kids};
}

// Children keep their own widths here, so the lefts run 440 + 10 = 450, 450 + 50 + 8 = 508 and 508
// + 60 + 8 = 576. The preferred size counts both paddings but only the two gaps between three
// children: 226 by 52.
TEST_F(UiTest, RowPlacesChildrenAfterPaddingWithSpacing) {
    Canvas* canvas = MakeCanvas();
    auto [row, kids] = MakeGroup<HorizontalLayoutGroup>(canvas, {{50, 40}, {60, 40}, {70, 40}});
    row->padding = {10, 20, 5, 7};
    row->spacing = 8;
    UI::UpdateLayout();
    const float lefts[] = {450, 508, 576};  // 440 + 10, then each previous right edge + 8
    for (int i = 0; i < 3; ++i) {
        Edges e = EdgesOf(kids[i]);
        EXPECT_NEAR(e.l, lefts[i], 1e-3) << i;
        EXPECT_NEAR(e.t, 460 - 5, 1e-3) << i << ": upper left alignment keeps the top padding";
    }
    EXPECT_EQ(row->PreferredSize(), (Vector2{10 + 50 + 8 + 60 + 8 + 70 + 20, 5 + 40 + 7}));
}

TEST_F(UiTest, ColumnPlacesChildrenTopDown) {
    Canvas* canvas = MakeCanvas();
    auto [col, kids] = MakeGroup<VerticalLayoutGroup>(canvas, {{100, 30}, {100, 50}});
    col->padding = {4, 0, 12, 0};
    col->spacing = 6;
    UI::UpdateLayout();
    EXPECT_NEAR(EdgesOf(kids[0]).t, 460 - 12, 1e-3);
    // The second top lies below the first child's height and one gap: 448 - 30 - 6 = 412.
    EXPECT_NEAR(EdgesOf(kids[1]).t, 460 - 12 - 30 - 6, 1e-3);
    EXPECT_NEAR(EdgesOf(kids[1]).l, 444, 1e-3);
}

// The run leaves 400 - 110 = 290 across and 200 - 40 = 160 upwards. Middle centre puts half of
// each before the child, giving left 440 + 145 = 585 and bottom 260 + 80 = 340; lower right puts
// all 290 on the left and none below.
TEST_F(UiTest, ChildAlignmentPlacesTheLeftoverRoom) {
    struct Case {
        TextAnchor align;
        float left, bottom;  // of the first child
    };
    // two 50x40 children with 10 spacing: a 110 wide run in a 400x200 row
    const Case cases[] = {
        {TextAnchor::UpperLeft, 440, 420},
        {TextAnchor::MiddleCenter, 440 + 145, 340},
        {TextAnchor::LowerRight, 440 + 290, 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        Canvas* canvas = MakeCanvas();
        auto [row, kids] = MakeGroup<HorizontalLayoutGroup>(canvas, {{50, 40}, {50, 40}});
        row->spacing = 10;
        row->childAlignment = c.align;
        UI::UpdateLayout();
        Edges e = EdgesOf(kids[0]);
        EXPECT_NEAR(e.l, c.left, 1e-3);
        EXPECT_NEAR(e.b, c.bottom, 1e-3);
        // Each case builds its own canvas, so the old one goes at once and does not pile up under
        // the next.
        Engine::I().DestroyNow(canvas->gameObject());
    }
}

TEST_F(UiTest, ControlledChildrenShareTheRoom) {
    Canvas* canvas = MakeCanvas();
    auto [row, kids] = MakeGroup<HorizontalLayoutGroup>(canvas, {{10, 10}, {10, 10}, {10, 10}});
    row->padding = {10, 10, 10, 10};
    row->spacing = 10;
    row->childControlWidth = row->childControlHeight = true;
    // Force expand gives a child without a flexible width a share of 1, which is where the 1 : 1 :
    // 3 split comes from. One share is 260 / 5 = 52.
    row->childForceExpandWidth = row->childForceExpandHeight = true;
    // the middle one asks for 100, the last one grows three times as fast
    auto* le = kids[1]->gameObject()->AddComponent<LayoutElement>();
    le->preferredWidth = 100;
    kids[2]->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 3;
    UI::UpdateLayout();
    // room 380 - 20 spacing = 360; preferred 0 + 100 + 0, the 260 left split 1 : 1 : 3 on top of it
    EXPECT_NEAR(kids[0]->size().x, 52, 1e-3);
    EXPECT_NEAR(kids[1]->size().x, 152, 1e-3);
    EXPECT_NEAR(kids[2]->size().x, 156, 1e-3);
    EXPECT_NEAR(kids[0]->size().y, 180, 1e-3);
    // The widths and gaps must use up the padded room exactly: 450 + 52 + 10 + 152 + 10 + 156 =
    // 830.
    EXPECT_NEAR(EdgesOf(kids[2]).r, 840 - 10, 1e-3);
}

TEST_F(UiTest, LayoutSkipsInactiveAndIgnoredChildren) {
    Canvas* canvas = MakeCanvas();
    auto [row, kids] = MakeGroup<HorizontalLayoutGroup>(canvas, {{50, 40}, {50, 40}, {50, 40}, {50, 40}});
    kids[1]->gameObject()->SetActive(false);
    kids[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    kids[2]->anchoredPosition = {123, 45};
    // Reversed order puts the last child first. With items 1 and 2 left out, item 3 takes 440 and
    // item 0 follows at 440 + 50 = 490, so a skipped child leaves no hole behind.
    row->reverseArrangement = true;
    UI::UpdateLayout();
    EXPECT_NEAR(EdgesOf(kids[3]).l, 440, 1e-3);
    EXPECT_NEAR(EdgesOf(kids[0]).l, 490, 1e-3);
    EXPECT_EQ(kids[2]->anchoredPosition, (Vector2{123, 45}));
}

TEST_F(UiTest, FitterGrowsContentWithItsItems) {
    Canvas* canvas = MakeCanvas();
    auto [col, kids] = MakeGroup<VerticalLayoutGroup>(canvas, {{100, 30}, {100, 30}, {100, 30}});
    col->spacing = 5;
    col->padding.top = 10;
    auto* fit = col->gameObject()->AddComponent<ContentSizeFitter>();
    // Only the vertical fit is set, so the height becomes 10 + 90 + 10 = 110 and the width keeps
    // its 400.
    fit->verticalFit = FitMode::PreferredSize;
    UI::UpdateLayout();
    EXPECT_FLOAT_EQ(col->gameObject()->rectTransform()->size().y, 10 + 30 * 3 + 5 * 2);
    EXPECT_FLOAT_EQ(col->gameObject()->rectTransform()->size().x, 400) << "the other axis is left alone";
}

}  // namespace
}  // namespace kf::test
