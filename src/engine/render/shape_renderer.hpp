#pragma once
// Filled shapes at the object's transform, in local units: circle, rectangle, rounded rectangle
// (vertical gradient), ring, capsule, polygon, or a triangle mesh with its own colours and UVs.
#include <vector>

#include "engine/render/renderer_2d.hpp"

namespace kf::engine {

class ShapeRenderer : public Renderer2D {
public:
    enum class Shape { Circle, Rect, RoundedRect, Ring, Capsule, Polygon, Mesh };

    Shape shape = Shape::Circle;
    Color color = Color::white();
    // Bottom colour of the gradient for Rect and RoundedRect (top is color); unset = flat.
    std::optional<Color> colorBottom;
    BlendMode blend = BlendMode::Alpha;
    // Circle, Ring: radius. Ring: thickness. RoundedRect: cornerRadius.
    float radius = 0.5f;
    float thickness = 0.1f;
    float cornerRadius = 0.1f;
    // Rect, RoundedRect: size around the centre offset.
    Vector2 size{1, 1};
    Vector2 offset{0, 0};
    // Capsule: from a (radius ra) to b (radius rb).
    Vector2 a{0, 0}, b{0, 1};
    float ra = 0.2f, rb = 0.2f;
    // Polygon: any simple outline.
    std::vector<Vector2> points;
    // Mesh: triangles (positions in local units), drawn with the texture; colours are multiplied by color.
    std::vector<Vertex> meshVertices;
    std::vector<uint32_t> meshIndices;
    TextureId texture = Textures::kWhite;

    void Draw(DrawList& list) override;
};

}  // namespace kf::engine
