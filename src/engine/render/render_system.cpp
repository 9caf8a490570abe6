/*
 * Builds one draw list per frame and hands it to the current backend. On the Render step a hook
 * either runs RenderFrame or, when the draw-wanted callback says no, only tells overlays that
 * nothing was drawn. RenderFrame records the scene once per camera, then the overlays, then
 * submits the list. All calls share one process-wide state that Init fills and Shutdown empties.
 * The list stays after the frame so that ReadPixels can submit it again.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <memory>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/animated_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/renderer_2d.hpp"

namespace kf::engine {

namespace {

struct OverlayEntry {
    int id;
    int order;
    RenderSystem::Overlay fn;
    RenderSystem::Undrawn undrawn;
};

struct State {
    std::unique_ptr<RenderBackend> backend;
    // Zero means no hook is registered; both hook ids follow this.
    Engine::HookId renderHook = 0;
    Engine::HookId animateHook = 0;
    std::vector<OverlayEntry> overlays;
    // Keeps counting across Shutdown, so an id handed out earlier never matches an overlay added
    // later.
    int nextOverlay = 1;
    Color clear{0, 0, 0, 1};
    DrawList list;
    // Refilled by RenderFrame before each use; the pointers mean nothing between frames.
    std::vector<Renderer2D*> sorted;
    RenderSystem::Stats stats;
    bool hasFrame = false;
    // Empty means every Render step draws.
    std::function<bool()> drawWanted;
    int drawnFrame = -1;  // Time::frameCount() of the last drawn frame
};

// Never destroyed: the window and renderer must not be torn down by static destructors after SDL quits.
State& RenderState() {
    static auto* s = new State();
    return *s;
}

}  // namespace

bool RenderSystem::Init(BackendKind kind, int width, int height, std::string_view title) {
    auto& s = RenderState();
    s.backend.reset();
    // The kept list was drawn to the old target, so ReadPixels must not treat it as a frame of the
    // new one.
    s.hasFrame = false;
    s.backend = RenderBackend::Make(kind, width, height, std::string(title));
    // Only the window kinds try offscreen next; a failed offscreen request goes straight to the
    // null backend below.
    if (!s.backend && (kind == BackendKind::Window || kind == BackendKind::WindowSoftware)) {
        log::Warn("[Render] No window; drawing offscreen instead");
        s.backend = RenderBackend::Make(BackendKind::Offscreen, width, height, std::string(title));
    }
    if (!s.backend) {
        log::Error("[Render] No backend could be made; drawing nothing");
        s.backend = RenderBackend::Make(BackendKind::Null, width, height, std::string(title));
    }
    // Calling Init again replaces the hook, so a frame is not drawn twice.
    if (s.renderHook) Engine::I().RemoveHook(s.renderHook);
    s.renderHook = Engine::I().AddHook(
        FrameStep::Render,
        [] {
            auto& st = RenderState();
            // When the callback returns false the backend is left untouched and the draw list
            // keeps the last drawn frame.
            if (!st.drawWanted || st.drawWanted()) {
                RenderFrame();
                return;
            }
            auto overlays = st.overlays;  // an overlay may add or remove overlays
            for (auto& o : overlays)
                if (o.undrawn) o.undrawn(ScreenSize());
        },
        0);
    EnsureAnimateHook();
    log::Infof("[Render] {} backend, {}x{}", BackendName(s.backend->kind()), static_cast<int>(ScreenSize().x),
               static_cast<int>(ScreenSize().y));
    // False only when something other than Null was asked for and Null was the result. A Window
    // request that ended up offscreen still returns true.
    return kind == BackendKind::Null || s.backend->kind() != BackendKind::Null;
}

void RenderSystem::EnsureAnimateHook() {
    // Registered afresh each time: an engine reset may have dropped the hook, and there is no way to
    // ask whether it is still there. Removing an id that is gone does nothing.
    auto& s = RenderState();
    if (s.animateHook) Engine::I().RemoveHook(s.animateHook);
    s.animateHook = Engine::I().AddHook(
        FrameStep::Animate, [] { Animate(Time::deltaTime()); }, 50);
}

// Puts the state back to its start, except the clear colour and the overlay id counter, which
// carry over to the next Init.
void RenderSystem::Shutdown() {
    auto& s = RenderState();
    if (s.renderHook) Engine::I().RemoveHook(s.renderHook);
    if (s.animateHook) Engine::I().RemoveHook(s.animateHook);
    s.renderHook = s.animateHook = 0;
    s.backend.reset();
    s.overlays.clear();
    s.list.Clear();
    s.hasFrame = false;
    s.stats = {};
    s.drawWanted = nullptr;
    s.drawnFrame = -1;
}

void RenderSystem::SetDrawWanted(std::function<bool()> wanted) { RenderState().drawWanted = std::move(wanted); }

// Both tests are needed: Init clears hasFrame but leaves drawnFrame, which could still equal the
// current frame count.
bool RenderSystem::DrewThisFrame() { return RenderState().hasFrame && RenderState().drawnFrame == Time::frameCount(); }

bool RenderSystem::IsInitialized() { return RenderState().backend != nullptr; }

BackendKind RenderSystem::backendKind() {
    return RenderState().backend ? RenderState().backend->kind() : BackendKind::Null;
}

RenderBackend* RenderSystem::backend() { return RenderState().backend.get(); }

// Both sides of the result are positive; 1280x720 stands in when there is no backend or it reports
// an empty size.
Vector2 RenderSystem::ScreenSize() {
    if (!RenderState().backend) return {1280, 720};
    Vector2 v = RenderState().backend->OutputSize();
    if (v.x <= 0 || v.y <= 0) return {1280, 720};
    return v;
}

// Factor from mouse units to draw list pixels. With a 2560x1440 output and a 1280x720 window it is
// {2, 2}, so a click at (100, 50) lands on pixel (200, 100).
Vector2 RenderSystem::WindowToScreenScale() {
    if (!RenderState().backend) return {1, 1};
    Vector2 out = RenderState().backend->OutputSize(), win = RenderState().backend->WindowSize();
    if (win.x <= 0 || win.y <= 0) return {1, 1};
    return {out.x / win.x, out.y / win.y};
}

void RenderSystem::Resize(int w, int h) {
    if (RenderState().backend) RenderState().backend->Resize(w, h);
}

void RenderSystem::ToggleFullscreen() {
    if (RenderState().backend) RenderState().backend->ToggleFullscreen();
}

bool RenderSystem::IsFullscreen() { return RenderState().backend && RenderState().backend->IsFullscreen(); }

void RenderSystem::SetClearColor(Color c) { RenderState().clear = c; }

void RenderSystem::RenderFrame() {
    auto& s = RenderState();
    DrawList& list = s.list;
    list.Clear();
    Stats stats;
    Vector2 screen = ScreenSize();

    auto cameras = Camera::AllInDrawOrder();
    stats.cameras = static_cast<int>(cameras.size());
    // With no camera the scene is left out, but overlays are still drawn.
    if (!cameras.empty()) {
        s.sorted.clear();
        for (Renderer2D* r : Renderer2D::All())
            if (r->ShouldDraw()) s.sorted.push_back(r);
        // Sorted once; all cameras walk the same order and differ only in transform and culling.
        Renderer2D::SortForDrawing(s.sorted);
        for (Camera* cam : cameras) {
            // Added before the camera's transform is pushed, so the rectangle is in screen pixels.
            // It covers what earlier cameras drew.
            if (cam->clearBackground) list.AddRect({0, 0, screen.x, screen.y}, cam->backgroundColor);
            list.PushTransform(cam->WorldToScreen());
            for (Renderer2D* r : s.sorted) {
                int layer = r->gameObject()->layer;
                // Bit n of the mask lets layer n through: mask 0b101 draws layers 0 and 2 and
                // skips 1. Layers outside 0 to 31 have no bit, and shifting by them would be
                // undefined, so they bypass the mask.
                if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1u << layer))) continue;
                r->Draw(list);
                // Counts draws, not objects: one renderer seen by two cameras adds two.
                ++stats.renderers;
            }
            list.PopTransform();
        }
    }
    if (!s.overlays.empty()) {
        // Copy: an overlay may add or remove overlays while drawing.
        auto overlays = s.overlays;
        // Runs after the last PopTransform, so overlays work in screen pixels on top of the scene.
        // One removed during this loop still runs this frame, and one added waits for the next.
        for (auto& o : overlays) o.fn(list, screen);
    }
    stats.batches = list.batches().size();
    stats.triangles = list.triangleCount();
    // Stored after the overlays ran, so their batches are counted, and an overlay calling
    // LastStats sees the previous frame.
    s.stats = stats;
    if (s.backend) {
        s.backend->Begin(s.clear);
        s.backend->Submit(list);
        s.backend->Present();
        s.hasFrame = true;
        s.drawnFrame = Time::frameCount();
    }
}

bool RenderSystem::ReadPixels(std::vector<uint32_t>& rgba, int& w, int& h) {
    auto& s = RenderState();
    // With a draw-wanted callback the last frame may be old, so a current one is drawn first.
    // Without a callback the last drawn frame is read as it is.
    if (s.backend && s.drawWanted && !DrewThisFrame()) RenderFrame();
    if (!s.backend || !s.hasFrame) return false;
    BackendKind k = s.backend->kind();
    if (k == BackendKind::Window || k == BackendKind::WindowSoftware) {
        // A window's back buffer is undefined after present: draw the frame again, read it, show it.
        s.backend->Begin(s.clear);
        s.backend->Submit(s.list);
        bool ok = s.backend->ReadPixels(rgba, w, h);
        s.backend->Present();
        return ok;
    }
    return s.backend->ReadPixels(rgba, w, h);
}

bool RenderSystem::Screenshot(const std::string& path) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!ReadPixels(px, w, h)) {
        log::Errorf("[Screenshot] No pixels to write to {} ({} backend)", path, BackendName(backendKind()));
        return false;
    }
    bool ok = png::Write(path, w, h, px.data());
    if (ok) log::Infof("[Screenshot] Wrote {} ({}x{})", path, w, h);
    return ok;
}

int RenderSystem::AddOverlay(Overlay fn, int order, Undrawn undrawn) {
    auto& s = RenderState();
    int id = s.nextOverlay++;
    s.overlays.push_back({id, order, std::move(fn), std::move(undrawn)});
    // Lower orders draw first and so end up underneath; equal orders keep the order they were
    // added in. Orders 10, 0, 10 for ids 1, 2, 3 draw as 2, 1, 3.
    std::stable_sort(s.overlays.begin(), s.overlays.end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    auto& o = RenderState().overlays;
    o.erase(std::remove_if(o.begin(), o.end(), [&](const OverlayEntry& e) { return e.id == id; }), o.end());
}

RenderSystem::Stats RenderSystem::LastStats() { return RenderState().stats; }

// Refers to the live list, which the next RenderFrame clears and refills.
const DrawList& RenderSystem::LastDrawList() { return RenderState().list; }

void RenderSystem::Animate(float dt) {
    // Copy: a step may spawn or destroy effects.
    auto animated = AnimatedRenderer::All();
    for (AnimatedRenderer* a : animated)
        if (a->gameObject() && a->isActiveAndEnabled()) a->Simulate(dt);
}

}  // namespace kf::engine
