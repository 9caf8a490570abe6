#pragma once
// Draws a sprite at its object's transform: tint, horizontal and vertical flip, the grey look for
// locked things, and a UV offset and scale (a scale above 1 on a repeating texture tiles it).
#include "engine/render/renderer_2d.hpp"

namespace kf::engine {

class SpriteRenderer : public Renderer2D {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Draws the sprite in grey (luminance), keeping alpha.
    bool grey = false;
    BlendMode blend = BlendMode::Alpha;
    // In units of the sprite's UV rectangle: offset (0.5, 0) shifts by half a sprite width.
    Vector2 uvOffset{0, 0};
    Vector2 uvScale{1, 1};

    void Draw(DrawList& list) override;
    // The sprite's rectangle in the object's local space.
    Rect LocalRect() const;
};

}  // namespace kf::engine
