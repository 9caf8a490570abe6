#pragma once
// A picture in the UI: a sprite, or a shape drawn from primitives (rectangle, rounded rectangle
// with a vertical gradient and an outline, circle). Can show only part of itself (a fill amount,
// for bars and cooldowns), keep the sprite's aspect, and turn grey.
#include <vector>

#include "engine/render/textures.hpp"
#include "engine/ui/graphic.hpp"

namespace kf::engine {

enum class ImageShape { Sprite, Rect, RoundedRect, Circle };
enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: horizontal Left/Right, vertical Bottom/Top, radial Bottom/Right/Top/Left.
namespace FillOrigin {
constexpr int Left = 0, Right = 1;  // horizontal
constexpr int Bottom = 0, Top = 1;  // vertical
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rect;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool grey = false;

    // Rounded rectangles: corner radius and an optional vertical gradient (multiplied by color).
    float cornerRadius = 12.0f;
    bool useGradient = false;
    Color gradientTop = Color::white();
    Color gradientBottom = Color::white();
    // Outline drawn inside the edge (shapes only; 0 for none).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    // Drop shadow under the shape (shapes only; none while the offset is zero).
    Vector2 shadowOffset{};
    Color shadowColor{0, 0, 0, 0.35f};

    // Fraction shown when type is Filled, in [0,1].
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    // Showing a sprite switches the shape to Sprite.
    void SetSprite(const Sprite& s);
    void ClearSprite();
    bool hasSprite() const { return hasSprite_; }
    const Sprite& sprite() const { return sprite_; }

    // Sizes the rectangle to the sprite's own size in pixels.
    void SetNativeSize();
    Vector2 PreferredSize() const override;

    // The rectangle the picture occupies in local space (the sprite's aspect kept when asked).
    Rect DrawRect() const;
    // Triangles (three points each) covering the shown part of r for the current fill settings.
    std::vector<Vector2> FillTriangles(Rect r) const;
    // True when only part of the picture shows.
    bool isPartial() const { return type == ImageType::Filled && fillAmount_ < 1.0f; }

    void Draw(DrawList& list, float alpha) override;

private:
    Sprite sprite_;
    bool hasSprite_ = false;
    float fillAmount_ = 1.0f;
};

}  // namespace kf::engine
