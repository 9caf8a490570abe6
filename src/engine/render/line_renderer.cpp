/*
 * Turns a list of points into one ribbon whose width and colour blend by distance from the first
 * point. Simulate only moves the texture offset; Draw works on a copy of the points.
 */
#include "engine/render/line_renderer.hpp"

#include <cmath>

namespace kf::engine {

void LineRenderer::SetPosition(int index, Vector2 p) {
    if (index < 0) return;
    if (index >= static_cast<int>(points.size())) points.resize(index + 1);
    points[index] = p;
}

void LineRenderer::Simulate(float dt) {
    if (scrollSpeed == 0) return;
    // Wrapping at a whole number of repeats keeps the offset small without a visible jump in a
    // repeating pattern.
    uvOffset = std::fmod(uvOffset + scrollSpeed * dt, 1024.0f);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    std::vector<Vector2> pts = points;
    if (loop) pts.push_back(points.front());
    const size_t n = pts.size();
    // Widths and colours run along the length, not the point count.
    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector2::Distance(pts[i - 1], pts[i]);
    float total = along.back() > 0 ? along.back() : 1.0f;
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        float t = along[i] / total;
        // With points at distances 0, 1 and 4, the middle one gets t = 0.25, not 0.5.
        widths[i] = mathf::LerpUnclamped(startWidth, endWidth, t);
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    float perUnit = tilesPerUnit;
    if (texture != Textures::kWhite && perUnit == 0) perUnit = 1.0f / total;
    if (!useWorldSpace) list.PushTransform(LocalToWorld());
    // The minus sign makes a positive scrollSpeed move the pattern towards the end of the line.
    list.AddRibbon(pts, widths, colors, texture, -uvOffset, perUnit, blend);
    if (!useWorldSpace) list.PopTransform();
}

}  // namespace kf::engine
