#pragma once
// The texture registry: pixel data kept on the CPU side under small ids, uploaded by whichever
// backend draws them. Id 0 is always a 1x1 white texture, so untextured shapes share a batch.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

using TextureId = uint32_t;

// A pixel is packed 0xRRGGBBAA (straight, not premultiplied alpha).
constexpr uint32_t PackRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return (uint32_t(r) << 24) | (uint32_t(g) << 16) | (uint32_t(b) << 8) | uint32_t(a);
}
uint32_t PackRGBA(Color c);
Color UnpackRGBA(uint32_t rgba);

class Textures {
public:
    static constexpr TextureId kWhite = 0;

    // Copies w*h pixels. repeat marks a texture that tiles when UVs run past [0,1] (the tiled
    // helpers of DrawList split geometry at the seams). Returns kWhite (and logs) on bad input.
    static TextureId Create(int w, int h, const uint32_t* rgba, bool repeat = false);
    // Replaces a rectangle of pixels (the glyph atlas grows this way); backends re-upload.
    static void Update(TextureId id, int x, int y, int w, int h, const uint32_t* rgba);
    // Frees the pixels; the id is not reused while the run lasts. Releasing kWhite is ignored.
    static void Release(TextureId id);
    static bool IsValid(TextureId id);
    // Pixel size; {0,0} for an unknown id.
    static Vector2 Size(TextureId id);
    static bool Repeats(TextureId id);
    // Read access for backends and tests; null for an unknown id.
    static const uint32_t* Pixels(TextureId id);
    // Bumped on every Update, so backends know when to upload again.
    static uint32_t Version(TextureId id);
    // A grey (luminance) copy of the texture, made on first request and cached.
    static TextureId Grey(TextureId id);
    // Optional names, so procedural art made at start-up can be found by the code that draws it.
    static void SetName(TextureId id, std::string_view name);
    // kWhite when no live texture has the name and the maker (if any) makes none.
    static TextureId Find(std::string_view name);
    // Makes a named texture Find does not know yet (art baked on first use), or returns kWhite.
    static void SetMaker(std::function<TextureId(std::string_view)> maker);

    // Highest id handed out so far (backends size their caches with it).
    static TextureId MaxId();

    // Soft textures shared by effects, made on first use.
    // White with alpha falling from 1 at the centre to 0 at the rim (smooth).
    static TextureId RadialFalloff();
    // White streak: alpha 1 along the horizontal middle fading to 0 up and down, and to 0 at the
    // left and right ends; for sparks, trails and beams.
    static TextureId Streak();
    // Tiling white value noise in alpha (repeat on), for scrolling beams and smoke.
    static TextureId Noise();

    // Drops every texture except the white one (tests; the backends drop their uploads too).
    static void ResetAll();
};

// A region of a texture and how big it is in the world.
struct Sprite {
    TextureId texture = Textures::kWhite;
    Rect uv{0, 0, 1, 1};        // normalised texture coordinates, v = 0 at the top row of pixels
    Vector2 size{1, 1};         // world units
    Vector2 pivot{0.5f, 0.5f};  // 0..1 over the size, (0,0) bottom left in world space

    // The whole texture, sized by pixels per world unit.
    static Sprite FromTexture(TextureId id, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f}) {
        Vector2 px = Textures::Size(id);
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
        return {id, {0, 0, 1, 1}, {px.x / ppu, px.y / ppu}, pivot};
    }
};

}  // namespace kf::engine
