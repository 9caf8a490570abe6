/*
 * Checks the geometry an image produces: the triangles of a partial fill, and the rectangle a
 * sprite is drawn in. FillTriangles returns a flat list of points, three to a triangle, and the
 * helpers reduce it to an area and a centre. Together these show both how much is filled and on
 * which side, without depending on how the shape is cut up.
 */
#include "engine/render/textures.hpp"
#include "ui_test_support.hpp"

namespace kf::test {
namespace {

float Area(const std::vector<Vector2>& tris) {
    float a = 0;
    // Testing i + 2 against the size skips an incomplete last triple and gives 0 for an empty
    // list, without subtracting from an unsigned size.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 p = tris[i], q = tris[i + 1], r = tris[i + 2];
        // Half the absolute cross product of two sides, so winding does not matter. Points (0,0),
        // (200,0), (0,100) give 20000 / 2 = 10000. Overlapping triangles would be counted twice.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

// Area-weighted centre of the triangles.
Vector2 Centroid(const std::vector<Vector2>& tris) {
    Vector2 c{};
    float total = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vector2 p = tris[i], q = tris[i + 1], r = tris[i + 2];
        float a = std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        // A triangle's centre is the mean of its corners. Weighting it by area keeps small slivers
        // from pulling the result.
        c += (p + q + r) / 3 * a;
        total += a;
    }
    // An empty fill has no area to divide by, so the untouched sum is returned.
    return total > 0 ? c / total : c;
}

TEST_F(UiTest, FillAmountCoversTheRightShare) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;       // of the rectangle's area
        Vector2 centroid;  // where the shown part's centre lies, in a 200x100 rect centred on 0
    };
    // Centres follow from the part shown. A quarter from the right covers x from 50 to 100, so its
    // centre is 75. A clockwise quarter from the right sweeps down through the lower right 100x50
    // quadrant, centred on (50, -25).
    const Case cases[] = {
        {"horizontal half from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, 0.5f, {-50, 0}},
        {"horizontal quarter from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, 0.25f, {75, 0}},
        {"vertical fifth from the bottom", FillMethod::Vertical, FillOrigin::Bottom, true, 0.2f, 0.2f, {0, -40}},
        {"vertical half from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, 0.5f, {0, 25}},
        {"radial half clockwise from the bottom",
         FillMethod::Radial360,
         FillOrigin::RadialBottom,
         true,
         0.5f,
         0.5f,
         {-50, 0}},
        {"radial half anticlockwise from the top",
         FillMethod::Radial360,
         FillOrigin::RadialTop,
         false,
         0.5f,
         0.5f,
         {-50, 0}},
        {"radial quarter from the right",
         FillMethod::Radial360,
         FillOrigin::RadialRight,
         true,
         0.25f,
         0.25f,
         {50, -25}},
        {"radial full", FillMethod::Radial360, FillOrigin::RadialLeft, true, 1.0f, 1.0f, {0, 0}},
        {"empty", FillMethod::Horizontal, FillOrigin::Left, true, 0.0f, 0.0f, {0, 0}},
    };
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Bar", {0, 0}, {200, 100});
    img->type = ImageType::Filled;
    Rect r = img->rectTransform()->rect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        auto tris = img->FillTriangles(r);
        EXPECT_NEAR(Area(tris), c.share * 200 * 100, 1.0f);
        // The empty row is checked by area only, since nothing is shown that could have a centre.
        if (c.share > 0) {
            Vector2 at = Centroid(tris);
            EXPECT_NEAR(at.x, c.centroid.x, 1.5f);
            EXPECT_NEAR(at.y, c.centroid.y, 1.5f);
        }
        // The rectangle is widened by 0.001 on every side, hence twice that in width and height,
        // so points on the border pass despite rounding.
        for (Vector2 p : tris)
            EXPECT_TRUE((Rect{r.x - 1e-3f, r.y - 1e-3f, r.width + 2e-3f, r.height + 2e-3f}.Contains(p)));
    }
}

TEST_F(UiTest, RadialFillGrowsSteadilyWithTheAmount) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Cooldown", {0, 0}, {100, 100});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    Rect r = img->rectTransform()->rect();
    float last = -1;
    // Amounts run from 0 to 1 in steps of 1/40. An area that shrinks between steps would mean the
    // shape goes wrong as the sweep passes a corner or changes side.
    for (int i = 0; i <= 40; ++i) {
        img->SetFillAmount(i / 40.0f);
        float a = Area(img->FillTriangles(r));
        EXPECT_GE(a, last) << i;
        last = a;
    }
    EXPECT_NEAR(last, 100 * 100, 1e-2);
}

TEST_F(UiTest, SimpleImageIgnoresTheFillAmount) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Panel", {0, 0}, {80, 40});
    img->SetFillAmount(0.3f);
    // The type is left as MakeImage set it, unlike in the fill tests, so 0.3 has no effect and the
    // full 80x40 is covered.
    EXPECT_FALSE(img->isPartial());
    EXPECT_NEAR(Area(img->FillTriangles(img->rectTransform()->rect())), 80 * 40, 1e-3);
}

TEST_F(UiTest, SpriteNativeSizeAndKeptAspect) {
    std::vector<uint32_t> pixels(200 * 100, PackRGBA(255, 0, 0));
    Sprite s;
    s.texture = Textures::Create(200, 100, pixels.data());
    s.uv = {0, 0, 0.5f, 1};  // the left half: 100x100 pixels
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage(canvas->transform(), "Icon", {0, 0}, {10, 10});
    img->SetSprite(s);
    EXPECT_EQ(img->shape, ImageShape::Sprite);
    img->SetNativeSize();
    // Native size counts only the pixels inside the uv rectangle: 200 * 0.5 = 100 wide and 100 * 1
    // = 100 high.
    EXPECT_EQ(img->rectTransform()->size(), (Vector2{100, 100}));

    s.uv = {0, 0, 1, 1};
    img->SetSprite(s);
    // The whole 200x100 texture is now placed in a square, so keeping its 2:1 shape limits the
    // width to 100 and the height to 50, from -25 to 25.
    img->rectTransform()->sizeDelta = {100, 100};
    img->preserveAspect = true;
    Rect d = img->DrawRect();
    EXPECT_FLOAT_EQ(d.width, 100);
    EXPECT_FLOAT_EQ(d.height, 50);
    EXPECT_FLOAT_EQ(d.y, -25) << "centred on the pivot";
    img->preserveAspect = false;
    EXPECT_FLOAT_EQ(img->DrawRect().height, 100);
    // The test created this texture, so it also releases it, after the last use of the image.
    Textures::Release(s.texture);
}

}  // namespace
}  // namespace kf::test
