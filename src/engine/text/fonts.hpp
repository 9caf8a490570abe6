#pragma once
// The game's fonts and their glyph cache: DejaVu Sans (regular and bold) for Latin and Vietnamese,
// VL Gothic for what DejaVu lacks (Japanese). Glyphs are rasterised once per pixel size into atlas
// textures of the render module. Works without a display.
#include <cstdint>
#include <string>

#include "engine/base/math.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {

enum class FontWeight { Regular, Bold };

class Fonts {
public:
    enum Face { Latin = 0, Japanese = 1 };

    struct Metrics {
        float advance = 0;
        Face face = Latin;
        bool provided = false;  // some font has this glyph
    };
    // A rasterised glyph: its place relative to the pen position on the baseline (y down).
    struct Image {
        TextureId texture = Textures::kWhite;
        Rect uv;
        float x = 0, y = 0, w = 0, h = 0;
    };

    // Opens the font library and finds the files (idempotent). False when no font could be found;
    // text then measures roughly and draws nothing.
    static bool Init();
    static bool Available();
    // Closes every font and forgets the glyph cache (the atlas textures are released).
    static void Shutdown();
    // File in use for the face ("" when missing).
    static std::string FacePath(Face face, FontWeight weight = FontWeight::Regular);
    static const char* FaceName(Face face);

    static float Ascent(FontWeight w, int px);
    static float LineSkip(FontWeight w, int px);
    // Metrics of one code point at a pixel size (cached; nothing is rasterised).
    static const Metrics& Glyph(FontWeight w, int px, char32_t cp);
    // The rasterised glyph; null for glyphs without pixels (spaces) or without fonts.
    static const Image* Raster(FontWeight w, int px, char32_t cp);
    // The glyph grown by an outline of outlinePx pixels (1..kMaxOutlinePx), centred on Raster's glyph;
    // drawn under it in the outline colour. Null where Raster is null.
    static const Image* RasterOutline(FontWeight w, int px, char32_t cp, int outlinePx);
    static constexpr int kMaxOutlinePx = 16;
    static Face FaceFor(char32_t cp, FontWeight w = FontWeight::Regular);
    static int AtlasPages();

    static constexpr int kMinPx = 4;
    static constexpr int kMaxPx = 256;
};

}  // namespace kf::engine
