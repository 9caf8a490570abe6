/*
 * Draws the battle effects procedurally: the animated Draw methods turn an age in seconds into
 * glows, ribbons and polygons on a DrawList, using soft textures that FxTextures bakes on first
 * request and later finds by name. Flicker comes from hashing a frame or item number, so nothing
 * has to be stored between frames; SparkBurst instead rolls its rays in Restart and keeps them.
 * EffectPlayback starts the renderers, particle systems and bolts under its object together on
 * enable, then hands the object back to its pool or destroys it. BakedShapes replays geometry
 * recorded earlier, and two small movers shift scenery sideways.
 */
#include "art/effects_renderers.hpp"

#include <cmath>
#include <cstdint>

#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kf::art {

using engine::BlendMode;
using engine::Color;
using engine::DrawList;
using engine::TextureId;
using engine::Textures;
using engine::Vector2;
namespace mathf = engine::mathf;

namespace {

constexpr float kPi = 3.14159265f;
// BakedShapes::Begin multiplies by this and BakedShapes::Draw divides by it, so both must use the
// same value or baked shapes change size.
constexpr float kBakeScale = 64.0f;

// Cheap stable noise for flicker that must not draw from any random stream.
float Hash(uint32_t x) {
    // Equal input gives equal output, and 0 maps to 0. The result keeps 24 bits, which a float
    // holds exactly, so it covers 0 to 1 with both ends possible.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}
// The casts to unsigned make overflow in the products wrap in a defined way, so large frame
// numbers are fine. The two factors differ, so swapping a and b generally gives another value.
float Hash2(int a, int b) { return Hash(static_cast<uint32_t>(a) * 73856093U ^ static_cast<uint32_t>(b) * 19349663U); }

// Fast start and soft landing: t = 0.5 already gives 1 - 0.125 = 0.875. Input outside 0 to 1 is
// clamped, so the value holds at 1 once the time is over.
float EaseOutCubic(float t) {
    t = mathf::Clamp01(t);
    float u = 1 - t;
    return 1 - u * u * u;
}
// Rises from 0, overshoots to about 1.1 near t = 0.58 and settles at exactly 1, which gives a
// growing orb its little bounce.
float EaseOutBack(float t) {
    t = mathf::Clamp01(t);
    const float c1 = 1.70158f, c3 = c1 + 1;
    float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// Blends towards a white that carries c's own alpha, so the colour gets paler without becoming
// more opaque.
Color Lighter(Color c, float k) { return Color::Lerp(c, Color::white().WithAlpha(c.a), k); }

engine::Affine Scale(float sx, float sy, Vector2 at = {}) { return {sx, 0, 0, sy, at.x, at.y}; }

// A pixel buffer filled by a function of (u, v) in [0,1], returned as a texture.
template <class F>
TextureId MakeTexture(int w, int h, bool repeat, F&& alphaAt) {
    // Samples at pixel centres, with v = 0 in the first row. The colour is plain white and the
    // shape sits in alpha alone, so the colour given at draw time tints it. Adding 0.5 rounds
    // instead of truncating: an alpha of 0.5 is stored as 128.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float a = mathf::Clamp01(alphaAt(u, v));
            px[static_cast<size_t>(y) * w + x] = engine::PackRGBA(255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f));
        }
    return Textures::Create(w, h, px.data(), repeat);
}

TextureId Cached(const char* name, TextureId (*make)()) {
    // The white texture counts as "not found", and so does an id that is no longer valid; in both
    // cases the texture is baked again and the name is bound to the new id. Since make is a plain
    // function pointer, the lambdas passed in cannot capture anything.
    TextureId id = Textures::Find(name);
    if (id != Textures::kWhite && Textures::IsValid(id)) return id;
    id = make();
    Textures::SetName(id, name);
    return id;
}

// Points of a flame tongue standing at `base` along `dir`, `len` long and `w` wide, bent by `sway`.
void TonguePoints(std::vector<Vector2>& out, Vector2 base, Vector2 dir, float len, float w, float sway) {
    // Builds 15 points: eight up one side including the tip, six down the other, and one behind
    // the base to round the foot. The half width reaches zero at s = 1, so the sides share one tip
    // point. The bend grows with s squared, which keeps the root in place while the tip swings.
    // dir must have unit length, or the width scales with it.
    out.clear();
    Vector2 n{-dir.y, dir.x};
    constexpr int kSteps = 7;
    auto at = [&](float s, float side) {
        float hw = w * (1 - s) * std::sqrt(s * 0.85f + 0.15f) * 1.25f;
        return base + dir * (s * len) + n * (side * hw + sway * s * s);
    };
    for (int j = 0; j <= kSteps; ++j) out.push_back(at(static_cast<float>(j) / kSteps, -1));
    for (int j = kSteps - 1; j >= 1; --j) out.push_back(at(static_cast<float>(j) / kSteps, 1));
    out.push_back(base - dir * (w * 0.35f));
}

// The soft light around a flame tongue: a strip whose edges fade out and whose tip melts away.
void TongueHalo(DrawList& list, Vector2 base, Vector2 dir, float len, float w, float sway, Color col) {
    constexpr int kN = 6;
    Vector2 pts[kN];
    float widths[kN];
    Color cols[kN];
    const Vector2 n{-dir.y, dir.x};
    for (int j = 0; j < kN; ++j) {
        float s = static_cast<float>(j) / (kN - 1);
        pts[j] = base + dir * (s * len * 1.1f) + n * (sway * s * s);
        // Follows the outline of TonguePoints but much wider; the small constant keeps the tip
        // from having zero width.
        widths[j] = 4.2f * w * std::pow(1 - s, 0.7f) * std::sqrt(s * 0.85f + 0.15f) + 0.002f;
        cols[j] = col.WithAlpha(col.a * (1 - 0.8f * s * s));
    }
    // The strip is 1.1 len long before bending, so u runs from 0.01 to 0.01 + 1.1 * 0.9 = 1.0 and
    // stays inside one copy of the texture. The max keeps a tiny len from dividing by zero.
    list.AddRibbon(pts, widths, cols, FxTextures::BeamProfile(), 0.01f, 0.9f / std::max(len, 0.01f),
                   BlendMode::Additive);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Soft textures

TextureId FxTextures::BeamProfile() {
    return Cached("fx/beam_profile", [] {
        return MakeTexture(8, 64, false, [](float, float v) {
            // Alpha depends on v alone, so a ribbon may map any stretch of u onto its length.
            // Halfway to the edge d is 0.5 and alpha about 0.63.
            float d = std::fabs(v - 0.5f) * 2;  // 0 in the middle, 1 at the edge
            return std::pow(1 - d * d, 1.6f);
        });
    });
}

TextureId FxTextures::BeamNoise() {
    return Cached("fx/beam_noise", [] {
        // Value noise on a lattice that wraps along u, in two octaves, shaped by the beam profile.
        auto lattice = [](int x, int y, int period) { return Hash2(((x % period) + period) % period, y); };
        // Bilinear noise between lattice values. The lattice wraps after `cells` columns, so u = 1
        // meets u = 0 without a visible seam, which the scrolling beam needs; v does not wrap.
        auto noise = [&](float u, float v, int cells) {
            float x = u * cells, y = v * 4;
            int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
            float fx = x - x0, fy = y - y0;
            // Smoothstep weights have zero slope at the lattice points, which hides the edges of
            // the cells.
            fx = fx * fx * (3 - 2 * fx);
            fy = fy * fy * (3 - 2 * fy);
            float a = lattice(x0, y0, cells), b = lattice(x0 + 1, y0, cells);
            float c = lattice(x0, y0 + 1, cells), d = lattice(x0 + 1, y0 + 1, cells);
            return mathf::LerpUnclamped(mathf::LerpUnclamped(a, b, fx), mathf::LerpUnclamped(c, d, fx), fy);
        };
        return MakeTexture(128, 32, true, [&](float u, float v) {
            // The weights add up to 1, so n stays within 0 to 1. The return below cuts n under 0.3
            // to nothing and saturates it above about 0.86, leaving separate streaks with gaps.
            // The profile then fades the long edges.
            float n = 0.65f * noise(u, v, 8) + 0.35f * noise(u, v * 2, 16);
            float d = std::fabs(v - 0.5f) * 2;
            float profile = std::pow(std::max(0.0f, 1 - d * d), 1.4f);
            return mathf::Clamp01((n - 0.3f) * 1.8f) * profile;
        });
    });
}

TextureId FxTextures::Flame() {
    return Cached("fx/flame", [] {
        return MakeTexture(32, 64, false, [](float u, float v) {
            // The first row is the top of the picture, so v is flipped to let the flame narrow
            // upwards.
            float y = 1 - v;  // 0 at the bottom row
            float hw = 0.5f * (1 - y) * std::sqrt(y * 0.8f + 0.2f) * 1.3f;
            float d = std::fabs(u - 0.5f);
            if (hw <= 0) return 0.0f;
            float e = 1 - d / hw;
            return e <= 0 ? 0.0f : std::pow(e, 0.7f) * (1 - y * y * 0.6f);
        });
    });
}

TextureId FxTextures::SpeedLines() {
    return Cached("fx/speed_lines", [] {
        return MakeTexture(256, 64, true, [](float u, float v) {
            // Sixteen rows, four pixels high, each hold at most one line. A row whose hash is
            // below 0.35 stays empty; otherwise further hashes choose the start and a length of
            // 0.25 to 0.75.
            int row = static_cast<int>(v * 16);
            float r = Hash2(row, 7);
            if (r < 0.35f) return 0.0f;
            float start = Hash2(row, 11), len = 0.25f + 0.5f * Hash2(row, 13);
            // Distance from the line's start, wrapped, so a line that leaves on the right goes on
            // at the left and the texture repeats cleanly. With start 0.8, u = 0.1 gives x = 0.3.
            float x = std::fmod(u - start + 1.0f, 1.0f);
            if (x > len) return 0.0f;
            float along = x / len;
            float across = 1 - std::fabs(std::fmod(v * 16, 1.0f) - 0.5f) * 2;
            return across * std::sin(along * kPi) * (0.5f + 0.5f * r);
        });
    });
}

// ---------------------------------------------------------------------------------------------
// Playback

void EffectPlayback::OnEnable() { Restart(); }

void EffectPlayback::Restart() {
    // OnEnable comes through here, so a pooled object starts afresh each time it is switched on.
    // Clearing returned_ lets it be handed back again, and Clear before Play drops particles left
    // from its last use.
    age_ = 0;
    returned_ = false;
    for (auto* r : gameObject()->GetComponentsInChildren<FxRenderer>(true)) r->Restart();
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->Clear();
        ps->Play();
    }
    for (auto* bolt : gameObject()->GetComponentsInChildren<engine::LightningBolt>(true)) bolt->Reshape();
}

// Remembered so that Update can give the object back; pool_ is asked again at that moment, and a
// null answer means there is no pool to return to.
void EffectPlayback::OnSpawned(engine::SpawnPool& pool) { pool_ = &pool; }

void EffectPlayback::Update() {
    age_ += engine::Time::deltaTime();
    // A lifeTime of zero or less means the effect runs until someone else ends it. returned_ makes
    // sure the hand-back happens once per run.
    if (lifeTime <= 0 || returned_ || age_ < lifeTime) return;
    returned_ = true;
    // An object that this pool does not list as spawned must not be despawned through it. It is
    // then destroyed if destroyWhenDone is set, and otherwise left as it is.
    if (auto* pool = pool_.Get(); pool && pool->IsSpawned(gameObject())) {
        pool->Despawn(gameObject());
    } else if (destroyWhenDone) {
        engine::Destroy(gameObject());
    }
}

// ---------------------------------------------------------------------------------------------
// Aura

Color AuraFlames::Tint() const {
    // Read again at every Draw, so a colour change on the sprite renderer shows in the next frame.
    // The component's own color serves objects that have no sprite renderer.
    if (auto* s = gameObject()->GetComponent<engine::SpriteRenderer>()) return s->color;
    return color;
}

void AuraFlames::Draw(DrawList& list) {
    const float t = age_;
    const float fade = fadeIn > 0 ? mathf::Clamp01(t / fadeIn) : 1.0f;
    const Color c = Tint();
    const float k = intensity * fade * c.a;
    // The tint's alpha is part of k, so a fully transparent sprite colour switches the whole aura
    // off. Returning before the first push keeps the transform and blend stacks balanced.
    if (k <= 0.001f) return;
    const float h = height, w = width;

    list.PushTransform(LocalToWorld());
    list.PushBlend(BlendMode::Additive);

    // Body glow: an upright ellipse of light around the fighter.
    list.PushTransform(Scale(w / h * 1.25f, 1.0f, {0, h * 0.46f}));
    // The squeeze turns the circle into an ellipse with a half width of about 0.78 w. With h = 2
    // and w = 1 it reaches from y = -0.32 to 2.16, a little past foot and crown.
    list.AddRadialGlow({0, 0}, h * 0.62f, c.WithAlpha(0.30f * k), c.WithAlpha(0));
    list.PopTransform();
    list.AddRadialGlow({0, 0.08f}, w * 0.9f, Lighter(c, 0.3f).WithAlpha(0.35f * k), c.WithAlpha(0));

    std::vector<Vector2> pts;
    // Outline of the aura: about 0.27 w at the feet, widest near a third of the height and closing
    // at the top. The side tongues ask for at most 0.02 + 0.72 + 0.12 = 0.86 of h, which keeps the
    // sine positive; pow with a fractional exponent needs that.
    auto halfWidthAt = [&](float y) {
        float s = mathf::Clamp01(y / h);
        return 0.5f * w * std::pow(std::sin(kPi * (0.12f + 0.88f * std::pow(s, 0.8f))), 0.6f);
    };
    // At least three per side, so the division by perSide - 1 below cannot hit zero. For example,
    // 12 tongues give 5 on each side, plus the 3 of the crown.
    const int perSide = std::max(3, tongues / 2 - 1);
    // Three passes: the soft halos of the outer flame (all in one batch), the wide faint outer flame,
    // and a brighter inner one.
    for (int step = 0; step < 3; ++step) {
        // Steps 0 and 1 share pass 0, hence the same seeds, so every halo lies exactly around its
        // own outer tongue.
        const int pass = step == 0 ? 0 : step - 1;
        const bool halo = step == 0;
        const float grow = pass == 0 ? 1.2f : 0.78f;
        const Color col = pass == 0 ? c.WithAlpha(0.38f * k) : Lighter(c, 0.45f).WithAlpha(0.55f * k);
        int idx = 0;
        for (int side = -1; side <= 1; side += 2) {
            for (int i = 0; i < perSide; ++i, ++idx) {
                float seed = Hash2(idx, pass * 31 + 3);
                // A sawtooth from 0 to 1, with the seed setting both speed and phase so the
                // tongues do not move in step. With seed 0.5, flicker 1 and t = 1 it is the
                // fraction of 2.6, so 0.6. life is near zero at both ends, so a tongue drops back
                // to its start while it is shortest and dimmest.
                float cycle = std::fmod(t * (1.6f + seed) * flicker + seed, 1.0f);
                float life = std::sin(kPi * cycle);
                float y = h * (0.02f + 0.72f * static_cast<float>(i) / (perSide - 1)) + cycle * 0.12f * h;
                float x = side * halfWidthAt(y) * 0.92f * grow;
                // Low tongues lean outwards and higher ones straighten up, with a slow sway on
                // top. Normalising keeps len a true length.
                Vector2 dir = Vector2{side * 0.35f * (1 - y / h) + 0.1f * std::sin(t * 5 + seed * 9), 1}.normalized();
                float len = h * (0.22f + 0.16f * seed) * (0.55f + 0.6f * life) * grow;
                float bw = w * 0.16f * grow;
                float sway = std::sin(t * 7.0f * flicker + seed * 20) * bw * 0.9f;
                const Color tc = col.WithAlpha(col.a * (0.45f + 0.55f * life));
                if (halo) {
                    TongueHalo(list, {x, y}, dir, len, bw, sway, tc.WithAlpha(tc.a * 0.6f));
                    continue;
                }
                TonguePoints(pts, {x, y}, dir, len, bw, sway);
                list.AddPolygon(pts, tc);
            }
        }
        // Crown: tall tongues over the head.
        for (int i = 0; i < 3 && !halo; ++i, ++idx) {
            // idx runs on from the side tongues, so the crown gets hashes of its own.
            float seed = Hash2(idx, pass * 17 + 5);
            float cycle = std::fmod(t * (1.3f + seed) * flicker + seed, 1.0f);
            float life = std::sin(kPi * cycle);
            float x = (i - 1) * w * 0.2f * grow;
            float y = h * (0.62f + 0.08f * cycle);
            float len = h * (0.32f + 0.12f * seed) * (0.6f + 0.5f * life) * grow;
            float sway = std::sin(t * 6.0f * flicker + seed * 13) * w * 0.1f;
            TonguePoints(pts, {x, y}, Vector2{(i - 1) * 0.15f, 1}.normalized(), len, w * 0.2f * grow, sway);
            list.AddPolygon(pts, col.WithAlpha(col.a * (0.5f + 0.5f * life)));
        }
    }

    if (sparks) {
        for (int i = 0; i < 9; ++i) {
            float seed = Hash2(i, 91);
            // Each spark climbs from the feet to 1.15 h and starts over. Its alpha is zero at both
            // ends, so the jump back down is not seen.
            float p = std::fmod(t * (0.55f + 0.4f * seed) + seed, 1.0f);
            float x = (Hash2(i, 92) - 0.5f) * w * 1.1f + std::sin(t * 3 + i) * 0.05f;
            float y = p * h * 1.15f;
            float a = std::sin(kPi * p) * k;
            list.AddCapsule({x, y}, {x, y - 0.14f}, 0.035f, 0.0f, Lighter(c, 0.7f).WithAlpha(a), c.WithAlpha(0));
        }
    }
    if (crackle) {
        // The whole zigzag derives from this number, so it holds still for 0.06 s and then jumps
        // to a new shape; t = 0.2 gives frame 3. Some slots are skipped by hash, which makes the
        // crackle irregular.
        int frame = static_cast<int>(t / 0.06f);
        for (int a = 0; a < 2; ++a) {
            if (Hash2(frame, a + 40) < 0.45f) continue;
            Vector2 p{(Hash2(frame, a + 41) - 0.5f) * w, h * (0.15f + 0.7f * Hash2(frame, a + 42))};
            float ang = Hash2(frame, a + 43) * 2 * kPi;
            std::vector<Vector2> zig{p};
            for (int s = 1; s <= 4; ++s) {
                Vector2 d{std::cos(ang), std::sin(ang)};
                p = p + d * 0.16f + Vector2{-d.y, d.x} * ((Hash2(frame * 7 + s, a) - 0.5f) * 0.22f);
                zig.push_back(p);
            }
            list.AddPolyline(zig, 0.1f, Lighter(c, 0.4f).WithAlpha(0.35f * k));
            list.AddPolyline(zig, 0.035f, Color::white().WithAlpha(0.9f * k));
        }
    }
    list.PopBlend();
    list.PopTransform();
}

// ---------------------------------------------------------------------------------------------
// Orb

void EnergyOrb::Draw(DrawList& list) {
    const float t = age_;
    const float grow = growTime > 0 ? EaseOutBack(t / growTime) : 1.0f;
    // The pulse swings around the grown size. At the very start of growth r is about zero, and the
    // test below then draws nothing.
    const float r = radius * grow * (1 + pulse * std::sin(t * pulseSpeed));
    if (r <= 1e-4f) return;
    list.PushTransform(LocalToWorld());

    if (trail > 0) {
        constexpr int kN = 8;
        Vector2 pts[kN];
        float widths[kN], coreW[kN];
        Color cols[kN], coreC[kN];
        for (int i = 0; i < kN; ++i) {
            float s = static_cast<float>(i) / (kN - 1);
            // The tail runs along local -x, behind an orb that flies along its right axis. The
            // wobble is scaled by s, so the tail stays joined to the ball and whips at its end.
            pts[i] = {-s * trail, std::sin(t * 20 + s * 6) * r * 0.08f * s};
            widths[i] = 2 * r * (1 - s) * 0.95f + 0.01f;
            coreW[i] = widths[i] * 0.45f;
            cols[i] = glow.WithAlpha((1 - s) * 0.85f);
            coreC[i] = Color::white().WithAlpha((1 - s) * (1 - s) * 0.8f);
        }
        list.AddRibbon(pts, widths, cols, FxTextures::BeamProfile(), 0, 0, BlendMode::Additive);
        list.AddRibbon(pts, coreW, coreC, FxTextures::BeamProfile(), 0, 0, BlendMode::Additive);
    }
    // Painted from back to front: wide halo, solid ball, bright rim, hot core, then a small
    // highlight at the upper left. Changing the order would let the ball cover its own core.
    list.AddRadialGlow({0, 0}, r * 2.7f, glow.WithAlpha(0.55f), glow.WithAlpha(0));
    list.AddCircle({0, 0}, r, Color::Lerp(glow, Color::white(), 0.15f));
    list.PushBlend(BlendMode::Additive);
    list.AddRing({0, 0}, r * 0.86f, r * 0.26f, Lighter(glow, 0.55f).WithAlpha(0.8f));
    list.PopBlend();
    list.AddRadialGlow({0, 0}, r * 0.85f, core, Lighter(glow, 0.5f).WithAlpha(0));
    list.PushTransform(Scale(1.3f, 0.8f, {-0.32f * r, 0.38f * r}));
    list.AddCircle({0, 0}, r * 0.18f, Color::white().WithAlpha(0.75f));
    list.PopTransform();

    if (swirl) {
        list.PushBlend(BlendMode::Additive);
        for (int b = 0; b < 3; ++b) {
            // Every second arc turns the other way, and each has its own speed. Eleven points 0.19
            // radians apart span 1.9 radians, a bit under a third of a turn.
            float a0 = t * (4.0f + b * 1.7f) * (b % 2 ? -1 : 1) + b * 2.1f;
            std::vector<Vector2> arc;
            for (int s = 0; s <= 10; ++s) {
                float a = a0 + s * 0.19f;
                float rr = r * (1.12f + 0.06f * b);
                arc.push_back({std::cos(a) * rr, std::sin(a) * rr * (0.55f + 0.2f * b)});
            }
            list.AddPolyline(arc, r * 0.07f, Lighter(glow, 0.4f).WithAlpha(0.8f));
        }
        list.PopBlend();
    }
    for (int i = 0; i < orbitSparks; ++i) {
        // Evenly spaced at t = 0, then drifting apart because each spark has its own speed. The
        // path is a flat ellipse, 1.45 r wide and 0.6 r high to each side.
        float a = t * (5 + i) + i * 2 * kPi / orbitSparks;
        Vector2 p{std::cos(a) * r * 1.45f, std::sin(a) * r * 0.6f};
        list.AddRadialGlow(p, r * 0.22f, Color::white(), glow.WithAlpha(0));
    }
    list.PopTransform();
}

// ---------------------------------------------------------------------------------------------
// Beam

// A strip of repeating texture along the points, cut at every seam of the pattern so each piece
// maps into one copy of the texture.
void NoiseStrip(DrawList& list, const std::vector<Vector2>& pts, const std::vector<float>& widths, Color color,
                float uOffset, float uPerUnit) {
    // widths needs an entry for every point. dist carries the pattern across the joints, so it
    // continues from one segment to the next.
    const TextureId tex = FxTextures::BeamNoise();
    float dist = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector2 p0 = pts[i], p1 = pts[i + 1];
        const float segLen = Vector2::Distance(p0, p1);
        if (segLen < 1e-5f) continue;
        const Vector2 d = (p1 - p0) / segLen;
        const Vector2 n{-d.y, d.x};
        const float u0 = uOffset + dist * uPerUnit, u1 = uOffset + (dist + segLen) * uPerUnit;
        dist += segLen;
        // a and b are fractions of the segment. With u0 = 0.8 and u1 = 1.3 the first piece ends at
        // b = 0.4 and maps 0.8 to 1.0; the second runs to 1 and maps 0.0 to 0.3. floor makes this
        // work for negative u too, which the scrolling offset produces.
        float a = 0;
        while (a < 1 - 1e-5f) {
            const float ua = u0 + (u1 - u0) * a;
            const float seam = std::floor(ua) + 1;
            float b = u1 > u0 ? std::min(1.0f, (seam - u0) / (u1 - u0)) : 1.0f;
            // Rounding can put the seam at or before a. Jumping to the end of the segment then
            // guarantees that the loop finishes.
            if (b <= a) b = 1;
            const float ub = u0 + (u1 - u0) * b;
            const float base = std::floor(ua);
            const float fa = ua - base, fb = std::min(1.0f, ub - base);
            const Vector2 qa = p0 + d * (segLen * a), qb = p0 + d * (segLen * b);
            const float wa = mathf::LerpUnclamped(widths[i], widths[i + 1], a) * 0.5f;
            const float wb = mathf::LerpUnclamped(widths[i], widths[i + 1], b) * 0.5f;
            list.AddQuad(qa + n * wa, qb + n * wb, qb - n * wb, qa - n * wa, color, {fa, 0}, {fb, 0}, {fb, 1}, {fa, 1},
                         tex, BlendMode::Additive);
            a = b;
        }
    }
}

Vector2 BeamGlow::From() const {
    // From and To give world positions, so Draw below pushes no object transform; doing so would
    // apply it twice.
    if (auto* s = startPoint.Get()) return s->position();
    return transform()->position();
}

Vector2 BeamGlow::To() const {
    if (auto* e = endPoint.Get()) return e->position();
    // Without an end point the beam follows the object's right or up axis. The direction is
    // normalised, so length counts in world units whatever the scale.
    engine::Vector3 axis = transform()->TransformVector(vertical ? engine::Vector3{0, 1, 0} : engine::Vector3{1, 0, 0});
    Vector2 d = Vector2{axis.x, axis.y}.normalized();
    return From() + d * length;
}

void BeamGlow::Draw(DrawList& list) {
    const float t = age_;
    const Vector2 a = From(), b = To();
    const float len = Vector2::Distance(a, b);
    float ramp = growTime > 0 ? EaseOutCubic(t / growTime) : 1.0f;
    // The square root keeps the beam broad for most of its life and closes it quickly at the end:
    // 0.71 of the width is left at half time, 0.32 with a tenth to go.
    if (life > 0) ramp *= std::sqrt(mathf::Clamp01(1 - t / life));
    // The absolute value keeps a mirrored object from getting a negative width.
    const float scale = std::fabs(transform()->lossyScale().y);
    const float W = width * ramp * scale * (1 + 0.05f * std::sin(t * 35));
    // scale is a factor of W, so a zero scale leaves here, before the division by scale further
    // down.
    if (W <= 1e-4f) return;

    if (len > 1e-3f) {
        const Vector2 dir = (b - a) / len;
        std::vector<Vector2> pts;
        std::vector<float> body;
        auto add = [&](float d) {
            pts.push_back(a + dir * d);
            // The root swells just ahead of the hands and closes to a rounded start behind them.
            float swell = 1 + (rootScale - 1) * std::exp(-d / (0.45f * scale + 1e-3f));
            float start = 0.35f + 0.65f * mathf::Clamp01(d / (0.12f * scale + 1e-3f));
            body.push_back(W * swell * start);
        };
        // A nearly closed point slightly behind the start. pts and body must grow together, as the
        // ribbons read them in pairs.
        pts.push_back(a - dir * (0.14f * scale));
        body.push_back(W * 0.05f);
        // Points are dense near the root, where the width changes fast, and sparse after it. With
        // scale 1 and len 3 they lie at these seven distances, then at 2.0 and at the tip.
        for (float d : {0.0f, 0.06f, 0.14f, 0.3f, 0.55f, 0.9f, 1.4f})
            if (d * scale < len) add(d * scale);
        for (float d = 2.0f * scale; d < len; d += 1.5f * scale) add(d);
        add(len);
        auto scaled = [&](float k) {
            std::vector<float> out(body);
            for (float& v : out) v *= k;
            return out;
        };
        const TextureId prof = FxTextures::BeamProfile();
        // The profile is the same all along, but u must still run along the strip: a quad whose
        // texture window has no width is drawn wrongly by renderers that blit upright rectangles.
        const float uPer = 0.98f / (len + 0.2f * scale);
        // Layers go from wide and faint to narrow and bright, with the noise between body and
        // core. They share the same points and differ in the width factor.
        Color glowOuter = glow.WithAlpha(0.4f);
        list.AddRibbon(pts, scaled(2.3f), std::span<const Color>(&glowOuter, 1), prof, 0.01f, uPer,
                       BlendMode::Additive);
        Color bodyC = glow.WithAlpha(0.95f);
        list.AddRibbon(pts, scaled(1.0f), std::span<const Color>(&bodyC, 1), prof, 0.01f, uPer, BlendMode::Additive);
        Color noiseC = Lighter(glow, 0.4f).WithAlpha(0.6f);
        // The falling offset moves the pattern from root to tip for a positive scrollSpeed. One
        // repeat covers about 3.3 units times scale.
        NoiseStrip(list, pts, scaled(0.95f), noiseC, -t * scrollSpeed, 0.3f / scale);
        Color coreC = core;
        list.AddRibbon(pts, scaled(0.42f), std::span<const Color>(&coreC, 1), prof, 0.01f, uPer, BlendMode::Additive);
    }
    // Root and head.
    list.AddRadialGlow(a, W * rootScale * 1.9f, glow.WithAlpha(0.45f), glow.WithAlpha(0));
    list.AddRadialGlow(a, W * rootScale * 0.95f, core.WithAlpha(0.95f), glow.WithAlpha(0));
    const float hs = headScale * (1 + 0.12f * std::sin(t * 28));
    list.AddRadialGlow(b, W * hs * 2.0f, glow.WithAlpha(0.55f), glow.WithAlpha(0));
    list.AddRadialGlow(b, W * hs * 0.95f, core, Lighter(glow, 0.6f).WithAlpha(0));
    list.PushBlend(BlendMode::Additive);
    // The spikes at the head get new angles and lengths every 0.05 s. The jitter stays below 0.12
    // of a turn while their spacing is a sixth, so they never change places.
    int frame = static_cast<int>(t / 0.05f);
    for (int i = 0; i < 6; ++i) {
        float ang = (i / 6.0f + Hash2(frame, i) * 0.12f) * 2 * kPi;
        float l = W * hs * (1.1f + 0.9f * Hash2(frame, i + 9));
        Vector2 d{std::cos(ang), std::sin(ang)};
        Vector2 n{-d.y, d.x};
        Vector2 tri[3] = {b + n * (W * 0.09f), b + d * l, b - n * (W * 0.09f)};
        list.AddConvexPolygon(tri, Lighter(glow, 0.6f).WithAlpha(0.8f));
    }
    list.PopBlend();
}

// ---------------------------------------------------------------------------------------------
// Sparks

void SparkBurst::Restart() {
    FxRenderer::Restart();
    rays_.clear();
    auto& rnd = engine::Random::Cosmetic();
    for (int i = 0; i < rays; ++i) {
        Ray r{};
        if (star) {
            // Dividing by rays rather than rays - 1 keeps a full circle even: 4 rays over 360
            // degrees start at -180, -90, 0 and 90, with none doubled. Each then shifts by up to 4
            // degrees, and odd rays are shorter.
            r.angle = direction + (static_cast<float>(i) / rays - 0.5f) * spread + rnd.Range(-4.0f, 4.0f);
            r.speed = rnd.Range(0.1f, 0.3f);
            r.length = (i % 2 ? 0.55f : 1.0f) * rnd.Range(0.8f, 1.1f);
        } else {
            r.angle = direction + rnd.Range(-0.5f, 0.5f) * spread;
            r.speed = rnd.Range(0.45f, 1.0f);
            r.length = rnd.Range(0.45f, 1.0f);
        }
        r.width = rnd.Range(0.7f, 1.2f);
        rays_.push_back(r);
    }
}

void SparkBurst::Draw(DrawList& list) {
    // Rolls the rays again when their number was changed after the last Restart, or when Restart
    // has not run yet.
    if (rays_.size() != static_cast<size_t>(rays)) Restart();
    const float p = age_ / life;
    if (p >= 1 || p < 0) return;
    list.PushTransform(LocalToWorld());
    list.PushBlend(BlendMode::Additive);
    if (p < 0.4f) {
        // The flash takes up the first 40 percent of the life and fades evenly; at p = 0.2 it is
        // at half strength.
        float f = 1 - p / 0.4f;
        list.AddRadialGlow({0, 0}, flashRadius * (0.7f + 0.6f * p), flashColor.WithAlpha(f), color.WithAlpha(0));
        list.AddRadialGlow({0, 0}, flashRadius * 1.8f, color.WithAlpha(0.45f * f), color.WithAlpha(0));
    }
    // Rays shoot out early and then shrink almost in place: at p = 0.5 they have covered 0.875 of
    // their way and keep about 0.57 of their size.
    const float travel = EaseOutCubic(p);
    const float shrink = std::pow(1 - p, 0.8f);
    for (const Ray& r : rays_) {
        float ang = r.angle * engine::mathf::Deg2Rad;
        Vector2 d{std::cos(ang), std::sin(ang)};
        Vector2 n{-d.y, d.x};
        float start = rayLength * r.speed * travel;
        float len = rayLength * r.length * shrink * (star ? 1.0f : 0.8f);
        float wdt = rayWidth * r.width * shrink;
        // A kite that is widest at 30 percent of its length, so the long point faces outwards.
        Vector2 tail = d * start, tip = d * (start + len), mid = d * (start + len * 0.3f);
        Vector2 outer[4] = {tail, mid + n * wdt, tip, mid - n * wdt};
        list.AddConvexPolygon(outer, color.WithAlpha(0.95f));
        Vector2 inner[4] = {tail + d * (len * 0.1f), mid + n * (wdt * 0.4f), tip - d * (len * 0.1f),
                            mid - n * (wdt * 0.4f)};
        list.AddConvexPolygon(inner, Color::white().WithAlpha(0.9f));
    }
    if (ringRadius > 0) {
        float rr = ringRadius * (0.25f + 0.75f * travel);
        list.AddRing({0, 0}, rr, ringWidth * (1 - p) + 0.01f, Lighter(color, 0.5f).WithAlpha(0.9f * (1 - p)));
    }
    list.PopBlend();
    list.PopTransform();
}

// ---------------------------------------------------------------------------------------------
// Rings and crackles

void ShockRing::Draw(DrawList& list) {
    // Before the delay is over nothing is drawn. When looping, the delay counts once and the
    // remainder keeps p below 1; a single ring stops at the p >= 1 test.
    float tt = age_ - delay;
    if (tt < 0) return;
    if (loop) tt = std::fmod(tt, life);
    const float p = tt / life;
    if (p >= 1) return;
    const float r = mathf::LerpUnclamped(startRadius, endRadius, EaseOutCubic(p));
    // The squash is applied inside the object's transform, so the ring flattens along the object's
    // own up axis even when the object is rotated.
    list.PushTransform(LocalToWorld() * Scale(1, squash));
    list.PushBlend(blend);
    if (fill) list.AddRadialGlow({0, 0}, r, color.WithAlpha(color.a * 0.5f * (1 - p)), color.WithAlpha(0), blend);
    list.AddRing({0, 0}, r, thickness * (1 - p) + 0.02f, color.WithAlpha(color.a * (1 - p)));
    list.PopBlend();
    list.PopTransform();
}

void Crackle::Draw(DrawList& list) {
    const int frame = static_cast<int>(age_ / period);
    list.PushTransform(LocalToWorld());
    list.PushBlend(BlendMode::Additive);
    for (int a = 0; a < arcs; ++a) {
        if (Hash2(frame, a * 3 + 1) < 0.3f) continue;
        // The square root spreads the starting points evenly over the disc instead of crowding
        // them at the centre; a hash of 0.25 lands at half the radius.
        float r0 = radius * std::sqrt(Hash2(frame, a * 3 + 2));
        float ang0 = Hash2(frame, a * 3 + 3) * 2 * kPi;
        Vector2 p{std::cos(ang0) * r0, std::sin(ang0) * r0};
        float ang = Hash2(frame, a * 5 + 7) * 2 * kPi;
        std::vector<Vector2> zig{p};
        for (int s = 1; s <= 5; ++s) {
            Vector2 d{std::cos(ang), std::sin(ang)};
            // Five steps of 0.16 radius in one fixed direction, each pushed sideways by up to an
            // eighth of the radius, so an arc may end outside the radius.
            p = p + d * (radius * 0.16f) + Vector2{-d.y, d.x} * ((Hash2(frame * 13 + s, a) - 0.5f) * radius * 0.25f);
            zig.push_back(p);
        }
        list.AddPolyline(zig, radius * 0.09f, color.WithAlpha(0.35f));
        list.AddPolyline(zig, radius * 0.03f, Color::white());
    }
    list.PopBlend();
    list.PopTransform();
}

// ---------------------------------------------------------------------------------------------
// Baked shapes and arena helpers

DrawList& BakedShapes::Begin() {
    // Drops the earlier shapes. The caller records into the returned list in the object's own
    // units, and Draw repeats that recording until the next Begin.
    baked_.Clear();
    // Stored with y flipped, so "top" in the list's helpers means up in the world, and magnified,
    // so that curves get as many segments as they will show on screen.
    baked_.PushTransform({kBakeScale, 0, 0, -kBakeScale, 0, 0});
    return baked_;
}

void BakedShapes::Draw(DrawList& list) {
    if (baked_.Empty()) return;
    // Undoes the flip and magnification from Begin: a point (1, 2) was stored as (64, -128) and
    // comes back as (1, 2).
    list.PushTransform(LocalToWorld() * engine::Affine{1 / kBakeScale, 0, 0, -1 / kBakeScale, 0, 0});
    const auto& v = baked_.vertices();
    const auto& idx = baked_.indices();
    for (const auto& b : baked_.batches()) {
        if (b.indexCount == 0) continue;
        // Each batch is passed as its own slice of vertices and indices, which keeps its texture
        // and blend mode.
        list.AddTriangles(v.data() + b.firstVertex, b.vertexCount, idx.data() + b.firstIndex, b.indexCount, b.texture,
                          b.blend);
    }
    list.PopTransform();
}

void ParallaxLayer::LateUpdate() {
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 p = transform()->localPosition();
    // Computed from baseX each frame, not added up, so no error builds up. With baseX 2 and ratio
    // 0.8, a camera at x = 10 puts the layer at 10. Ratio 1 moves it along with the camera, ratio
    // 0 leaves it at baseX.
    p.x = baseX + cam->transform()->position().x * ratio;
    transform()->SetLocalPosition(p);
}

void Drift::Update() {
    engine::Vector3 p = transform()->localPosition();
    p.x += speed * engine::Time::deltaTime();
    // Wrapping moves by whole spans, which keeps the overshoot: between -10 and 10, a position of
    // 10.5 becomes -9.5. A span of zero or less turns wrapping off, since the loops could not
    // finish with it.
    const float span = maxX - minX;
    if (span > 0) {
        while (p.x > maxX) p.x -= span;
        while (p.x < minX) p.x += span;
    }
    transform()->SetLocalPosition(p);
}

}  // namespace kf::art
