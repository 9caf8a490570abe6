// Sprite drawing: grey look, tiling with UV scale and offset on repeating textures.
#include "engine/render/sprite_renderer.hpp"

#include <gtest/gtest.h>

#include "render_test_scene.hpp"

namespace kf::engine {
namespace {

class RenderSpriteRenderer : public test::OffscreenScene {};

TEST_F(RenderSpriteRenderer, GreySpritesKeepTheirBrightnessButLoseColour) {
    const uint32_t red = PackRGBA(255, 0, 0);
    auto* s = test::At("s", {0, 0})->AddComponent<SpriteRenderer>();
    s->sprite = {Textures::Create(1, 1, &red), {0, 0, 1, 1}, {4, 4}, {0.5f, 0.5f}};
    Render();
    EXPECT_TRUE(Near(100, 50, Color::red()));
    s->grey = true;
    Render();
    float l = 0.299f;
    EXPECT_TRUE(Near(100, 50, Color{l, l, l}));
}

TEST_F(RenderSpriteRenderer, UvScaleTilesARepeatingTextureAndOffsetScrollsIt) {
    // Left half red, right half blue; the sprite covers world x -4..4 (screen 60..140).
    const uint32_t px[2] = {PackRGBA(255, 0, 0), PackRGBA(0, 0, 255)};
    auto* s = test::At("s", {0, 0})->AddComponent<SpriteRenderer>();
    s->sprite = {Textures::Create(2, 1, px, true), {0, 0, 1, 1}, {8, 2}, {0.5f, 0.5f}};
    s->uvScale = {2, 1};  // two repeats: red blue red blue, 20 px each
    Render();
    const int xs[4] = {70, 90, 110, 130};
    const Color once[4] = {Color::red(), Color::blue(), Color::red(), Color::blue()};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(xs[i], 50, once[i])) << i;
    s->uvOffset = {0.5f, 0};  // half a texture: starts on blue
    Render();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(xs[i], 50, once[(i + 1) % 4])) << "scrolled " << i;
    s->flipX = true;
    s->uvOffset = {0, 0};
    Render();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(xs[i], 50, once[(i + 1) % 4])) << "flipped " << i;
}

}  // namespace
}  // namespace kf::engine

namespace kf::engine {
namespace {

class RenderSpriteMirroring : public test::OffscreenScene {};

// Fighters face left by a negative x scale; the software rasteriser must not lose the mirroring, and
// additive sprites must brighten what is under them.
TEST_F(RenderSpriteMirroring, MirroredObjectsShowTheirSpriteMirroredAndAdditiveSpritesAddLight) {
    const uint32_t px[2] = {PackRGBA(255, 0, 0), PackRGBA(0, 0, 255)};
    TextureId tex = Textures::Create(2, 1, px);
    struct Case {
        float scaleX;
        bool flipX;
        Color left, right;
    };
    const Case cases[] = {
        {1, false, Color::red(), Color::blue()},
        {-1, false, Color::blue(), Color::red()},
        {1, true, Color::blue(), Color::red()},
        {-1, true, Color::red(), Color::blue()},
    };
    auto* s = test::At("s", {0, 0})->AddComponent<SpriteRenderer>();
    s->sprite = {tex, {0, 0, 1, 1}, {4, 2}, {0.5f, 0.5f}};  // screen x 80..120
    for (const auto& c : cases) {
        s->transform()->SetLocalScale({c.scaleX, 1, 1});
        s->flipX = c.flipX;
        Render();
        EXPECT_TRUE(Near(90, 50, c.left)) << c.scaleX << " " << c.flipX;
        EXPECT_TRUE(Near(110, 50, c.right)) << c.scaleX << " " << c.flipX;
    }
    s->transform()->SetLocalScale({1, 1, 1});
    s->flipX = false;
    const uint32_t green = PackRGBA(0, 128, 0);
    auto* light = test::At("light", {-1, 0})->AddComponent<SpriteRenderer>();
    light->sprite = {Textures::Create(1, 1, &green), {0, 0, 1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    light->blend = BlendMode::Additive;
    light->sortingOrder = 1;
    Render();
    EXPECT_TRUE(Near(90, 50, Color{1, 128 / 255.0f, 0}));
}

}  // namespace
}  // namespace kf::engine
