/*
 * Paints the interface look from rounded rectangles and strokes, both into baked sprites and live
 * on screen. The style functions return PanelStyle values, DrawPanel turns them into shapes, and
 * BakeSprites registers recipes that run these painters under sprite names. SkinPanel and
 * SkinButton call the same DrawPanel on each draw, with a style picked from their current state.
 * The sheet and sample builders lay out UI nodes that show the results. Recipes work with y down
 * and UI nodes with y up, so the shared panel and bar painters ask the draw list which way is up.
 */
#include "art/ui_skin.hpp"

#include <cmath>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf::art {

using engine::Color;
using engine::DrawList;
using engine::GameObject;
using engine::Rect;
using engine::Transform;
using engine::Vector2;

namespace {

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The d entry of the transform scales y, so a negative value means y is flipped and larger y is
// higher on screen.
bool YUp(const DrawList& l) { return l.CurrentTransform().d < 0; }

// Moves each side out by g, so the size changes by twice that; a negative g shrinks the rectangle.
Rect Grow(Rect r, float g) { return {r.x - g, r.y - g, r.width + 2 * g, r.height + 2 * g}; }

// The band of height h along the edge that is higher on screen.
Rect TopBand(const DrawList& l, Rect r, float h) {
    return YUp(l) ? Rect{r.x, r.y + r.height - h, r.width, h} : Rect{r.x, r.y, r.width, h};
}

// Shifts towards the bottom of the screen whichever way y runs, so callers pass a positive
// distance for down.
Rect MoveDown(const DrawList& l, Rect r, float d) {
    r.y += YUp(l) ? -d : d;
    return r;
}

Color Grey(Color c) { return engine::Graphic::ToGrey(c); }

// Greys only the fill; the outline, highlight and shadow keep their values.
PanelStyle GreyStyle(PanelStyle s) {
    s.top = Grey(s.top);
    s.bottom = Grey(s.bottom);
    return s;
}

// The strokes of a bold digit in a unit box (y down).
std::vector<std::vector<Vector2>> DigitStrokes(int d) {
    // Angles are in degrees and run clockwise with y down: 0 is right, 90 the bottom, 270 the top.
    // An end above 360 carries the arc on past the right-hand side.
    auto arc = [](float cx, float cy, float rx, float ry, float a0, float a1) {
        std::vector<Vector2> p;
        const int n = 18;
        for (int i = 0; i <= n; ++i) {
            float a = (a0 + (a1 - a0) * i / n) * engine::mathf::Deg2Rad;
            p.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
        }
        return p;
    };
    auto join = [](std::vector<Vector2> a, std::initializer_list<Vector2> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (d) {
        case 0:
            return {arc(0.5f, 0.5f, 0.28f, 0.37f, 0, 360)};
        case 1:
            return {{{0.32f, 0.27f}, {0.56f, 0.13f}, {0.56f, 0.87f}}};
        case 2:
            // The arc starts at the left, passes over the top and ends at 380, which is 20
            // degrees; the added points then draw the slant and the foot.
            return {join(arc(0.5f, 0.34f, 0.27f, 0.21f, 190, 380), {{0.22f, 0.87f}, {0.8f, 0.87f}})};
        case 3:
            // The upper arc ends at y 0.49 and the lower one starts at y 0.47, both at x 0.5, so
            // the two bowls meet in the middle.
            return {arc(0.5f, 0.31f, 0.25f, 0.18f, 200, 450), arc(0.5f, 0.67f, 0.29f, 0.2f, 270, 520)};
        case 4:
            // One stroke: up the stem, down the slant to the left, then across the bar.
            return {{{0.64f, 0.87f}, {0.64f, 0.13f}, {0.2f, 0.64f}, {0.84f, 0.64f}}};
        case 5: {
            std::vector<Vector2> top = {{0.76f, 0.13f}, {0.32f, 0.13f}, {0.28f, 0.46f}};
            // At 235 degrees the bowl begins near (0.34, 0.46), close to the last point of the top
            // part, so the two join into one stroke.
            auto bowl = arc(0.5f, 0.65f, 0.28f, 0.23f, 235, 500);
            top.insert(top.end(), bowl.begin(), bowl.end());
            return {top};
        }
        case 6:
            return {{{0.7f, 0.13f}, {0.3f, 0.55f}}, arc(0.5f, 0.66f, 0.25f, 0.22f, 0, 360)};
        case 7:
            return {{{0.2f, 0.13f}, {0.8f, 0.13f}, {0.42f, 0.87f}}};
        case 8:
            return {arc(0.5f, 0.3f, 0.21f, 0.17f, 0, 360), arc(0.5f, 0.68f, 0.27f, 0.2f, 0, 360)};
        // Draws the 9, and also whatever falls outside 0 to 8.
        default:
            return {arc(0.5f, 0.34f, 0.25f, 0.22f, 0, 360), {{0.75f, 0.36f}, {0.38f, 0.87f}}};
    }
}

// Draws the digit in three passes: a wide dark rim, an orange body and a yellow upper half. Widths
// follow the box height: at 64 the rim is 17.3 wide and the body 9.6, leaving about 3.8 of dark on
// each side. The box must be y down, as the strokes are.
void DrawDigit(DrawList& l, int d, Rect box) {
    auto map = [&](const std::vector<Vector2>& s) {
        std::vector<Vector2> out;
        for (auto p : s) out.push_back({box.x + p.x * box.width, box.y + p.y * box.height});
        return out;
    };
    const float h = box.height;
    const auto strokes = DigitStrokes(d);
    // The rims of the whole digit go down before its bodies, so where strokes cross no dark line
    // cuts through the fill.
    for (auto& s : strokes) l.AddPolyline(map(s), h * 0.27f, Color::Hex(0x2A0E08));
    for (auto& s : strokes) l.AddPolyline(map(s), h * 0.15f, Color::Hex(0xFF7A1A));
    // The clip ends at the middle of the box. It reaches a full height beyond the other sides so
    // that only this edge cuts the thick strokes.
    l.PushClip({box.x - h, box.y - h, box.width + 2 * h, h + box.height * 0.5f});
    for (auto& s : strokes) l.AddPolyline(map(s), h * 0.15f, Color::Hex(0xFFE04A));
    l.PopClip();
}

}  // namespace

// The plain panel is PanelStyle with its default values, so changing those defaults changes this
// look too.
PanelStyle UiSkin::Panel() { return {}; }

PanelStyle UiSkin::DarkPanel() {
    PanelStyle s;
    s.top = Color::Hex(0x262C40);
    s.bottom = Color::Hex(0x141826);
    s.edgeLight = Color(1, 1, 1, 0.25f);
    return s;
}

// Sets only what differs from the defaults. The two tones share radius and shadow, so they differ
// in colour but not in shape.
PanelStyle UiSkin::Button(ButtonTone tone) {
    PanelStyle s;
    if (tone == ButtonTone::Warm) {
        s.top = Color::Hex(0xFFB23C);
        s.bottom = Color::Hex(0xE0581C);
        s.outline = Color::Hex(0x4A1A0C);
    } else {
        s.top = Color::Hex(0x4AC8FF);
        s.bottom = Color::Hex(0x1E64D8);
        s.outline = Color::Hex(0x0C1C48);
    }
    s.edgeLight = Color(1, 1, 1, 0.6f);
    s.radius = 16;
    s.shadow = 5;
    return s;
}

// Uses the same radius and shadow as Button, so a button that gets locked keeps its outline on
// screen.
PanelStyle UiSkin::Locked() {
    PanelStyle s;
    s.top = Color::Hex(0x9096A2);
    s.bottom = Color::Hex(0x5A5E6A);
    s.outline = Color::Hex(0x22242A);
    s.edgeLight = Color(1, 1, 1, 0.3f);
    s.radius = 16;
    s.shadow = 5;
    return s;
}

// Works on its own copy and changes colours only; the sinking comes from the drop that callers
// pass to DrawPanel.
PanelStyle UiSkin::Pressed(PanelStyle s) {
    s.top = Darker(s.top, 0.8f);
    s.bottom = Darker(s.bottom, 0.8f);
    s.edgeLight.a *= 0.5f;
    return s;
}

// Paints shadow, outline, fill, gloss and edge light in that order, each over the last. A drop
// lowers the panel and pulls the shadow up by the same amount: with shadow 5 and drop 2 the panel
// sits 2 below r and the shadow 3, so just 1 of the shift is left between them.
void UiSkin::DrawPanel(DrawList& l, Rect r, const PanelStyle& s, float drop) {
    const float shadow = std::max(0.0f, s.shadow - drop);
    if (shadow > 0 && s.shadowAlpha > 0) {
        // Three copies, grown by 1, 3 and 5 and each with a third of the alpha, overlap in the
        // middle and thin out at the rim, which gives a soft edge without a blur.
        for (int i = 0; i < 3; ++i) {
            Rect sr = MoveDown(l, Grow(r, 1.0f + i * 2.0f), shadow);
            l.AddRoundedRect(sr, s.radius + 1 + i * 2, Color(0, 0, 0, s.shadowAlpha / 3));
        }
    }
    // This has to follow the shadow, which is placed from the rectangle before it drops.
    r = MoveDown(l, r, drop);
    l.AddRoundedRect(r, s.radius, s.outline);
    Rect in = Grow(r, -s.outlineWidth);
    // The inner radius shrinks with the outline so the rim keeps an even width around corners; the
    // floor of 2 stops it from reaching zero or less.
    const float ir = std::max(2.0f, s.radius - s.outlineWidth);
    l.AddRoundedRect(in, ir, s.top, s.bottom);
    // The highlight band: a soft gloss over the upper part and a light line along the top edge.
    Rect gloss = TopBand(l, Grow(in, -2), in.height * 0.45f);
    l.AddRoundedRect(gloss, ir, Color(1, 1, 1, 0.16f), Color(1, 1, 1, 0.02f));
    // The inset keeps the light line clear of the rounded corners. Capping it at a fifth of the
    // width leaves at least 60% of a narrow panel for the line. The inset also lowers the line
    // from the top.
    Rect edge = TopBand(l, Grow(in, -std::min(ir * 0.6f, in.width * 0.2f)), 3);
    edge = MoveDown(l, edge, 2);
    l.AddRoundedRect(edge, 1.5f, s.edgeLight);
}

// Draws an optional groove and then the fill, which grows from the left. With a fill of 0 or less
// only the groove appears, and nothing at all if track is off.
void UiSkin::DrawBar(DrawList& l, Rect r, float fill, Color top, Color bottom, bool track) {
    const float rad = r.height * 0.5f;
    if (track) {
        l.AddRoundedRect(Grow(r, 3), rad + 3, Color::Hex(0x0A0A12));
        l.AddRoundedRect(r, rad, Color::Hex(0x1A1C2A), Color::Hex(0x2A2E40));
    }
    fill = engine::mathf::Clamp01(fill);
    if (fill <= 0) return;
    Rect f = Grow(r, -2);
    // The width is scaled after the inset, so a full bar keeps its 2 px gap at the right. A 392
    // wide bar has 388 to fill, and half of it is 194.
    f.width *= fill;
    // Half the width caps the radius so a nearly empty bar keeps valid corners: a fill 10 wide
    // gets a radius of 5 at most.
    l.AddRoundedRect(f, std::min(rad - 2, f.width * 0.5f), top, bottom);
    Rect g = TopBand(l, Grow(f, -2), f.height * 0.4f);
    l.AddRoundedRect(g, g.height * 0.5f, Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0.1f));
}

// Names the panels, buttons, bars, frames, tabs and toggles that BakeSprites registers. The two
// are kept in step by hand, so a sprite renamed there has to be renamed here. The number sprites
// are named by digit and stand apart from this list.
const std::vector<std::string>& UiSkin::SpriteNames() {
    static const std::vector<std::string> names = {
        "ui/panel",      "ui/panel_dark", "ui/btn_warm", "ui/btn_warm_pressed", "ui/btn_cool",  "ui/btn_cool_pressed",
        "ui/btn_locked", "ui/bar_track",  "ui/bar_hp",   "ui/bar_hp_delay",     "ui/bar_ki",    "ui/frame",
        "ui/frame_dead", "ui/tab_on",     "ui/tab_off",  "ui/toggle_on",        "ui/toggle_off"};
    return names;
}

// Registers one recipe per sprite name together with its size in pixels. The recipes capture their
// values by copy, since they may run after these helpers have returned.
void UiSkin::BakeSprites() {
    auto panel = [](const std::string& name, int w, int h, PanelStyle s, float drop = 0) {
        // The margins hold the shadow: 10 px are free below the panel, just enough for a shadow of
        // 5 whose widest copy grows by 5, and the 6 px at the sides cover the same growth.
        ArtSprites::AddRecipe(name, w, h, [=](DrawList& l) { DrawPanel(l, {6, 4, w - 12.0f, h - 14.0f}, s, drop); });
    };
    panel("ui/panel", 256, 176, Panel());
    panel("ui/panel_dark", 256, 176, DarkPanel());
    panel("ui/btn_warm", 240, 96, Button(ButtonTone::Warm));
    panel("ui/btn_warm_pressed", 240, 96, Pressed(Button(ButtonTone::Warm)), 2);
    panel("ui/btn_cool", 240, 96, Button(ButtonTone::Cool));
    panel("ui/btn_cool_pressed", 240, 96, Pressed(Button(ButtonTone::Cool)), 2);
    panel("ui/btn_locked", 240, 96, Locked());
    auto bar = [](const std::string& name, Color top, Color bottom, bool track, float fill) {
        ArtSprites::AddRecipe(name, 400, 40, [=](DrawList& l) {
            DrawBar(l, {4, 4, 392, 32}, fill, top, bottom, track);
        });
    };
    // With a fill of 0 DrawBar stops after the groove, so the two clear colours are not used.
    bar("ui/bar_track", Color::clear(), Color::clear(), true, 0);
    // The coloured bars are baked full and without a groove; Bar below shows part of one through
    // the image's fill amount.
    bar("ui/bar_hp", Color::Hex(0x9CFF5A), Color::Hex(0x2AB830), false, 1);
    bar("ui/bar_hp_delay", Color::Hex(0xFFF2E0), Color::Hex(0xFF4A3A), false, 1);
    bar("ui/bar_ki", Color::Hex(0x8AF4FF), Color::Hex(0x1E8AE8), false, 1);
    auto frame = [](const std::string& name, Color ring, Color inner) {
        ArtSprites::AddRecipe(name, 128, 128, [=](DrawList& l) {
            Rect r{7, 7, 114, 114};
            // The frame is made of outlines only, so its middle stays transparent and the portrait
            // under it shows through.
            l.AddRoundedRectOutline(Grow(r, 3), 23, 4, Color::Hex(0x0A0A12));
            l.AddRoundedRectOutline(r, 20, 9, Color::Lerp(ring, Color::white(), 0.3f));
            l.AddRoundedRectOutline(Grow(r, -3), 17, 5, ring);
            l.AddRoundedRectOutline(Grow(r, -8), 13, 3, inner);
            l.AddRoundedRect({r.x + 14, r.y + 2, r.width - 28, 3}, 1.5f, Color(1, 1, 1, 0.75f));
        });
    };
    frame("ui/frame", Color::Hex(0xE8A826), Color::Hex(0x6A4A10));
    frame("ui/frame_dead", Color::Hex(0x55555E), Color::Hex(0x1A1A20));
    auto tab = [](const std::string& name, PanelStyle s) {
        // The style was passed by value, so the smaller radius applies to this tab alone.
        s.radius = 14;
        ArtSprites::AddRecipe(name, 180, 68, [=](DrawList& l) { DrawPanel(l, {4, 4, 172, 56}, s); });
    };
    tab("ui/tab_on", Button(ButtonTone::Warm));
    tab("ui/tab_off", DarkPanel());
    auto toggle = [](const std::string& name, bool on) {
        ArtSprites::AddRecipe(name, 104, 56, [=](DrawList& l) {
            Rect r{6, 8, 92, 40};
            l.AddRoundedRect(Grow(r, 3), 23, Color::Hex(0x0A0A12));
            l.AddRoundedRect(r, 20, on ? Color::Hex(0x6AE85A) : Color::Hex(0x4A4E5E),
                             on ? Color::Hex(0x2A9A30) : Color::Hex(0x2A2E3A));
            // The knob's centre stays 20 px from its end of the track, at x 78 when on and 26 when
            // off. With a radius of 17 it leaves 3 px of track around it.
            Vector2 knob{on ? r.x + r.width - 20 : r.x + 20, r.y + 20};
            l.AddCircle({knob.x, knob.y + 2}, 17, Color(0, 0, 0, 0.35f));
            l.AddCircle(knob, 17, Color::Hex(0x0A0A12));
            l.AddRadialGlow({knob.x - 4, knob.y - 5}, 20, Color::white(), Color::Hex(0xB8C0CC),
                            engine::BlendMode::Alpha);
        });
    };
    toggle("ui/toggle_on", true);
    toggle("ui/toggle_off", false);
    for (int d = 0; d < 10; ++d)
        ArtSprites::AddRecipe("ui/num_" + std::to_string(d), 64, 80, [d](DrawList& l) {
            // The 8 px margin leaves room for the thick strokes, which reach outside the points
            // they follow.
            DrawDigit(l, d, {8, 8, 48, 64});
        });
}

// ---------------------------------------------------------------------------------------------

void SkinPanel::Draw(DrawList& list, float alpha) {
    // Works on a copy, so greying lasts for this draw only and the panel's own style stays as it
    // was set.
    PanelStyle s = style;
    if (stateGrey()) s = GreyStyle(s);
    // The tint multiplies whatever is drawn until PopTint, so the panel fades and takes its colour
    // as a whole; the pair has to stay balanced.
    list.PushTint(Color(1, 1, 1, alpha) * stateTint() * color);
    UiSkin::DrawPanel(list, rectTransform()->rect(), s);
    list.PopTint();
}

// Picks the look from the button's state on each draw. Without a Button component it counts as
// interactable. Locked or disabled wins over pressed, so such a button doesn't sink even when
// showPressed is set.
void SkinButton::Draw(DrawList& list, float alpha) {
    auto* b = gameObject()->GetComponent<engine::Button>();
    const bool interactable = b ? b->interactable() : true;
    const bool pressed = (showPressed || (b && b->isPressed())) && interactable && !locked;
    PanelStyle s = locked || !interactable ? UiSkin::Locked() : UiSkin::Button(tone);
    if (pressed) s = UiSkin::Pressed(s);
    list.PushTint(Color(1, 1, 1, alpha) * color);
    // The drop of 2 matches the baked pressed sprites, so live and baked buttons sink equally far.
    UiSkin::DrawPanel(list, rectTransform()->rect(), s, pressed ? 2.0f : 0.0f);
    list.PopTint();
}

// ---------------------------------------------------------------------------------------------

namespace {

// With the default anchor at the parent's lower left and the pivot in the middle, `at` is the
// node's centre measured from that corner, y up.
GameObject* UiNode(const char* name, Transform* parent, Vector2 at, Vector2 size, Vector2 anchor = {0, 0}) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchor(anchor);
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return go;
}

// Keeps the sprite's proportions within the given size; callers that want it stretched switch
// preserveAspect off on the result. It also ignores the pointer, so a picture doesn't block what
// lies under it.
engine::Image* Picture(Transform* parent, const std::string& sprite, Vector2 at, Vector2 size) {
    auto* img = UiNode("Image", parent, at, size)->AddComponent<engine::Image>();
    img->SetSprite(ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

engine::Text* Words(Transform* parent, const std::string& text, Vector2 at, float size, Color color = Color::white(),
                    Vector2 box = {300, 40}) {
    auto* t = UiNode("Text", parent, at, box)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->fontStyle = engine::FontStyle::Bold;
    t->color = color;
    t->outline = true;
    t->outlineColor = Color::Hex(0x0A0A12);
    t->raycastTarget = false;
    return t;
}

// Stretches the sprite to the full size and then reveals only the given share of it, so the
// rounded end is cut off rather than squeezed as the bar empties.
engine::Image* Bar(Transform* parent, const std::string& sprite, Vector2 at, Vector2 size, float fill, bool fromRight) {
    engine::Image* img = Picture(parent, sprite, at, size);
    img->preserveAspect = false;
    img->type = engine::ImageType::Filled;
    img->fillMethod = engine::FillMethod::Horizontal;
    img->fillOrigin = fromRight ? engine::FillOrigin::Right : engine::FillOrigin::Left;
    img->SetFillAmount(fill);
    return img;
}

// One layout serves both sides: dir flips the horizontal offsets around x. The avatar lands at 200
// - 110 = 90 for the player and 1080 + 110 = 1190 for the enemy, with the bars towards the middle.
// The enemy's bars also fill from the right.
void StatusPanel(Transform* c, bool player) {
    const float x = player ? 200 : 1080;
    const float dir = player ? 1 : -1;
    Picture(c, "ui/panel_dark", {x + dir * 70, 650}, {470, 120})->preserveAspect = false;
    auto* face = UiNode("Avatar", c, {x - dir * 110, 650}, {84, 84})->AddComponent<engine::Image>();
    // Needs at least one hero avatar and four enemy avatars; at throws if the enemy list is
    // shorter.
    face->SetSprite(player ? Sprites::HeroAvatars().front() : Sprites::EnemyAvatars().at(3));
    face->raycastTarget = false;
    Picture(c, "ui/frame", {x - dir * 110, 650}, {100, 100});
    Bar(c, "ui/bar_track", {x + dir * 90, 668}, {300, 32}, 1, !player);
    // The delayed bar goes under the health bar, so the part between 0.58 and 0.72 shows as the
    // damage just taken.
    Bar(c, "ui/bar_hp_delay", {x + dir * 90, 668}, {300, 32}, 0.72f, !player);
    Bar(c, "ui/bar_hp", {x + dir * 90, 668}, {300, 32}, 0.58f, !player);
    Bar(c, "ui/bar_track", {x + dir * 50, 630}, {220, 22}, 1, !player);
    Bar(c, "ui/bar_ki", {x + dir * 50, 630}, {220, 22}, player ? 0.8f : 0.35f, !player);
    Words(c, player ? "KI 240" : "KI 105", {x + dir * 210, 630}, 20, Color::Hex(0x9AF0FF), {120, 30});
}

}  // namespace

void UiSkin::BuildIconSheet(Transform* c) {
    const auto& icons = ArtSprites::IconNames();
    const auto& buttons = ArtSprites::BattleButtonNames();
    Words(c, "ICONS", {90, 690}, 26);
    for (size_t i = 0; i < icons.size(); ++i) {
        // Six icons to a row, with rows going down from y 580. Index 7 is column 1, row 1, and
        // lands at (310, 410).
        Vector2 at{110.0f + (i % 6) * 200.0f, 580.0f - (i / 6) * 170.0f};
        Picture(c, icons[i], at, {112, 112});
        // Cuts the five characters of "icon/" off the label; the buttons below lose the four of
        // "btn/" in the same way.
        Words(c, icons[i].substr(5), at + Vector2{0, -76}, 18, Color::Hex(0xDDE4F0));
    }
    Words(c, "BATTLE BUTTONS", {150, 290}, 22);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Eight to a row here, so index 9 lands at (240, 77).
        Vector2 at{90.0f + (i % 8) * 150.0f, 205.0f - (i / 8) * 128.0f};
        Picture(c, buttons[i], at, {100, 100});
        Words(c, buttons[i].substr(4), at + Vector2{0, -58}, 15, Color::Hex(0xDDE4F0));
    }
}

// Fills the canvas with fixed sample values. Nodes under c use canvas coordinates, while those
// under p count from the lower left of the 560 by 420 panel, whose centre line is x 280.
void UiSkin::BuildSampleScreen(Transform* c) {
    StatusPanel(c, true);
    StatusPanel(c, false);
    // A reward panel with rows, tabs and buttons.
    auto* panel = UiNode("Panel", c, {640, 350}, {560, 420})->AddComponent<SkinPanel>();
    panel->raycastTarget = false;
    Transform* p = panel->transform();
    Words(p, "DAILY REWARDS", {280, 385}, 30, Color::Hex(0xFFE7A0), {400, 44});
    const char* tabs[] = {"ui/tab_on", "ui/tab_off", "ui/tab_off"};
    const char* tabNames[] = {"Daily", "Weekly", "Events"};
    for (int i = 0; i < 3; ++i) {
        Picture(p, tabs[i], {110.0f + i * 170, 330}, {160, 56});
        Words(p, tabNames[i], {110.0f + i * 170, 334}, 22, i == 0 ? Color::white() : Color::Hex(0x9AA4C0));
    }
    const char* rowIcons[] = {"icon/coin", "icon/gem", "icon/key_epic", "icon/spin_ticket"};
    const char* rowText[] = {"x 2,500", "x 120", "x 1", "x 3"};
    for (int i = 0; i < 4; ++i) {
        Vector2 at{80.0f + i * 133, 240};
        Picture(p, "ui/panel_dark", at, {120, 120})->preserveAspect = false;
        Picture(p, rowIcons[i], at + Vector2{0, 10}, {76, 76});
        Words(p, rowText[i], at + Vector2{0, -40}, 20, Color::Hex(0xFFF2C0), {120, 30});
    }
    Words(p, "Sound", {90, 140}, 22);
    Picture(p, "ui/toggle_on", {190, 140}, {92, 50});
    Words(p, "Music", {320, 140}, 22);
    Picture(p, "ui/toggle_off", {420, 140}, {92, 50});
    struct Btn {
        ButtonTone tone;
        bool locked;
        bool pressed;
        const char* text;
        float x;
    };
    // Shows the normal, pressed and locked looks side by side; the pressed one is forced through
    // showPressed, as no pointer holds it down.
    const Btn btns[] = {{ButtonTone::Warm, false, false, "CLAIM", 95},
                        {ButtonTone::Warm, false, true, "PRESSED", 220},
                        {ButtonTone::Cool, false, false, "LATER", 345},
                        {ButtonTone::Cool, true, false, "LOCKED", 470}};
    for (const Btn& b : btns) {
        GameObject* go = UiNode("Button", p, {b.x, 60}, {118, 62});
        auto* face = go->AddComponent<SkinButton>();
        face->tone = b.tone;
        face->locked = b.locked;
        face->showPressed = b.pressed;
        // SkinButton looks this component up when it draws, so it may be added after the face.
        go->AddComponent<engine::Button>();
        // The label sits at the centre of the 118 by 62 button and moves down by 2 when pressed,
        // in step with the panel's drop.
        Words(go->transform(), b.text, {59, b.pressed ? 29.0f : 31.0f}, 20, Color::white(), {118, 40});
    }
    // Battle controls along the bottom.
    const char* bl[] = {"btn/dash", "btn/charge", "btn/block"};
    for (int i = 0; i < 3; ++i) Picture(c, bl[i], {90.0f + i * 120, 80}, {104, 104});
    Picture(c, "btn/attack", {1180, 100}, {150, 150});
    const char* br[] = {"btn/ki", "btn/ultimate", "btn/ultra_locked", "btn/switch"};
    // Positions pair with the names above by index, so the two arrays and the loop's count must
    // change together.
    const Vector2 brAt[] = {{1040, 60}, {1060, 190}, {1170, 250}, {960, 150}};
    for (int i = 0; i < 4; ++i) Picture(c, br[i], brAt[i], {96, 96});
    Words(c, "UI SKIN", {90, 560}, 24);
    // A hit counter reading 27, and the digits.
    Picture(c, "ui/num_2", {1100, 470}, {64, 80});
    // The sprites are 64 wide but stand 50 apart: their 8 px side margins overlap, leaving 2 px
    // between the digit boxes.
    Picture(c, "ui/num_7", {1150, 470}, {64, 80});
    Words(c, "HITS", {1220, 450}, 26, Color::Hex(0xFFE04A), {120, 40});
    // At half size the digit boxes are 24 wide, so a step of 26 again leaves a gap of 2.
    for (int d = 0; d < 10; ++d) Picture(c, "ui/num_" + std::to_string(d), {60.0f + d * 26.0f, 480}, {32, 40});
}

}  // namespace kf::art
