/*
 * Finds the font files, measures glyphs and draws them into shared texture pages for the text
 * renderer. Init locates the files once; FontsAt opens them per weight, size and outline; Glyph
 * caches metrics; Raster and RasterOutline cache images that RenderToAtlas trims and Pack places.
 * All of this shares one library object, with no locking, and Shutdown empties it so that a later
 * Init can start again. Latin is tried before Japanese for each character.
 */
#include "engine/text/fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/base/log.hpp"

namespace kf::engine {

namespace {

// Side of a square atlas page in pixels; texture coordinates are fractions of it.
constexpr int kPage = 1024;

// Either pointer is null when its file was not found or could not be opened, so users check before
// calling the font library.
struct Sized {
    TTF_Font* latin = nullptr;
    TTF_Font* japanese = nullptr;
};

struct Lib {
    // Records that Init has run, even if it failed, so that missing fonts are searched for and
    // reported once, not on each text call.
    bool tried = false;
    bool ttf = false;
    std::string regular, bold, japanese;
    std::map<std::tuple<int, int, int>, Sized> sized;  // (weight, px, outline)
    std::unordered_map<uint64_t, Fonts::Metrics> metrics;
    std::unordered_map<uint64_t, std::unique_ptr<Fonts::Image>> images;  // null entry: blank glyph
    std::vector<TextureId> pages;
    // Next free spot on the last page and the height of the current row; earlier pages are not
    // filled any further.
    int penX = 0, penY = 0, shelfH = 0;
};

// Never destroyed: fonts must not be closed by static destructors after the font library quit.
Lib& FontLibrary() {
    static auto* l = new Lib();
    return *l;
}

uint64_t Key(FontWeight w, int px, char32_t cp) {
    // The code point takes the low 32 bits, the size starts at bit 32 and bold is bit 50.
    // RasterOutline adds the outline width from bit 41, so sizes must stay below 512 or keys would
    // collide.
    return (uint64_t(w == FontWeight::Bold) << 50) | (uint64_t(px) << 32) | uint64_t(cp);
}

std::string FindFont(const char* file, const std::vector<std::string>& dirs) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& d : dirs) {
        fs::path p = fs::path(d) / file;
        // The first directory holding the file wins. The error_code overload makes an unreadable
        // directory count as a miss instead of throwing.
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::vector<std::string> SearchDirs(const char* family) {
    std::vector<std::string> dirs;
    // Comes first so that the environment variable overrides the bundled and system fonts.
    if (const char* env = std::getenv("KF_FONT_DIR")) dirs.emplace_back(env);
#ifdef KF_ASSETS_DIR
    dirs.emplace_back(std::string(KF_ASSETS_DIR) + "/Fonts");
#endif
    dirs.emplace_back(std::string("/usr/share/fonts/truetype/") + family);
    dirs.emplace_back(std::string("/usr/share/fonts/") + family);
    dirs.emplace_back(std::string("/usr/share/fonts/TTF"));
    dirs.emplace_back(std::string("/usr/local/share/fonts"));
    dirs.emplace_back(std::string("/usr/share/fonts/truetype"));
    return dirs;
}

int ClampPx(int px) { return std::clamp(px, Fonts::kMinPx, Fonts::kMaxPx); }

Sized& FontsAt(FontWeight w, int px, int outline = 0) {
    auto& l = FontLibrary();
    auto key = std::make_tuple(static_cast<int>(w), px, outline);
    auto it = l.sized.find(key);
    // Failed opens are cached as null too and are not retried until Shutdown. References to
    // entries stay valid while others are added, because std::map does not move its nodes.
    if (it != l.sized.end()) return it->second;
    Sized s;
    const std::string& latin = w == FontWeight::Bold && !l.bold.empty() ? l.bold : l.regular;
    if (!latin.empty()) s.latin = TTF_OpenFont(latin.c_str(), px);
    if (!l.japanese.empty()) {
        s.japanese = TTF_OpenFont(l.japanese.c_str(), px);
        // The Japanese face has no bold file here, so its bold is synthesized by the font library;
        // bold Latin without its own file stays regular.
        if (s.japanese && w == FontWeight::Bold) TTF_SetFontStyle(s.japanese, TTF_STYLE_BOLD);
    }
    if (s.latin) TTF_SetFontHinting(s.latin, TTF_HINTING_LIGHT);
    // The outline is a setting of the font handle, so outlined sizes get handles of their own and
    // plain glyphs are not affected.
    if (outline > 0) {
        if (s.latin) TTF_SetFontOutline(s.latin, outline);
        if (s.japanese) TTF_SetFontOutline(s.japanese, outline);
    }
    return l.sized.emplace(key, s).first->second;
}

TTF_Font* FontFor(const Sized& s, Fonts::Face f) { return f == Fonts::Japanese && s.japanese ? s.japanese : s.latin; }

// Empty atlas pixels are transparent white, so filtered glyph edges do not pick up a dark fringe.
TextureId NewPage() {
    std::vector<uint32_t> clear(static_cast<size_t>(kPage) * kPage, 0xFFFFFF00u);
    return Textures::Create(kPage, kPage, clear.data());
}

// Finds room in the atlas; false when the glyph can never fit.
bool Pack(int w, int h, TextureId& page, int& x, int& y) {
    auto& l = FontLibrary();
    // The 2 is a one-pixel border on each side, which keeps filtering from picking up a
    // neighbouring glyph.
    if (w + 2 > kPage || h + 2 > kPage) return false;
    if (l.pages.empty() || !Textures::IsValid(l.pages.back())) {
        l.pages.push_back(NewPage());
        l.penX = l.penY = l.shelfH = 0;
    }
    // Glyphs fill rows from left to right. On an empty page a 10x20 glyph lands at (1, 1), moves
    // the pen to x = 12 and makes the row 22 high; when the width runs out, the next row starts
    // below the tallest glyph so far.
    if (l.penX + w + 2 > kPage) {
        l.penX = 0;
        l.penY += l.shelfH;
        l.shelfH = 0;
    }
    if (l.penY + h + 2 > kPage) {
        l.pages.push_back(NewPage());
        l.penX = l.penY = l.shelfH = 0;
    }
    page = l.pages.back();
    x = l.penX + 1;
    y = l.penY + 1;
    l.penX += w + 2;
    l.shelfH = std::max(l.shelfH, h + 2);
    return true;
}

// When someone dropped the textures (tests reset the registry), the cached glyphs point nowhere.
void CheckAtlas() {
    auto& l = FontLibrary();
    // One lost page discards all cached images, which also invalidates Image pointers handed out
    // earlier. Metrics survive because they refer to no texture. The return is needed: the loop's
    // own vector has just been cleared.
    for (TextureId p : l.pages)
        if (!Textures::IsValid(p)) {
            l.images.clear();
            l.pages.clear();
            l.penX = l.penY = l.shelfH = 0;
            return;
        }
}

}  // namespace

bool Fonts::Init() {
    auto& l = FontLibrary();
    if (l.tried) return Available();
    l.tried = true;
    if (TTF_Init() != 0) {
        log::Errorf("[Text] Font library failed to start: {}", TTF_GetError());
        return false;
    }
    l.ttf = true;
    l.regular = FindFont("DejaVuSans.ttf", SearchDirs("dejavu"));
    l.bold = FindFont("DejaVuSans-Bold.ttf", SearchDirs("dejavu"));
    l.japanese = FindFont("VL-Gothic-Regular.ttf", SearchDirs("vlgothic"));
    if (l.regular.empty())
        log::Error(
            "[Text] DejaVuSans.ttf not found (install fonts-dejavu-core or set KF_FONT_DIR); "
            "Latin text will not be drawn");
    if (l.bold.empty()) log::Warn("[Text] DejaVuSans-Bold.ttf not found; bold text uses the regular face");
    if (l.japanese.empty())
        log::Warn(
            "[Text] VL-Gothic-Regular.ttf not found (install fonts-vlgothic or set KF_FONT_DIR); "
            "Japanese text will not be drawn");
    // Runs after the messages, so the missing Latin font is still reported. The Japanese file then
    // stands in for it, and Available, which looks only at the regular path, returns true.
    if (l.regular.empty() && !l.japanese.empty()) l.regular = l.japanese;
    return Available();
}

bool Fonts::Available() { return FontLibrary().ttf && !FontLibrary().regular.empty(); }

void Fonts::Shutdown() {
    auto& l = FontLibrary();
    // Fonts must be closed before TTF_Quit, and the caches go with them since they describe glyphs
    // of those fonts.
    for (auto& [k, s] : l.sized) {
        if (s.latin) TTF_CloseFont(s.latin);
        if (s.japanese) TTF_CloseFont(s.japanese);
    }
    l.sized.clear();
    l.metrics.clear();
    l.images.clear();
    for (TextureId p : l.pages) Textures::Release(p);
    l.pages.clear();
    l.penX = l.penY = l.shelfH = 0;
    if (l.ttf) TTF_Quit();
    l.ttf = false;
    l.tried = false;
}

std::string Fonts::FacePath(Face face, FontWeight weight) {
    Init();
    if (face == Japanese) return FontLibrary().japanese;
    return weight == FontWeight::Bold && !FontLibrary().bold.empty() ? FontLibrary().bold : FontLibrary().regular;
}

const char* Fonts::FaceName(Face face) { return face == Japanese ? "VL Gothic" : "DejaVu Sans"; }

// Uses the Latin face even for Japanese text, so lines of mixed text share one baseline. Without a
// font it estimates: 20 px gives 16.
float Fonts::Ascent(FontWeight w, int px) {
    px = ClampPx(px);
    if (!Init()) return px * 0.8f;
    Sized& s = FontsAt(w, px);
    return s.latin ? static_cast<float>(TTF_FontAscent(s.latin)) : px * 0.8f;
}

float Fonts::LineSkip(FontWeight w, int px) {
    px = ClampPx(px);
    if (!Init()) return px * 1.2f;
    Sized& s = FontsAt(w, px);
    return s.latin ? static_cast<float>(TTF_FontLineSkip(s.latin)) : px * 1.2f;
}

Fonts::Face Fonts::FaceFor(char32_t cp, FontWeight w) {
    if (!Init()) return Latin;
    // The size is arbitrary, as which characters a font covers does not depend on it. A character
    // found in neither face reports Latin.
    Sized& s = FontsAt(w, 16);
    if (s.latin && TTF_GlyphIsProvided32(s.latin, static_cast<Uint32>(cp))) return Latin;
    if (s.japanese && TTF_GlyphIsProvided32(s.japanese, static_cast<Uint32>(cp))) return Japanese;
    return Latin;
}

// The reference stays valid until Shutdown, as unordered_map keeps its elements in place when it
// grows.
const Fonts::Metrics& Fonts::Glyph(FontWeight w, int px, char32_t cp) {
    px = ClampPx(px);
    auto& l = FontLibrary();
    uint64_t key = Key(w, px, cp);
    if (auto it = l.metrics.find(key); it != l.metrics.end()) return it->second;
    Metrics m;
    if (!Init()) {
        // Estimated widths keep layout working without fonts: at 20 px a space advances 6 and
        // other characters 11.
        m.advance = cp == ' ' ? px * 0.3f : px * 0.55f;
        return l.metrics.emplace(key, m).first->second;
    }
    Sized& s = FontsAt(w, px);
    if (s.latin && TTF_GlyphIsProvided32(s.latin, static_cast<Uint32>(cp))) {
        m.face = Latin;
        m.provided = true;
    } else if (s.japanese && TTF_GlyphIsProvided32(s.japanese, static_cast<Uint32>(cp))) {
        m.face = Japanese;
        m.provided = true;
    }
    TTF_Font* f = FontFor(s, m.face);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A character in neither face is measured as U+FFFD, the replacement character, which is also
    // what Raster draws, so width and picture agree.
    if (f &&
        TTF_GlyphMetrics32(f, static_cast<Uint32>(m.provided ? cp : 0xFFFD), &minx, &maxx, &miny, &maxy, &adv) == 0)
        m.advance = static_cast<float>(adv);
    else
        m.advance = px * 0.5f;
    return l.metrics.emplace(key, m).first->second;
}

namespace {

// Renders one glyph, trims it to its ink and packs it into the atlas. Sets the trim offsets.
bool RenderToAtlas(TTF_Font* f, char32_t shown, Fonts::Image& img, int& trimX, int& trimY) {
    // Drawn in white so that only alpha carries the shape.
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(shown), SDL_Color{255, 255, 255, 255});
    if (!raw) return false;
    // In this format alpha is the low byte of the 32-bit pixel, which the 0xFF masks below rely
    // on.
    SDL_Surface* surf = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(raw);
    if (!surf) return false;
    // Trim to the pixels that show, so the atlas holds only ink.
    int x0 = surf->w, y0 = surf->h, x1 = -1, y1 = -1;
    SDL_LockSurface(surf);
    auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch)[x];
    };
    for (int y = 0; y < surf->h; ++y)
        for (int x = 0; x < surf->w; ++x)
            if (at(x, y) & 0xFF) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel showed. The sizes on the next line are then meaningless, so
    // nothing uses them unless ok is true.
    bool ok = x1 >= 0;
    int gw = x1 - x0 + 1, gh = y1 - y0 + 1;
    std::vector<uint32_t> px32;
    if (ok) {
        px32.resize(static_cast<size_t>(gw) * gh);
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                px32[static_cast<size_t>(y) * gw + x] = 0xFFFFFF00u | (at(x0 + x, y0 + y) & 0xFF);
    }
    SDL_UnlockSurface(surf);
    SDL_FreeSurface(surf);
    if (!ok) return false;
    TextureId page = 0;
    int ax = 0, ay = 0;
    if (!Pack(gw, gh, page, ax, ay)) return false;
    Textures::Update(page, ax, ay, gw, gh, px32.data());
    img.texture = page;
    // A glyph 64 pixels wide at x = 512 gets u = 0.5 and width 0.0625.
    img.uv = {static_cast<float>(ax) / kPage, static_cast<float>(ay) / kPage, static_cast<float>(gw) / kPage,
              static_cast<float>(gh) / kPage};
    img.w = static_cast<float>(gw);
    img.h = static_cast<float>(gh);
    trimX = x0;
    trimY = y0;
    return true;
}

}  // namespace

const Fonts::Image* Fonts::Raster(FontWeight w, int px, char32_t cp) {
    px = ClampPx(px);
    if (!Init()) return nullptr;
    // Must come before the lookup, or a cached image could name a texture that is gone.
    CheckAtlas();
    auto& l = FontLibrary();
    uint64_t key = Key(w, px, cp);
    if (auto it = l.images.find(key); it != l.images.end()) return it->second.get();
    // The entry starts out null, so each early return below leaves a cached blank and the glyph is
    // not tried again.
    auto& slot = l.images[key];
    if (cp == ' ' || cp == '\t' || cp == '\n' || cp == 0x3000) return nullptr;
    const Metrics& m = Glyph(w, px, cp);
    TTF_Font* f = FontFor(FontsAt(w, px), m.face);
    if (!f) return nullptr;
    char32_t shown = m.provided ? cp : 0xFFFD;
    auto img = std::make_unique<Image>();
    int trimX = 0, trimY = 0;
    if (!RenderToAtlas(f, shown, *img, trimX, trimY)) return nullptr;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(f, static_cast<Uint32>(shown), &minx, &maxx, &miny, &maxy, &adv);
    // Offsets are relative to the pen position on the baseline. A glyph reaching 2 pixels left of
    // the pen (minx = -2, trimX = 0) gets x = -2.
    img->x = static_cast<float>(trimX + std::min(0, minx));
    // Negative is above the baseline: ink starting in row 4 with an ascent of 15 gives -11.
    img->y = static_cast<float>(trimY - TTF_FontAscent(f));
    slot = std::move(img);
    return slot.get();
}

const Fonts::Image* Fonts::RasterOutline(FontWeight w, int px, char32_t cp, int outlinePx) {
    px = ClampPx(px);
    outlinePx = std::clamp(outlinePx, 1, kMaxOutlinePx);
    // Going through Raster first also checks the atlas and filters out blanks, and it supplies the
    // position used for centring.
    const Image* plain = Raster(w, px, cp);
    if (!plain) return nullptr;
    auto& l = FontLibrary();
    uint64_t key = Key(w, px, cp) | (uint64_t(outlinePx) << 41);
    if (auto it = l.images.find(key); it != l.images.end()) return it->second.get();
    auto& slot = l.images[key];
    const Metrics& m = Glyph(w, px, cp);
    TTF_Font* f = FontFor(FontsAt(w, px, outlinePx), m.face);
    if (!f) return nullptr;
    auto img = std::make_unique<Image>();
    int trimX = 0, trimY = 0;
    if (!RenderToAtlas(f, m.provided ? cp : 0xFFFD, *img, trimX, trimY)) return nullptr;
    // Centred on the plain glyph: the outline grows it evenly on every side.
    img->x = std::round(plain->x + (plain->w - img->w) / 2);
    // With the plain glyph at y = -11 and 11 high, an outlined one 15 high goes to -13, two pixels
    // beyond it above and below.
    img->y = std::round(plain->y + (plain->h - img->h) / 2);
    slot = std::move(img);
    return slot.get();
}

int Fonts::AtlasPages() { return static_cast<int>(FontLibrary().pages.size()); }

}  // namespace kf::engine
