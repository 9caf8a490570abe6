// Text layout with the real fonts: measuring, face choice per glyph, wrapping, alignment, shrink to
// fit, colours, and glyphs drawn headless.
#include "engine/text/typesetter.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"

namespace kf::engine {
namespace {

// Skips the tests when no fonts can be loaded, and gives each one a fresh default style. Several
// expectations rest on that style having a size of 24.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Fonts::Init()) GTEST_SKIP() << "no fonts on this machine";
    }
    TextStyle style;
};

TEST_F(TextLayoutTest, LongerAndBolderTextMeasuresWider) {
    float narrow = Typesetter::Measure("Fight", style).x;
    float wide = Typesetter::Measure("Fight on!", style).x;
    EXPECT_GT(narrow, 20);
    EXPECT_GT(wide, narrow);
    TextStyle bold = style;
    bold.weight = FontWeight::Bold;
    EXPECT_GT(Typesetter::Measure("Fight on!", bold).x, wide);
    TextStyle big = style;
    big.size = 48;
    // Going from the default size of 24 to 48 should double the width. The slack of a tenth allows
    // for advances that do not scale exactly.
    EXPECT_NEAR(Typesetter::Measure("Fight on!", big).x, 2 * wide, wide * 0.1f);
    // Tags take no room.
    EXPECT_FLOAT_EQ(Typesetter::Measure("<color=red>Fight</color>", style).x, narrow);
    TextStyle plain = style;
    plain.richText = false;
    // With rich text off, the tag is laid out as ordinary characters and adds to the width.
    EXPECT_GT(Typesetter::Measure("<color=red>Fight</color>", plain).x, narrow);
    // Two lines are taller than one.
    EXPECT_GT(Typesetter::Measure("a\nb", style).y, Typesetter::Measure("a", style).y * 1.8f);
}

TEST_F(TextLayoutTest, JapaneseComesFromVlGothicAndVietnameseFromDejaVu) {
    struct Case {
        char32_t cp;
        Fonts::Face face;
    };
    const Case cases[] = {
        {U'A', Fonts::Latin},         {U'\u1EC7', Fonts::Latin},    {U'\u01B0', Fonts::Latin},
        {U'\u65E5', Fonts::Japanese}, {U'\u3042', Fonts::Japanese}, {U'\u30AB', Fonts::Japanese},
    };
    // The Latin rows could pass without this font, but the Japanese ones could not, so the whole
    // test is skipped.
    if (Fonts::FacePath(Fonts::Japanese).empty()) GTEST_SKIP() << "VL Gothic not installed";
    for (const auto& c : cases) {
        EXPECT_TRUE(Typesetter::HasGlyph(c.cp)) << std::hex << uint32_t(c.cp);
        EXPECT_EQ(Fonts::FaceFor(c.cp), c.face) << std::hex << uint32_t(c.cp);
    }
    TextLayout l = Typesetter::Layout("\u65E5\u672C\u8A9E", {0, 0, 500, 100}, style);
    EXPECT_EQ(l.glyphs.size(), 3u) << "every Japanese glyph has ink";
    // Japanese characters are about as wide as the font size. Three of them at size 24 must come
    // to more than 3 * 24 * 0.8 = 57.6.
    EXPECT_GT(l.size.x, 3 * style.size * 0.8f);
}

TEST_F(TextLayoutTest, WrapsWithinTheBoxAtSpacesAndBetweenJapaneseCharacters) {
    // One text breaks at spaces, one between characters with no spaces at all, and one is a single
    // word too long for the box, which has to be cut inside.
    const char* texts[] = {
        "The quick brown fox jumps over the lazy dog again and again",
        "\u3053\u3093\u306B\u3061\u306F\u4E16\u754C\u3001\u4ECA\u65E5\u3082\u5143\u6C17\u3067\u3059\u3002",
        "Supercalifragilisticexpialidocious",
    };
    for (const char* t : texts) {
        TextLayout l = Typesetter::Layout(t, {0, 0, 150, 400}, style);
        EXPECT_GT(l.lines.size(), 1u) << t;
        // Line widths get half a unit of slack. The ink of a glyph may reach a little past its
        // advance, so the check on glyph rectangles below allows two.
        for (const auto& line : l.lines) EXPECT_LE(line.width, 150.5f) << t;
        for (const auto& g : l.glyphs) EXPECT_LE(g.rect.x + g.rect.width, 152.0f) << t;
        TextStyle noWrap = style;
        noWrap.wrap = false;
        EXPECT_EQ(Typesetter::Layout(t, {0, 0, 150, 400}, noWrap).lines.size(), 1u) << t;
    }
    // Words are not cut when they fit on the next line.
    TextLayout words =
        Typesetter::Layout("aaa bbb ccc", {0, 0, Typesetter::Measure("aaa bbb", style).x + 2, 400}, style);
    // The box is two units wider than the first two words, so the third has to move down whole.
    ASSERT_EQ(words.lines.size(), 2u);
    // Six glyphs stand for the seven characters of "aaa bbb", because a space has no ink and makes
    // no glyph.
    EXPECT_EQ(words.lines[0].glyphCount, 6u);
    EXPECT_EQ(words.lines[1].glyphCount, 3u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const Rect box{0, 0, 400, 200};
    struct Case {
        HAlign h;
        VAlign v;
        float left, top;  // expected fractions of the free space
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 1, 1},
        {HAlign::Center, VAlign::Top, 0.5f, 0},
    };
    for (const auto& c : cases) {
        TextStyle s = style;
        s.hAlign = c.h;
        s.vAlign = c.v;
        TextLayout l = Typesetter::Layout("Kestrafel", box, s);
        ASSERT_EQ(l.lines.size(), 1u);
        float freeX = box.width - l.lines[0].width, freeY = box.height - l.size.y;
        // Ink starts a little away from the line's origin, which is why the checks allow 4 units.
        float inkLeft = l.glyphs.front().rect.x;
        EXPECT_NEAR(inkLeft, freeX * c.left, 4) << int(c.h);
        // The top of the line is its baseline less the ascent. The 24 here has to match the
        // default style's size.
        float lineTop = l.lines[0].baseline - Fonts::Ascent(FontWeight::Regular, 24);
        EXPECT_NEAR(lineTop, freeY * c.top, 4) << int(c.v);
    }
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle s = style;
    s.size = 40;
    s.bestFit = true;
    s.minSize = 8;
    const Rect box{0, 0, 120, 40};
    TextLayout l = Typesetter::Layout("A rather long reward title", box, s);
    EXPECT_LT(l.fontSize, 40);
    EXPECT_TRUE(l.fits);
    TextLayout roomy = Typesetter::Layout("Hi", {0, 0, 300, 100}, s);
    EXPECT_EQ(roomy.fontSize, 40) << "no shrinking when it already fits";
    // With a floor of 30 the title cannot fit in 120x40. Shrinking stops there, and the layout
    // comes back with fits set to false, so the caller can tell it overflows.
    s.minSize = 30;
    TextLayout floor = Typesetter::Layout("A rather long reward title", box, s);
    EXPECT_GE(floor.fontSize, 30) << "never below the minimum";
    EXPECT_FALSE(floor.fits);
}

// World-sized text (a fraction of a unit, drawn at many pixels per unit) keeps its size.
TEST_F(TextLayoutTest, SizesBelowOneUnitLayOutLikeTheirPixelEquivalent) {
    TextStyle pixels = style;
    pixels.size = 36;
    TextStyle world = style;
    world.size = 0.5f;
    TextLayout p = Typesetter::Layout("second line", {0, 0, 1000, 100}, pixels, 1);
    // At 72 pixels per unit, half a unit is 36 pixels, the size used for the first layout. The box
    // is divided by 72 as well, so both layouts face the same problem and their widths agree after
    // scaling.
    TextLayout w = Typesetter::Layout("second line", {0, 0, 1000 / 72.0f, 100 / 72.0f}, world, 72);
    EXPECT_FLOAT_EQ(w.fontSize, 0.5f);
    EXPECT_NEAR(w.size.x * 72, p.size.x, 1);
    world.bestFit = true;
    world.minSize = 0.1f;
    // Two units are 144 pixels, too narrow for this text at full size. The search for a fitting
    // size must be able to stop between 0.1 and 0.5, so it cannot work in whole units.
    TextLayout shrunk = Typesetter::Layout("second line", {0, 0, 2, 1}, world, 72);
    EXPECT_LT(shrunk.fontSize, 0.5f);
    EXPECT_GE(shrunk.fontSize, 0.1f);
    EXPECT_TRUE(shrunk.fits);
}

TEST_F(TextLayoutTest, GlyphsTakeTheColoursOfTheirTags) {
    TextStyle s = style;
    // The tag gives opaque red, and the style's alpha of 0.5 is applied on top of it. Fading a
    // label through its style therefore fades the tagged words as well.
    s.color = Color::white().WithAlpha(0.5f);
    TextLayout l = Typesetter::Layout("a<color=#FF0000>b</color>c", {0, 0, 300, 50}, s);
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_EQ(l.glyphs[0].color, s.color);
    EXPECT_EQ(l.glyphs[1].color, (Color{1, 0, 0, 0.5f})) << "tagged colours fade with the text";
    EXPECT_EQ(l.glyphs[2].color, s.color);
}

// Drawn through a y-up world camera and in y-down screen space, lines still run down the screen.
TEST_F(TextLayoutTest, TextDrawsUprightInEitherSpace) {
    // The second transform scales by 10 and flips y, so a point at height y lands at 300 - 10y on
    // screen. Without a correction for the flip, the glyphs and the order of the lines would be
    // upside down.
    const Affine spaces[] = {Affine{}, Affine{10, 0, 0, -10, 100, 300}};
    for (const Affine& space : spaces) {
        DrawList list;
        list.PushTransform(space);
        TextStyle s = style;
        // 2.4 units at scale 10 are 24 pixels, and the 40x20 box becomes 400x200, so both passes
        // should look alike on screen.
        s.size = space.a == 1 ? 24 : 2.4f;
        Rect box = space.a == 1 ? Rect{0, 0, 400, 200} : Rect{0, 0, 40, 20};
        TextLayout l = Typesetter::Layout("top\nbottom", box, s, space.a);
        Typesetter::Draw(list, l, s);
        ASSERT_EQ(l.lines.size(), 2u);
        // "top" and "bottom" have nine letters together, at four vertices each.
        ASSERT_GE(list.vertices().size(), 4u * 9);
        // The draw list stores positions after the transform, in screen space where a larger y is
        // lower. The first vertex belongs to the first line and the last one to the second.
        float firstLineY = list.vertices()[0].pos.y;
        float lastLineY = list.vertices().back().pos.y;
        EXPECT_LT(firstLineY, lastLineY) << "scale " << space.a;
        // Glyph rasters are screen-sized: the world-space text is as big on screen as the pixel text.
        Vector2 a0 = list.vertices()[0].pos, a2 = list.vertices()[2].pos;
        // Vertices 0 and 2 are opposite corners of the first glyph's quad, so their difference in
        // y is its height in pixels.
        EXPECT_GT(std::fabs(a2.y - a0.y), 8) << "scale " << space.a;
    }
}

TEST_F(TextLayoutTest, DrawsInkHeadlessWithOutlineAndShadow) {
    ASSERT_TRUE(RenderSystem::Init(BackendKind::Offscreen, 200, 60));
    RenderSystem::SetClearColor(Color::black());
    TextStyle s = style;
    s.size = 32;
    s.color = Color::white();
    s.outline = Color::red();
    s.outlineWidth = 2;
    s.hAlign = HAlign::Center;
    s.vAlign = VAlign::Middle;
    // The overlay is called while the frame renders and reads s by reference, so the style has to
    // stay alive and complete until then.
    RenderSystem::AddOverlay([&](DrawList& l, Vector2 screen) {
        Typesetter::Draw(l, "HIT \u65E5", {0, 0, screen.x, screen.y}, s);
    });
    RenderSystem::RenderFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(RenderSystem::ReadPixels(px, w, h));
    int white = 0, red = 0;
    for (uint32_t p : px) {
        // Red is in the top byte and green in the next, with alpha lowest. Green tells the white
        // fill from the red outline, and blended edge pixels may count as neither. The later check
        // of the top row shifts by 8 to ignore alpha.
        int r = p >> 24, g = (p >> 16) & 0xFF;
        if (r > 200 && g > 200)
            ++white;
        else if (r > 150 && g < 60)
            ++red;
    }
    EXPECT_GT(white, 100) << "glyph ink";
    EXPECT_GT(red, 100) << "outline around it";
    // Nothing is drawn outside the middle band where the centred line sits.
    for (int x = 0; x < w; ++x) EXPECT_EQ(px[x] >> 8, 0u) << "top row, x=" << x;
    RenderSystem::Shutdown();
}

}  // namespace
}  // namespace kf::engine

namespace kf::engine {
namespace {

TEST(TextOutline, UsesOutlinedGlyphsForWholePixelWidthsAndShiftedCopiesBeyond) {
    if (!Fonts::Init()) GTEST_SKIP() << "no fonts on this machine";
    struct Case {
        float width;
        size_t quadsPerGlyph;
    };
    // Widths of 2 and 1 use one outlined glyph under the plain one, two quads in all. A width of
    // 40 is too large for that and 0.2 is not a whole pixel, so eight shifted copies go under the
    // glyph, making nine.
    for (Case c : {Case{2, 2}, Case{1, 2}, Case{40, 9}, Case{0.2f, 9}}) {
        TextStyle s;
        s.outline = Color::black();
        s.outlineWidth = c.width;
        TextLayout l = Typesetter::Layout("Ok", {0, 0, 200, 50}, s);
        DrawList list;
        Typesetter::Draw(list, l, s);
        // "Ok" has two glyphs, so the count is 2 * 4 * 2 = 16 vertices in the first form and 2 * 4
        // * 9 = 72 in the second.
        EXPECT_EQ(list.vertices().size(), l.glyphs.size() * 4 * c.quadsPerGlyph) << c.width;
        // The glyph itself comes last, over its outline.
        EXPECT_EQ(list.vertices().back().color, s.color) << c.width;
    }
}

}  // namespace
}  // namespace kf::engine
