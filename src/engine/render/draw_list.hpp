#pragma once
// The drawing contract: everything on screen is a list of textured, coloured triangles in batches
// (texture, blend, clip). Renderers, UI widgets and skeletons add shapes here; a backend draws them.
//
// Coordinates: points are passed through the current transform (PushTransform); what comes out is
// in screen pixels, x to the right and y DOWN, origin at the top left of the target. The render
// system pushes the camera's world -> screen transform before world renderers draw, so they draw in
// world units (y up). Widths and radii are in the same units as the points.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. (A * B) applies B first.
using Affine = Transform::Affine;

struct Vertex {
    Vector2 pos;
    Color color;
    Vector2 uv;
};

enum class BlendMode { Alpha, Additive };

// One run of triangles that share a texture, a blend mode and a clip rectangle.
struct DrawBatch {
    TextureId texture = Textures::kWhite;
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip;  // screen pixels
    uint32_t firstVertex = 0;  // into DrawList::vertices()
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;  // into DrawList::indices(); values are relative to firstVertex
    uint32_t indexCount = 0;
};

class DrawList {
public:
    DrawList();

    // Raw triangles: n vertices, m indices (a multiple of 3) into them. Positions are transformed.
    void AddTriangles(const Vertex* v, size_t n, const uint32_t* idx, size_t m, TextureId tex = Textures::kWhite,
                      BlendMode b = BlendMode::Alpha);
    // Quad p0..p3 in order around the edge (p0 takes uv0 ...).
    void AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color, Vector2 uv0, Vector2 uv1, Vector2 uv2,
                 Vector2 uv3, TextureId tex = Textures::kWhite, BlendMode b = BlendMode::Alpha);
    // Quad with a UV rectangle: p0 gets (uv.x, uv.y), p1 (uv.x+w, uv.y), p2 (uv.x+w, uv.y+h), p3 (uv.x, uv.y+h).
    void AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color, Rect uv = {0, 0, 1, 1},
                 TextureId tex = Textures::kWhite, BlendMode b = BlendMode::Alpha);
    // Axis-aligned rectangle in the current space.
    void AddRect(Rect r, Color color);
    // Textured rectangle, upright on screen: the texture's top row (uv.y) goes to the edge of r that
    // ends up higher on screen, whatever way the current space's y axis points.
    void AddImage(Rect r, TextureId tex, Rect uv = {0, 0, 1, 1}, Color tint = Color::white(),
                  BlendMode b = BlendMode::Alpha);
    // Rectangle whose UVs may run past [0,1] on a repeating texture: split at every tile seam.
    void AddTiledImage(Rect r, TextureId tex, Rect uv, Color tint = Color::white(), BlendMode b = BlendMode::Alpha);
    // Rectangle outline of the given thickness, inside the rectangle.
    void AddRectOutline(Rect r, float thickness, Color color);
    // Rounded rectangle with a vertical gradient: `top` is the colour of the edge that ends up
    // higher on screen, whatever the current transform. radius is clamped to half the short side.
    void AddRoundedRect(Rect r, float radius, Color top, Color bottom);
    void AddRoundedRect(Rect r, float radius, Color color) { AddRoundedRect(r, radius, color, color); }
    void AddRoundedRectOutline(Rect r, float radius, float thickness, Color color);
    // segments <= 0 picks a count from the on-screen radius.
    void AddCircle(Vector2 center, float r, Color color, int segments = 0);
    // Ring from radius r - thickness/2 to r + thickness/2.
    void AddRing(Vector2 center, float r, float thickness, Color color, int segments = 0);
    // Filled pie slice from angle a0 to a1 (radians, counter-clockwise in the current space).
    void AddArc(Vector2 center, float r, float a0, float a1, Color color, int segments = 0);
    // Soft disc: inner colour at the centre fading smoothly to outer at the rim.
    void AddRadialGlow(Vector2 center, float r, Color inner, Color outer, BlendMode b = BlendMode::Additive);
    void AddConvexPolygon(std::span<const Vector2> points, Color color);
    // Any simple polygon (ear clipping); falls back to a fan for degenerate input.
    void AddPolygon(std::span<const Vector2> points, Color color);
    void AddPolyline(std::span<const Vector2> points, float width, Color color, bool closed = false);
    // A strip along the points with per-point width and colour; u runs along the length:
    // u = uOffset + distance * uPerUnit, v from 0 (left side) to 1. On a repeating texture the strip
    // is split where u crosses a whole number so the pattern tiles. widths/colors may hold one entry.
    void AddRibbon(std::span<const Vector2> points, std::span<const float> widths, std::span<const Color> colors,
                   TextureId tex = Textures::kWhite, float uOffset = 0, float uPerUnit = 0,
                   BlendMode b = BlendMode::Alpha);
    // Tapered capsule: the hull of a circle of radius ra at a and rb at b.
    void AddCapsule(Vector2 a, Vector2 b, float ra, float rb, Color color, int segments = 0);
    void AddCapsule(Vector2 a, Vector2 b, float ra, float rb, Color ca, Color cb, int segments = 0);
    void AddLine(Vector2 a, Vector2 b, float width, Color color);
    // The sprite's rectangle (size and pivot) at position, upright on screen.
    void AddSprite(const Sprite& s, Vector2 position, Color tint = Color::white(), bool flipX = false,
                   BlendMode b = BlendMode::Alpha);

    // Clip rectangle in the current space (its on-screen bounds are used), intersected with the
    // enclosing one.
    void PushClip(Rect r);
    void PopClip();
    // Multiplies onto the current transform: points go through t first, then the enclosing one.
    void PushTransform(const Affine& t);
    void PopTransform();
    const Affine& CurrentTransform() const { return transforms_.back(); }
    // Tint multiplied into every colour added while pushed (fades, hit flashes, canvas groups).
    void PushTint(Color c);
    void PopTint();

    // Blend mode of the shapes that take no blend argument (rects, circles, rings, polygons, lines,
    // capsules, rounded rects): push Additive to draw glowing shapes.
    void PushBlend(BlendMode b);
    void PopBlend();

    void Clear();
    bool Empty() const { return indices_.empty(); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    size_t triangleCount() const { return indices_.size() / 3; }

    // Appends another list's triangles as they are (already in screen space).
    void Append(const DrawList& other);

private:
    DrawBatch& BatchFor(TextureId tex, BlendMode b, uint32_t newVertices);
    uint32_t Emit(Vector2 p, Color c, Vector2 uv);  // transformed, tinted; returns index in batch
    void Tri(uint32_t a, uint32_t b, uint32_t c);
    int AutoSegments(float r) const;
    float Scale() const;

    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<Affine> transforms_;
    std::vector<std::optional<Rect>> clips_;
    std::vector<Color> tints_;
    std::vector<BlendMode> blends_;
    std::vector<Vector2> scratch_;
};

}  // namespace kf::engine
