#pragma once
// Turns drawing code into a texture: the shapes are drawn once, offscreen, at twice the size and
// filtered down (smooth edges), with straight alpha kept so the result composes like any sprite.
#include <functional>

#include "engine/render/draw_list.hpp"
#include "engine/render/textures.hpp"

namespace kf::art {

class SpriteBaker {
public:
    // Draw callback: screen space of the texture (pixels, y down, origin top left, w × h).
    using DrawFn = std::function<void(engine::DrawList& list, float w, float h)>;
    // A w × h texture; Textures::kWhite when nothing can draw offscreen.
    static engine::TextureId Bake(int w, int h, const DrawFn& draw);
    // A sprite of the texture: pivot in the middle, 100 pixels per world unit.
    static engine::Sprite BakeSprite(int w, int h, const DrawFn& draw);
    // Drops the offscreen target (tests, shutdown).
    static void Release();
};

}  // namespace kf::art
