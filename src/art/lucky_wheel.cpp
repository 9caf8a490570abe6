/*
 * Paints an eight-wedge wheel and its pointer from flat shapes laid back to front, so each later
 * shape trims the one below it. Sizes are shares of the widget's rect and scale with it.
 * SegmentCentre uses the same angle formula as the wedge loop in Draw, which keeps content placed
 * with it in the middle of its wedge. A change of the segment count must also reach the fixed 45
 * and 22.5 degree steps.
 */
#include "art/lucky_wheel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/rect_transform.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::art {

using engine::Color;
using engine::Vector2;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
float Rad(float deg) { return deg * kPi / 180.0f; }
}  // namespace

// The result is an offset from the wheel's centre, clockwise in a y-up space: with radius 100 and
// fraction 0.6, segment 0 gives (0, 60) and segment 2 gives (60, 0).
Vector2 LuckyWheel::SegmentCentre(int i, float radius, float fraction) {
    const float a = Rad(90.0f - 45.0f * static_cast<float>(i));
    return {std::cos(a) * radius * fraction, std::sin(a) * radius * fraction};
}

void LuckyWheel::Draw(engine::DrawList& l, float alpha) {
    const engine::Rect r = rectTransform()->rect();
    const Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float radius = std::min(r.width, r.height) * 0.5f;
    l.PushTint(Color(1, 1, 1, alpha) * color);
    l.AddCircle({c.x, c.y - radius * 0.03f}, radius, Color{0, 0, 0, 0.35f});  // shadow
    l.AddCircle(c, radius, Color::Hex(0x3a1d0c));                             // outline
    l.AddCircle(c, radius * 0.97f, Color::Hex(0xe0a028));                     // gold rim
    l.AddRing(c, radius * 0.955f, radius * 0.012f, Color::Hex(0xffe9a0));
    const float inner = radius * 0.86f;
    l.AddCircle(c, inner + radius * 0.015f, Color::Hex(0x3a1d0c));
    static const std::array<Color, 2> kWedge = {Color::Hex(0xd8343c), Color::Hex(0x2a58c8)};
    static const std::array<Color, 2> kBand = {Color::Hex(0xf06a5a), Color::Hex(0x5a86ea)};
    // The two colours alternate all the way round only because the count is even: segment 7 takes
    // the odd colour next to segment 0's even one.
    for (int i = 0; i < kSegments; ++i) {
        const float mid = 90.0f - 45.0f * static_cast<float>(i);
        const float a0 = Rad(mid - 22.5f), a1 = Rad(mid + 22.5f);
        l.AddArc(c, inner, a0, a1, kWedge[static_cast<size_t>(i % 2)]);
        // One highlight band along the outer edge of each wedge.
        l.AddArc(c, inner * 0.97f, a0 + 0.02f, a1 - 0.02f, kBand[static_cast<size_t>(i % 2)]);
        l.AddArc(c, inner * 0.90f, a0 + 0.02f, a1 - 0.02f, kWedge[static_cast<size_t>(i % 2)]);
    }
    // Borders need their own pass, since a wedge drawn later would cover part of a line drawn
    // earlier. Adding 22.5 gives the border shared with the previous segment: 112.5 degrees for
    // segment 0.
    for (int i = 0; i < kSegments; ++i) {
        const float a = Rad(90.0f - 45.0f * static_cast<float>(i) + 22.5f);
        const Vector2 dir{std::cos(a), std::sin(a)};
        l.AddLine(c, {c.x + dir.x * inner, c.y + dir.y * inner}, radius * 0.018f, Color::Hex(0x3a1d0c));
        // 0.915 is halfway between the wedge edge at 0.86 and the gold disc's edge at 0.97.
        const Vector2 stud{c.x + dir.x * radius * 0.915f, c.y + dir.y * radius * 0.915f};
        l.AddCircle(stud, radius * 0.035f, Color::Hex(0x3a1d0c));
        l.AddCircle(stud, radius * 0.026f, Color::Hex(0xfff6c8));
    }
    l.AddCircle(c, radius * 0.17f, Color::Hex(0x3a1d0c));
    l.AddCircle(c, radius * 0.15f, Color::Hex(0xe0a028));
    l.AddCircle({c.x, c.y + radius * 0.03f}, radius * 0.09f, Color::Hex(0xffe9a0));
    l.PopTint();
}

void LuckyWheelPointer::Draw(engine::DrawList& l, float alpha) {
    const engine::Rect r = rectTransform()->rect();
    // The tip points to the wheel below: in a y-up space the bottom edge has the lower y.
    const bool yUp = l.CurrentTransform().d < 0;
    const float top = yUp ? r.y + r.height : r.y, bottom = yUp ? r.y : r.y + r.height;
    const float cx = r.x + r.width * 0.5f;
    l.PushTint(Color(1, 1, 1, alpha) * color);
    const std::array<Vector2, 3> outline = {Vector2{r.x, top}, Vector2{r.x + r.width, top}, Vector2{cx, bottom}};
    l.AddConvexPolygon(outline, Color::Hex(0x3a1d0c));
    const float inset = r.width * 0.14f;
    // Steps from the top edge towards the tip in either space, so the same offsets serve both. At
    // width 100 the inset is 14: the fill starts 9.8 from the top and ends 22.4 before the tip.
    const float dir = yUp ? -1.0f : 1.0f;
    const std::array<Vector2, 3> fill = {Vector2{r.x + inset, top + dir * inset * 0.7f},
                                         Vector2{r.x + r.width - inset, top + dir * inset * 0.7f},
                                         Vector2{cx, bottom - dir * inset * 1.6f}};
    l.AddConvexPolygon(fill, Color::Hex(0xffd24a));
    l.AddCircle({cx, top + dir * r.height * 0.25f}, r.width * 0.12f, Color::Hex(0xfff6c8));
    l.PopTint();
}

}  // namespace kf::art
