/*
 * Turns the renderer's fields into one DrawList call chosen by shape, made between a pushed
 * transform and blend and their pops.
 */
#include "engine/render/shape_renderer.hpp"

namespace kf::engine {

void ShapeRenderer::Draw(DrawList& list) {
    list.PushTransform(LocalToWorld());
    list.PushBlend(blend);
    // offset is the centre: size {2, 1} at offset {0, 0} gives a rect from (-1, -0.5) to (1, 0.5).
    Rect r{offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
    // Local space is y up: the gradient's top colour is the rect's high-y edge, which the list works out.
    Color bottom = colorBottom.value_or(color);
    switch (shape) {
        case Shape::Circle:
            list.AddCircle(offset, radius, color);
            break;
        case Shape::Rect:
            // A gradient goes through the rounded call with corner radius 0; a flat rect takes the
            // plain one.
            if (colorBottom)
                list.AddRoundedRect(r, 0, color, bottom);
            else
                list.AddRect(r, color);
            break;
        case Shape::RoundedRect:
            list.AddRoundedRect(r, cornerRadius, color, bottom);
            break;
        case Shape::Ring:
            list.AddRing(offset, radius, thickness, color);
            break;
        case Shape::Capsule:
            list.AddCapsule(a, b, ra, rb, color);
            break;
        case Shape::Polygon:
            list.AddPolygon(points, color);
            break;
        case Shape::Mesh: {
            // Leaves by break and not by return, so that the pops below still run and the list's
            // stacks stay balanced.
            if (meshVertices.empty()) break;
            if (color == Color::white()) {
                list.AddTriangles(meshVertices.data(), meshVertices.size(), meshIndices.data(), meshIndices.size(),
                                  texture, blend);
            } else {
                // The vertices carry their own colours, so color is applied as a tint over them;
                // white would change nothing and skips the push.
                list.PushTint(color);
                list.AddTriangles(meshVertices.data(), meshVertices.size(), meshIndices.data(), meshIndices.size(),
                                  texture, blend);
                list.PopTint();
            }
            break;
        }
    }
    list.PopBlend();
    list.PopTransform();
}

}  // namespace kf::engine
