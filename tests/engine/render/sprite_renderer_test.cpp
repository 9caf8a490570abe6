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
