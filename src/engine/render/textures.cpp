/*
 * Stores pixels in a vector whose index is the TextureId. Create appends, and Release only marks
 * the entry invalid and frees its pixels, so an old id never comes to mean a new texture. Access
 * by id goes through Lookup, which gives null for an unknown or released id. The grey copies,
 * names and generated textures are ids kept on top of that and are checked with IsValid before
 * use. Appending may move the entries, so an Entry pointer must not be used after Create.
 */
#include "engine/render/textures.hpp"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/log.hpp"

namespace kf::engine {

namespace {

struct Entry {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    bool repeat = false;
    bool valid = false;
    // Starts at 1, because Version returns 0 for an id that is not live.
    uint32_t version = 1;
};

struct Registry {
    std::vector<Entry> entries;
    std::unordered_map<TextureId, TextureId> grey;
    std::unordered_map<std::string, TextureId> names;
    // 0 means not made yet, which is free to use because id 0 is the white texture.
    TextureId radial = 0, streak = 0, noise = 0;
    // Puts white at index 0 before any Create can run, which is what makes kWhite a valid
    // fallback.
    Registry() {
        Entry white;
        white.w = white.h = 1;
        white.pixels = {0xFFFFFFFFu};
        white.valid = true;
        entries.push_back(std::move(white));
    }
};

Registry& TextureRegistry() {
    static Registry r;
    return r;
}

Entry* Lookup(TextureId id) {
    auto& e = TextureRegistry().entries;
    if (id >= e.size() || !e[id].valid) return nullptr;
    return &e[id];
}

// Rounds to nearest instead of cutting off: 0.5 becomes 127.5 and then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Smooth hash noise on a periodic lattice, for the tiling noise texture.
float LatticeValue(int x, int y, int period) {
    // The % operator keeps the sign of a negative value, so the period is added and taken again:
    // with period 4, -1 ends as 3, and 4 wraps to 0.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + 0x9E3779B9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFF) / 65535.0f;
}

float SmoothNoise(float x, float y, int period) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - xi, fy = y - yi;
    // These weights have zero slope at both ends, so neighbouring cells join without creases; 0.25
    // becomes 0.15625.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = LatticeValue(xi, yi, period), b = LatticeValue(xi + 1, yi, period);
    float c = LatticeValue(xi, yi + 1, period), d = LatticeValue(xi + 1, yi + 1, period);
    return mathf::LerpUnclamped(mathf::LerpUnclamped(a, b, fx), mathf::LerpUnclamped(c, d, fx), fy);
}

}  // namespace

uint32_t PackRGBA(Color c) { return PackRGBA(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)); }

Color UnpackRGBA(uint32_t p) {
    return Color::FromRGBA8(static_cast<uint8_t>(p >> 24), static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                            static_cast<uint8_t>(p));
}

TextureId Textures::Create(int w, int h, const uint32_t* rgba, bool repeat) {
    // Checked before the pixel count is worked out, which keeps it at 8192 x 8192 or less.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        log::Errorf("[Textures] Refused a texture of {}x{}", w, h);
        return kWhite;
    }
    Entry e;
    e.w = w;
    e.h = h;
    e.repeat = repeat;
    e.valid = true;
    // Null pixels are accepted and give a fully transparent texture that Update can fill later.
    if (rgba)
        e.pixels.assign(rgba, rgba + static_cast<size_t>(w) * h);
    else
        e.pixels.assign(static_cast<size_t>(w) * h, 0u);
    TextureRegistry().entries.push_back(std::move(e));
    return static_cast<TextureId>(TextureRegistry().entries.size() - 1);
}

void Textures::Update(TextureId id, int x, int y, int w, int h, const uint32_t* rgba) {
    Entry* e = Lookup(id);
    if (!e || id == kWhite || !rgba) return;
    // A rectangle that sticks out is refused as a whole, not clipped.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > e->w || y + h > e->h) {
        log::Errorf("[Textures] Update outside texture {} ({} {} {}x{})", id, x, y, w, h);
        return;
    }
    // The source rows are packed w pixels apart, the target rows by the full texture width. In a
    // texture 100 wide, with x 10 and y 2, row 1 is written from index 3 * 100 + 10 = 310.
    for (int row = 0; row < h; ++row)
        std::copy(rgba + static_cast<size_t>(row) * w, rgba + static_cast<size_t>(row + 1) * w,
                  e->pixels.begin() + static_cast<long>((y + row) * e->w + x));
    ++e->version;
    if (auto it = TextureRegistry().grey.find(id); it != TextureRegistry().grey.end()) {
        // The grey copy follows its source.
        if (Entry* g = Lookup(it->second)) {
            // Redoes the whole copy, so the cost follows the texture's size and not the size of
            // the updated rectangle.
            for (size_t i = 0; i < e->pixels.size(); ++i) {
                Color c = UnpackRGBA(e->pixels[i]);
                float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
                g->pixels[i] = PackRGBA(Color{l, l, l, c.a});
            }
            ++g->version;
        }
    }
}

void Textures::Release(TextureId id) {
    if (id == kWhite) return;
    Entry* e = Lookup(id);
    if (!e) return;
    e->valid = false;
    e->pixels.clear();
    e->pixels.shrink_to_fit();
    // A grey copy goes with its source. Its id is read before the erase, which ends the iterator,
    // and the recursive call also frees a grey copy made of the grey copy.
    if (auto it = TextureRegistry().grey.find(id); it != TextureRegistry().grey.end()) {
        TextureId g = it->second;
        TextureRegistry().grey.erase(it);
        Release(g);
    }
    auto& r = TextureRegistry();
    if (r.radial == id) r.radial = 0;
    if (r.streak == id) r.streak = 0;
    if (r.noise == id) r.noise = 0;
}

bool Textures::IsValid(TextureId id) { return Lookup(id) != nullptr; }

Vector2 Textures::Size(TextureId id) {
    Entry* e = Lookup(id);
    return e ? Vector2{static_cast<float>(e->w), static_cast<float>(e->h)} : Vector2{};
}

bool Textures::Repeats(TextureId id) {
    Entry* e = Lookup(id);
    return e && e->repeat;
}

const uint32_t* Textures::Pixels(TextureId id) {
    Entry* e = Lookup(id);
    return e ? e->pixels.data() : nullptr;
}

uint32_t Textures::Version(TextureId id) {
    Entry* e = Lookup(id);
    return e ? e->version : 0;
}

TextureId Textures::Grey(TextureId id) {
    if (id == kWhite) return kWhite;
    // The IsValid check catches a grey copy that was released by its own id; a new one then takes
    // its place in the map.
    if (auto it = TextureRegistry().grey.find(id); it != TextureRegistry().grey.end() && IsValid(it->second))
        return it->second;
    Entry* e = Lookup(id);
    if (!e) return kWhite;
    std::vector<uint32_t> px(e->pixels.size());
    for (size_t i = 0; i < px.size(); ++i) {
        Color c = UnpackRGBA(e->pixels[i]);
        // The weights add up to 1, so white stays white, while pure red becomes 0.299, stored as
        // 76.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        px[i] = PackRGBA(Color{l, l, l, c.a});
    }
    int w = e->w, h = e->h;
    bool rep = e->repeat;
    TextureId g = Create(w, h, px.data(), rep);  // may move the entries: e is not used after this
    TextureRegistry().grey[id] = g;
    return g;
}

// A reused name points to the latest texture. Release leaves names in place, so Find has to check
// that the id is still live.
void Textures::SetName(TextureId id, std::string_view name) { TextureRegistry().names[std::string(name)] = id; }

namespace {
std::function<TextureId(std::string_view)>& Maker() {
    static auto* maker = new std::function<TextureId(std::string_view)>();
    return *maker;
}
bool making = false;  // a maker looking a name up while it makes it finds nothing
}  // namespace

void Textures::SetMaker(std::function<TextureId(std::string_view)> maker) { Maker() = std::move(maker); }

TextureId Textures::Find(std::string_view name) {
    auto it = TextureRegistry().names.find(std::string(name));
    if (it != TextureRegistry().names.end() && IsValid(it->second)) return it->second;
    // The flag covers all names: while a maker runs, Find returns only textures that already exist
    // and never starts a second one.
    if (!Maker() || making) return kWhite;
    making = true;
    const TextureId made = Maker()(name);
    making = false;
    // The result is not stored under the name here, so the maker is asked again next time unless
    // SetName was called for it.
    return IsValid(made) ? made : kWhite;
}

// Released ids still count, and the white entry keeps the subtraction from going below zero.
TextureId Textures::MaxId() { return static_cast<TextureId>(TextureRegistry().entries.size() - 1); }

TextureId Textures::RadialFalloff() {
    auto& r = TextureRegistry();
    if (r.radial && IsValid(r.radial)) return r.radial;
    constexpr int N = 64;
    std::vector<uint32_t> px(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Samples pixel centres over -1..1, from -0.984 at x 0 to 0.984 at x 63, so the result
            // is symmetric. Distances past 1 in the corners are cut to 1, which gives alpha 0.
            float dx = (x + 0.5f) / N * 2 - 1, dy = (y + 0.5f) / N * 2 - 1;
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            float a = (1 - d) * (1 - d);
            // Averages the smoothed curve with the plain one: at d 0.5, a is 0.25, smoothed 0.625,
            // and the result 0.4375.
            a = a * (3 - 2 * a) * 0.5f + a * 0.5f;  // soft core, long tail
            px[y * N + x] = PackRGBA(255, 255, 255, ToByte(a));
        }
    r.radial = Create(N, N, px.data());
    return r.radial;
}

TextureId Textures::Streak() {
    auto& r = TextureRegistry();
    if (r.streak && IsValid(r.streak)) return r.streak;
    constexpr int W = 64, H = 16;
    std::vector<uint32_t> px(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float v = std::fabs((y + 0.5f) / H * 2 - 1);
            float u = (x + 0.5f) / W;
            // Squaring narrows the bright band: halfway to the edge, 0.5 becomes 0.25. The sine
            // below fades both ends and peaks in the middle.
            float across = std::pow(1 - v, 2.0f);
            float along = std::sin(u * mathf::PI);
            px[y * W + x] = PackRGBA(255, 255, 255, ToByte(across * along));
        }
    r.streak = Create(W, H, px.data());
    return r.streak;
}

TextureId Textures::Noise() {
    auto& r = TextureRegistry();
    if (r.noise && IsValid(r.noise)) return r.noise;
    constexpr int N = 64;
    std::vector<uint32_t> px(N * N);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float fx = static_cast<float>(x) / N, fy = static_cast<float>(y) / N;
            // Each layer's period equals its scale, so the lattice wraps exactly where the texture
            // repeats and no seam shows. The weights add up to 1, which keeps v within 0..1.
            float v = 0.5f * SmoothNoise(fx * 4, fy * 4, 4) + 0.3f * SmoothNoise(fx * 8, fy * 8, 8) +
                      0.2f * SmoothNoise(fx * 16, fy * 16, 16);
            px[y * N + x] = PackRGBA(255, 255, 255, ToByte(v));
        }
    r.noise = Create(N, N, px.data(), true);
    return r.noise;
}

void Textures::ResetAll() {
    auto& r = TextureRegistry();
    // Starts after the white texture. Entries are emptied but not erased, so ids from before the
    // reset stay dead and new textures get higher ones. The maker stays set, so Find can make
    // named textures again.
    for (size_t i = 1; i < r.entries.size(); ++i) {
        r.entries[i].valid = false;
        r.entries[i].pixels.clear();
        r.entries[i].pixels.shrink_to_fit();
    }
    r.grey.clear();
    r.names.clear();
    r.radial = r.streak = r.noise = 0;
}

}  // namespace kf::engine
