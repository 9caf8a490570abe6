#pragma once
// A line through points with a width and colour that may change from start to end, optionally
// textured with a pattern that scrolls along it (beams, ropes, trails).
#include <vector>

#include "engine/render/animated_renderer.hpp"

namespace kf::engine {

class LineRenderer : public AnimatedRenderer {
public:
    std::vector<Vector2> points;
    // Points are world positions; off = in the object's local space.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    BlendMode blend = BlendMode::Alpha;
    TextureId texture = Textures::kWhite;
    // How many texture repeats per world unit of length (0 stretches the texture once over the line).
    float tilesPerUnit = 0;
    // Added to u every frame times the scroll speed (repeats per second); set it directly too.
    float uvOffset = 0;
    float scrollSpeed = 0;

    void SetPosition(int index, Vector2 p);
    int positionCount() const { return static_cast<int>(points.size()); }
    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(DrawList& list) override;
    void Simulate(float dt) override;
};

}  // namespace kf::engine
