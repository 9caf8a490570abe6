#pragma once
// Helpers for render tests: an offscreen target, a camera, and pixel reads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"

namespace kf::engine::test {

// 200x100 offscreen pixels and a camera at the origin showing 10 pixels per world unit.
class OffscreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Init(BackendKind::Offscreen, 200, 100));
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::FromRGBA8(20, 20, 20);
    }
    void TearDown() override { RenderSystem::Shutdown(); }

    void Render() {
        RenderSystem::RenderFrame();
        ASSERT_TRUE(RenderSystem::ReadPixels(pixels, w, h));
    }
    uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    // True when the pixel is within a few steps of the colour on every channel.
    // Textures are sampled smoothly, so texels bleed a little into their neighbours.
    ::testing::AssertionResult Near(int x, int y, Color c, int tolerance = 16) const {
        uint32_t p = Pixel(x, y);
        int got[3] = {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
        int want[3] = {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)};
        for (int k = 0; k < 3; ++k)
            if (std::abs(got[k] - want[k]) > tolerance)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << "," << y << ") is " << got[0] << "," << got[1] << "," << got[2] << " not "
                       << want[0] << "," << want[1] << "," << want[2];
        return ::testing::AssertionSuccess();
    }

    Camera* camera = nullptr;
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
};

inline GameObject* At(const char* name, Vector2 p) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({p.x, p.y, 0});
    return go;
}

}  // namespace kf::engine::test
