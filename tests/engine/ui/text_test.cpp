/*
 * Measures labels, fits them to a box and draws them. Most checks compare one measurement with
 * another instead of fixed pixel values, because glyph sizes depend on the font in use. Text, size
 * and fitting options are changed on a live label, and the next query must already reflect them.
 */
#include "engine/render/draw_list.hpp"
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

Text* MakeLabel(Transform* parent, const std::string& s, Vector2 size) {
    Text* t = MakeRect(parent, "Label", {0, 0}, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    return t;
}

TEST_F(UiTest, LabelMeasuresItsShownText) {
    Canvas* canvas = MakeCanvas();
    Text* t = MakeLabel(canvas->transform(), "Play", {300, 60});
    t->fontSize = 30;
    Vector2 shortSize = t->PreferredSize();
    t->text = "Play the story";
    Vector2 longSize = t->PreferredSize();
    EXPECT_GT(shortSize.x, 0);
    EXPECT_GT(longSize.x, shortSize.x);
    // Both strings stay on one line at the same font size, so just the width may differ.
    EXPECT_NEAR(longSize.y, shortSize.y, 1e-3);
    // colour tags take no room
    t->text = "<color=#FF0000>Play</color> the story";
    EXPECT_EQ(t->shownText(), "Play the story");
    EXPECT_NEAR(t->PreferredSize().x, longSize.x, 1e-3);
    t->richText = false;
    // With rich text off the tags count as ordinary characters, so the same string gets wider.
    EXPECT_GT(t->PreferredSize().x, longSize.x);
}

TEST_F(UiTest, BestFitShrinksLongTextToItsBox) {
    Canvas* canvas = MakeCanvas();
    Text* t = MakeLabel(canvas->transform(), "A very long caption for a small box", {120, 30});
    t->wrap = false;
    t->fontSize = 40;
    EXPECT_FLOAT_EQ(t->EffectiveFontSize(), 40) << "without best fit the size stays";
    t->bestFit = true;
    // Best fit works between these two bounds, so the long caption must land in 8 up to but not
    // including 40. The size is worked out again for the new text, and a two-letter string in the
    // same box gets a larger one.
    t->minSize = 8;
    t->maxSize = 40;
    float fitted = t->EffectiveFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    t->text = "Hi";
    EXPECT_GT(t->EffectiveFontSize(), fitted);
}

TEST_F(UiTest, LabelsDoNotCatchPointersUnlessAsked) {
    Canvas* canvas = MakeCanvas();
    MakeLabel(canvas->transform(), "Title", {300, 60});
    // The label is the sole widget on the canvas and covers the centre, so a null hit shows that
    // the pointer passed through it.
    EXPECT_EQ(UI::Raycast(PxFromCenter({0, 0})), nullptr);
}

TEST_F(UiTest, LabelDrawsInsideItsRectangle) {
    Canvas* canvas = MakeCanvas();
    Text* t = MakeLabel(canvas->transform(), "Chapter 1", {400, 80});
    t->color = Color::yellow();
    DrawList list;
    UI::Draw(list, {1280, 720});
    if (list.Empty()) GTEST_SKIP() << "no fonts on this machine";
    for (const Vertex& v : list.vertices()) {
        // A 400x80 label centred on a 1280x720 screen covers x 440..840 and y 320..400; the extra
        // pixel on each side allows for glyph edges.
        EXPECT_GE(v.pos.x, 440 - 1);
        EXPECT_LE(v.pos.x, 840 + 1);
        EXPECT_GE(v.pos.y, 320 - 1);
        EXPECT_LE(v.pos.y, 400 + 1);
    }
}

}  // namespace
}  // namespace kf::test
