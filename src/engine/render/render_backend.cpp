#include "engine/render/render_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"

namespace kf::engine {

const char* BackendName(BackendKind kind) {
    switch (kind) {
        case BackendKind::Window:
            return "window";
        case BackendKind::WindowSoftware:
            return "window-software";
        case BackendKind::Offscreen:
            return "offscreen";
        case BackendKind::Null:
            return "null";
    }
    return "?";
}

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Draws lists through an SDL_Renderer: shared by the window and offscreen backends.
class SdlDrawer {
public:
    ~SdlDrawer() { DropAll(); }

    void Attach(SDL_Renderer* r) { renderer_ = r; }

    void Begin(Color c) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderClear(renderer_);
        if (++frames_ % 120 == 0) Forget();
    }

    void Submit(const DrawList& list) {
        const auto& verts = list.vertices();
        const auto& idx = list.indices();
        bool clipped = false;
        for (const DrawBatch& b : list.batches()) {
            if (b.indexCount == 0) continue;
            if (b.clip) {
                // A clip that shuts everything out (e.g. a part of a list scrolled out of its mask)
                // must not grow into a pixel-wide slit when rounded outwards.
                if (b.clip->width <= 0 || b.clip->height <= 0) continue;
                SDL_Rect r{
                    static_cast<int>(std::floor(b.clip->x)), static_cast<int>(std::floor(b.clip->y)),
                    static_cast<int>(std::ceil(b.clip->x + b.clip->width)) - static_cast<int>(std::floor(b.clip->x)),
                    static_cast<int>(std::ceil(b.clip->y + b.clip->height)) - static_cast<int>(std::floor(b.clip->y))};
                if (r.w <= 0 || r.h <= 0) continue;
                SDL_RenderSetClipRect(renderer_, &r);
                clipped = true;
            } else if (clipped) {
                SDL_RenderSetClipRect(renderer_, nullptr);
                clipped = false;
            }
            SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            SDL_Texture* tex = b.texture == Textures::kWhite ? nullptr : TextureFor(b.texture);
            if (tex) SDL_SetTextureBlendMode(tex, mode);
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            scratch_.resize(b.vertexCount);
            for (uint32_t i = 0; i < b.vertexCount; ++i) {
                const Vertex& v = verts[b.firstVertex + i];
                SDL_Vertex& s = scratch_[i];
                s.position = {v.pos.x, v.pos.y};
                s.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
                s.tex_coord = {v.uv.x, v.uv.y};
            }
            static_assert(sizeof(int) == sizeof(uint32_t));
            SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(b.vertexCount),
                               reinterpret_cast<const int*>(idx.data() + b.firstIndex), static_cast<int>(b.indexCount));
        }
        if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    }

    // Frees uploads whose texture is gone from the registry.
    void Forget() {
        for (size_t id = 0; id < cache_.size(); ++id)
            if (cache_[id].tex && !Textures::IsValid(static_cast<TextureId>(id))) {
                SDL_DestroyTexture(cache_[id].tex);
                cache_[id] = {};
            }
    }

    void DropAll() {
        for (auto& c : cache_)
            if (c.tex) SDL_DestroyTexture(c.tex);
        cache_.clear();
    }

private:
    struct Upload {
        SDL_Texture* tex = nullptr;
        uint32_t version = 0;
        int w = 0, h = 0;
    };

    SDL_Texture* TextureFor(TextureId id) {
        const uint32_t* px = Textures::Pixels(id);
        if (!px) return nullptr;  // released: draws as plain colour
        if (cache_.size() <= id) cache_.resize(id + 1);
        Upload& u = cache_[id];
        Vector2 size = Textures::Size(id);
        int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        uint32_t version = Textures::Version(id);
        if (u.tex && (u.w != w || u.h != h)) {
            SDL_DestroyTexture(u.tex);
            u = {};
        }
        if (!u.tex) {
            u.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h);
            if (!u.tex) {
                log::Errorf("[Render] Texture upload failed: {}", SDL_GetError());
                return nullptr;
            }
            // Smooth sampling whatever the hints say, so every backend shows soft textures alike.
            SDL_SetTextureScaleMode(u.tex, SDL_ScaleModeLinear);
            u.w = w;
            u.h = h;
            u.version = 0;
        }
        if (u.version != version) {
            SDL_UpdateTexture(u.tex, nullptr, px, w * 4);
            u.version = version;
        }
        return u.tex;
    }

    SDL_Renderer* renderer_ = nullptr;
    std::vector<Upload> cache_;
    std::vector<SDL_Vertex> scratch_;
    uint64_t frames_ = 0;
};

bool ReadRenderer(SDL_Renderer* r, int w, int h, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(w) * h);
    return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), w * 4) == 0;
}

class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend(int w, int h) { Make(w, h); }
    ~OffscreenBackend() override { Free(); }
    bool ok() const { return renderer_ != nullptr; }

    BackendKind kind() const override { return BackendKind::Offscreen; }
    Vector2 OutputSize() const override {
        return surface_ ? Vector2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Vector2{};
    }
    // Frames are kept and rasterised only when their pixels are read: headless runs pay for the
    // software rasteriser only on the frames they take screenshots of.
    void Begin(Color c) override {
        clear_ = c;
        pending_.Clear();
        dirty_ = true;
    }
    void Submit(const DrawList& list) override { pending_.Append(list); }
    void Present() override {}
    bool ReadPixels(std::vector<uint32_t>& rgba, int& w, int& h) override {
        if (!surface_) return false;
        if (dirty_ && renderer_) {
            drawer_.Begin(clear_);
            drawer_.Submit(pending_);
            dirty_ = false;
        }
        w = surface_->w;
        h = surface_->h;
        rgba.resize(static_cast<size_t>(w) * h);
        return SDL_ConvertPixels(w, h, surface_->format->format, surface_->pixels, surface_->pitch,
                                 SDL_PIXELFORMAT_RGBA8888, rgba.data(), w * 4) == 0;
    }
    void Resize(int w, int h) override {
        if (surface_ && surface_->w == w && surface_->h == h) return;
        Free();
        Make(w, h);
        dirty_ = true;
    }
    void ForgetTextures() override { drawer_.Forget(); }

private:
    void Make(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) {
            log::Errorf("[Render] Offscreen surface failed: {}", SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) log::Errorf("[Render] Software renderer failed: {}", SDL_GetError());
        drawer_.Attach(renderer_);
    }
    void Free() {
        drawer_.DropAll();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlDrawer drawer_;
    DrawList pending_;
    Color clear_{0, 0, 0, 1};
    bool dirty_ = false;
};

class WindowBackend final : public RenderBackend {
public:
    WindowBackend(bool software, int w, int h, const std::string& title) : software_(software) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log::Errorf("[Render] No video: {}", SDL_GetError());
            return;
        }
        videoInit_ = true;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            log::Errorf("[Render] Window failed: {}", SDL_GetError());
            return;
        }
        if (!software)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            if (!software) log::Warnf("[Render] No accelerated renderer ({}); using software", SDL_GetError());
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            software_ = true;
        }
        if (!renderer_) {
            log::Errorf("[Render] Renderer failed: {}", SDL_GetError());
            return;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) log::Infof("[Render] Window renderer: {}", info.name);
        drawer_.Attach(renderer_);
    }
    ~WindowBackend() override {
        drawer_.DropAll();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return renderer_ != nullptr; }

    BackendKind kind() const override { return software_ ? BackendKind::WindowSoftware : BackendKind::Window; }
    Vector2 OutputSize() const override {
        int w = 0, h = 0;
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    Vector2 WindowSize() const override {
        int w = 0, h = 0;
        if (window_) SDL_GetWindowSize(window_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    void Begin(Color c) override {
        if (renderer_) drawer_.Begin(c);
    }
    void Submit(const DrawList& list) override {
        if (renderer_) drawer_.Submit(list);
    }
    void Present() override {
        if (renderer_) SDL_RenderPresent(renderer_);
    }
    bool ReadPixels(std::vector<uint32_t>& rgba, int& w, int& h) override {
        if (!renderer_) return false;
        Vector2 s = OutputSize();
        w = static_cast<int>(s.x);
        h = static_cast<int>(s.y);
        return w > 0 && h > 0 && ReadRenderer(renderer_, w, h, rgba);
    }
    void ToggleFullscreen() override {
        if (!window_) return;
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    bool IsFullscreen() const override { return fullscreen_; }
    void ForgetTextures() override { drawer_.Forget(); }

private:
    bool software_;
    bool videoInit_ = false;
    bool fullscreen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlDrawer drawer_;
};

class NullBackend final : public RenderBackend {
public:
    NullBackend(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {}
    BackendKind kind() const override { return BackendKind::Null; }
    Vector2 OutputSize() const override { return {static_cast<float>(w_), static_cast<float>(h_)}; }
    void Begin(Color) override {}
    void Submit(const DrawList&) override {}
    void Present() override {}
    bool ReadPixels(std::vector<uint32_t>&, int&, int&) override { return false; }
    void Resize(int w, int h) override {
        w_ = std::max(1, w);
        h_ = std::max(1, h);
    }

private:
    int w_, h_;
};

}  // namespace

std::unique_ptr<RenderBackend> RenderBackend::Make(BackendKind kind, int w, int h, const std::string& title) {
    switch (kind) {
        case BackendKind::Null:
            return std::make_unique<NullBackend>(w, h);
        case BackendKind::Offscreen: {
            auto b = std::make_unique<OffscreenBackend>(w, h);
            if (b->ok()) return b;
            return nullptr;
        }
        case BackendKind::Window:
        case BackendKind::WindowSoftware: {
            auto b = std::make_unique<WindowBackend>(kind == BackendKind::WindowSoftware, w, h, title);
            if (b->ok()) return b;
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace kf::engine
