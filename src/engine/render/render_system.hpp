#pragma once
// Draws each frame: every camera by depth with its sorted renderers, then the screen-space overlays
// (UI canvases) by order, into one draw list that the backend puts on screen. Also steps particle
// systems and lightning in the animation step of the frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_backend.hpp"

namespace kf::engine {

class RenderSystem {
public:
    // Makes the backend and hooks drawing into the frame loop. Calling it again replaces the backend.
    // A window that cannot be made falls back to offscreen (logged); returns false only when nothing works.
    static bool Init(BackendKind kind, int width = 1280, int height = 720, std::string_view title = "Kestrafel");
    // Drops the backend and the hooks (textures stay in the registry).
    static void Shutdown();
    static bool IsInitialized();
    static BackendKind backendKind();
    static RenderBackend* backend();

    // Drawing target size in pixels; 1280x720 before Init.
    static Vector2 ScreenSize();
    // Pixels per window unit (mouse and touch coordinates times this give screen pixels).
    static Vector2 WindowToScreenScale();
    // New size for the offscreen and null targets.
    static void Resize(int w, int h);
    static void ToggleFullscreen();
    static bool IsFullscreen();

    // Draws one frame now (the frame loop's render step calls this).
    static void RenderFrame();
    // Headless runs draw only the frames someone looks at: with a test set, the frame loop's render
    // step draws a frame only when it returns true and otherwise does no drawing work (no draw list,
    // no text); overlays only do their undrawn part (the UI keeps its layout up to date). Screenshot
    // and ReadPixels draw the current frame first when it was skipped. An empty test (the default)
    // draws every frame.
    static void SetDrawWanted(std::function<bool()> wanted);
    // Whether the frame loop drew the current frame.
    static bool DrewThisFrame();
    // Writes the last drawn frame as PNG. False (and logged) without pixels, e.g. on the null backend.
    static bool Screenshot(const std::string& path);
    // The last drawn frame's pixels, 0xRRGGBBAA, top row first.
    static bool ReadPixels(std::vector<uint32_t>& rgba, int& w, int& h);

    using Overlay = std::function<void(DrawList& list, Vector2 screenSize)>;
    // What an overlay does on a frame that is not drawn (see SetDrawWanted), e.g. the UI's layout,
    // which the game reads.
    using Undrawn = std::function<void(Vector2 screenSize)>;
    // Screen-space drawing after all cameras, lower order first (UI canvases register here).
    static int AddOverlay(Overlay fn, int order = 0, Undrawn undrawn = nullptr);
    static void RemoveOverlay(int id);

    // Colour the screen is cleared to before the first camera (and when there is none).
    static void SetClearColor(Color c);

    struct Stats {
        int cameras = 0;
        int renderers = 0;
        size_t batches = 0;
        size_t triangles = 0;
    };
    static Stats LastStats();
    // The list drawn last frame (tests read it).
    static const DrawList& LastDrawList();
    // Steps particles and lightning by dt (the frame loop's animation step calls it with deltaTime).
    static void Animate(float dt);
    // Hooks the animation step (again), e.g. after an engine reset dropped the hooks. Init does this;
    // do not call it from inside a frame hook.
    static void EnsureAnimateHook();
};

}  // namespace kf::engine
