#include "engine/render/render_backend.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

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
//
// SDL's software renderer tests every pixel of an untextured triangle's bounding box and blends each
// triangle through a temporary surface that size, which makes the thin, soft-edged triangles of
// vector art slow. When the drawer knows the target surface (the offscreen backend), untextured
// batches take a faster road to the same pixels: triangles are filled span by span with SDL's own
// coverage rule, opaque ones straight onto the target, translucent ones blended onto it pixel by
// pixel as they are filled, the way SDL's blitter blends each triangle. Where that blend cannot be
// trusted to match SDL's, they go into a scratch surface that is blended onto the target once per
// shape (a run of triangles that share vertices) with SDL's blitter; shapes whose bounds do not
// overlap share one blend.
class SdlDrawer {
public:
    ~SdlDrawer() {
        DropAll();
        DropScratch();
    }

    // `target` is the surface the renderer draws on, when the caller owns one (null for windows).
    void Attach(SDL_Renderer* r, SDL_Surface* target = nullptr) {
        DropScratch();
        renderer_ = r;
        target_ = target;
        textureFormat_ = SDL_PIXELFORMAT_RGBA8888;
        if (target_) {
            textureFormat_ = target_->format->format;
        } else if (r) {
            // Textures in the renderer's own first format need no conversion when drawn.
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(r, &info) == 0 && info.num_texture_formats > 0)
                textureFormat_ = info.texture_formats[0];
        }
        DropAll();
    }

    // The surface a software window's renderer draws on this frame (a resize replaces it); the
    // shapes road follows it. Uploaded textures stay.
    void SetTarget(SDL_Surface* target) {
        if (target == target_ || noScratch_) return;
        DropScratch();
        target_ = target;
    }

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
                clip_ = r;
                clipped = true;
            } else if (clipped) {
                SDL_RenderSetClipRect(renderer_, nullptr);
                clipped = false;
            }
            SDL_BlendMode mode = b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            SDL_Texture* tex = b.texture == Textures::kWhite ? nullptr : TextureFor(b.texture);
            scratch_.resize(b.vertexCount);
            for (uint32_t i = 0; i < b.vertexCount; ++i) {
                const Vertex& v = verts[b.firstVertex + i];
                SDL_Vertex& s = scratch_[i];
                s.position = {v.pos.x, v.pos.y};
                s.color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
                s.tex_coord = {v.uv.x, v.uv.y};
            }
            static_assert(sizeof(int) == sizeof(uint32_t));
            const int* indices = reinterpret_cast<const int*>(idx.data() + b.firstIndex);
            if (!tex && target_ && EnsureScratch()) {
                DrawSolid(indices, b.indexCount, mode, clipped ? &clip_ : nullptr);
                continue;
            }
            if (tex && target_ && EnsureScratch() && OwnTextured(mode)) {
                DrawTextured(indices, b.indexCount, mode, clipped ? &clip_ : nullptr, b.texture, tex);
                continue;
            }
            if (tex) SDL_SetTextureBlendMode(tex, mode);
            SDL_SetRenderDrawBlendMode(renderer_, mode);
            SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(b.vertexCount), indices,
                               static_cast<int>(b.indexCount));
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
    // One untextured batch on the fast road (see the class comment); its vertices are in scratch_.
    // The triangles are walked as SDL's software renderer walks them: a triangle that makes an
    // upright one-colour rectangle with the one before it is drawn by SDL as a rectangle fill, as
    // before; every other triangle is filled here span by span with SDL's own coverage rule and
    // colour interpolation.
    void DrawSolid(const int* idx, uint32_t count, SDL_BlendMode mode, const SDL_Rect* clip) {
        SDL_RenderFlush(renderer_);
        SetArea(clip);
        mode_ = mode;
        shapeHi_ = -1;
        int prev = -1;  // the last triangle not yet drawn, waiting to see whether it pairs up
        for (uint32_t t = 0; t + 2 < count; t += 3) {
            const int cur = static_cast<int>(t);
            if (prev >= 0 && RectPair(idx + prev, idx + cur)) {
                FlushPending();
                const int pair[6] = {idx[prev], idx[prev + 1], idx[prev + 2], idx[cur], idx[cur + 1], idx[cur + 2]};
                // An opaque rectangle blended comes out as its own colour: it is filled plainly here
                // (the backdrop under a whole frame is one), where SDL would blend every pixel.
                if (mode == SDL_BLENDMODE_BLEND && scratch_[idx[prev]].color.a == 255) {
                    FillRectOf(pair);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, mode);
                    SDL_RenderGeometry(renderer_, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), pair, 6);
                    SDL_RenderFlush(renderer_);
                }
                prev = -1;
                continue;
            }
            if (prev >= 0) Triangle(idx + prev);
            prev = cur;
        }
        if (prev >= 0) Triangle(idx + prev);
        FlushPending();
    }

    // A batch draws on the target within its clip.
    void SetArea(const SDL_Rect* clip) {
        area_ = {0, 0, target_->w, target_->h};
        if (clip) SDL_IntersectRect(&area_, clip, &area_);
    }

    // The pixels SDL fills for an upright rectangle given as two triangles: its corners' bounds,
    // origin and size each cut towards zero (at least one pixel), within the batch's clip.
    void FillRectOf(const int pair[6]) {
        float x0 = scratch_[pair[0]].position.x, x1 = x0, y0 = scratch_[pair[0]].position.y, y1 = y0;
        for (int k = 1; k < 6; ++k) {
            const SDL_FPoint& p = scratch_[pair[k]].position;
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), std::max(static_cast<int>(x1 - x0), 1),
                   std::max(static_cast<int>(y1 - y0), 1)};
        if (!SDL_IntersectRect(&r, &area_, &r)) return;
        const SDL_Color c = scratch_[pair[0]].color;
        const Uint32 px = SDL_MapRGBA(target_->format, c.r, c.g, c.b, c.a);
        for (int y = r.y; y < r.y + r.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                                  static_cast<size_t>(y) * target_->pitch);
            std::fill(row + r.x, row + r.x + r.w, px);
        }
    }

    // One textured batch on the fast road. SDL's software renderer draws a pair of triangles that
    // makes an upright rectangle as one scaled copy of the texture (smoothly sampled), and every
    // other triangle by itself, sampling the nearest texel. A triangle that cannot be half of such a
    // pair (no neighbour with which its corners make only two columns and two rows of pixels) and
    // has one colour is drawn here with SDL's own sampling and blend; the runs of triangles that may
    // pair up, and shaded ones, are left to SDL, which then pairs them as it would have in the batch.
    void DrawTextured(const int* idx, uint32_t count, SDL_BlendMode mode, const SDL_Rect* clip, TextureId id,
                      SDL_Texture* tex) {
        SDL_RenderFlush(renderer_);
        SetArea(clip);
        const Vector2 size = Textures::Size(id);
        const Texels texels{Textures::Pixels(id), static_cast<int>(size.x), static_cast<int>(size.y)};
        SDL_SetTextureBlendMode(tex, mode);
        // SDL never pairs triangles across a cut (a neighbour they cannot pair with), so the runs it
        // draws go to it together, up to the next triangle drawn here.
        const uint32_t tris = count / 3;
        uint32_t runStart = 0, sdlStart = 0;
        auto toSdl = [&](uint32_t end) {
            if (end > sdlStart)
                SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()),
                                   idx + sdlStart * 3, static_cast<int>((end - sdlStart) * 3));
        };
        for (uint32_t t = 0; t < tris; ++t) {
            if (t + 1 < tris && MayPairUp(idx + t * 3, idx + (t + 1) * 3)) continue;
            const int* tri = idx + runStart * 3;
            if (t == runStart && texels.px && OneColour(tri)) {
                if (t > sdlStart) {
                    toSdl(t);
                    SDL_RenderFlush(renderer_);
                }
                TexTriangle(scratch_[tri[0]], scratch_[tri[1]], scratch_[tri[2]], texels, mode);
                sdlStart = t + 1;
            }
            runStart = t + 1;
        }
        toSdl(tris);
    }

    // Whether the two triangles' corners fall on only two pixel columns and two pixel rows: the
    // least SDL asks of a pair it draws as one rectangle.
    bool MayPairUp(const int* a, const int* b) const {
        int xs[2], ys[2], nx = 0, ny = 0;
        for (const int* tri : {a, b})
            for (int k = 0; k < 3; ++k) {
                const SDL_FPoint& p = scratch_[tri[k]].position;
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                if ((nx < 1 || xs[0] != x) && (nx < 2 || xs[1] != x)) {
                    if (nx == 2) return false;
                    xs[nx++] = x;
                }
                if ((ny < 1 || ys[0] != y) && (ny < 2 || ys[1] != y)) {
                    if (ny == 2) return false;
                    ys[ny++] = y;
                }
            }
        return true;
    }

    bool OneColour(const int* tri) const {
        const SDL_Color a = scratch_[tri[0]].color, b = scratch_[tri[1]].color, c = scratch_[tri[2]].color;
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && b.r == c.r && b.g == c.g && b.b == c.b &&
               b.a == c.a;
    }

    // A texture's pixels as the registry keeps them (0xRRGGBBAA).
    struct Texels {
        const uint32_t* px;
        int w, h;
    };

    // SDL's textured triangle: texel corners at the texture coordinates times the texture's size
    // (cut towards zero; a corner on the largest column or row of the three is taken one texel in),
    // the nearest texel at each pixel centre by the edge weights, modulated by the colour, then
    // blended or added the way SDL's general blitter does it.
    void TexTriangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, const Texels& tex,
                     SDL_BlendMode mode) {
        SDL_Rect r;
        if (!Bounds(v0, v1, v2, r)) return;
        Edges edges;
        if (!edges.Set(v0, v1, v2, r)) return;
        int64_t su[3], sv[3];
        const SDL_Vertex* vs[3] = {&v0, &v1, &v2};
        for (int k = 0; k < 3; ++k) {
            su[k] = static_cast<int>(vs[k]->tex_coord.x * static_cast<float>(tex.w));
            sv[k] = static_cast<int>(vs[k]->tex_coord.y * static_cast<float>(tex.h));
        }
        for (int64_t* s : {su, sv}) {
            const int64_t lo = std::min({s[0], s[1], s[2]}), hi = std::max({s[0], s[1], s[2]});
            if (hi > lo)
                for (int k = 0; k < 3; ++k)
                    if (s[k] == hi) --s[k];
        }
        const int64_t area = edges.area;
        const int64_t* sx = edges.sx;
        const int64_t du = sx[0] * su[0] + sx[1] * su[1] + sx[2] * su[2];
        const int64_t dv = sx[0] * sv[0] + sx[1] * sv[1] + sx[2] * sv[2];
        const int64_t duQ = FloorDiv(du, area), duR = du - duQ * area;
        const int64_t dvQ = FloorDiv(dv, area), dvR = dv - dvQ * area;
        const SDL_Color c = v0.color;
        const bool add = mode == SDL_BLENDMODE_ADD;
        edges.Walk([&](int y, int64_t lo, int64_t hi, const int64_t row[3]) {
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                                  static_cast<size_t>(r.y + y) * target_->pitch) +
                        r.x;
            const int64_t nu =
                (row[0] + lo * sx[0]) * su[0] + (row[1] + lo * sx[1]) * su[1] + (row[2] + lo * sx[2]) * su[2];
            const int64_t nv =
                (row[0] + lo * sx[0]) * sv[0] + (row[1] + lo * sx[1]) * sv[1] + (row[2] + lo * sx[2]) * sv[2];
            int64_t qu = FloorDiv(nu, area), ru = nu - qu * area;
            int64_t qv = FloorDiv(nv, area), rv = nv - qv * area;
            for (int64_t x = lo; x <= hi; ++x) {
                // the quotients cut towards zero, kept on the texture
                const int64_t tu = std::clamp<int64_t>(qu + (qu < 0 && ru != 0 ? 1 : 0), 0, tex.w - 1);
                const int64_t tv = std::clamp<int64_t>(qv + (qv < 0 && rv != 0 ? 1 : 0), 0, tex.h - 1);
                ru += duR;
                const int64_t cu = ru >= area;
                ru -= cu * area;
                qu += duQ + cu;
                rv += dvR;
                const int64_t cv = rv >= area;
                rv -= cv * area;
                qv += dvQ + cv;
                const uint32_t p = tex.px[static_cast<size_t>(tv) * static_cast<size_t>(tex.w) + tu];
                const Uint32 sa = (p & 255u) * c.a / 255u;
                if (sa == 0) continue;  // leaves the pixel as it is, blended or added
                Uint32 sr = (p >> 24) * c.r / 255u, sg = ((p >> 16) & 255u) * c.g / 255u,
                       sb = ((p >> 8) & 255u) * c.b / 255u;
                if (sa < 255) {
                    sr = sr * sa / 255u;
                    sg = sg * sa / 255u;
                    sb = sb * sa / 255u;
                }
                const Uint32 d = out[x];
                Uint32 da = d >> 24, dr = (d >> 16) & 255u, dg = (d >> 8) & 255u, db = d & 255u;
                if (add) {
                    dr = std::min(255u, sr + dr);
                    dg = std::min(255u, sg + dg);
                    db = std::min(255u, sb + db);
                } else {
                    const Uint32 ia = 255u - sa;
                    dr = sr + ia * dr / 255u;
                    dg = sg + ia * dg / 255u;
                    db = sb + ia * db / 255u;
                    da = sa + ia * da / 255u;
                }
                out[x] = (da << 24) | (dr << 16) | (dg << 8) | db;
            }
        });
    }

    // Whether textured batches may take the fast road: the uploads hold the registry's pixels as
    // ARGB8888, the target keeps pixels the same way (or as XRGB8888), and the blend is one of ours.
    bool OwnTextured(SDL_BlendMode mode) const {
        const uint32_t format = target_->format->format;
        return textureFormat_ == SDL_PIXELFORMAT_ARGB8888 &&
               (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) &&
               (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD);
    }

    // An opaque triangle goes straight onto the target; a translucent one into the scratch surface,
    // with the rest of its shape (the triangles that share its vertices), to be blended at once.
    void Triangle(const int* tri) {
        const SDL_Vertex &v0 = scratch_[tri[0]], &v1 = scratch_[tri[1]], &v2 = scratch_[tri[2]];
        const bool opaque = mode_ == SDL_BLENDMODE_BLEND && v0.color.a == 255 && v1.color.a == 255 && v2.color.a == 255;
        const int lo = std::min({tri[0], tri[1], tri[2]}), hi = std::max({tri[0], tri[1], tri[2]});
        const bool newShape = lo > shapeHi_;
        shapeHi_ = newShape ? hi : std::max(shapeHi_, hi);
        if (opaque) {
            FlushPending();
            FillTriangle(target_, v0, v1, v2, nullptr, Store{});
            return;
        }
        // SDL blends each triangle onto the target by itself: where our blend is SDL's, the
        // triangle's pixels are blended as they are worked out, with no scratch surface between.
        if (OwnBlend(mode_)) {
            if (mode_ == SDL_BLENDMODE_BLEND)
                FillTriangle(target_, v0, v1, v2, nullptr, BlendOnto{});
            else
                FillTriangle(target_, v0, v1, v2, nullptr, AddOnto{});
            return;
        }
        if (newShape) EndShape();
        SDL_Rect bounds;
        if (!Bounds(v0, v1, v2, bounds)) return;
        // A shape over the ones gathered before it must wait until they are blended.
        if (pendingArea_.w > 0 && SDL_HasIntersection(&pendingArea_, &bounds)) FlushPending();
        FillTriangle(scratchSurface_, v0, v1, v2, &bounds, Store{});
        Grow(shapeArea_, bounds);
    }

    // The shape's area joins the gathered ones: each is blended once, and none overlaps another.
    void EndShape() {
        if (shapeArea_.w <= 0) return;
        Grow(pendingArea_, shapeArea_);
        pending_.push_back(shapeArea_);
        shapeArea_ = {};
    }

    static void Grow(SDL_Rect& area, const SDL_Rect& r) {
        if (r.w <= 0 || r.h <= 0) return;
        if (area.w > 0)
            SDL_UnionRect(&area, &r, &area);
        else
            area = r;
    }

    struct FixedPoint {
        int64_t x, y;
    };
    // Vertex positions as SDL's software renderer takes them: whole pixels (cut towards zero), in
    // half-pixel fixed point.
    static FixedPoint Fixed(const SDL_Vertex& v) {
        return {static_cast<int64_t>(static_cast<int>(v.position.x)) * 2,
                static_cast<int64_t>(static_cast<int>(v.position.y)) * 2};
    }
    static int64_t Cross(FixedPoint a, FixedPoint b, int64_t cx, int64_t cy) {
        return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
    }
    static bool TopLeft(FixedPoint a, FixedPoint b, bool clockwise) {
        if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
        return (a.y == b.y && b.x < a.x) || a.y < b.y;
    }
    static int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
        return a >= 0 ? a / b : -((-a + b - 1) / b);
    }

    // The pixels the triangle may touch: its bounding box, within the target and the clip.
    bool Bounds(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, SDL_Rect& out) const {
        const FixedPoint d0 = Fixed(v0), d1 = Fixed(v1), d2 = Fixed(v2);
        if (Cross(d0, d1, d2.x, d2.y) == 0) return false;
        const int64_t minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
        const int64_t minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
        SDL_Rect r{static_cast<int>(minX >> 1), static_cast<int>(minY >> 1), static_cast<int>((maxX - minX) >> 1),
                   static_cast<int>((maxY - minY) >> 1)};
        return SDL_IntersectRect(&r, &area_, &out) == SDL_TRUE;
    }

    // A triangle's edge functions over the pixel rectangle `r` it may touch, walked row by row: on
    // each row the span of pixels inside (edge functions at pixel centres, the top-left rule).
    struct Edges {
        // the weights' sum (twice the triangle's area, in half pixels squared); the weights' steps
        // per pixel along x and y, their values at r's first pixel and the top-left rule's bias
        int64_t area = 0;
        int64_t sx[3], sy[3], row[3], bias[3];
        int h = 0, w = 0;
        bool Set(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, const SDL_Rect& r) {
            const FixedPoint d0 = Fixed(v0), d1 = Fixed(v1), d2 = Fixed(v2);
            area = Cross(d0, d1, d2.x, d2.y);
            if (area == 0) return false;
            const bool clockwise = area > 0;
            area = area < 0 ? -area : area;
            const int64_t sign = clockwise ? 1 : -1;
            const int64_t x[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2, sign * (d0.y - d1.y) * 2};
            const int64_t y[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2, sign * (d1.x - d0.x) * 2};
            const int64_t px = static_cast<int64_t>(r.x) * 2 + 1, py = static_cast<int64_t>(r.y) * 2 + 1;
            const int64_t w0[3] = {sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py),
                                   sign * Cross(d0, d1, px, py)};
            const int64_t b[3] = {TopLeft(d1, d2, clockwise) ? 0 : -1, TopLeft(d2, d0, clockwise) ? 0 : -1,
                                  TopLeft(d0, d1, clockwise) ? 0 : -1};
            for (int e = 0; e < 3; ++e) {
                sx[e] = x[e];
                sy[e] = y[e];
                row[e] = w0[e];
                bias[e] = b[e];
            }
            w = r.w;
            h = r.h;
            return true;
        }
        // span(y, lo, hi, row) for each row y (from r's top) with pixels lo..hi inside; `row` holds
        // the weights at the row's first pixel.
        template <class Span>
        void Walk(Span&& span) const {
            int64_t rw[3] = {row[0], row[1], row[2]};
            // A pixel is inside an edge when w + bias >= 0, w = row + x sx: from x >= -(row + bias) / sx
            // on (sx > 0) or up to x <= (row + bias) / -sx (sx < 0). The quotient floor((row + bias) / |sx|)
            // is carried from row to row with its remainder, as row grows by sy.
            int64_t edgeQ[3] = {}, edgeR[3] = {}, edgeStepQ[3] = {}, edgeStepR[3] = {};
            for (int e = 0; e < 3; ++e) {
                const int64_t den = sx[e] < 0 ? -sx[e] : sx[e];
                if (den == 0) continue;
                edgeQ[e] = FloorDiv(rw[e] + bias[e], den);
                edgeR[e] = rw[e] + bias[e] - edgeQ[e] * den;
                edgeStepQ[e] = FloorDiv(sy[e], den);
                edgeStepR[e] = sy[e] - edgeStepQ[e] * den;
            }
            for (int y = 0; y < h; ++y) {
                int64_t lo = 0, hi = w - 1;
                for (int e = 0; e < 3; ++e) {
                    if (sx[e] > 0)
                        lo = std::max(lo, -edgeQ[e]);
                    else if (sx[e] < 0)
                        hi = std::min(hi, edgeQ[e]);
                    else if (rw[e] + bias[e] < 0)
                        hi = -1;
                }
                if (lo <= hi) span(y, lo, hi, rw);
                for (int e = 0; e < 3; ++e) {
                    rw[e] += sy[e];
                    if (sx[e] == 0) continue;
                    const int64_t den = sx[e] < 0 ? -sx[e] : sx[e];
                    edgeQ[e] += edgeStepQ[e];
                    edgeR[e] += edgeStepR[e];
                    if (edgeR[e] >= den) {
                        edgeR[e] -= den;
                        ++edgeQ[e];
                    }
                }
            }
        }
    };

    // A shaded triangle's colours: per channel the corners' values, the step of the weighted sum
    // (w0 c0 + w1 c1 + w2 c2) from one pixel to the next along x, and that step over the area as a
    // quotient and remainder; a channel the corners share keeps their value all over the triangle
    // (the weights add up to the area) and is not worked out.
    struct Shading {
        Uint8 cs[4][3];
        int64_t d[4] = {}, stepQ[4] = {}, stepR[4] = {};
        bool varies[4] = {};
        void Set(SDL_Color c0, SDL_Color c1, SDL_Color c2, const int64_t sx[3], int64_t area) {
            const Uint8 v[4][3] = {{c0.r, c1.r, c2.r}, {c0.g, c1.g, c2.g}, {c0.b, c1.b, c2.b}, {c0.a, c1.a, c2.a}};
            std::memcpy(cs, v, sizeof cs);
            for (int c = 0; c < 4; ++c) {
                varies[c] = cs[c][0] != cs[c][1] || cs[c][1] != cs[c][2];
                if (!varies[c]) continue;
                d[c] = sx[0] * cs[c][0] + sx[1] * cs[c][1] + sx[2] * cs[c][2];
                stepQ[c] = FloorDiv(d[c], area);
                stepR[c] = d[c] - stepQ[c] * area;
            }
        }
        // the weighted sum at pixel `x` of the row whose edge values at its first pixel are `row`
        int64_t Numerator(int c, const int64_t row[3], const int64_t sx[3], int64_t x) const {
            return (row[0] + x * sx[0]) * cs[c][0] + (row[1] + x * sx[1]) * cs[c][1] + (row[2] + x * sx[2]) * cs[c][2];
        }
    };

    // What an additive pixel of one colour adds to each channel at each alpha (the colour times
    // alpha / 255, as Add rounds it), kept for the last colour asked for: a glow fades one colour.
    struct AddTerms {
        Uint32 rgb = 0xffffffffu;  // none yet
        Uint32 terms[256];
        const Uint32* For(Uint32 colour) {
            if (colour != rgb) {
                rgb = colour;
                for (Uint32 a = 0; a < 256; ++a) terms[a] = Add((a << 24) | colour, 0) & 0xffffffu;
            }
            return terms;
        }
        // Add with its terms worked out: each channel d + t, at most 255; the target's alpha kept.
        static Uint32 Onto(Uint32 d, Uint32 t) {
            const Uint32 rb = (d & 0xff00ffu) + (t & 0xff00ffu);  // r and b, each up to 510
            const Uint32 g = (d & 0xff00u) + (t & 0xff00u);
            const Uint32 rbOver = (rb >> 8) & 0x10001u, gOver = g >> 16;
            return (d & 0xff000000u) | ((rb | rbOver * 0xffu) & 0xff00ffu) | ((g | gOver * 0xff00u) & 0xff00u);
        }
    };

    // How a triangle's pixels meet the surface: written as they are, or blended or added onto it as
    // SDL's blitter would (the surface is then ARGB8888; see OwnBlend).
    struct Store {
        static void Run(Uint32* out, int64_t n, Uint32 c) { std::fill(out, out + n, c); }
        static void Put(Uint32* out, Uint32 c) { *out = c; }
    };
    struct BlendOnto {
        static void Run(Uint32* out, int64_t n, Uint32 c) { BlendRun(out, n, c); }
        static void Put(Uint32* out, Uint32 c) { *out = Blend(c, *out); }
    };
    struct AddOnto {
        static void Run(Uint32* out, int64_t n, Uint32 c) { AddRun(out, n, c); }
        static void Put(Uint32* out, Uint32 c) { *out = Add(c, *out); }
    };

    // SDL's triangle fill (edge functions at pixel centres, the top-left rule, colours interpolated
    // by the edge weights), span by span instead of pixel by pixel over the bounding box; `Writer`
    // puts the pixels on the surface.
    template <class Writer>
    void FillTriangle(SDL_Surface* dst, const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                      const SDL_Rect* known, Writer) {
        SDL_Rect r;
        if (known)
            r = *known;
        else if (!Bounds(v0, v1, v2, r))
            return;
        Edges edges;
        if (!edges.Set(v0, v1, v2, r)) return;
        const int64_t area = edges.area;
        const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
        const bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c1.r == c2.r &&
                             c1.g == c2.g && c1.b == c2.b && c1.a == c2.a;
        // Pixels blended or added are ARGB8888 colours whatever the target keeps (see OwnBlend).
        const bool argb = !std::is_same_v<Writer, Store> || dst->format->format == SDL_PIXELFORMAT_ARGB8888;
        const Uint8 first[4] = {c0.r, c0.g, c0.b, c0.a};
        const Uint32 flat = Pack(first, dst->format, argb);
        Shading sh;
        if (!uniform) sh.Set(c0, c1, c2, edges.sx, area);
        const int64_t* sx = edges.sx;
        edges.Walk([&](int y, int64_t lo, int64_t hi, const int64_t row[3]) {
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) +
                                                  static_cast<size_t>(r.y + y) * dst->pitch) +
                        r.x;
            if (uniform) {
                Writer::Run(out + lo, hi - lo + 1, flat);
            } else if (!FillRuns<Writer>(out, lo, hi, row, sx, sh, area, dst->format, argb)) {
                ShadeSpan<Writer>(out, lo, hi, row, sx, sh, area, dst->format, argb, addTerms_);
            }
        });
    }

    // A span of a shaded triangle, pixel by pixel. Each channel is (w0 c0 + w1 c1 + w2 c2) / area
    // cut towards zero, as SDL works it out per pixel; the numerator grows by a fixed step along the
    // span, so the quotient is carried along with its remainder instead of divided anew. A channel
    // the three corners share is that value everywhere (the weights add up to the area), so a glow
    // that only fades out carries its alpha alone.
    template <class Writer>
    static void ShadeSpan(Uint32* out, int64_t lo, int64_t hi, const int64_t row[3], const int64_t sx[3],
                          const Shading& sh, int64_t area, const SDL_PixelFormat* format, bool argb, AddTerms& adds) {
        int64_t q[4], rem[4];
        for (int c = 0; c < 4; ++c) {
            if (!sh.varies[c]) {
                q[c] = sh.cs[c][0];
                rem[c] = 0;
                continue;
            }
            const int64_t n = sh.Numerator(c, row, sx, lo);
            q[c] = FloorDiv(n, area);
            rem[c] = n - q[c] * area;
        }
        const int64_t* stepQ = sh.stepQ;
        const int64_t* stepR = sh.stepR;
        if (argb && !sh.varies[0] && !sh.varies[1] && !sh.varies[2]) {
            const Uint32 rgb = (Uint32(sh.cs[0][0]) << 16) | (Uint32(sh.cs[1][0]) << 8) | sh.cs[2][0];
            int64_t qa = q[3], ra = rem[3];
            const int64_t sq = stepQ[3], sr = stepR[3];
            // the alpha cut towards zero, then one pixel on (the carry taken without a branch: it
            // comes irregularly along a soft edge)
            auto alpha = [&] {
                const Uint32 a = static_cast<Uint8>(qa + (qa < 0 && ra != 0 ? 1 : 0));
                ra += sr;
                const int64_t carry = ra >= area;
                ra -= carry * area;
                qa += sq + carry;
                return a;
            };
            if constexpr (std::is_same_v<Writer, AddOnto>) {
                const Uint32* terms = adds.For(rgb);
                for (int64_t x = lo; x <= hi; ++x) out[x] = AddTerms::Onto(out[x], terms[alpha()]);
            } else {
                for (int64_t x = lo; x <= hi; ++x) Writer::Put(out + x, (alpha() << 24) | rgb);
            }
            return;
        }
        for (int64_t x = lo; x <= hi; ++x) {
            Uint8 v[4];
            for (int c = 0; c < 4; ++c) {
                // floor quotient to the quotient cut towards zero
                v[c] = static_cast<Uint8>(q[c] + (q[c] < 0 && rem[c] != 0 ? 1 : 0));
                q[c] += stepQ[c];
                rem[c] += stepR[c];
                if (rem[c] >= area) {
                    rem[c] -= area;
                    ++q[c];
                }
            }
            Writer::Put(out + x, Pack(v, format, argb));
        }
    }

    static Uint32 Pack(const Uint8 v[4], const SDL_PixelFormat* format, bool argb) {
        return argb ? (Uint32(v[3]) << 24) | (Uint32(v[0]) << 16) | (Uint32(v[1]) << 8) | v[2]
                    : SDL_MapRGBA(format, v[0], v[1], v[2], v[3]);
    }

    // A span of a shaded triangle whose colours change seldom along it (a gradient seen nearly
    // upright, a wide soft glow): filled run by run, each run one colour, the pixel where a channel
    // changes found by division. Exactly the pixels of the per-pixel walk; declines (false) when the
    // colours change too often along the span for runs to pay.
    template <class Writer>
    static bool FillRuns(Uint32* out, int64_t lo, int64_t hi, const int64_t row[3], const int64_t sx[3],
                         const Shading& sh, int64_t area, const SDL_PixelFormat* format, bool argb) {
        const int64_t len = hi - lo + 1;
        if (len < 16) return false;
        int64_t n[4], v[4];
        const int64_t* d = sh.d;
        int64_t changes = 0;
        for (int c = 0; c < 4; ++c) {
            if (!sh.varies[c]) {  // the corners' own value all along (d is 0)
                n[c] = sh.cs[c][0] * area;
                v[c] = sh.cs[c][0];
                continue;
            }
            n[c] = sh.Numerator(c, row, sx, lo);
            const int64_t last = n[c] + (len - 1) * d[c];
            if (n[c] < 0 || last < 0) return false;  // only inside the triangle's own weights
            v[c] = n[c] / area;
            changes += std::abs(last / area - v[c]);
        }
        if (changes * 8 > len) return false;
        for (int64_t x = lo; x <= hi;) {
            int64_t run = hi - x + 1;
            for (int c = 0; c < 4; ++c) {
                // pixels until the quotient leaves v: n + k d reaches (v + 1) area, or falls below v area
                if (d[c] > 0)
                    run = std::min(run, ((v[c] + 1) * area - n[c] + d[c] - 1) / d[c]);
                else if (d[c] < 0)
                    run = std::min(run, (n[c] - v[c] * area + 1 - d[c] - 1) / -d[c]);
            }
            Uint8 b[4];
            for (int c = 0; c < 4; ++c) b[c] = static_cast<Uint8>(v[c]);
            Writer::Run(out + x, run, Pack(b, format, argb));
            x += run;
            for (int c = 0; c < 4; ++c) {
                if (!sh.varies[c]) continue;
                n[c] += run * d[c];
                v[c] = n[c] / area;
            }
        }
        return true;
    }

    // Two triangles over four corners of one colour, two distinct x and two distinct y.
    bool RectPair(const int* a, const int* b) const {
        int corners[4];
        int n = 0;
        for (const int* tri : {a, b})
            for (int k = 0; k < 3; ++k) {
                int v = tri[k];
                bool seen = false;
                for (int i = 0; i < n; ++i) seen = seen || corners[i] == v;
                if (seen) continue;
                if (n == 4) return false;
                corners[n++] = v;
            }
        if (n != 4) return false;
        const SDL_Vertex& c0 = scratch_[corners[0]];
        float xs[2] = {c0.position.x, c0.position.x}, ys[2] = {c0.position.y, c0.position.y};
        int nx = 1, ny = 1;
        for (int i = 1; i < 4; ++i) {
            const SDL_Vertex& c = scratch_[corners[i]];
            if (c.color.r != c0.color.r || c.color.g != c0.color.g || c.color.b != c0.color.b ||
                c.color.a != c0.color.a)
                return false;
            if (c.position.x != xs[0] && (nx == 1 || c.position.x != xs[1])) {
                if (nx == 2) return false;
                xs[nx++] = c.position.x;
            }
            if (c.position.y != ys[0] && (ny == 1 || c.position.y != ys[1])) {
                if (ny == 2) return false;
                ys[ny++] = c.position.y;
            }
        }
        return nx == 2 && ny == 2;
    }

    // Blends the gathered translucent shapes onto the target and clears the scratch surface behind.
    void FlushPending() {
        EndShape();
        if (pending_.empty()) return;
        // The renderer keeps its clip rectangle on the target surface: the shapes are clipped
        // already, so blit unclipped and put the renderer's clip back after.
        SDL_Rect targetClip;
        SDL_GetClipRect(target_, &targetClip);
        SDL_SetClipRect(target_, nullptr);
        if (OwnBlend(mode_)) {
            for (const SDL_Rect& r : pending_) BlendAndClear(r, mode_);
        } else {
            SDL_SetSurfaceBlendMode(scratchSurface_, mode_);
            for (SDL_Rect r : pending_) {
                SDL_Rect dst = r;
                SDL_BlitSurface(scratchSurface_, &r, target_, &dst);
            }
            for (const SDL_Rect& r : pending_) SDL_FillRect(scratchSurface_, &r, 0);
        }
        SDL_SetClipRect(target_, &targetClip);
        pending_.clear();
        pendingArea_ = shapeArea_ = {};
    }

    // SDL's own blends of an ARGB8888 surface onto another, worked out the way its blitters round:
    // each channel (s a >> 8) + (d (255 - a) >> 8) for a blend (alpha as if s were 255), and
    // min(255, d + s a / 255) for an additive one (alpha kept); two channels at a time.
    static Uint32 Blend(Uint32 s, Uint32 d) {
        const Uint32 a = s >> 24;
        if (a == 0) return d;
        if (a == 255) return s;
        const Uint32 ia = 255 - a;
        const Uint32 rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
        const Uint32 ag = (((((s >> 8) & 0xffu) | 0xff0000u) * a >> 8) & 0xff00ffu) +
                          (((((d >> 8) & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
        return rb | (ag << 8);
    }
    static Uint32 Add(Uint32 s, Uint32 d) {
        const Uint32 a = s >> 24;
        const Uint32 x = (s & 0xff00ffu) * a, y = ((s >> 8) & 0xffu) * a;
        const Uint32 rb = ((x + 0x10001u + ((x >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;  // each lane / 255
        const Uint32 g = (y + 1 + (y >> 8)) >> 8;
        const Uint32 r = std::min<Uint32>(((d >> 16) & 255) + (rb >> 16), 255);
        const Uint32 gg = std::min<Uint32>(((d >> 8) & 255) + g, 255);
        const Uint32 b = std::min<Uint32>((d & 255) + (rb & 255), 255);
        return (d & 0xff000000u) | (r << 16) | (gg << 8) | b;
    }

    // A run of one colour blended (or added) onto the target: Blend and Add with the source's
    // terms worked out once.
    static void BlendRun(Uint32* d, int64_t n, Uint32 s) {
        const Uint32 a = s >> 24;
        if (a == 0) return;
        if (a == 255) {
            std::fill(d, d + n, s);
            return;
        }
        const Uint32 ia = 255 - a;
        const Uint32 srb = (((s & 0xff00ffu) * a) >> 8) & 0xff00ffu;
        const Uint32 sag = (((((s >> 8) & 0xffu) | 0xff0000u) * a) >> 8) & 0xff00ffu;
        for (int64_t x = 0; x < n; ++x) {
            const Uint32 p = d[x];
            const Uint32 rb = srb + ((((p & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
            const Uint32 ag = sag + (((((p >> 8) & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
            d[x] = rb | (ag << 8);
        }
    }
    static void AddRun(Uint32* d, int64_t n, Uint32 s) {
        const Uint32 a = s >> 24;
        const Uint32 x = (s & 0xff00ffu) * a, y = ((s >> 8) & 0xffu) * a;
        const Uint32 rb = ((x + 0x10001u + ((x >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
        const Uint32 sr = rb >> 16, sg = (y + 1 + (y >> 8)) >> 8, sb = rb & 255;
        if (sr == 0 && sg == 0 && sb == 0) return;
        for (int64_t i = 0; i < n; ++i) {
            const Uint32 p = d[i];
            const Uint32 r = std::min<Uint32>(((p >> 16) & 255) + sr, 255);
            const Uint32 g = std::min<Uint32>(((p >> 8) & 255) + sg, 255);
            const Uint32 b = std::min<Uint32>((p & 255) + sb, 255);
            d[i] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }

    // Whether translucent pixels may be blended onto the target here (as they are filled): both
    // surfaces ARGB8888, and SDL's blitter on this machine found to give the very pixels worked out
    // above (checked once on a spread of values). Otherwise they go through the scratch surface
    // and SDL's blitter.
    bool OwnBlend(SDL_BlendMode mode) {
        if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
        const uint32_t format = target_->format->format;
        if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) ||
            scratchSurface_->format->format != SDL_PIXELFORMAT_ARGB8888)
            return false;
        if (format != ownFormat_) {
            ownFormat_ = format;
            ownBlend_ = ownAdd_ = -1;
        }
        int& known = mode == SDL_BLENDMODE_BLEND ? ownBlend_ : ownAdd_;
        if (known < 0) known = SameAsSdl(mode, format) ? 1 : 0;
        return known == 1;
    }

    // `format` is the target's: ARGB8888, or RGB888 (a window's surface), whose top byte nobody reads.
    static bool SameAsSdl(SDL_BlendMode mode, uint32_t format) {
        constexpr int kW = 256, kH = 16;
        const Uint32 kept = format == SDL_PIXELFORMAT_ARGB8888 ? 0xffffffffu : 0x00ffffffu;
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        bool same = src && dst;
        if (same) {
            std::vector<Uint32> s(kW * kH), d(kW * kH);
            for (int i = 0; i < kW * kH; ++i) {
                const Uint32 x = static_cast<Uint32>(i % kW), y = static_cast<Uint32>(i / kW) * 17;
                s[i] = (x << 24) | (((x * 7 + y) & 255) << 16) | (((x ^ y) & 255) << 8) | ((255 - x + y) & 255);
                d[i] = (((y * 3 + x) & 255) << 24) | (((x * 5) & 255) << 16) | (((x + y * 2) & 255) << 8) | (y & 255);
            }
            for (int y = 0; y < kH; ++y) {
                std::memcpy(static_cast<Uint8*>(src->pixels) + y * src->pitch, &s[y * kW], kW * 4);
                std::memcpy(static_cast<Uint8*>(dst->pixels) + y * dst->pitch, &d[y * kW], kW * 4);
            }
            SDL_SetSurfaceBlendMode(src, mode);
            same = SDL_BlitSurface(src, nullptr, dst, nullptr) == 0;
            for (int i = 0; same && i < kW * kH; ++i) {
                const Uint32 got =
                    reinterpret_cast<const Uint32*>(static_cast<Uint8*>(dst->pixels) + (i / kW) * dst->pitch)[i % kW];
                same = (got & kept) == ((mode == SDL_BLENDMODE_BLEND ? Blend(s[i], d[i]) : Add(s[i], d[i])) & kept);
            }
        }
        if (src) SDL_FreeSurface(src);
        if (dst) SDL_FreeSurface(dst);
        if (!same) log::Infof("[Render] Shapes are blended by SDL's blitter");
        return same;
    }

    void BlendAndClear(const SDL_Rect& r, SDL_BlendMode mode) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            auto* s = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scratchSurface_->pixels) +
                                                static_cast<size_t>(y) * scratchSurface_->pitch) +
                      r.x;
            auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                                static_cast<size_t>(y) * target_->pitch) +
                      r.x;
            if (mode == SDL_BLENDMODE_BLEND) {
                for (int x = 0; x < r.w; ++x)
                    if (const Uint32 p = s[x]) {
                        d[x] = Blend(p, d[x]);
                        s[x] = 0;
                    }
            } else {
                for (int x = 0; x < r.w; ++x)
                    if (const Uint32 p = s[x]) {
                        d[x] = Add(p, d[x]);
                        s[x] = 0;
                    }
            }
        }
    }

    bool EnsureScratch() {
        if (scratchSurface_ && scratchSurface_->w == target_->w && scratchSurface_->h == target_->h) return true;
        DropScratch();
        // The format SDL gives its own temporary surfaces (the target's, or ARGB8888 when the target
        // has no alpha), so the blend rounds the same.
        const uint32_t format =
            target_->format->Amask ? target_->format->format : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
        scratchSurface_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, format);
        if (!scratchSurface_ || target_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(target_)) {
            log::Errorf("[Render] No scratch surface for shapes ({}); drawing them the slow way", SDL_GetError());
            DropScratch();
            target_ = nullptr;
            noScratch_ = true;
            return false;
        }
        SDL_FillRect(scratchSurface_, nullptr, 0);
        return true;
    }

    void DropScratch() {
        if (scratchSurface_) SDL_FreeSurface(scratchSurface_);
        scratchSurface_ = nullptr;
        pending_.clear();
        pendingArea_ = shapeArea_ = {};
    }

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
            u.tex = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, w, h);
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
            if (textureFormat_ == SDL_PIXELFORMAT_RGBA8888) {
                SDL_UpdateTexture(u.tex, nullptr, px, w * 4);
            } else {
                converted_.resize(static_cast<size_t>(w) * h);
                SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA8888, px, w * 4, textureFormat_, converted_.data(), w * 4);
                SDL_UpdateTexture(u.tex, nullptr, converted_.data(), w * 4);
            }
            u.version = version;
        }
        return u.tex;
    }

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    uint32_t textureFormat_ = SDL_PIXELFORMAT_RGBA8888;
    std::vector<Upload> cache_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<uint32_t> converted_;
    SDL_Rect clip_{};
    // The shapes road: translucent triangles filled into the scratch surface, waiting to be blended.
    SDL_Surface* scratchSurface_ = nullptr;
    std::vector<SDL_Rect> pending_;
    SDL_Rect pendingArea_{};  // shapes gathered before the one being drawn
    SDL_Rect shapeArea_{};    // the one being drawn
    SDL_Rect area_{};         // the batch's clip within the target
    SDL_BlendMode mode_ = SDL_BLENDMODE_BLEND;
    int shapeHi_ = -1;        // highest vertex of the shape being drawn
    bool noScratch_ = false;  // the shapes road could not be set up: SDL draws them
    AddTerms addTerms_;
    int ownBlend_ = -1, ownAdd_ = -1;  // whether our blend may stand in for SDL's blitter (-1: not known yet)
    uint32_t ownFormat_ = 0;           // the target format they were found for
    uint64_t frames_ = 0;
};

bool ReadRenderer(SDL_Renderer* r, int w, int h, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(w) * h);
    return SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), w * 4) == 0;
}

class OffscreenBackend final : public RenderBackend {
public:
    OffscreenBackend(int w, int h, uint32_t format) : format_(format) { Make(w, h); }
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
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, format_);
        if (!surface_) {
            log::Errorf("[Render] Offscreen surface failed: {}", SDL_GetError());
            return;
        }
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) log::Errorf("[Render] Software renderer failed: {}", SDL_GetError());
        drawer_.Attach(renderer_, surface_);
    }
    void Free() {
        drawer_.Attach(nullptr);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }

    uint32_t format_;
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
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            log::Infof("[Render] Window renderer: {}", info.name);
            // SDL may hand out its software renderer for an accelerated ask (SDL_RENDER_DRIVER, no
            // GPU): it then draws on the window's surface, where the fast roads work.
            if (info.flags & SDL_RENDERER_SOFTWARE) software_ = true;
        }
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
        if (!renderer_) return;
        // A software window draws on the window's surface: the drawer's fast roads work on it too.
        if (software_ && window_) drawer_.SetTarget(SDL_GetWindowSurface(window_));
        drawer_.Begin(c);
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

std::unique_ptr<RenderBackend> RenderBackend::MakeOffscreen(int w, int h, uint32_t pixelFormat) {
    auto b = std::make_unique<OffscreenBackend>(w, h, pixelFormat);
    if (b->ok()) return b;
    return nullptr;
}

std::unique_ptr<RenderBackend> RenderBackend::Make(BackendKind kind, int w, int h, const std::string& title) {
    switch (kind) {
        case BackendKind::Null:
            return std::make_unique<NullBackend>(w, h);
        case BackendKind::Offscreen:
            return MakeOffscreen(w, h, SDL_PIXELFORMAT_ARGB8888);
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
