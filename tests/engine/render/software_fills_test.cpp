// The offscreen target fills and blends untextured shapes itself (span by span, its own blend of
// the translucent ones): its pixels must be those SDL's software renderer gives for the same
// triangles, drawn one batch at a time with SDL_RenderGeometry. SDL's own fill leaves the odd stray
// pixel on the tip of a sliver of a glow (a white speck in a pale blue one); the fast road does not
// copy that, so a handful of pixels out of the 64,000 may differ.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {
namespace {

constexpr int kW = 320, kH = 200;
const Color kClear{0.08f, 0.1f, 0.16f, 1};

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// SDL's own drawing of the list on a surface like the offscreen target's.
std::vector<uint32_t> DrawnBySdl(const DrawList& list, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    EXPECT_NE(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, Byte(kClear.r), Byte(kClear.g), Byte(kClear.b), 255);
    SDL_RenderClear(r);
    std::vector<SDL_Vertex> v;
    std::vector<SDL_Texture*> made;
    std::vector<uint32_t> converted;
    for (const DrawBatch& b : list.batches()) {
        SDL_Texture* tex = nullptr;
        if (b.texture != Textures::kWhite) {
            const Vector2 size = Textures::Size(b.texture);
            const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
            tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
            converted.resize(static_cast<size_t>(w) * h);
            SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA8888, Textures::Pixels(b.texture), w * 4, format,
                              converted.data(), w * 4);
            SDL_UpdateTexture(tex, nullptr, converted.data(), w * 4);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(tex, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            made.push_back(tex);
        }
        if (b.clip) {
            const SDL_Rect c{static_cast<int>(std::floor(b.clip->x)), static_cast<int>(std::floor(b.clip->y)),
                             static_cast<int>(std::ceil(b.clip->x + b.clip->width) - std::floor(b.clip->x)),
                             static_cast<int>(std::ceil(b.clip->y + b.clip->height) - std::floor(b.clip->y))};
            SDL_RenderSetClipRect(r, &c);
        } else {
            SDL_RenderSetClipRect(r, nullptr);
        }
        v.clear();
        for (uint32_t i = 0; i < b.vertexCount; ++i) {
            const Vertex& s = list.vertices()[b.firstVertex + i];
            v.push_back({{s.pos.x, s.pos.y},
                         {Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)},
                         {s.uv.x, s.uv.y}});
        }
        SDL_SetRenderDrawBlendMode(r, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()),
                           reinterpret_cast<const int*>(list.indices().data() + b.firstIndex),
                           static_cast<int>(b.indexCount));
        SDL_RenderFlush(r);
    }
    std::vector<uint32_t> px(static_cast<size_t>(kW) * kH);
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), kW * 4), 0);
    for (SDL_Texture* t : made) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return px;
}

std::vector<uint32_t> DrawnOffscreen(const DrawList& list, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
    auto backend = RenderBackend::MakeOffscreen(kW, kH, format);
    EXPECT_NE(backend, nullptr);
    backend->Begin(kClear);
    backend->Submit(list);
    backend->Present();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(backend->ReadPixels(px, w, h));
    EXPECT_EQ(w, kW);
    EXPECT_EQ(h, kH);
    return px;
}

size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    EXPECT_EQ(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i];
    return n;
}

// Gradient bands under a slight tilt (as a shaking camera shows the sky), seen upright, and small.
void Gradients(DrawList& l, float tilt) {
    const float c = std::cos(tilt), s = std::sin(tilt);
    l.PushTransform({c, s, -s, c, 160 - 160 * c + 100 * s, 100 - 160 * s - 100 * c});
    const Color stops[] = {Color::Hex(0xE9A15E), Color::Hex(0xC76B55), Color::Hex(0x6E4A72), Color::Hex(0x2B2A52)};
    for (int i = 0; i < 3; ++i) {
        const float y0 = -300 + 250.0f * i, y1 = y0 + 250;
        const Vertex v[4] = {{{-2000, y1}, stops[i], {}},
                             {{2000, y1}, stops[i], {}},
                             {{2000, y0}, stops[i + 1], {}},
                             {{-2000, y0}, stops[i + 1], {}}};
        const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
        l.AddTriangles(v, 4, idx, 6);
    }
    // a translucent haze band over the sky, and one that lights it up
    const Vertex haze[4] = {{{-2000, 140}, Color{0.94f, 0.69f, 0.45f, 0.5f}, {}},
                            {{2000, 140}, Color{0.94f, 0.69f, 0.45f, 0.5f}, {}},
                            {{2000, 60}, Color{0.94f, 0.69f, 0.45f, 0}, {}},
                            {{-2000, 60}, Color{0.94f, 0.69f, 0.45f, 0}, {}}};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    l.AddTriangles(haze, 4, idx, 6);
    l.AddTriangles(haze, 4, idx, 6, Textures::kWhite, BlendMode::Additive);
    l.PopTransform();
    l.AddRoundedRect({10, 150, 60, 40}, 8, Color::Hex(0x2F7BFF), Color::Hex(0x0E2A66));
}

void Glows(DrawList& l) {
    l.AddRadialGlow({220, 60}, 140, Color{1, 0.8f, 0.5f, 0.35f}, Color{1, 0.8f, 0.5f, 0}, BlendMode::Alpha);
    l.AddRadialGlow({90, 120}, 70, Color{0.5f, 0.8f, 1, 0.9f}, Color{0.5f, 0.8f, 1, 0});
    l.AddCircle({150, 100}, 30, Color{1, 0.4f, 0.2f, 0.6f});
    l.AddCircle({250, 150}, 25, Color::Hex(0xFFE2A6));
    l.PushClip({200, 120, 60, 30});
    l.AddCircle({230, 135}, 30, Color{0.1f, 0.9f, 0.3f, 0.7f});
    l.PopClip();
}

void Rects(DrawList& l) {
    l.AddRect({0, 0, kW, kH}, Color::Hex(0x102022));  // an opaque backdrop under everything
    l.AddRect({20, 20, 100, 40}, Color{0, 0, 0, 0.55f});
    l.AddRect({60, 30, 80, 80}, Color{1, 1, 1, 1});
    l.AddRect({150.6f, 20.3f, 50.5f, 30.7f}, Color::Hex(0x3A6FD0));  // opaque, off the pixel grid
    l.AddRect({250.5f, 120.5f, 0.4f, 20.2f}, Color::Hex(0xE0A030));  // thinner than a pixel
    l.PushClip({240, 125, 30, 8});
    l.AddRect({230.2f, 110.7f, 60, 40}, Color::Hex(0x30C060));  // clipped
    l.PopClip();
    l.PushBlend(BlendMode::Additive);
    l.AddRect({100, 50, 120, 60}, Color{0.3f, 0.2f, 0.1f, 0.8f});
    l.PopBlend();
}

// A sprite sheet with see-through, soft and solid texels.
TextureId Sheet() {
    static TextureId id = [] {
        constexpr int w = 24, h = 20;
        std::vector<uint32_t> px(w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t a = (x + y) % 5 == 0 ? 0 : x < 8 ? 255 : (x * 11 + y * 7) % 256;
                px[y * w + x] = (static_cast<uint32_t>(x * 10) << 24) | (static_cast<uint32_t>(255 - y * 12) << 16) |
                                (static_cast<uint32_t>((x * y * 5) % 256) << 8) | a;
            }
        return Textures::Create(w, h, px.data());
    }();
    return id;
}

// Sprites turned every way (as a fighter's limbs are), tinted, faded, added, clipped and shaded; an
// upright one among them (SDL copies it as a rectangle); some run past the edges.
void Sprites(DrawList& l) {
    Color tints[] = {Color::white(), Color{1, 0.6f, 0.4f, 0.8f}, Color{0.5f, 0.9f, 1, 0.45f}};
    for (int i = 0; i < 14; ++i) {
        const float a = 0.45f * static_cast<float>(i) + 0.2f, c = std::cos(a), s = std::sin(a);
        const Vector2 at{-10 + 25.0f * static_cast<float>(i), 30 + 11.0f * static_cast<float>(i % 7)};
        const float hw = 12 + static_cast<float>(i % 4) * 9, hh = 9 + static_cast<float>(i % 3) * 11;
        auto corner = [&](float x, float y) { return Vector2{at.x + x * c - y * s, at.y + x * s + y * c}; };
        const BlendMode blend = i % 4 == 3 ? BlendMode::Additive : BlendMode::Alpha;
        if (i == 9) l.PushClip({150, 40, 70, 60});
        l.AddQuad(corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh), tints[i % 3],
                  Rect{0.1f * static_cast<float>(i % 3), 0, 0.7f, 1}, Sheet(), blend);
        if (i == 9) l.PopClip();
    }
    l.AddImage({40, 130, 48, 40}, Sheet());  // upright: copied whole
    const Vertex shaded[3] = {{{200, 120}, Color{1, 0, 0, 1}, {0, 0}},
                              {{300, 150}, Color{0, 1, 0, 0.5f}, {1, 0}},
                              {{230, 195}, Color{0, 0, 1, 1}, {0.5f, 1}}};
    const uint32_t idx[3] = {0, 1, 2};
    l.AddTriangles(shaded, 3, idx, 3, Sheet());
}

TEST(SoftwareFills, ShapesComeOutAsSdlDrawsThem) {
    struct Case {
        const char* what;
        void (*draw)(DrawList&);
    };
    const Case cases[] = {
        {"gradients seen upright", [](DrawList& l) { Gradients(l, 0); }},
        {"gradients under a slight tilt", [](DrawList& l) { Gradients(l, 0.0015f); }},
        {"gradients turned further", [](DrawList& l) { Gradients(l, 0.2f); }},
        {"glows and translucent circles", Glows},
        {"opaque, translucent and additive rectangles", Rects},
        {"turned, tinted, added and upright sprites", Sprites},
        {"all of them over each other",
         [](DrawList& l) {
             Rects(l);
             Gradients(l, 0.0015f);
             Glows(l);
             Sprites(l);
         }},
    };
    // on the offscreen target's surface, and on one like an X11 window's (no alpha kept)
    for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (const Case& c : cases) {
            DrawList list;
            c.draw(list);
            EXPECT_LE(Differing(DrawnOffscreen(list, format), DrawnBySdl(list, format)), 4u)
                << c.what << " on " << SDL_GetPixelFormatName(format);
        }
}

}  // namespace
}  // namespace kf::engine
