// The texture registry: ids, sizes, updates, grey copies and the shared soft textures.
#include "engine/render/textures.hpp"

#include <gtest/gtest.h>

namespace kf::engine {
namespace {

// Follows one 2x2 texture through its life, with its grey copy alongside, because updating or
// releasing the source must reach the copy too.
TEST(RenderTextures, CreateUpdateReleaseAndGreyCopies) {
    const uint32_t px[4] = {PackRGBA(255, 0, 0), PackRGBA(0, 255, 0), PackRGBA(0, 0, 255, 128),
                            PackRGBA(10, 20, 30, 0)};
    TextureId id = Textures::Create(2, 2, px);
    ASSERT_NE(id, Textures::kWhite);
    EXPECT_EQ(Textures::Size(id), (Vector2{2, 2}));
    EXPECT_EQ(Textures::Pixels(id)[2], px[2]);
    uint32_t v0 = Textures::Version(id);

    TextureId grey = Textures::Grey(id);
    EXPECT_EQ(Textures::Grey(id), grey) << "made once";
    // Texel 2 is pure blue, so each grey channel is blue's brightness weight, 0.114. The 0.01
    // slack covers rounding to 8 bits, as 29/255 is 0.1137.
    Color g = UnpackRGBA(Textures::Pixels(grey)[2]);
    EXPECT_NEAR(g.r, 0.114f, 0.01f);
    EXPECT_EQ(g.r, g.g);
    EXPECT_NEAR(g.a, 128 / 255.0f, 1e-6f) << "alpha kept";

    const uint32_t white = PackRGBA(255, 255, 255);
    // A 1x1 patch at column 1, row 1 lands on index 1 * 2 + 1 = 3.
    Textures::Update(id, 1, 1, 1, 1, &white);
    EXPECT_GT(Textures::Version(id), v0);
    EXPECT_EQ(Textures::Pixels(id)[3], white);
    EXPECT_EQ(Textures::Pixels(grey)[3], white) << "the grey copy follows its source";
    // Two pixels from column 1 would end at 3, past the width of 2. The source pointer holds a
    // single pixel, so a refused update must not read on from it.
    Textures::Update(id, 1, 1, 2, 2, &white);  // out of bounds: refused
    EXPECT_EQ(Textures::Pixels(id)[0], px[0]);

    Textures::Release(id);
    EXPECT_FALSE(Textures::IsValid(id));
    EXPECT_FALSE(Textures::IsValid(grey));
    EXPECT_EQ(Textures::Size(id), (Vector2{0, 0}));
    TextureId next = Textures::Create(1, 1, nullptr);
    EXPECT_GT(next, id) << "ids are not reused";

    Textures::Release(Textures::kWhite);
    EXPECT_EQ(Textures::Pixels(Textures::kWhite)[0], 0xFFFFFFFFu);
    // A zero width gives the shared white id instead of a new entry.
    EXPECT_EQ(Textures::Create(0, 5, nullptr), Textures::kWhite);
}

TEST(RenderTextures, NamesFindLiveTexturesAndSpritesTakeTheirSize) {
    TextureId id = Textures::Create(200, 50, nullptr);
    Textures::SetName(id, "ui/panel");
    EXPECT_EQ(Textures::Find("ui/panel"), id);
    EXPECT_EQ(Textures::Find("ui/none"), Textures::kWhite);
    // At 100 pixels per unit, 200x50 pixels become 2 x 0.5 units.
    Sprite s = Sprite::FromTexture(id, 100);
    EXPECT_EQ(s.size, (Vector2{2, 0.5f}));
    Textures::Release(id);
    EXPECT_EQ(Textures::Find("ui/panel"), Textures::kWhite) << "released textures are not found";
}

TEST(RenderTextures, SoftTexturesAreMadeOnceAndFadeOut) {
    TextureId radial = Textures::RadialFalloff();
    EXPECT_EQ(Textures::RadialFalloff(), radial);
    Vector2 s = Textures::Size(radial);
    const uint32_t* p = Textures::Pixels(radial);
    int w = static_cast<int>(s.x), h = static_cast<int>(s.y);
    // The three samples are the centre, the middle of the left edge and the top-left corner, read
    // from the low byte of each pixel.
    uint8_t centre = p[(h / 2) * w + w / 2] & 0xFF, edge = p[(h / 2) * w] & 0xFF, corner = p[0] & 0xFF;
    EXPECT_GT(centre, 200);
    EXPECT_LT(edge, 20);
    EXPECT_EQ(corner, 0);
    EXPECT_TRUE(Textures::Repeats(Textures::Noise()));
    EXPECT_FALSE(Textures::Repeats(Textures::Streak()));
}

}  // namespace
}  // namespace kf::engine
