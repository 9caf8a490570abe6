#pragma once
// Where a frame's draw list ends up: a window, an offscreen surface, or nowhere. One interface, so the
// game runs the same way in a window, in a headless test and in a benchmark.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {

enum class BackendKind {
    Window,          // SDL window, accelerated renderer (falls back to software)
    WindowSoftware,  // SDL window, software renderer
    Offscreen,       // SDL software renderer on a surface, rasterised when pixels are read; no display needed
    Null,            // draws nothing
};

const char* BackendName(BackendKind kind);

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual BackendKind kind() const = 0;
    // Size of the drawing target in pixels (the draw list's screen space).
    virtual Vector2 OutputSize() const = 0;
    // Window size in the units mouse and touch events use (differs from OutputSize on high-DPI screens).
    virtual Vector2 WindowSize() const { return OutputSize(); }
    // Starts a frame: the whole target is filled with the colour.
    virtual void Begin(Color clear) = 0;
    virtual void Submit(const DrawList& list) = 0;
    // Shows the frame (window backends); the offscreen surface keeps it for reading.
    virtual void Present() = 0;
    // The pixels drawn so far this frame (or the last presented frame for the offscreen backend),
    // packed 0xRRGGBBAA, top row first. False when the backend has no pixels.
    virtual bool ReadPixels(std::vector<uint32_t>& rgba, int& w, int& h) = 0;
    // New target size for backends that own their target (offscreen, null); windows follow the OS.
    virtual void Resize(int /*w*/, int /*h*/) {}
    virtual void ToggleFullscreen() {}
    virtual bool IsFullscreen() const { return false; }
    // Frees uploaded copies of textures that were released from the registry.
    virtual void ForgetTextures() {}

    // Makes a backend; null (with a log line) when it cannot be made.
    static std::unique_ptr<RenderBackend> Make(BackendKind kind, int w, int h, const std::string& title);
    // An offscreen backend on a surface of the given SDL pixel format (the offscreen kind uses
    // ARGB8888): a software window draws on its window's surface, often XRGB8888, the same way.
    static std::unique_ptr<RenderBackend> MakeOffscreen(int w, int h, uint32_t pixelFormat);
};

}  // namespace kf::engine
