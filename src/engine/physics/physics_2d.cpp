/*
 * Answers rays, overlaps, points and pointer picks by walking the whole list of registered
 * colliders on each call; no result is kept between calls. A candidate goes through the cheap
 * filters first (Eligible, then its world bounds) and only then through the exact Box2D test.
 * TraceRay and Overlap do the walk for rays and areas and hand each hit to a callback, so the
 * public methods above them differ only in which hits they keep. Point queries run their own
 * shorter loop, and the picks are point queries behind a UI check and a screen-to-world
 * conversion.
 */
#include "engine/physics/physics_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/shape_ops.hpp"

namespace kf::engine {
namespace {

// Longest ray the queries trace; "infinite" rays stop here.
constexpr float kMaxRayLength = 1.0e6f;

bool Eligible(const Collider2D* c, LayerMask mask, const Collider2D* exclude) {
    return c != exclude && c->isQueryable() && mask.Contains(c->layer());
}

// Expects dir to be a unit vector (or zero) and len to be finite, because the hit distance is
// worked out as a fraction of len.
bool RayAgainst(const Collider2D* c, Vector2 origin, Vector2 dir, float len, const ColliderShape& rayBounds,
                RaycastHit2D& hit) {
    ColliderShape s;
    if (!c->WorldShape(s) || !detail::BoundsOverlap(s, rayBounds)) return false;
    detail::B2Shape shape(s);
    // Box2D reports no hit for a ray that starts inside a shape, so containment is tested on its
    // own first. Standing before the length check, it also lets a zero-length ray act as a point
    // test.
    if (detail::ShapeContains(shape, origin)) {
        hit = {const_cast<Collider2D*>(c), origin, 0.0f, -dir, 0.0f};
        return true;
    }
    if (len <= 0) return false;
    b2RayCastInput in;
    in.p1.Set(origin.x, origin.y);
    in.p2.Set(origin.x + dir.x * len, origin.y + dir.y * len);
    in.maxFraction = 1.0f;
    b2RayCastOutput out;
    if (!shape.get()->RayCast(&out, in, detail::Identity(), 0)) return false;
    // With len 10 and a fraction of 0.25 the hit lies 2.5 units from the origin.
    float d = out.fraction * len;
    hit = {const_cast<Collider2D*>(c), origin + dir * d, d, {out.normal.x, out.normal.y}, out.fraction};
    return true;
}

template <class F>
void TraceRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask, const Collider2D* exclude, F&& onHit) {
    Vector2 dir = direction.normalized();
    // The end point must be finite for the bounds below, so an infinite distance becomes
    // kMaxRayLength. The reported fraction is relative to this clamped length: a hit 5 units along
    // an infinite ray has fraction 0.000005. A negative finite distance becomes 0.
    float len = std::isfinite(distance) ? std::clamp(distance, 0.0f, kMaxRayLength) : kMaxRayLength;
    // NaN is not finite either and was given the full length just above; here it is cut to 0.
    if (std::isnan(distance)) len = 0;
    if (dir == Vector2{}) len = 0;
    Vector2 end = origin + dir * len;
    // Only min and max are filled in, as RayAgainst uses this shape for the bounds test alone. A
    // ray from (2, 3) going left for 5 units gets min (-3, 3) and max (2, 3).
    ColliderShape bounds;
    bounds.min = {std::min(origin.x, end.x), std::min(origin.y, end.y)};
    bounds.max = {std::max(origin.x, end.x), std::max(origin.y, end.y)};
    for (const Collider2D* c : detail::RegisteredColliders()) {
        if (!Eligible(c, mask, exclude)) continue;
        RaycastHit2D hit;
        if (RayAgainst(c, origin, dir, len, bounds, hit)) onHit(hit);
    }
}

// Calls onHit for every eligible collider overlapping the query shape, in registration order, until
// it returns false.
template <class F>
void Overlap(const ColliderShape& query, LayerMask mask, F&& onHit) {
    detail::B2Shape q(query);
    for (const Collider2D* c : detail::RegisteredColliders()) {
        if (!Eligible(c, mask, nullptr)) continue;
        ColliderShape s;
        if (!c->WorldShape(s) || !detail::BoundsOverlap(s, query)) continue;
        detail::B2Shape shape(s);
        if (!detail::ShapesOverlap(q, shape)) continue;
        // Measured from the query's centre, not from where the shapes meet, so for a long thin
        // query box the point can lie outside that box. A unit circle at the origin touching a
        // wall whose face is at x = 0.5 gets point (0.5, 0) and normal (-1, 0).
        Vector2 p = detail::NearestPoint(shape, query.center);
        RaycastHit2D hit{const_cast<Collider2D*>(c), p, 0.0f, (query.center - p).normalized(), 0.0f};
        if (!onHit(hit)) return;
    }
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask,
                                const Collider2D* exclude) {
    RaycastHit2D best;
    TraceRay(origin, direction, distance, layerMask, exclude, [&](const RaycastHit2D& h) {
        // The strict comparison keeps the earlier registered collider when two hits are equally
        // far.
        if (!best || h.distance < best.distance) best = h;
    });
    return best;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask,
                                                const Collider2D* exclude) {
    std::vector<RaycastHit2D> hits;
    TraceRay(origin, direction, distance, layerMask, exclude, [&](const RaycastHit2D& h) { hits.push_back(h); });
    // Hits arrive in registration order, and a stable sort keeps that order among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, LayerMask layerMask) {
    RaycastHit2D first;
    Overlap(ColliderShape::Box(center, size, angleDegrees), layerMask, [&](const RaycastHit2D& h) {
        first = h;
        // Stops the walk at the first overlap in registration order, which need not be the
        // collider nearest to the centre.
        return false;
    });
    return first;
}

std::vector<RaycastHit2D> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                   LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    Overlap(ColliderShape::Box(center, size, angleDegrees), layerMask, [&](const RaycastHit2D& h) {
        hits.push_back(h);
        return true;
    });
    return hits;
}

RaycastHit2D Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
    RaycastHit2D first;
    Overlap(ColliderShape::Circle(center, radius), layerMask, [&](const RaycastHit2D& h) {
        first = h;
        return false;
    });
    return first;
}

std::vector<RaycastHit2D> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    Overlap(ColliderShape::Circle(center, radius), layerMask, [&](const RaycastHit2D& h) {
        hits.push_back(h);
        return true;
    });
    return hits;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : detail::RegisteredColliders()) {
        if (!Eligible(c, layerMask, nullptr)) continue;
        ColliderShape s;
        if (!c->WorldShape(s)) continue;
        // Spares building a Box2D shape for far colliders. The comparisons are strict, so a point
        // exactly on the bounds still reaches the exact test.
        if (point.x < s.min.x || point.x > s.max.x || point.y < s.min.y || point.y > s.max.y) continue;
        if (detail::ShapeContains(detail::B2Shape(s), point)) out.push_back(c);
    }
    return out;
}

// Gives the same collider as the first entry of OverlapPointAll, but stops there and builds no
// list; the filters of the two loops have to stay alike.
Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask layerMask) {
    for (Collider2D* c : detail::RegisteredColliders()) {
        if (!Eligible(c, layerMask, nullptr)) continue;
        ColliderShape s;
        if (!c->WorldShape(s)) continue;
        if (point.x < s.min.x || point.x > s.max.x || point.y < s.min.y || point.y > s.max.y) continue;
        if (detail::ShapeContains(detail::B2Shape(s), point)) return c;
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::PickAll(Vector2 screenPoint, const ScreenToWorld& screenToWorld,
                                            LayerMask layerMask, const PointerOverUI& isPointerOverUI) {
    // Calling an empty std::function throws, so both callbacks are tested before use. Without a
    // converter the screen point is taken as a world point.
    if (isPointerOverUI && isPointerOverUI()) return {};
    Vector2 world = screenToWorld ? screenToWorld(screenPoint) : screenPoint;
    return OverlapPointAll(world, layerMask);
}

Collider2D* Physics2D::Pick(Vector2 screenPoint, const ScreenToWorld& screenToWorld, LayerMask layerMask,
                            const PointerOverUI& isPointerOverUI) {
    if (isPointerOverUI && isPointerOverUI()) return nullptr;
    Vector2 world = screenToWorld ? screenToWorld(screenPoint) : screenPoint;
    return OverlapPoint(world, layerMask);
}

Collider2D* Physics2D::SendPointerDown(Vector2 screenPoint, const ScreenToWorld& screenToWorld, LayerMask layerMask,
                                       const PointerOverUI& isPointerOverUI) {
    Collider2D* c = Pick(screenPoint, screenToWorld, layerMask, isPointerOverUI);
    if (!c) return nullptr;
    // Handlers may add or remove components: collect handles first.
    std::vector<Ref<Component>> receivers;
    for (auto& comp : c->gameObject()->components())
        if (dynamic_cast<IColliderPointerHandler*>(comp.get())) receivers.emplace_back(comp.get());
    // A handler run earlier in this loop may have removed or disabled a later receiver, so each
    // one is checked again right before its call.
    for (auto& r : receivers)
        if (Component* comp = r.Get(); comp && comp->isActiveAndEnabled())
            dynamic_cast<IColliderPointerHandler*>(comp)->OnColliderPointerDown();
    // Returned even when no component of the object handles the press.
    return c;
}

std::vector<Collider2D*> Physics2D::QueryableColliders(LayerMask layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : detail::RegisteredColliders())
        if (Eligible(c, layerMask, nullptr)) out.push_back(c);
    return out;
}

}  // namespace kf::engine
