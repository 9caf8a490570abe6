#pragma once
// An orthographic camera: shows orthographicSize world units above and below its position, clears
// to its background colour and draws the renderers on the layers in its culling mask. Cameras draw
// in order of depth (lower first).
#include <cstdint>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Half of the visible height, in world units.
    float orthographicSize = 5.0f;
    Color backgroundColor{0.08f, 0.09f, 0.12f, 1};
    // Fills the screen with backgroundColor before drawing (turn off for cameras drawn on top).
    bool clearBackground = true;
    float depth = 0;
    // Bit per GameObject::layer.
    uint32_t cullingMask = 0xFFFFFFFFu;

    // World units -> screen pixels (y down) for the current screen size.
    Affine WorldToScreen() const;
    Affine ScreenToWorld() const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // z of the result is 0.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    // Pixels per world unit.
    float PixelsPerUnit() const;
    // The visible world rectangle (ignores the camera's rotation).
    Rect WorldBounds() const;
    float aspect() const;

    // The camera tagged "MainCamera", else the active camera of lowest depth; null when none.
    static Camera* main();
    // Active and enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> AllInDrawOrder();

private:
    uint64_t serial_;
};

}  // namespace kf::engine
