/*
 * Keeps a registry of living cameras and turns each one's position, rotation and size into the
 * mapping between world units and pixels. WorldToScreen is the single source for conversions: its
 * inverse and both point functions go through it, and it reads the transform and screen size
 * afresh on each call. Drawing order and the main camera are worked out from the registry on
 * demand.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"

namespace kf::engine {

namespace {
std::vector<Camera*>& Cameras() {
    // Never destroyed: components may outlive static destruction order at exit.
    static auto* r = new std::vector<Camera*>();
    return *r;
}
uint64_t gCameraSerial = 1;
}  // namespace

Camera::Camera() : serial_(gCameraSerial++) { Cameras().push_back(this); }

Camera::~Camera() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Affine Camera::WorldToScreen() const {
    Vector2 screen = RenderSystem::ScreenSize();
    float k = PixelsPerUnit();
    Vector3 p = transform() ? transform()->position() : Vector3{};
    float rot = transform() ? transform()->rotationZ() * mathf::Deg2Rad : 0.0f;
    // Undo the camera's placement (translate, then rotate back), then scale to pixels and flip y.
    float cs = std::cos(-rot), sn = std::sin(-rot);
    Affine view{cs, sn, -sn, cs, 0, 0};
    // The offset is the negated position, rotated, which puts the camera's own position at (0, 0)
    // before scaling.
    view.tx = -(view.a * p.x + view.c * p.y);
    view.ty = -(view.b * p.x + view.d * p.y);
    // With size 5 on a screen 720 pixels high k is 72, so a point 5 units above an unrotated
    // camera gets y = -360 + 360 = 0, the top edge.
    Affine proj{k, 0, 0, -k, screen.x / 2, screen.y / 2};
    return proj * view;
}

Affine Camera::ScreenToWorld() const { return WorldToScreen().Inverse(); }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreen().Apply({world.x, world.y}); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector2 w = ScreenToWorld().Apply(screen);
    return {w.x, w.y, 0};
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the division finite for a zero or negative size.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return RenderSystem::ScreenSize().y / (2 * size);
}

float Camera::aspect() const {
    Vector2 s = RenderSystem::ScreenSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

Rect Camera::WorldBounds() const {
    Vector3 p = transform() ? transform()->position() : Vector3{};
    float h = orthographicSize, w = orthographicSize * aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

std::vector<Camera*> Camera::AllInDrawOrder() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras())
        if (c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        // Serials are unique, so cameras of equal depth keep a fixed order; std::sort alone does
        // not promise one.
        return a->serial_ < b->serial_;
    });
    return out;
}

Camera* Camera::main() {
    auto all = AllInDrawOrder();
    for (Camera* c : all)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

}  // namespace kf::engine
