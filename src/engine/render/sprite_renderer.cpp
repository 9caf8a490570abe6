/*
 * Turns the sprite, flips, UV settings and grey flag into one tiled image call; the flips change
 * only the UVs, never the rectangle.
 */
#include "engine/render/sprite_renderer.hpp"

namespace kf::engine {

Rect SpriteRenderer::LocalRect() const {
    return {-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x, sprite.size.y};
}

void SpriteRenderer::Draw(DrawList& list) {
    if (color.a <= 0 || sprite.size.x == 0 || sprite.size.y == 0) return;
    Rect uv{sprite.uv.x + uvOffset.x * sprite.uv.width, sprite.uv.y + uvOffset.y * sprite.uv.height,
            sprite.uv.width * uvScale.x, sprite.uv.height * uvScale.y};
    if (flipX) {
        // Mirrors by starting at the far edge and running backwards: x 0.25 with width 0.5 becomes
        // x 0.75 with width -0.5.
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (flipY) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    TextureId tex = sprite.texture;
    Color tint = color;
    if (grey) {
        // Texture and tint are both turned grey, since a coloured tint would bring the hue back.
        tex = Textures::Grey(tex);
        float l = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b;
        tint = {l, l, l, tint.a};
    }
    list.PushTransform(LocalToWorld());
    list.AddTiledImage(LocalRect(), tex, uv, tint, blend);
    list.PopTransform();
}

}  // namespace kf::engine
