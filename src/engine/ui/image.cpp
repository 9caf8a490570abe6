/*
 * Draws an image as a sprite, rectangle, rounded rectangle or circle, whole or partly filled. Draw
 * takes its rectangle from DrawRect, which may shrink it to the sprite's aspect, and its colour
 * from DrawColor. A partial fill is then drawn from the triangles of FillTriangles, as an arc, or
 * by clipping the whole shape to the bounds of those triangles. Positions are in the widget's
 * local space, with y up.
 */
#include "engine/ui/image.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {
namespace {

// Point where a ray from the centre of the square [-1,1]^2 at angle a leaves it.
Vector2 SquareEdge(float a) {
    float cs = std::cos(a), sn = std::sin(a);
    // Dividing by the larger part brings that coordinate to 1 or -1: 0 degrees gives (1, 0) and 45
    // degrees gives (1, 1). The larger part is at least about 0.7, so this cannot divide by zero.
    float m = std::max(std::fabs(cs), std::fabs(sn));
    return {cs / m, sn / m};
}

Vector2 Sprite2Native(const Sprite& s) {
    Vector2 tex = Textures::Size(s.texture);
    // The uv size picks out the part of the texture in use: 256 pixels at a uv width of 0.5 give
    // 128. fabs keeps the size positive for a flipped uv rectangle. The white texture, or one with
    // no size, falls back to the sprite's own size.
    if (s.texture != Textures::kWhite && tex.x > 0 && tex.y > 0)
        return {tex.x * std::fabs(s.uv.width), tex.y * std::fabs(s.uv.height)};
    return s.size;
}

}  // namespace

void Image::SetFillAmount(float f) { fillAmount_ = mathf::Clamp01(f); }

void Image::SetSprite(const Sprite& s) {
    sprite_ = s;
    hasSprite_ = true;
    shape = ImageShape::Sprite;
}

void Image::ClearSprite() {
    hasSprite_ = false;
    // Only the sprite shape falls back to a rectangle; a circle or rounded rectangle stays as
    // chosen.
    if (shape == ImageShape::Sprite) shape = ImageShape::Rect;
}

Vector2 Image::PreferredSize() const { return hasSprite_ ? Sprite2Native(sprite_) : Vector2{0, 0}; }

void Image::SetNativeSize() {
    if (!hasSprite_) return;
    if (auto* rt = rectTransform()) rt->SetSize(Sprite2Native(sprite_));
}

Rect Image::DrawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !hasSprite_ || r.width <= 0 || r.height <= 0) return r;
    Vector2 n = Sprite2Native(sprite_);
    if (n.x <= 0 || n.y <= 0) return r;
    float aspect = n.x / n.y;
    // The rectangle is too wide for the sprite, so the width shrinks. A square sprite in a 200 x
    // 100 rectangle gets w = 100, and a pivot of 0.5 moves it 50 to the right.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        // keep the pivot's place along the axis that shrinks
        float px = rt->pivot.x;
        return {r.x + (r.width - w) * px, r.y, w, r.height};
    }
    float h = r.width / aspect;
    float py = rt->pivot.y;
    return {r.x, r.y + (r.height - h) * py, r.width, h};
}

std::vector<Vector2> Image::FillTriangles(Rect r) const {
    std::vector<Vector2> out;
    // The fill amount counts only for the Filled type; other types are drawn whole.
    float f = type == ImageType::Filled ? fillAmount_ : 1.0f;
    if (f <= 0.0f) return out;
    auto quad = [&](Rect q) {
        Vector2 a{q.x, q.y}, b{q.x + q.width, q.y}, c{q.x + q.width, q.y + q.height}, d{q.x, q.y + q.height};
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    if (f >= 1.0f || type != ImageType::Filled) {
        quad(r);
        return out;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal: {
            // For a width of 200 filled to 0.25, w is 50; from the right the strip starts at r.x +
            // 150.
            float w = r.width * f;
            quad({fillOrigin == FillOrigin::Right ? r.x + r.width - w : r.x, r.y, w, r.height});
            break;
        }
        case FillMethod::Vertical: {
            float h = r.height * f;
            quad({r.x, fillOrigin == FillOrigin::Top ? r.y + r.height - h : r.y, r.width, h});
            break;
        }
        case FillMethod::Radial360: {
            // Swept in the unit square, then stretched over the rectangle, so the fill starts at the
            // middle of the origin edge and a half fill covers exactly half.
            static constexpr float kStart[4] = {-mathf::PI / 2, 0.0f, mathf::PI / 2, mathf::PI};
            // The table holds the angles of the bottom, right, top and left edge middles, in that
            // order. The clamp keeps an out of range origin inside it.
            float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
            // With y up, a negative sweep turns clockwise.
            float sweep = f * 2 * mathf::PI * (fillClockwise ? -1.0f : 1.0f);
            std::vector<float> angles{a0};
            // the square's corners sit at 45 degrees + k * 90 degrees; add those the sweep passes
            float dir = sweep < 0 ? -1.0f : 1.0f;
            float first = a0 + dir * mathf::PI / 4;  // origins are edge middles, so the first corner is 45 degrees away
            // Multiplying by dir lets one test serve both directions. Half a fill clockwise from
            // the top runs from 90 to -90 degrees and passes the corners at 45 and -45, which
            // makes three triangles. Without the corner points a triangle would cut straight
            // across the corner.
            for (float a = first; dir * (a - (a0 + sweep)) < 0; a += dir * mathf::PI / 2) angles.push_back(a);
            angles.push_back(a0 + sweep);
            Vector2 c = r.center();
            auto map = [&](Vector2 s) { return Vector2{c.x + s.x * r.width / 2, c.y + s.y * r.height / 2}; };
            for (size_t i = 0; i + 1 < angles.size(); ++i)
                out.insert(out.end(), {c, map(SquareEdge(angles[i])), map(SquareEdge(angles[i + 1]))});
            break;
        }
    }
    return out;
}

void Image::Draw(DrawList& list, float alpha) {
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color col = DrawColor(alpha, grey);
    // A fully faded image stops here, so its shadow and outline are not drawn either.
    if (col.a <= 0.0f) return;
    bool greyLook = grey || stateGrey();
    auto asGrey = [&](Color c) { return greyLook ? ToGrey(c) : c; };

    if (shape == ImageShape::Sprite && hasSprite_) {
        // DrawColor has greyed only the tint, so the texture needs its own grey version.
        TextureId tex = greyLook ? Textures::Grey(sprite_.texture) : sprite_.texture;
        if (!isPartial()) {
            list.AddImage(r, tex, sprite_.uv, col);
            return;
        }
        std::vector<Vector2> tris = FillTriangles(r);
        std::vector<Vertex> v;
        std::vector<uint32_t> idx;
        v.reserve(tris.size());
        idx.reserve(tris.size());
        // The uv follows each point's place in the whole rectangle, so a partial fill uncovers the
        // sprite instead of squeezing it.
        for (Vector2 p : tris) {
            // local y grows upwards and the sprite's top row (uv.y) is its upper edge
            float u = sprite_.uv.x + (p.x - r.x) / r.width * sprite_.uv.width;
            float w = sprite_.uv.y + (1.0f - (p.y - r.y) / r.height) * sprite_.uv.height;
            idx.push_back(static_cast<uint32_t>(v.size()));
            v.push_back({p, col, {u, w}});
        }
        list.AddTriangles(v.data(), v.size(), idx.data(), idx.size(), tex);
        return;
    }

    auto flatTriangles = [&](Color c) {
        std::vector<Vector2> tris = FillTriangles(r);
        std::vector<Vertex> v;
        std::vector<uint32_t> idx;
        for (Vector2 p : tris) {
            idx.push_back(static_cast<uint32_t>(v.size()));
            v.push_back({p, c, {0, 0}});
        }
        if (!v.empty()) list.AddTriangles(v.data(), v.size(), idx.data(), idx.size());
    };
    // col already carries the fade, the state tint and the grey look, so the gradient colours are
    // multiplied by it.
    Color top = useGradient ? asGrey(gradientTop) * col : col;
    Color bottom = useGradient ? asGrey(gradientBottom) * col : col;
    Color outline = asGrey(outlineColor);
    // The outline and shadow leave out the state tint and fade with the group alpha and the
    // widget's own alpha. The shadow also keeps its colour in the grey look.
    outline.a *= alpha * color.a;
    Color shadow = shadowColor;
    shadow.a *= alpha * color.a;
    bool hasShadow = shadowOffset.x != 0 || shadowOffset.y != 0;
    bool plainRect = (shape == ImageShape::Rect || shape == ImageShape::Sprite) && !useGradient;
    // a flat rectangle shows its fill as exact geometry; other shapes are clipped to the filled part
    // (or drawn as a flat fan for radial fills)
    bool radial = isPartial() && fillMethod == FillMethod::Radial360;
    // Exact fills are drawn without shadow or outline.
    bool exact = isPartial() && (radial || plainRect);
    bool clipped = isPartial() && !exact;
    if (clipped) {
        std::vector<Vector2> tris = FillTriangles(r);
        // Leaves before PushClip, so each push is still matched by the PopClip at the end.
        if (tris.empty()) return;
        Vector2 lo = tris[0], hi = tris[0];
        for (Vector2 p : tris) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // Only horizontal and vertical fills get here. Their triangles form one rectangle, so the
        // bounds are exactly the filled part, and the shape's rounded edge survives inside it.
        list.PushClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    Rect sr{r.x + shadowOffset.x, r.y + shadowOffset.y, r.width, r.height};
    switch (shape) {
        case ImageShape::Sprite:  // no sprite set: a plain rectangle
        case ImageShape::Rect:
            if (exact) {
                flatTriangles(col);
                break;
            }
            if (hasShadow) list.AddRect(sr, shadow);
            if (useGradient)
                list.AddRoundedRect(r, 0.0f, top, bottom);
            else
                list.AddRect(r, col);
            if (outlineWidth > 0) list.AddRectOutline(r, outlineWidth, outline);
            break;
        case ImageShape::RoundedRect: {
            if (radial) {
                flatTriangles(col);
                break;
            }
            // The radius is held to half the shorter side: a 100 x 40 rectangle with a radius of
            // 30 uses 20.
            float rad = std::min(cornerRadius, std::min(r.width, r.height) / 2);
            if (hasShadow) list.AddRoundedRect(sr, rad, shadow);
            list.AddRoundedRect(r, rad, top, bottom);
            if (outlineWidth > 0) list.AddRoundedRectOutline(r, rad, outlineWidth, outline);
            break;
        }
        case ImageShape::Circle: {
            Vector2 c = r.center();
            float rad = std::min(r.width, r.height) / 2;
            if (radial) {
                static constexpr float kStart[4] = {-mathf::PI / 2, 0.0f, mathf::PI / 2, mathf::PI};
                float a0 = kStart[std::clamp(fillOrigin, 0, 3)];
                float sweep = fillAmount_ * 2 * mathf::PI;
                // The smaller angle is passed first in both directions; a quarter clockwise from
                // the top gives 0 to 90 degrees.
                if (fillClockwise)
                    list.AddArc(c, rad, a0 - sweep, a0, col);
                else
                    list.AddArc(c, rad, a0, a0 + sweep, col);
                break;
            }
            if (hasShadow) list.AddCircle(c + shadowOffset, rad, shadow);
            list.AddCircle(c, rad, col);
            // Moves the ring inwards by half its width: a radius of 20 and a width of 4 give 18.
            if (outlineWidth > 0) list.AddRing(c, rad - outlineWidth / 2, outlineWidth, outline);
            break;
        }
    }
    if (clipped) list.PopClip();
}

}  // namespace kf::engine
