#pragma once
// Internal to the physics module: the geometry of ColliderShape done by Box2D's shape functions.
// Only .cpp files of this folder include it, so Box2D stays out of every public header.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/collider_2d.hpp"

namespace kf::engine::detail {

// A Box2D shape built from a ColliderShape; the polygon skin radius is zero so that the geometry
// is exact.
class B2Shape {
public:
    explicit B2Shape(const ColliderShape& s) {
        if (s.kind == ColliderShape::Kind::Circle) {
            circle_.m_p.Set(s.center.x, s.center.y);
            circle_.m_radius = s.radius;
            shape_ = &circle_;
        } else {
            poly_.m_count = s.count;
            for (int i = 0; i < s.count; ++i) poly_.m_vertices[i].Set(s.points[i].x, s.points[i].y);
            for (int i = 0; i < s.count; ++i) {
                b2Vec2 e = poly_.m_vertices[(i + 1) % s.count] - poly_.m_vertices[i];
                b2Vec2 n = b2Cross(e, 1.0f);
                n.Normalize();
                poly_.m_normals[i] = n;
            }
            poly_.m_centroid.Set(s.center.x, s.center.y);
            poly_.m_radius = 0.0f;
            shape_ = &poly_;
        }
    }
    B2Shape(const B2Shape&) = delete;
    B2Shape& operator=(const B2Shape&) = delete;

    const b2Shape* get() const { return shape_; }

private:
    b2PolygonShape poly_;
    b2CircleShape circle_;
    const b2Shape* shape_ = nullptr;
};

inline b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

inline bool BoundsOverlap(const ColliderShape& a, const ColliderShape& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

inline bool ShapesOverlap(const B2Shape& a, const B2Shape& b) {
    b2Transform id = Identity();
    return b2TestOverlap(a.get(), 0, b.get(), 0, id, id);
}

inline bool ShapeContains(const B2Shape& s, Vector2 p) { return s.get()->TestPoint(Identity(), b2Vec2(p.x, p.y)); }

// Nearest point of the shape to p; p itself when inside.
inline Vector2 NearestPoint(const B2Shape& s, Vector2 p) {
    if (ShapeContains(s, p)) return p;
    b2DistanceInput in;
    in.proxyA.Set(s.get(), 0);
    b2Vec2 pt(p.x, p.y);
    in.proxyB.Set(&pt, 1, 0.0f);
    in.transformA = Identity();
    in.transformB = Identity();
    in.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return {out.pointA.x, out.pointA.y};
}

}  // namespace kf::engine::detail
