/*
 * Builds world-space shapes, keeps a list of the live colliders and answers point and bounds
 * queries. A query asks the virtual WorldShape for a fresh shape, so it follows the current
 * transform, and then uses the stored bounds or the Box2D helpers. When WorldShape returns false
 * there is no usable shape, and each query has its own fallback.
 */
#include "engine/physics/collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/shape_ops.hpp"

namespace kf::engine {
namespace {

// The pointers are not owned: the constructor adds them and the destructor removes them. Numbers
// start at 1 and are not reused.
struct Registry {
    std::vector<Collider2D*> colliders;
    uint64_t next = 1;
};

// Never freed: colliders still alive when the program ends unregister from it after every other
// static is gone.
Registry& Reg() {
    static Registry* r = new Registry;
    return *r;
}

// Needs the kind and the centre and radius, or the points and count, to be set first. A polygon
// must have at least one point.
void FinishBounds(ColliderShape& s) {
    if (s.kind == ColliderShape::Kind::Circle) {
        s.min = {s.center.x - s.radius, s.center.y - s.radius};
        s.max = {s.center.x + s.radius, s.center.y + s.radius};
        return;
    }
    s.min = s.max = s.points[0];
    for (int i = 1; i < s.count; ++i) {
        s.min = {std::min(s.min.x, s.points[i].x), std::min(s.min.y, s.points[i].y)};
        s.max = {std::max(s.max.x, s.points[i].x), std::max(s.max.y, s.points[i].y)};
    }
}

}  // namespace

ColliderShape ColliderShape::Box(Vector2 center, Vector2 size, float angleDegrees) {
    // A size of 0 becomes a very thin box instead of a polygon without area.
    constexpr float kMinHalf = 0.5f * b2_linearSlop;
    float hx = std::max(std::fabs(size.x) * 0.5f, kMinHalf);
    float hy = std::max(std::fabs(size.y) * 0.5f, kMinHalf);
    float rad = angleDegrees * mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    ColliderShape s;
    s.kind = Kind::Polygon;
    s.count = 4;
    // Counter-clockwise from the lower left. For size {2, 1} turned by 90 degrees the first corner
    // {-1, -0.5} lands at {0.5, -1} from the centre.
    const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    for (int i = 0; i < 4; ++i)
        s.points[i] = {center.x + cs * local[i].x - sn * local[i].y, center.y + sn * local[i].x + cs * local[i].y};
    s.center = center;
    FinishBounds(s);
    return s;
}

ColliderShape ColliderShape::Circle(Vector2 center, float radius) {
    ColliderShape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::max(std::fabs(radius), 0.5f * b2_linearSlop);
    FinishBounds(s);
    return s;
}

namespace detail {
const std::vector<Collider2D*>& RegisteredColliders() { return Reg().colliders; }

// Shared by the box collider: the local rectangle through the world affine, counter-clockwise.
bool MakeWorldQuad(const Transform::Affine& m, Vector2 offset, Vector2 size, ColliderShape& out) {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float det = m.a * m.d - m.b * m.c;
    // The negated comparisons also refuse NaN. A determinant near zero means the transform
    // flattens the box, for example with a scale of 0 on one axis.
    if (!(hx > 0) || !(hy > 0) || !(std::fabs(det) > 1e-12f)) return false;
    const Vector2 local[4] = {{offset.x - hx, offset.y - hy},
                              {offset.x + hx, offset.y - hy},
                              {offset.x + hx, offset.y + hy},
                              {offset.x - hx, offset.y + hy}};
    out = ColliderShape{};
    out.kind = ColliderShape::Kind::Polygon;
    out.count = 4;
    for (int i = 0; i < 4; ++i) {
        // A mirroring transform turns the corners clockwise: walk them backwards instead.
        int src = det > 0 ? i : 3 - i;
        // For a mirrored box the sources run 3, 2, 1, 0, which keeps the result counter-clockwise.
        out.points[i] = m.Apply(local[src]);
    }
    // The determinant can pass while one axis is shrunk to almost nothing and the other stretched,
    // so the edges are checked too. By now out is partly filled; callers must go by the result.
    for (int i = 0; i < 4; ++i)
        if ((out.points[(i + 1) % 4] - out.points[i]).sqrMagnitude() < 1e-12f) return false;
    out.center = m.Apply(offset);
    FinishBounds(out);
    return true;
}

bool MakeWorldCircle(const Transform::Affine& m, Vector2 offset, float radius, ColliderShape& out) {
    // These lengths are the scale factors, free of rotation and mirroring. Scales of 2 and 3 turn
    // a radius of 0.5 into 1.5.
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float sy = std::sqrt(m.c * m.c + m.d * m.d);
    float r = radius * std::max(sx, sy);
    if (!(r > 0)) return false;
    out = ColliderShape{};
    out.kind = ColliderShape::Kind::Circle;
    out.center = m.Apply(offset);
    out.radius = r;
    FinishBounds(out);
    return true;
}
}  // namespace detail

// The derived part is not built yet, so only the pointer is stored and no virtual method is
// called.
Collider2D::Collider2D() {
    Registry& r = Reg();
    registrationIndex_ = r.next++;
    r.colliders.push_back(this);
}

Collider2D::~Collider2D() {
    auto& v = Reg().colliders;
    // Colliders made last tend to go first: search from the back.
    auto it = std::find(v.rbegin(), v.rend(), this);
    // The base of a reverse iterator lies one past its element, hence the step forward before
    // erasing. The others keep their order.
    if (it != v.rend()) v.erase(std::next(it).base());
}

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

const std::string& Collider2D::tag() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kUntagged = "Untagged";
    return gameObject() ? gameObject()->tag : kUntagged;
}

bool Collider2D::CompareTag(std::string_view t) const { return tag() == t; }

// Without a shape the result is an empty rectangle at the object's position, or at the origin when
// there is no object.
Rect Collider2D::bounds() const {
    ColliderShape s;
    if (!WorldShape(s)) {
        Vector2 p = gameObject() ? Vector2(transform()->position()) : Vector2{};
        return {p.x, p.y, 0, 0};
    }
    return {s.min.x, s.min.y, s.max.x - s.min.x, s.max.y - s.min.y};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    ColliderShape s;
    if (!WorldShape(s)) return false;
    return detail::ShapeContains(detail::B2Shape(s), point);
}

// Without a shape the answer is the object's position, or the given point itself when there is no
// object.
Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    ColliderShape s;
    if (!WorldShape(s)) return gameObject() ? Vector2(transform()->position()) : point;
    return detail::NearestPoint(detail::B2Shape(s), point);
}

}  // namespace kf::engine
