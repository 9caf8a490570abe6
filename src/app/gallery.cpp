/*
 * Builds a review screen that shows samples of the engine's drawing, text, widgets, touch input
 * and tweens on one board. The registered scene builder either hands over to the art hook or makes
 * a canvas, a scaled board and a camera, then fills one panel after another. World objects and
 * canvas panels share board coordinates, so a sample drawn by the camera sits under its canvas
 * caption. Live parts run from small per-frame callbacks, which hold weak references to widgets
 * and skip their work once a widget is gone.
 */
#include "app/gallery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/textures.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"

namespace kf::app {

using namespace kf::engine;

namespace {

// ---------------------------------------------------------------------------------------------
// Look

namespace palette {
// The hex values are 0xRRGGBB, and an optional second argument is the alpha. kPanelLight uses it
// at 0.55, so the light edge lets the panel's gradient show through.
constexpr Color kScreen = Color::Hex(0x10141f);
constexpr Color kPanelTop = Color::Hex(0x33426a);
constexpr Color kPanelBottom = Color::Hex(0x1d2640);
constexpr Color kPanelEdge = Color::Hex(0x080b14);
constexpr Color kPanelLight = Color::Hex(0x7488c0, 0.55f);
constexpr Color kCaption = Color::Hex(0xffd36a);
constexpr Color kInk = Color::Hex(0xeef2ff);
constexpr Color kMuted = Color::Hex(0xa6b2d6);
constexpr Color kWell = Color::Hex(0x0d1222);
constexpr Color kWarmTop = Color::Hex(0xffb340);
constexpr Color kWarmBottom = Color::Hex(0xe0591c);
constexpr Color kCoolTop = Color::Hex(0x52b8ff);
constexpr Color kCoolBottom = Color::Hex(0x2a5fd0);
constexpr Color kGreen = Color::Hex(0x58d27c);
constexpr Color kRed = Color::Hex(0xff5a4a);
constexpr Color kGold = Color::Hex(0xffd84a);
constexpr Color kViolet = Color::Hex(0xb57aff);
}  // namespace palette

// The gallery is laid out on a 1280x720 board centred in the canvas; the world camera shows 100
// canvas units per world unit around the same centre, so world things line up with the panels.
constexpr float kBoardW = 1280, kBoardH = 720;
// W() divides by this after moving the origin to the board's centre and flipping y. Board point
// (640, 360) becomes (0, 0) and (322, 176) becomes (-3.18, 1.84). The camera's size is derived
// from the same constant, so a change here moves the world objects and the camera together, but
// sizes written directly in world units would no longer match the board.
constexpr float kUnitsPerWorld = 100;

// A board point (x right, y down from the top left) in world units.
Vector2 W(float bx, float by) { return {(bx - kBoardW / 2) / kUnitsPerWorld, (kBoardH / 2 - by) / kUnitsPerWorld}; }

// ---------------------------------------------------------------------------------------------
// Small widgets of the gallery's own

// Outline of a rounded rectangle with nothing inside: a frame the world shows through.
class OutlineFrame : public Graphic {
public:
    // The frame covers the whole see-through panel, so it must not count as the thing under the
    // pointer.
    OutlineFrame() { raycastTarget = false; }
    float radius = 10, thickness = 2;
    void Draw(DrawList& list, float alpha) override {
        list.AddRoundedRectOutline(rectTransform()->rect(), radius, thickness, DrawColor(alpha, false));
    }
};

// A filled polygon given in units of the rectangle (-0.5..0.5 on both axes): stars, arrows, icons.
class PolygonGraphic : public Graphic {
public:
    // The y axis points up here: (-0.5, -0.5) is the bottom left corner of the rectangle and (0.5,
    // 0.5) the top right. Points beyond that range are drawn outside the rectangle, as Draw does
    // not clamp them.
    std::vector<Vector2> points;
    void Draw(DrawList& list, float alpha) override {
        Rect r = rectTransform()->rect();
        std::vector<Vector2> p;
        p.reserve(points.size());
        // Adding 0.5 turns the centred units into a 0..1 share of the rectangle. In a 40 by 40
        // box, u.x = 0.25 lands 30 units from the left edge. The shape stretches with the box, so
        // a star needs a square one.
        for (Vector2 u : points) p.push_back({r.x + (u.x + 0.5f) * r.width, r.y + (u.y + 0.5f) * r.height});
        list.AddPolygon(p, DrawColor(alpha, stateGrey()));
    }
};

// A padlock drawn from primitives: the lock look of a touch button.
class LockIcon : public Graphic {
public:
    LockIcon() { raycastTarget = false; }
    void Draw(DrawList& list, float alpha) override {
        Rect r = rectTransform()->rect();
        Color body = DrawColor(alpha, false);
        // The fixed colours take their alpha from the drawn body colour, so the whole padlock
        // fades together when its group or parent fades.
        Color dark = Color::Hex(0x1a1d26, body.a);
        float w = r.width, h = r.height;
        Vector2 c = r.center();
        // The shackle is a full ring whose lower half is hidden later by the body. Its centre is
        // 0.5 + 0.08 = 0.58 of the height above the bottom, exactly where the body's top edge
        // lies. The wider dark ring goes first and shows on both sides of the lighter one as an
        // outline, so the order of these calls matters.
        list.AddRing({c.x, c.y + h * 0.08f}, w * 0.26f, w * 0.12f, dark);
        list.AddRing({c.x, c.y + h * 0.08f}, w * 0.26f, w * 0.07f, body);
        Rect b{c.x - w * 0.42f, r.y, w * 0.84f, h * 0.58f};
        // This rectangle is 1.5 units larger on each side than the body painted over it, which
        // leaves a dark rim. It has to come before the body and after the rings.
        list.AddRoundedRect({b.x - 1.5f, b.y - 1.5f, b.width + 3, b.height + 3}, w * 0.12f, dark);
        list.AddRoundedRect(b, w * 0.1f, Color::Hex(0xffe08a, body.a), Color::Hex(0xd09a2a, body.a));
        list.AddCircle({c.x, b.y + b.height * 0.58f}, w * 0.09f, dark);
        list.AddRect({c.x - w * 0.04f, b.y + b.height * 0.22f, w * 0.08f, b.height * 0.34f}, dark);
    }
};

// Runs a function once a frame, after the widgets' own updates (read-outs, demos).
class EveryFrame : public Component {
public:
    // It may stay empty, in which case the frame does nothing. The builders assign it after adding
    // the component, and their functions capture Ref handles instead of plain pointers, because
    // the component can outlive a widget it reads.
    std::function<void()> fn;
    void LateUpdate() override {
        if (fn) fn();
    }
};

// Keeps a button held down, to show the pressed look next to the normal one.
class HoldPressed : public Component {
public:
    // The press is given again whenever the button is found released, not just once. If someone
    // taps the sample and lets go, the next LateUpdate presses it again, so it keeps its pressed
    // look.
    void LateUpdate() override {
        auto* b = GetComponent<Button>();
        if (!b || b->isPressed()) return;
        PointerEventData e;
        b->OnPointerDown(e);
    }
};

// Keys of the review screen: F11 switches full screen, the back key (Escape) closes it.
class GalleryKeys : public Component {
public:
    // Both keys are polled here once a frame. Quit ends the engine's frame loop, and with it the
    // run, as the gallery has no other scene to go back to.
    void Update() override {
        if (Input::GetKeyDown(Key::F11)) RenderSystem::ToggleFullscreen();
        if (EventSystem::BackPressed()) Engine::I().Quit();
    }
};

// ---------------------------------------------------------------------------------------------
// Building blocks

// An element at r in its parent (x right and y down from the parent's top left corner).
RectTransform* Place(Transform* parent, const std::string& name, Rect r) {
    // Anchor and pivot are both set to the top left corner, so the anchored position is the offset
    // between the two corners. Canvas y points up, which is why r.y is negated: {14, 38, 120, 46}
    // ends up at (14, -38). Code that later moves the pivot, as the spinning star does, must set
    // the position again or the element jumps.
    RectTransform* rt = GameObject::CreateUI(name, parent)->rectTransform();
    rt->SetAnchor({0, 1});
    rt->pivot = {0, 1};
    rt->anchoredPosition = {r.x, -r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
}

Image* Box(Transform* parent, const std::string& name, Rect r, Color c, ImageShape shape = ImageShape::Rect) {
    Image* img = Place(parent, name, r)->gameObject()->AddComponent<Image>();
    img->shape = shape;
    img->color = c;
    // Boxes are decoration unless a caller says otherwise. If they took the pointer, a shine or a
    // coloured bar lying over a button would be found in its place. Callers that need taps or
    // drags turn this back on.
    img->raycastTarget = false;
    return img;
}

// The base colour stays white and the look comes from the two gradient colours. That leaves the
// colour free as a tint: the touch buttons darken a face by changing it and restore it by setting
// white again.
Image* Gradient(Transform* parent, const std::string& name, Rect r, Color top, Color bottom, float corner) {
    Image* img = Box(parent, name, r, Color::white(), ImageShape::RoundedRect);
    img->cornerRadius = corner;
    img->useGradient = true;
    img->gradientTop = top;
    img->gradientBottom = bottom;
    return img;
}

// Callers fill this with designated initialisers, which C++ accepts only in the order of
// declaration. Moving a field breaks those calls, while a new field with a default can be added at
// the end without touching them.
struct TextLook {
    float size = 16;
    Color color = palette::kInk;
    TextAnchor align = TextAnchor::MiddleLeft;
    bool bold = false;
    bool outline = false;
    bool shadow = false;
};

Text* Label(Transform* parent, const std::string& name, Rect r, std::string s, TextLook look = {}) {
    Text* t = Place(parent, name, r)->gameObject()->AddComponent<Text>();
    t->text = std::move(s);
    t->fontSize = look.size;
    t->color = look.color;
    t->alignment = look.align;
    t->fontStyle = look.bold ? FontStyle::Bold : FontStyle::Normal;
    t->outline = look.outline;
    // The outline width and the shadow's offset and colour are set even when the effects are off.
    // A caller can then switch one on later with a single flag, or replace only the offset, as the
    // text samples do. The offset's negative y puts the shadow below the text.
    t->outlineWidth = 2;
    t->shadow = look.shadow;
    t->shadowOffset = {1.5f, -1.5f};
    t->shadowColor = Color(0, 0, 0, 0.7f);
    return t;
}

// A small caption under a sample.
Text* Caption(Transform* parent, Rect r, std::string s) {
    // The text is returned so that a caller can change one property, such as the alignment of the
    // hint under the snapping list, without spelling out a whole look.
    return Label(parent, "Caption", r, std::move(s),
                 {.size = 12, .color = palette::kMuted, .align = TextAnchor::MiddleCenter});
}

// A section of the board: rounded panel with a gradient, light top edge, dark outline and soft
// shadow, and its title. seeThrough leaves the inside open for the world camera.
RectTransform* Panel(Transform* board, const std::string& name, Rect r, const std::string& title,
                     bool seeThrough = false) {
    // The returned root covers the panel with its title strip, and children are placed from its
    // top left corner. The builders therefore start their content at about y = 30, below the
    // strip.
    RectTransform* root = Place(board, name, r);
    Rect local{0, 0, r.width, r.height};
    // A canvas image over the whole panel would hide what the camera draws, so this branch has an
    // outline and a title bar of 28 units with nothing below it. The solid branch puts its
    // background on the root itself.
    if (seeThrough) {
        auto* frame = root->gameObject()->AddComponent<OutlineFrame>();
        frame->color = palette::kPanelEdge;
        frame->thickness = 3;
        Image* bar = Gradient(root, "TitleBar", {0, 0, r.width, 28}, palette::kPanelTop, palette::kPanelBottom, 10);
        bar->outlineWidth = 2;
        bar->outlineColor = palette::kPanelEdge;
    } else {
        Image* bg = root->gameObject()->AddComponent<Image>();
        bg->shape = ImageShape::RoundedRect;
        bg->cornerRadius = 10;
        bg->useGradient = true;
        bg->gradientTop = palette::kPanelTop;
        bg->gradientBottom = palette::kPanelBottom;
        bg->outlineWidth = 2;
        bg->outlineColor = palette::kPanelEdge;
        bg->shadowOffset = {0, -4};
        bg->shadowColor = Color(0, 0, 0, 0.4f);
    }
    // The line is inset by 10 units at both ends, the same as the panel's corner radius, so it
    // stops where the rounded corners begin. It is made after the background so that it lies on
    // top.
    Box(root, "LightEdge", {10, 2, local.width - 20, 2}, palette::kPanelLight);
    Label(root, "Title", {14, 4, local.width - 28, 22}, title, {.size = 15, .color = palette::kCaption, .bold = true});
    return root;
}

// A skinned button: gradient face, highlight band, outline, shadow, and a bold label; the pressed
// look is darker and 2 units down.
Button* MakeButton(Transform* parent, const std::string& name, Rect r, const std::string& label, Color top,
                   Color bottom) {
    Image* face = Gradient(parent, name, r, top, bottom, 12);
    // Gradient() builds on Box(), which switches pointer hits off. The face is what the pointer
    // has to find for the Button on the same object, so without this line the button could not be
    // tapped.
    face->raycastTarget = true;
    face->outlineWidth = 2;
    face->outlineColor = palette::kPanelEdge;
    face->shadowOffset = {0, -3};
    auto* b = face->gameObject()->AddComponent<Button>();
    b->pressedDrop = 2;
    b->pressedColor = Color(0.72f, 0.72f, 0.76f, 1);
    b->transition = SelectionTransition::ColorTint;
    // The highlight and the label are children of the face, so they move with it when the pressed
    // look drops it. The band takes 32% of the height: about 14.7 units on a button 46 high.
    Box(face->transform(), "Shine", {8, 4, r.width - 16, r.height * 0.32f}, Color(1, 1, 1, 0.22f),
        ImageShape::RoundedRect)
        ->cornerRadius = 6;
    Label(face->transform(), "Label", {0, 0, r.width, r.height}, label,
          {.size = 18, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true, .outline = true});
    return b;
}

// A five-pointed star in units of its box.
std::vector<Vector2> StarPoints(int tips = 5, float inner = 0.42f) {
    // Even points lie on the outer radius 0.5 and odd ones on the inner radius, starting straight
    // up and going anticlockwise. Five tips give 10 points, 36 degrees apart. With inner = 0.42
    // the notches are 0.21 from the centre.
    std::vector<Vector2> p;
    for (int i = 0; i < tips * 2; ++i) {
        float a = mathf::PI / 2 + i * mathf::PI / tips;
        float rad = (i % 2 == 0 ? 0.5f : 0.5f * inner);
        p.push_back({std::cos(a) * rad, std::sin(a) * rad});
    }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Procedural textures

// Smooth coverage of a shape by 4x4 supersampling.
template <class F>
float Coverage(float x, float y, F&& inside) {
    // The samples sit at the middles of a 4x4 grid in the pixel, at 0.125, 0.375, 0.625 and 0.875
    // on each axis. The result moves in steps of 1/16: a pixel with 8 samples inside returns 0.5.
    // The callers use it as a blend factor or as alpha, which softens the edges.
    int n = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++n;
    return n / 16.0f;
}

// Even-odd test: a ray runs from p to the right, and each edge it crosses flips the answer.
// Comparing both ends with the same strict > counts a shared corner once and skips horizontal
// edges, so the division never has a zero divisor. An empty polygon returns false, as the loop
// body is not entered.
bool InPolygon(const std::vector<Vector2>& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

// A round badge with a star: the sample picture of the sprite renderers (repeats, for the tiled one).
TextureId EmblemTexture() {
    // Find gives the white texture when the name is unknown, so anything else is the emblem made
    // by an earlier call. The world panel and the fill samples ask for it several times and share
    // one texture.
    if (TextureId t = Textures::Find("gallery.emblem"); t != Textures::kWhite) return t;
    constexpr int N = 64;
    std::vector<uint32_t> px(N * N);
    std::vector<Vector2> star = StarPoints(5, 0.45f);
    // The star is scaled to pixels around the centre (32, 32). Its tips reach 0.5 * 38 = 19
    // pixels, so the top one is at row 13. The y is flipped because star points count upwards and
    // picture rows count downwards.
    for (auto& p : star) p = {32 + p.x * 38, 32 - p.y * 38};
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            auto dist = [](float u, float v) { return std::hypot(u - 32, v - 32); };
            // Two circles make the rim: the badge is opaque out to radius 30, but the blue fill
            // ends at 27, which leaves 3 pixels of the dark colour. About 2 pixels around the
            // badge stay transparent, so neighbouring copies do not touch when the picture is
            // tiled.
            float outer = Coverage(x, y, [&](float u, float v) { return dist(u, v) < 30; });
            float disc = Coverage(x, y, [&](float u, float v) { return dist(u, v) < 27; });
            float st = Coverage(x, y, [&](float u, float v) { return InPolygon(star, {u, v}); });
            float t = y / float(N);
            Color fill = Color::Lerp(Color::Hex(0x3a7dff), Color::Hex(0x1c2f8a), t);
            // Strict comparisons on both sides make the band rows 13 to 21. It is blended into the
            // fill before the disc and the star are applied, so it brightens the blue alone and
            // stays under the star.
            if (y < 22 && y > 12) fill = Color::Lerp(fill, Color::white(), 0.25f);  // highlight band
            Color c = Color::Lerp(Color::Hex(0x0a0e1a), fill, disc);
            c = Color::Lerp(c, Color::Lerp(Color::Hex(0xfff2a0), Color::Hex(0xffa820), t), st);
            // Alpha is set last, from the outer circle alone. The blends above settle the colour,
            // and the soft edge keeps the dark rim colour at partial alpha.
            c.a = outer;
            px[y * N + x] = PackRGBA(c);
        }
    }
    TextureId id = Textures::Create(N, N, px.data(), true);
    // This name is what the lookup at the top of the function searches for. Without it, each call
    // would create another texture.
    Textures::SetName(id, "gallery.emblem");
    return id;
}

// Chevrons along a strip, repeating: the scrolling pattern of the line renderer.
TextureId ChevronTexture() {
    if (TextureId t = Textures::Find("gallery.chevron"); t != Textures::kWhite) return t;
    // Inside this function W and H are pixel sizes, and W hides the board-to-world function of the
    // same name.
    constexpr int W = 32, H = 16;
    std::vector<uint32_t> px(W * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // d is the distance from the strip's middle line, 0.5 in the two middle rows and 7.5
            // in the outer ones. Subtracting it from x shifts the outer rows 7 pixels to the right
            // of the middle ones, which bends a straight stripe into a chevron.
            float d = std::fabs(y + 0.5f - H / 2.0f);
            // Adding W keeps the fmod argument positive. At x = 0, y = 0 the shifted value is 0.5
            // - 7.5 = -7. fmod would leave it negative, and the pixel would pass the u < 12 test.
            // With 32 added it is 25, which is correctly a gap. Wrapping at W also makes the
            // pattern join up with its next copy.
            float u = std::fmod(x + 0.5f - d + W, float(W));
            float chevron = u < 12 ? 1.0f : 0.0f;
            // The fourth power keeps the strip nearly solid across its width and fades it close to
            // the border: in the outermost rows the factor is 1 - 0.9375^4, about 0.23. Gaps
            // between chevrons keep 35% of the alpha, so the line never breaks up.
            float edge = 1.0f - std::pow(d / (H / 2.0f), 4.0f);
            float a = (0.35f + 0.65f * chevron) * edge;
            px[y * W + x] = PackRGBA(255, 255, 255, static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255));
        }
    }
    TextureId id = Textures::Create(W, H, px.data(), true);
    Textures::SetName(id, "gallery.chevron");
    return id;
}

// ---------------------------------------------------------------------------------------------
// The world: what the camera draws inside the see-through panel

GameObject* WorldObject(const std::string& name, Vector2 p) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({p.x, p.y, 0});
    return go;
}

// Makes an object at a world point with one renderer on it and sets its place in the drawing
// order. The sorting layer is compared first and the order number decides within a layer. The
// renderer is returned so that the caller can set what is special to its type.
template <class R>
R* AddRenderer(const std::string& name, Vector2 p, const std::string& layer = "Default", int order = 0) {
    R* r = WorldObject(name, p)->template AddComponent<R>();
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
}

// World panel on the board: x 8..636, y 44..304.
Camera* BuildWorld(RectTransform* panel) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    // This is half the visible height in world units: 720 / 2 / 100 = 3.6. It is the value for an
    // unscaled board. A per-frame callback in BuildUiGallery replaces it when the board has to
    // shrink.
    cam->orthographicSize = kBoardH / 2 / kUnitsPerWorld;
    cam->backgroundColor = palette::kScreen;

    // Backdrop on the BG layer, behind everything else of the world.
    auto* back = AddRenderer<ShapeRenderer>("Backdrop", W(322, 176), "BG", -10);
    // The backdrop is a world object because a canvas image would cover the samples. Its 6.24 by
    // 2.56 units are 624 by 256 on the board, so around (322, 176) it spans x 10..634 and y
    // 48..304, just inside the panel's frame.
    back->shape = ShapeRenderer::Shape::RoundedRect;
    back->size = {6.24f, 2.56f};
    back->cornerRadius = 0.1f;
    back->color = Color::Hex(0x2b3a5e);
    back->colorBottom = Color::Hex(0x141a2b);

    // Row A: sprites, then every filled shape.
    const float rowA = 106, capA = 142;
    // x is the centre of the next sample. Both helper lambdas capture it by reference and move it
    // on by one step, so the order of the calls below is the order on screen. The four sprites and
    // seven shapes run from 44 to 604. One more would be centred at 660, outside the panel, which
    // ends at 636.
    float x = 44;
    const float step = 56;
    // The second argument is pixels per world unit. The picture is 64 pixels wide, so 64 / 0.46
    // makes the sprite 0.46 units wide: 46 on the board, which fits in the step of 56.
    Sprite emblem = Sprite::FromTexture(EmblemTexture(), 64 / 0.46f);
    auto sprite = [&](const char* name, const char* caption) {
        auto* s = AddRenderer<SpriteRenderer>(name, W(x, rowA));
        s->sprite = emblem;
        // World objects use board coordinates, but the caption is a child of the panel, whose
        // corner is at (8, 44). That is why 8 and 44 are taken off here and in the captions below.
        // If the panel moves, these offsets have to move with it.
        Caption(panel, {x - 8 - step / 2, capA - 44, step, 14}, caption);
        x += step;
        return s;
    };
    sprite("Sprite", "sprite");
    sprite("SpriteTint", "tint")->color = Color::Hex(0xff9a60);
    sprite("SpriteGrey", "grey")->grey = true;
    auto* tiled = sprite("SpriteTiled", "uv tiled");
    // A scale of 2 shows two copies on each axis, and the offset starts them a quarter of a
    // picture in. The coordinates go beyond 1, so this sample depends on the texture repeating.
    tiled->uvScale = {2, 2};
    tiled->uvOffset = {0.25f, 0};

    auto shape = [&](const char* name, const char* caption, ShapeRenderer::Shape kind, Color c) {
        auto* s = AddRenderer<ShapeRenderer>(name, W(x, rowA));
        s->shape = kind;
        s->color = c;
        Caption(panel, {x - 8 - step / 2, capA - 44, step, 14}, caption);
        x += step;
        return s;
    };
    shape("Circle", "circle", ShapeRenderer::Shape::Circle, palette::kRed)->radius = 0.22f;
    auto* rect = shape("Rect", "rect", ShapeRenderer::Shape::Rect, palette::kGold);
    rect->size = {0.42f, 0.42f};
    rect->colorBottom = Color::Hex(0xff7a2a);
    auto* rounded = shape("RoundedRect", "rounded", ShapeRenderer::Shape::RoundedRect, Color::Hex(0x7cf0a0));
    rounded->size = {0.44f, 0.40f};
    rounded->cornerRadius = 0.1f;
    rounded->colorBottom = Color::Hex(0x1f8a58);
    auto* ring = shape("Ring", "ring", ShapeRenderer::Shape::Ring, Color::Hex(0x5ac8ff));
    ring->radius = 0.17f;
    ring->thickness = 0.08f;
    auto* capsule = shape("Capsule", "capsule", ShapeRenderer::Shape::Capsule, palette::kViolet);
    capsule->a = {-0.14f, -0.16f};
    capsule->b = {0.14f, 0.16f};
    capsule->ra = 0.12f;
    capsule->rb = 0.06f;
    auto* poly = shape("Polygon", "polygon", ShapeRenderer::Shape::Polygon, palette::kGold);
    // The star's tips are 0.5 from its centre, and halving gives 0.25 world units, or 25 on the
    // board.
    for (Vector2 p : StarPoints(5, 0.45f)) poly->points.push_back(p * 0.5f);
    auto* mesh = shape("Mesh", "mesh", ShapeRenderer::Shape::Mesh, Color::white());
    // Vertex 0 is the white centre, and six coloured rim vertices follow at steps of 60 degrees,
    // beginning at 30. Colours blend from the rim towards the middle. The triangles below rely on
    // the centre being the first vertex.
    mesh->meshVertices.push_back({{0, 0}, Color::white(), {0.5f, 0.5f}});
    for (int i = 0; i < 6; ++i) {
        float a = i * mathf::PI / 3 + mathf::PI / 6;
        Color hue[6] = {palette::kRed,        palette::kGold,       palette::kGreen,
                        Color::Hex(0x40e0ff), Color::Hex(0x4a6aff), palette::kViolet};
        mesh->meshVertices.push_back({{std::cos(a) * 0.23f, std::sin(a) * 0.23f}, hue[i], {0.5f, 0.5f}});
    }
    // Each triangle joins the centre to two neighbouring rim vertices. The % 6 closes the fan: for
    // i = 5 the indices are 0, 6, 1 instead of 0, 6, 7, and vertex 7 does not exist.
    for (uint32_t i = 0; i < 6; ++i) mesh->meshIndices.insert(mesh->meshIndices.end(), {0, 1 + i, 1 + (i + 1) % 6});

    // Row B: a line with a scrolling texture, particles, lightning, sorting layers.
    const float rowB = 222, capB = 290;
    auto* line = AddRenderer<LineRenderer>("Line", W(0, 0));
    // The wave has 25 points, 7 board units apart, from x = 28 to 196. The angle reaches 24 *
    // 0.42, about 10 radians, or a little over one and a half waves, with a swing of 26 units each
    // way around the row.
    for (int i = 0; i <= 24; ++i) {
        float bx = 28 + i * 7.0f;
        line->points.push_back(W(bx, rowB + std::sin(i * 0.42f) * 26));
    }
    line->texture = ChevronTexture();
    line->tilesPerUnit = 3.5f;
    line->scrollSpeed = 1.6f;
    line->startWidth = 0.16f;
    line->endWidth = 0.10f;
    line->startColor = Color::Hex(0x40e0ff);
    line->endColor = Color::Hex(0xff60d0);
    Caption(panel, {28 - 8, capB - 44, 170, 14}, "line · scrolling texture");

    // Direction 90 sends the sparks up within the spread, and gravity pulls them back so that they
    // fall in arcs. At 90 a second and lifetimes of 0.5 to 0.9 seconds, between 45 and 81 are
    // alive once the stream is steady. The end colour has alpha 0, so they fade instead of
    // vanishing.
    auto* sparks = AddRenderer<ParticleSystem>("Sparks", W(262, 262), "SKILL");
    sparks->looping = true;
    sparks->rateOverTime = 90;
    sparks->startLifetime = {0.5f, 0.9f};
    sparks->startSpeed = {1.6f, 2.6f};
    sparks->startSize = {0.05f, 0.1f};
    sparks->direction = 90;
    sparks->spread = 50;
    sparks->gravity = {0, -4.5f};
    sparks->stretch = 0.04f;
    sparks->colorStart = Color::Hex(0xfff6c0);
    sparks->colorMid = Color::Hex(0xffa030);
    sparks->colorEnd = Color::Hex(0xff3010, 0);
    // This second system starts at the same point but on a lower layer, so its large, slow grey
    // puffs stay behind the sparks. It uses plain alpha blending, as additive drawing would make
    // the grey glow.
    auto* glow = AddRenderer<ParticleSystem>("Embers", W(262, 262), "Default");
    glow->looping = true;
    glow->rateOverTime = 14;
    glow->startLifetime = {0.6f, 1.0f};
    glow->startSpeed = {0.2f, 0.5f};
    glow->startSize = {0.25f, 0.4f};
    glow->sizeEnd = 1.8f;
    glow->colorStart = Color(0.6f, 0.62f, 0.7f, 0.45f);
    glow->colorEnd = Color(0.4f, 0.42f, 0.5f, 0);
    glow->blend = BlendMode::Alpha;
    glow->direction = 90;
    glow->spread = 70;
    Caption(panel, {262 - 8 - 50, capB - 44, 100, 14}, "particles");

    Vector2 a = W(328, rowB), b = W(472, rowB);
    // The same two points mark the ends and feed the bolt below, so the glow stays where the
    // lightning starts and stops. The white core has order 1 to lie over its halo, which is on the
    // same layer with order 0.
    for (Vector2 end : {a, b}) {
        auto* halo = AddRenderer<ShapeRenderer>("BoltEnd", end, "SKILL");
        halo->radius = 0.2f;
        halo->color = Color(0.45f, 0.7f, 1.0f, 0.35f);
        halo->blend = BlendMode::Additive;
        auto* core = AddRenderer<ShapeRenderer>("BoltCore", end, "SKILL", 1);
        core->radius = 0.07f;
        core->color = Color::white();
    }
    auto* bolt = AddRenderer<LightningBolt>("Lightning", W(0, 0), "SKILL");
    bolt->start = a;
    bolt->end = b;
    bolt->segments = 14;
    bolt->jaggedness = 0.14f;
    Caption(panel, {328 - 8, capB - 44, 144, 14}, "lightning bolt");

    // Made front to back: the sorting layers, not the order of making, put BG under SKILL.
    struct Layered {
        const char* layer;
        Color color;
        Vector2 at;
    };
    // The squares are 50 board units wide, and their centres are 20 apart in x and 16 in y.
    // Neighbours overlap by 30 by 34 units, enough to see which one is on top.
    const Layered layered[] = {{"SKILL", Color::Hex(0xff5a6a), {580, 236}},
                               {"Default", Color::Hex(0x58d27c), {560, 220}},
                               {"BG", Color::Hex(0x4a7aff), {540, 204}}};
    for (const Layered& l : layered) {
        auto* sq = AddRenderer<ShapeRenderer>(std::string("Layer") + l.layer, W(l.at.x, l.at.y), l.layer);
        sq->shape = ShapeRenderer::Shape::RoundedRect;
        sq->size = {0.5f, 0.5f};
        sq->cornerRadius = 0.08f;
        sq->color = l.color;
        sq->colorBottom = Color::Lerp(l.color, Color::black(), 0.35f);
    }
    Caption(panel, {490 - 8, capB - 44, 146, 14}, "BG < Default < SKILL");
    return cam;
}

// ---------------------------------------------------------------------------------------------
// The canvas sections

void BuildTextStyles(RectTransform* p) {
    const float w = p->size().x;
    // Sizes, then weights.
    float x = 14;
    // Box width grows with the font size, so the samples sit close without cutting: 12 gets 44.4
    // units and 38 gets 101.6. x then ends at about 364, and the two weight samples after the loop
    // are placed from it. Adding a size here pushes them to the right, where just over 2 units are
    // left in the panel.
    for (int size : {12, 16, 22, 30, 38}) {
        float bw = size * 2.2f + 18;
        Label(p, "Size" + std::to_string(size), {x, 30, bw, 46}, fmt::format("Aa{}", size),
              {.size = float(size), .align = TextAnchor::LowerLeft});
        x += bw;
    }
    Label(p, "Regular", {x + 12, 30, 110, 46}, "Regular", {.size = 22, .align = TextAnchor::LowerLeft});
    Label(p, "Bold", {x + 112, 30, 150, 46}, "Bold 1,250", {.size = 22, .align = TextAnchor::LowerLeft, .bold = true})
        ->wrap = false;

    // Alignment inside boxes.
    const char* names[] = {"Left", "Centre", "Right"};
    const TextAnchor anchors[] = {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight};
    // Takes off a margin of 14 on each side and two gaps of 8, then splits the rest in three. With
    // a panel width of 628 each box is about 194.7 wide.
    float bw = (w - 28 - 16) / 3;
    for (int i = 0; i < 3; ++i) {
        Image* box = Box(p, std::string("Align") + names[i], {14 + i * (bw + 8), 84, bw, 32}, palette::kWell,
                         ImageShape::RoundedRect);
        box->cornerRadius = 6;
        Label(box->transform(), "Text", {8, 0, bw - 16, 32}, std::string(names[i]) + " aligned",
              {.size = 16, .align = anchors[i]});
    }

    // Outline and shadow over a busy background.
    const Color stripes[] = {Color::Hex(0xffcf3a), Color::Hex(0x2ad0ff), Color::Hex(0xff4f8a),
                             Color::Hex(0x7cff6a), Color::Hex(0xffffff), Color::Hex(0xff8a2a)};
    RectTransform* busy = Place(p, "Busy", {14, 124, w - 28, 50});
    float sw = (w - 28) / 12;
    // Each stripe is half a unit wider than its slot, so the next one covers its edge and rounding
    // leaves no thin gap between them. The six colours are used twice by the % 6.
    for (int i = 0; i < 12; ++i) Box(busy, "Stripe", {i * sw, 0, sw + 0.5f, 50}, stripes[i % 6]);
    float third = (w - 28) / 3;
    Label(busy, "Outline", {0, 0, third, 50}, "OUTLINE",
          {.size = 26, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true, .outline = true});
    Text* sh = Label(busy, "Shadow", {third, 0, third, 50}, "Shadow",
                     {.size = 26, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true});
    // The label was made without a shadow, so the flag is set here together with a larger offset
    // and a stronger colour than the defaults in Label().
    sh->shadow = true;
    sh->shadowOffset = {3, -3};
    sh->shadowColor = Color(0, 0, 0, 0.85f);
    Text* both = Label(busy, "OutlineAndShadow", {2 * third, 0, third, 50}, "Both 99+",
                       {.size = 26,
                        .color = palette::kGold,
                        .align = TextAnchor::MiddleCenter,
                        .bold = true,
                        .outline = true,
                        .shadow = true});
    both->shadowOffset = {3, -3};

    // Colour tags and other scripts.
    Label(p, "Rich", {14, 180, w - 28, 24},
          "Deal <color=#ff5a4a>120 damage</color>, gain <color=#ffd84a>+5 KI</color>, "
          "<color=#5ad0ff>blocked</color> and <color=lime>healed</color>",
          {.size = 17, .shadow = true});
    Label(p, "Vietnamese", {14, 206, w - 28, 24}, "Tiếng Việt: Đội chiến binh mạnh nhất — Chương 3, Màn 12",
          {.size = 17, .shadow = true});
    Label(p, "Japanese", {14, 232, w - 28, 24}, "日本語：最強の戦士チーム、第三章・第十二話へ進め！",
          {.size = 17, .shadow = true});
}

// A filled image over a dark track of the same shape.
Image* FilledSample(Transform* p, const std::string& name, Rect r, ImageShape shape, FillMethod method, int origin,
                    float amount, Color top, Color bottom) {
    Image* track = Box(p, name + "Track", r, palette::kWell, shape);
    // Half of the shorter side gives fully round ends: 11 on a bar of 160 by 22. The fill copies
    // the value so that both outlines agree.
    track->cornerRadius = std::min(r.width, r.height) / 2;
    track->outlineWidth = 2;
    track->outlineColor = palette::kPanelEdge;
    Image* fill = Box(p, name, r, Color::white(), shape);
    fill->cornerRadius = track->cornerRadius;
    fill->useGradient = true;
    fill->gradientTop = top;
    fill->gradientBottom = bottom;
    // Shapes other than the rounded rectangle also get a flat colour, 40% of the way from top to
    // bottom. A caller that passes the same colour twice gets exactly that one, and two whites
    // leave a sprite's own colours unchanged.
    if (shape != ImageShape::RoundedRect) fill->color = Color::Lerp(top, bottom, 0.4f);
    fill->type = ImageType::Filled;
    fill->fillMethod = method;
    // The origin is a plain number whose meaning depends on the method: left or right for
    // horizontal, bottom or top for vertical, and a radial start for the round fills. The two
    // arguments have to be chosen together.
    fill->fillOrigin = origin;
    fill->SetFillAmount(amount);
    return fill;
}

void BuildFills(RectTransform* p) {
    TextLook inBar{
        .size = 12, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true, .outline = true};
    FilledSample(p, "HorizontalLeft", {14, 36, 160, 22}, ImageShape::Rect, FillMethod::Horizontal, FillOrigin::Left,
                 0.65f, palette::kGreen, palette::kGreen);
    Label(p, "HLText", {14, 36, 160, 22}, "horizontal · left 65%", inBar);
    FilledSample(p, "HorizontalRight", {14, 66, 160, 22}, ImageShape::Rect, FillMethod::Horizontal, FillOrigin::Right,
                 0.4f, palette::kCoolTop, palette::kCoolTop);
    Label(p, "HRText", {14, 66, 160, 22}, "horizontal · right 40%", inBar);
    FilledSample(p, "Rounded", {14, 96, 160, 22}, ImageShape::RoundedRect, FillMethod::Horizontal, FillOrigin::Left,
                 0.8f, palette::kWarmTop, palette::kWarmBottom);
    Label(p, "RoundText", {14, 96, 160, 22}, "rounded bar 80%", inBar);
    Image* sprite = FilledSample(p, "Sprite", {14, 128, 48, 48}, ImageShape::Rect, FillMethod::Vertical,
                                 FillOrigin::Bottom, 0.55f, Color::white(), Color::white());
    sprite->SetSprite(Sprite::FromTexture(EmblemTexture()));
    sprite->color = Color::white();
    Caption(p, {4, 178, 68, 14}, "sprite 55%");
    Image* greySprite = Box(p, "SpriteGrey", {72, 128, 48, 48}, Color::white());
    greySprite->SetSprite(Sprite::FromTexture(EmblemTexture()));
    greySprite->grey = true;
    Caption(p, {62, 178, 68, 14}, "grey");
    Box(p, "Aspect", {134, 128, 36, 48}, palette::kWell);
    Image* kept = Box(p, "AspectKept", {134, 128, 36, 48}, Color::white());
    kept->SetSprite(Sprite::FromTexture(EmblemTexture()));
    // The picture is square and the box is 36 by 48, so keeping the aspect draws it at 36 by 36.
    // The dark box made just before shows the 12 units of height left over.
    kept->preserveAspect = true;
    Caption(p, {120, 178, 64, 14}, "aspect");

    FilledSample(p, "VerticalBottom", {192, 36, 22, 110}, ImageShape::Rect, FillMethod::Vertical, FillOrigin::Bottom,
                 0.45f, palette::kViolet, palette::kViolet);
    FilledSample(p, "VerticalTop", {222, 36, 22, 110}, ImageShape::Rect, FillMethod::Vertical, FillOrigin::Top, 0.7f,
                 palette::kGold, palette::kGold);
    Caption(p, {184, 150, 68, 14}, "vertical");
    Caption(p, {184, 164, 68, 14}, "45% · 70%");
    FilledSample(p, "Radial", {274, 36, 48, 48}, ImageShape::Circle, FillMethod::Radial360, FillOrigin::RadialTop, 0.7f,
                 palette::kRed, palette::kRed);
    Caption(p, {256, 86, 84, 14}, "radial 70%");
    Image* rr = FilledSample(p, "RadialBox", {274, 108, 48, 48}, ImageShape::Rect, FillMethod::Radial360,
                             FillOrigin::RadialLeft, 0.35f, palette::kCoolTop, palette::kCoolBottom);
    // The sweep starts at the left and runs anticlockwise, to contrast with the radial sample
    // above it. The colour set next replaces the blend that FilledSample chose for this shape.
    rr->fillClockwise = false;
    rr->color = palette::kCoolTop;
    Caption(p, {256, 158, 84, 14}, "radial 35%");
    Caption(p, {256, 172, 84, 14}, "anticlockwise");
}

void BuildButtons(RectTransform* p) {
    const float w = p->size().x;
    // Two columns share the width: 280 minus margins of 28 and a gap of 12 gives 120 each. The
    // second column starts at 14 + 120 + 12, written as 26 + bw below.
    float bw = (w - 28 - 12) / 2;
    Button* play = MakeButton(p, "BtnPlay", {14, 38, bw, 46}, "PLAY", palette::kWarmTop, palette::kWarmBottom);
    Caption(p, {14, 88, bw, 14}, "normal");
    Button* held = MakeButton(p, "BtnHeld", {26 + bw, 38, bw, 46}, "PLAY", palette::kWarmTop, palette::kWarmBottom);
    held->gameObject()->AddComponent<HoldPressed>();
    Caption(p, {26 + bw, 88, bw, 14}, "pressed look");
    Button* shop = MakeButton(p, "BtnShop", {14, 110, bw, 46}, "SHOP", palette::kCoolTop, palette::kCoolBottom);
    Caption(p, {14, 160, bw, 14}, "secondary");
    Button* locked =
        MakeButton(p, "BtnLocked", {26 + bw, 110, bw, 46}, "LOCKED", palette::kWarmTop, palette::kWarmBottom);
    locked->SetInteractable(false);
    Caption(p, {26 + bw, 160, bw, 14}, "not interactable");

    Text* counter = Label(p, "Clicks", {14, 176, w - 28, 20}, "Tap a button",
                          {.size = 13, .color = palette::kInk, .align = TextAnchor::MiddleCenter});
    // The click handlers live on the buttons and may run after the counter text is gone, so they
    // keep a Ref and test it. The count is a shared pointer because each listener holds its own
    // copy of the lambda: the copies add to one number, which has to outlive this function.
    Ref<Text> counterRef = counter;
    auto clicks = std::make_shared<int>(0);
    // The locked button gets the listener too. A click that reached it in spite of
    // SetInteractable(false) would show up in the counter.
    for (Button* b : {play, held, shop, locked}) {
        std::string name = b->gameObject()->name;
        b->onClick.AddListener([counterRef, clicks, name] {
            ++*clicks;
            if (Text* t = counterRef.Get()) t->text = fmt::format("{} clicked · {} taps so far", name, *clicks);
        });
    }
}

void BuildTogglesAndLayouts(RectTransform* p) {
    const float w = p->size().x;
    // Toggles in a group: one difficulty at a time.
    RectTransform* row = Place(p, "Difficulty", {14, 34, w - 28, 30});
    auto* group = row->gameObject()->AddComponent<ToggleGroup>();
    const char* names[] = {"Easy", "Normal", "Hard"};
    float tw = (w - 28 - 12) / 3;
    for (int i = 0; i < 3; ++i) {
        Image* bg = Box(row, std::string("Toggle") + names[i], {i * (tw + 6), 0, tw, 30}, palette::kWell,
                        ImageShape::RoundedRect);
        bg->raycastTarget = true;
        bg->cornerRadius = 15;
        bg->outlineWidth = 2;
        bg->outlineColor = Color::Hex(0x4a5a86);
        Image* mark = Gradient(bg->transform(), "On", {2, 2, tw - 4, 26}, palette::kCoolTop, palette::kCoolBottom, 13);
        Label(bg->transform(), "Label", {0, 0, tw, 30}, names[i],
              {.size = 15, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true});
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->transition = SelectionTransition::Scale;
        // The mark is what the toggle shows when it is on, while the box behind stays visible in
        // both states. The group then keeps one choice at a time.
        t->SetGraphic(mark);
        t->SetGroup(group);
        // Sets the starting choice, Normal, without raising a change event. The other two are set
        // to off explicitly, so the result does not depend on a toggle's default.
        t->SetIsOnWithoutNotify(i == 1);
    }
    Caption(p, {14, 64, w - 28, 14}, "toggle group · one on at a time");

    // A row of coins laid out by a horizontal group.
    RectTransform* hrow = Place(p, "HorizontalGroup", {14, 84, w - 28, 34});
    // The background is a child of the row, so the layout group would give it a slot like a coin.
    // ignoreLayout keeps it where it was placed, and being made first puts it behind the coins.
    // The text tag after the coins needs the same setting.
    Box(hrow, "Well", {0, 0, w - 28, 34}, palette::kWell, ImageShape::RoundedRect)
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->ignoreLayout = true;
    auto* h = hrow->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {8, 8, 5, 5};
    h->spacing = 8;
    h->childAlignment = TextAnchor::MiddleLeft;
    const Color coins[] = {palette::kGold,   palette::kRed,        palette::kGreen,     palette::kCoolTop,
                           palette::kViolet, Color::Hex(0xff8a2a), Color::Hex(0x40e0ff)};
    // The positions given here are all zero because the group sets them. The array holds seven
    // colours and this loop uses the first six. The vertical group further down takes entries 2 to
    // 4.
    for (int i = 0; i < 6; ++i) {
        Image* c = Box(hrow, "Item" + std::to_string(i), {0, 0, 24, 24}, coins[i], ImageShape::Circle);
        c->outlineWidth = 2;
        c->outlineColor = palette::kPanelEdge;
    }
    Label(hrow, "Tag", {0, 0, w - 28 - 10, 34}, "horizontal",
          {.size = 12, .color = palette::kMuted, .align = TextAnchor::MiddleRight})
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->ignoreLayout = true;

    // A column of bars laid out by a vertical group, next to a lone checkbox.
    RectTransform* col = Place(p, "VerticalGroup", {14, 124, 150, 56});
    Box(col, "Well", {0, 0, 150, 56}, palette::kWell, ImageShape::RoundedRect)
        ->gameObject()
        ->AddComponent<LayoutElement>()
        ->ignoreLayout = true;
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {8, 8, 6, 6};
    v->spacing = 5;
    // The group sets the width of its children and stretches them, so the 100 given below is
    // replaced by 150 - 8 - 8 = 134. Heights are not controlled and stay at 12.
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    for (int i = 0; i < 3; ++i) {
        Image* bar = Box(col, "Row" + std::to_string(i), {0, 0, 100, 12}, Color::white(), ImageShape::RoundedRect);
        bar->cornerRadius = 6;
        bar->useGradient = true;
        bar->gradientTop = coins[i + 2];
        bar->gradientBottom = Color::Lerp(coins[i + 2], Color::black(), 0.4f);
    }
    Caption(p, {14, 182, 150, 14}, "vertical group");

    Image* boxBg = Box(p, "Checkbox", {180, 136, 26, 26}, palette::kWell, ImageShape::RoundedRect);
    boxBg->raycastTarget = true;
    boxBg->cornerRadius = 6;
    boxBg->outlineWidth = 2;
    boxBg->outlineColor = Color::Hex(0x6a7cb0);
    auto* tick = Place(boxBg->transform(), "Tick", {3, 3, 20, 20})->gameObject()->AddComponent<PolygonGraphic>();
    tick->points = {{-0.42f, 0.02f}, {-0.22f, 0.2f}, {-0.08f, 0.02f}, {0.3f, 0.44f}, {0.46f, 0.26f}, {-0.08f, -0.36f}};
    tick->color = palette::kGreen;
    // Unlike the outline frame and the padlock, PolygonGraphic does not switch pointer hits off
    // itself. The tick is drawn over the box, so it is done here and a tap reaches the box that
    // has the toggle.
    tick->raycastTarget = false;
    auto* check = boxBg->gameObject()->AddComponent<Toggle>();
    check->SetGraphic(tick);
    check->SetIsOnWithoutNotify(true);
    Label(p, "CheckLabel", {212, 136, 90, 26}, "Sound", {.size = 15});
}

void BuildScrollRect(RectTransform* p) {
    const float w = p->size().x;
    Image* view = Box(p, "Viewport", {12, 32, w - 24, 158}, palette::kWell, ImageShape::RoundedRect);
    // The rows are boxes that ignore the pointer, so the viewport's own image has to take the
    // drags for the ScrollRect on the same object.
    view->raycastTarget = true;
    view->cornerRadius = 6;
    view->gameObject()->AddComponent<RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    // The content is stretched across the viewport's top edge. With a size delta of 0 its width
    // follows the viewport, and the pivot at the top makes it grow downwards when the fitter sets
    // its height.
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 0};
    auto* col = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The second value, 14, is the right padding. It ends the rows 26 units from the panel's right
    // edge, clear of the scroll bar, which starts at 22.
    col->padding = {6, 14, 6, 6};
    col->spacing = 4;
    col->childControlWidth = true;
    col->childForceExpandWidth = true;
    auto* fit = content->gameObject()->AddComponent<ContentSizeFitter>();
    // The height comes from the rows: 10 of 34, 9 gaps of 4 and 12 of padding make 388. The
    // viewport shows 158, so there are 230 units to scroll.
    fit->verticalFit = FitMode::PreferredSize;
    const char* tasks[] = {"Win 3 battles",     "Use 5 ultimates", "Block 20 hits", "Clear chapter 2",
                           "Upgrade a hero",    "Spin the wheel",  "Open a chest",  "Play a tournament",
                           "Collect 500 coins", "Log in today"};
    for (int i = 0; i < 10; ++i) {
        Image* rowImg = Box(content, fmt::format("Task{}", i + 1), {0, 0, 100, 34},
                            i % 2 ? Color::Hex(0x26314f) : Color::Hex(0x2c3a5e), ImageShape::RoundedRect);
        rowImg->cornerRadius = 5;
        // The row width is worked out by hand, since the layout has not run yet: the panel less 24
        // for the viewport's margins and 20 for the padding. Name and progress bar are placed as
        // shares of it, so a change to either inset has to be repeated here.
        float rw = w - 24 - 20;
        Label(rowImg->transform(), "Name", {8, 0, rw * 0.58f, 34}, fmt::format("{}. {}", i + 1, tasks[i]),
              {.size = 13});
        FilledSample(rowImg->transform(), "Progress", {rw * 0.62f, 12, rw * 0.34f, 10}, ImageShape::RoundedRect,
                     FillMethod::Horizontal, FillOrigin::Left, 0.1f + 0.09f * i, palette::kGreen, Color::Hex(0x2a8a50));
    }
    scroll->SetContent(content);
    // A thin bar that shows where the view is in the list.
    Image* track = Box(p, "ScrollTrack", {w - 22, 36, 5, 150}, Color(1, 1, 1, 0.08f), ImageShape::RoundedRect);
    track->cornerRadius = 2.5f;
    // The thumb is 50 long in a track of 150, which leaves 100 units of travel. The per-frame
    // function below uses that 100 directly.
    Image* thumb = Box(track->transform(), "Thumb", {0, 0, 5, 50}, Color(1, 1, 1, 0.55f), ImageShape::RoundedRect);
    thumb->cornerRadius = 2.5f;
    Ref<ScrollRect> scrollRef = scroll;
    Ref<RectTransform> thumbRef = thumb->rectTransform();
    // Part way down once the list has its size, so rows are cut at both edges of the mask.
    Tweens::DelayedCall(
        0.05f,
        [scrollRef] {
            // A position of 1 is the top of the list and 0 the bottom. At 0.62 the view is 0.38 *
            // 230, about 87 units down, which cuts the third row at the top and the seventh at the
            // bottom.
            if (ScrollRect* s = scrollRef.Get()) s->SetVerticalNormalizedPosition(0.62f);
        },
        scroll);
    auto* follow = p->gameObject()->AddComponent<EveryFrame>();
    follow->fn = [scrollRef, thumbRef] {
        ScrollRect* s = scrollRef.Get();
        RectTransform* t = thumbRef.Get();
        if (!s || !t) return;
        // A drag can pull the list past its ends, and the position then leaves 0..1. Clamping
        // keeps the thumb in the track. At 0.62 the thumb is 38 units below the top.
        float y = mathf::Clamp01(s->verticalNormalizedPosition());
        t->anchoredPosition = {0, -(1 - y) * 100};
    };
}

void BuildSnapList(RectTransform* p) {
    const float w = p->size().x;
    Image* view = Box(p, "Chapters", {12, 32, w - 24, 120}, palette::kWell, ImageShape::RoundedRect);
    view->raycastTarget = true;
    view->cornerRadius = 6;
    view->gameObject()->AddComponent<RectMask>();
    auto* list = view->gameObject()->AddComponent<SnapScrollList>();
    list->spacing = 16;
    RectTransform* content = GameObject::CreateUI("Content", view->transform())->rectTransform();
    // Neither the content nor the cards get a position here. Each card brings its own size of 150
    // by 104, and the list arranges them with its spacing once SetContent hands the content over.
    content->sizeDelta = {0, 0};
    const Color hues[] = {Color::Hex(0xff7a3a), Color::Hex(0x3ab0ff), Color::Hex(0x58d27c),
                          Color::Hex(0xb57aff), Color::Hex(0xff5a8a), Color::Hex(0xffc83a)};
    const char* moods[] = {"Dawn plateau", "Night city", "Green valley", "Sky temple", "Volcano", "Desert"};
    for (int i = 0; i < 6; ++i) {
        RectTransform* card = GameObject::CreateUI(fmt::format("Chapter{}", i + 1), content)->rectTransform();
        card->sizeDelta = {150, 104};
        Image* face = card->gameObject()->AddComponent<Image>();
        face->shape = ImageShape::RoundedRect;
        face->cornerRadius = 10;
        face->useGradient = true;
        face->gradientTop = hues[i];
        face->gradientBottom = Color::Lerp(hues[i], Color::black(), 0.55f);
        face->outlineWidth = 2;
        face->outlineColor = palette::kPanelEdge;
        auto* star = Place(card, "Star", {55, 12, 40, 40})->gameObject()->AddComponent<PolygonGraphic>();
        star->points = StarPoints();
        star->color = Color(1, 1, 1, 0.85f);
        star->raycastTarget = false;
        Label(card, "Number", {0, 56, 150, 22}, fmt::format("Chapter {}", i + 1),
              {.size = 16, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true, .outline = true});
        Label(card, "Mood", {0, 78, 150, 18}, moods[i],
              {.size = 12, .color = Color(1, 1, 1, 0.85f), .align = TextAnchor::MiddleCenter});
    }
    list->SetContent(content);

    // Page dots and the name of the chapter it rests on.
    std::vector<Ref<Image>> dots;
    for (int i = 0; i < 6; ++i) {
        // Six slots of 20 units make 120, so the row starts 60 left of the middle. The extra 4
        // centres a dot of 12 in its slot.
        Image* d = Box(p, "Dot", {w / 2 - 60 + i * 20 + 4, 160, 12, 12}, Color(1, 1, 1, 0.3f), ImageShape::Circle);
        dots.push_back(d);
    }
    Text* at = Label(p, "Settled", {14, 156, 110, 20}, "", {.size = 13, .color = palette::kMuted});
    Ref<Text> atRef = at;
    Ref<SnapScrollList> listRef = list;
    // The settled event writes this and the per-frame function reads it, so it is shared between
    // the two lambdas and outlives this function. It starts at -1, which matches no chapter, so
    // the text says "gliding" until the first event arrives.
    auto settledAt = std::make_shared<int>(-1);
    list->onSettled.AddListener([settledAt](int index) { *settledAt = index; });
    p->gameObject()->AddComponent<EveryFrame>()->fn = [dots, atRef, listRef, settledAt] {
        SnapScrollList* l = listRef.Get();
        if (!l) return;
        // The highlighted dot follows the selected index, which can change while the list is still
        // moving. The text is stricter: it says "settled" only when the list reports rest and the
        // last settled event named this same index.
        int index = l->selectedIndex();
        for (int i = 0; i < static_cast<int>(dots.size()); ++i)
            if (Image* d = dots[i].Get()) d->color = i == index ? palette::kCaption : Color(1, 1, 1, 0.3f);
        if (Text* t = atRef.Get())
            t->text = l->isSettled() && *settledAt == index ? fmt::format("settled on {}", index + 1)
                                                            : fmt::format("gliding to {}", index + 1);
    };
    Caption(p, {w - 124, 156, 110, 20}, "drag or swipe")->alignment = TextAnchor::MiddleRight;
    // Glides from the first chapter to the third once the screen stands.
    Tweens::DelayedCall(
        0.05f,
        [listRef] {
            // The index counts from 0, so 2 is the third chapter.
            if (SnapScrollList* l = listRef.Get()) l->ScrollToIndex(2, true);
        },
        list);
}

// The on-screen battle controls, drawn with images from the state of the touch controls.
void BuildTouchControls(RectTransform* p) {
    const float w = p->size().x;
    RectTransform* area = Place(p, "StickArea", {12, 32, 170, 142});
    Image* areaImg = area->gameObject()->AddComponent<Image>();
    areaImg->shape = ImageShape::RoundedRect;
    areaImg->cornerRadius = 8;
    areaImg->color = Color(1, 1, 1, 0.04f);
    areaImg->raycastTarget = false;
    Caption(area, {0, 126, 170, 14}, "joystick area · drag here");

    auto ringAt = [&](const char* name, float size, Color c) {
        RectTransform* rt = GameObject::CreateUI(name, area)->rectTransform();
        // The rings are anchored at the area's top left corner, which is also the area's pivot. A
        // point from UI::ScreenToLocal can therefore be used as their anchored position without a
        // shift. No position is set here, as the per-frame function places both rings.
        rt->SetAnchor({0, 1});
        rt->sizeDelta = {size, size};
        Image* img = rt->gameObject()->AddComponent<Image>();
        img->shape = ImageShape::Circle;
        img->color = c;
        img->raycastTarget = false;
        return img;
    };
    Image* base = ringAt("StickBase", 104, Color(1, 1, 1, 0.12f));
    base->outlineWidth = 3;
    base->outlineColor = Color(1, 1, 1, 0.45f);
    Image* knob = ringAt("StickKnob", 44, Color(1, 1, 1, 0.8f));
    knob->outlineWidth = 3;
    knob->outlineColor = Color::Hex(0x2a3a60);

    // One row per button. The name is the key used with TouchControls and Input, while the label
    // is just the text on the face, so ULTIMATE can read ULT.
    struct Spec {
        const char* name;
        const char* label;
        Vector2 at;  // centre, in the panel from its top left
        float radius;
        Color top, bottom;
        bool locked;
        // This flag only adds the "cooldown" caption. The cooling itself is started by name for KI
        // in the per-frame function, so setting the flag on another row would caption a button
        // that never cools.
        bool cooling;
    };
    const Spec specs[] = {
        {"ATK", "ATK", {248, 102}, 40, palette::kWarmTop, palette::kWarmBottom, false, false},
        {"KI", "KI", {328, 64}, 24, palette::kGold, Color::Hex(0xd08a10), false, true},
        {"BLOCK", "BLOCK", {328, 138}, 24, palette::kCoolTop, palette::kCoolBottom, false, false},
        {"ULTIMATE", "ULT", {388, 102}, 22, palette::kViolet, Color::Hex(0x5a2ab0), true, false},
    };
    TouchControls::SetEnabled(true);
    // What the per-frame function needs to know about each button. The list is copied into the
    // lambda, so it holds Ref handles that can be tested after a widget is destroyed.
    struct View {
        std::string name;
        Ref<RectTransform> rt;
        Ref<Image> face;
        Ref<Image> cooldown;
    };
    std::vector<View> views;
    for (const Spec& s : specs) {
        float d = s.radius * 2;
        // The table gives a centre and a radius, and Place wants the top left corner. ATK at (248,
        // 102) with radius 40 becomes a square of 80 at (208, 62).
        RectTransform* rt = Place(p, std::string("Touch") + s.name, {s.at.x - s.radius, s.at.y - s.radius, d, d});
        Image* rim = rt->gameObject()->AddComponent<Image>();
        rim->shape = ImageShape::Circle;
        rim->color = palette::kPanelEdge;
        rim->raycastTarget = false;
        rim->shadowOffset = {0, -3};
        Image* face = Gradient(rt, "Face", {3, 3, d - 6, d - 6}, s.top, s.bottom, s.radius);
        Box(face->transform(), "Shine", {d * 0.2f, 4, d * 0.6f - 6, d * 0.28f}, Color(1, 1, 1, 0.28f),
            ImageShape::RoundedRect)
            ->cornerRadius = d * 0.14f;
        // The dark disc is made after the face and before the label, so it dims the face while the
        // text stays readable. A fill of 0 hides it until a cooldown runs.
        Image* cool = Box(rt, "Cooldown", {3, 3, d - 6, d - 6}, Color(0.02f, 0.03f, 0.08f, 0.68f), ImageShape::Circle);
        cool->type = ImageType::Filled;
        cool->fillMethod = FillMethod::Radial360;
        cool->fillOrigin = FillOrigin::RadialTop;
        cool->SetFillAmount(0);
        if (s.locked) {
            // The lock look: grey face, the padlock where the label was.
            face->grey = true;
            Place(rt, "Lock", {d / 2 - 10, d / 2 - 12, 20, 24})->gameObject()->AddComponent<LockIcon>();
        } else {
            Label(rt, "Label", {0, 0, d, d}, s.label,
                  {.size = s.radius > 30 ? 18.0f : 12.0f,
                   .color = Color::white(),
                   .align = TextAnchor::MiddleCenter,
                   .bold = true,
                   .outline = true})
                ->wrap = false;
        }
        if (s.locked || s.cooling)
            Caption(p, {s.at.x - s.radius - 20, s.at.y + s.radius + 1, d + 40, 14},
                    s.locked ? fmt::format("{} locked", s.label) : "cooldown");
        // The centre and radius passed here are only starting values. The touch state works in
        // window pixels, which depend on the final layout, so the per-frame function overwrites
        // both on every run.
        TouchButton& tb = TouchControls::AddButton(s.name, {0, 0}, s.radius);
        tb.locked = s.locked;
        views.push_back({s.name, rt, face, cool});
    }
    Text* readout = Label(p, "Readout", {150, 4, w - 164, 22}, "",
                          {.size = 12, .color = palette::kInk, .align = TextAnchor::MiddleRight});

    Ref<RectTransform> areaRef = area;
    Ref<Image> baseRef = base, knobRef = knob;
    Ref<Text> readoutRef = readout;
    auto* driver = p->gameObject()->AddComponent<EveryFrame>();
    driver->fn = [areaRef, baseRef, knobRef, readoutRef, views] {
        RectTransform* a = areaRef.Get();
        Image* b = baseRef.Get();
        Image* k = knobRef.Get();
        if (!a || !b || !k) return;
        // Where the controls are on the screen, in window pixels (the units of the touch state).
        Vector2 toScreen = RenderSystem::WindowToScreenScale();
        // toWindow and toArea go in opposite directions: UI functions speak screen pixels and the
        // touch state window pixels. With a scale of 2, screen point (300, 200) is window point
        // (150, 100).
        auto toWindow = [&](Vector2 s) { return Vector2{s.x / toScreen.x, s.y / toScreen.y}; };
        auto toArea = [&](Vector2 win) { return UI::ScreenToLocal(a, {win.x * toScreen.x, win.y * toScreen.y}); };
        Rect r = a->rect();
        // lo is the area's top left corner and hi its bottom right. Local y points up but the
        // touch area is measured downwards, so the top edge (r.y + r.height) has to go into lo for
        // the height to come out positive. This is redone each frame and follows a resized window.
        Vector2 lo = toWindow(UI::LocalToScreen(a, {r.x, r.y + r.height}));
        Vector2 hi = toWindow(UI::LocalToScreen(a, {r.x + r.width, r.y}));
        TouchJoystick& joy = TouchControls::Joystick();
        joy.area = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        // Window pixels per unit of the panel (the board may be scaled to fit the screen).
        float unitsToWindow = Vector2::Distance(UI::LocalToScreen(a, {0, 0}), UI::LocalToScreen(a, {100, 0})) / 100 /
                              std::max(0.01f, toScreen.x);
        // unitsToWindow comes from measuring 100 panel units on the screen. At 1.5 screen pixels
        // per unit and 2 screen pixels per window pixel it is 0.75, so the stick's reach of 40
        // units is 30 window pixels. The floor of 0.01 above prevents a division by zero.
        joy.radius = 40 * unitsToWindow;
        Vector2 home{85, -64};
        // While a finger holds the stick, both rings are drawn from the touch state, so the
        // picture shows exactly what the input code sees.
        if (joy.active()) {
            b->rectTransform()->anchoredPosition = toArea(joy.center());
            k->rectTransform()->anchoredPosition = toArea(joy.knob());
            b->color.a = 0.22f;
        } else {
            // At rest the stick waits at home, its knob circling to show how it moves.
            float t = Time::time() * 1.6f;
            // Home is the middle of the area's width, 170 / 2 = 85, and 64 below its top. The knob
            // circles it at a radius of 26, one turn in about 3.9 seconds. This moves the picture
            // alone and feeds no input.
            b->rectTransform()->anchoredPosition = home;
            k->rectTransform()->anchoredPosition = home + Vector2{std::cos(t), std::sin(t)} * 26;
            b->color.a = 0.12f;
        }
        // The KI button cools down for three seconds out of every four.
        if (TouchButton* ki = TouchControls::Button("KI"))
            ki->SetCooldown(std::max(0.0f, 3.0f - std::fmod(Time::time() + 1.2f, 4.0f)), 3.0f);
        std::string held;
        for (const View& v : views) {
            TouchButton* tb = TouchControls::Button(v.name);
            RectTransform* rt = v.rt.Get();
            if (!tb || !rt) continue;
            Rect br = rt->rect();
            Vector2 c = toWindow(UI::LocalToScreen(rt, br.center()));
            // The touch circle is taken from where the button is drawn, so it stays under the
            // picture when the board is scaled or the window changes.
            tb->center = c;
            // The factor was measured on the joystick area, so the 0.94 scale of a held button
            // does not enter it. The touch radius stays the same during a press, and a finger near
            // the rim does not lose the button because it shrank.
            tb->radius = br.width / 2 * unitsToWindow;
            // KI's time left is 3 - fmod(time + 1.2, 4), never below 0. At time 0 that is 1.8 of 3
            // seconds, so the sample already shows a partly covered button on its first frame.
            if (Image* cool = v.cooldown.Get()) cool->SetFillAmount(tb->cooldownFill);
            // White is set again on release, since nothing else restores the tint. The dark value
            // is the same as the pressed colour in MakeButton, so both kinds of button react
            // alike.
            if (Image* f = v.face.Get()) f->color = tb->held() ? Color(0.72f, 0.72f, 0.76f, 1) : Color::white();
            float s = tb->held() ? 0.94f : 1.0f;
            rt->SetLocalScale({s, s, 1});
            // The name is asked from Input, not from the touch button, so the read-out shows what
            // the game would receive from these controls.
            if (Input::GetButton(v.name)) held += " " + v.name;
        }
        if (Text* t = readoutRef.Get())
            t->text = fmt::format("axes {:+.2f} {:+.2f} · held:{}", Input::GetAxis("Horizontal"),
                                  Input::GetAxis("Vertical"), held.empty() ? " none" : held);
    };
}

void BuildTweens(RectTransform* p) {
    const float w = p->size().x;
    // Five equal columns between margins of 14: (416 - 28) / 5 = 77.6 units each. The demos are
    // placed around slot / 2, so they stay centred if the panel's width changes.
    float slot = (w - 28) / 5;
    auto slotRect = [&](int i) { return Rect{14 + i * slot, 34, slot, 120}; };

    // A ball that hops with an OutQuad rise and falls back (yoyo).
    RectTransform* s0 = Place(p, "Hop", slotRect(0));
    Box(s0, "Floor", {slot / 2 - 22, 112, 44, 4}, Color(1, 1, 1, 0.15f), ImageShape::RoundedRect)->cornerRadius = 2;
    Image* ball = Box(s0, "Ball", {slot / 2 - 16, 80, 32, 32}, palette::kRed, ImageShape::Circle);
    ball->outlineWidth = 2;
    ball->outlineColor = palette::kPanelEdge;
    // The ball starts at -80 and rises to -14, a hop of 66 units in 0.45 seconds. Its bottom edge
    // starts at 80 + 32 = 112, the top of the floor. Yoyo plays the slowing rise backwards as a
    // speeding fall, and -1 repeats it without end.
    Tweens::AnchorPosY(ball->rectTransform(), -14, 0.45f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    Caption(p, {slotRect(0).x, 156, slot, 14}, "move yoyo");

    // A star spinning on z.
    RectTransform* s1 = Place(p, "Spin", slotRect(1));
    auto* star = Place(s1, "Star", {slot / 2 - 26, 34, 52, 52})->gameObject()->AddComponent<PolygonGraphic>();
    star->points = StarPoints();
    star->color = palette::kGold;
    star->raycastTarget = false;
    // Rotation turns about the pivot: centre it.
    RectTransform* srt = star->rectTransform();
    srt->pivot = {0.5f, 0.5f};
    // With the pivot in the centre, the old corner position would shift the star, so the centre is
    // given instead: half a slot across, and 34 + 26 = 60 down.
    srt->anchoredPosition = {slot / 2, -60};
    // A negative angle turns clockwise, one full turn in 2 seconds. Linear easing keeps the speed
    // even, as an eased turn would slow down visibly at each repeat. The end at -360 looks the
    // same as the start, so the restart cannot be seen.
    Tweens::RotateZ(star->transform(), -360, 2.0f).SetEase(Ease::Linear).SetLoops(-1);
    Caption(p, {slotRect(1).x, 156, slot, 14}, "rotate z");

    // A gem that pulses in scale.
    RectTransform* s2 = Place(p, "Pulse", slotRect(2));
    Image* gem = Gradient(s2, "Gem", {0, 0, 44, 44}, Color::Hex(0x7af0ff), Color::Hex(0x1a7ad0), 10);
    gem->outlineWidth = 2;
    gem->outlineColor = palette::kPanelEdge;
    RectTransform* grt = gem->rectTransform();
    grt->pivot = {0.5f, 0.5f};
    grt->anchoredPosition = {slot / 2, -60};
    // The 45 degree turn stands the rounded square on its corner, which makes the gem. As for the
    // star, the pivot is centred first, so both the turn and the pulse happen in place.
    grt->SetLocalRotationZ(45);
    Tweens::Scale(gem->transform(), 1.25f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Caption(p, {slotRect(2).x, 156, slot, 14}, "scale yoyo");

    // A radial fill that runs round again and again.
    RectTransform* s3 = Place(p, "Fill", slotRect(3));
    Image* fill = FilledSample(s3, "Timer", {slot / 2 - 26, 34, 52, 52}, ImageShape::Circle, FillMethod::Radial360,
                               FillOrigin::RadialTop, 0.0f, palette::kGreen, palette::kGreen);
    Ref<Image> fillRef = fill;
    // The tween drives a plain number from 0 to 1 in 1.5 seconds, and the callback passes it to
    // the fill. There is no yoyo, so each round starts again from an empty circle.
    Tweens::Value(
        0, 1, 1.5f,
        [fillRef](float v) {
            if (Image* f = fillRef.Get()) f->SetFillAmount(v);
        },
        fill)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1);
    Caption(p, {slotRect(3).x, 156, slot, 14}, "fill value");

    // A card whose canvas group fades in and out, text and all.
    RectTransform* s4 = Place(p, "Fade", slotRect(4));
    RectTransform* card = Place(s4, "Card", {slot / 2 - 34, 30, 68, 60});
    auto* group = card->gameObject()->AddComponent<CanvasGroup>();
    Gradient(card, "Face", {0, 0, 68, 60}, palette::kViolet, Color::Hex(0x4a1a9a), 10)->outlineWidth = 2;
    Label(card, "Text", {0, 0, 68, 60}, "group\nalpha",
          {.size = 13, .color = Color::white(), .align = TextAnchor::MiddleCenter, .bold = true, .outline = true});
    Ref<CanvasGroup> groupRef = group;
    // The first function reads the current alpha and the second writes it, and both cope with a
    // group that is gone: the reader falls back to 1 and the writer does nothing. The target is
    // 0.2, so the card dims but never disappears.
    Tweens::To([groupRef] { return groupRef ? groupRef->alpha : 1.0f; },
               [groupRef](float a) {
                   if (CanvasGroup* g = groupRef.Get()) g->alpha = a;
               },
               0.2f, 0.8f, card->gameObject())
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    Caption(p, {slotRect(4).x, 156, slot, 14}, "group fade");
}

}  // namespace

std::function<void()>& ArtGalleryHook() {
    // The static local is built on the first call, so the hook is ready whenever another part of
    // the program assigns it. It is returned by reference, which lets the caller set it with a
    // plain assignment. It stays empty until then.
    static std::function<void()> hook;
    return hook;
}

void BuildUiGallery() {
    RenderSystem::SetClearColor(palette::kScreen);
    GameObject* canvasGo = GameObject::CreateUI("GalleryCanvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GalleryKeys>();
    RectTransform* board = GameObject::CreateUI("Board", canvasGo->transform())->rectTransform();
    // Anchor and pivot are both in the middle, so the board stays centred on a canvas of another
    // size, and scaling it shrinks it towards the centre, the point the camera is also built
    // around.
    board->SetAnchor({0.5f, 0.5f});
    board->pivot = {0.5f, 0.5f};
    board->sizeDelta = {kBoardW, kBoardH};

    Label(board, "Title", {16, 6, 640, 32}, "KESTRAFEL  <color=#a6b2d6>engine gallery</color>",
          {.size = 22, .color = palette::kCaption, .bold = true, .shadow = true});
    Text* info = Label(board, "Screen", {640, 6, 624, 32}, "",
                       {.size = 13, .color = palette::kMuted, .align = TextAnchor::MiddleRight});
    Ref<Text> infoRef = info;
    canvasGo->AddComponent<EveryFrame>()->fn = [infoRef] {
        Text* t = infoRef.Get();
        if (!t) return;
        // The text is rebuilt each frame, so it follows a resized window and the switch to full
        // screen without listening for either.
        Vector2 s = RenderSystem::ScreenSize();
        t->text =
            fmt::format("{} backend{} · {}x{} px · canvas {:.0f}x{:.0f} · F11 full screen · Esc quits",
                        BackendName(RenderSystem::backendKind()), RenderSystem::IsFullscreen() ? ", full screen" : "",
                        int(s.x), int(s.y), Canvas::canvasSize().x, Canvas::canvasSize().y);
    };

    Camera* cam =
        BuildWorld(Panel(board, "World", {8, 44, 628, 260}, "World renderers · one camera, sorting layers", true));
    // On a screen narrower than 16:9 the board shrinks to fit, and the camera zooms out with it.
    Ref<RectTransform> boardRef = board;
    Ref<Camera> camRef = cam;
    // This is a second EveryFrame on the same object, with its own function next to the one for
    // the info text.
    canvasGo->AddComponent<EveryFrame>()->fn = [boardRef, camRef] {
        RectTransform* b = boardRef.Get();
        Camera* c = camRef.Get();
        if (!b || !c) return;
        // On a canvas 960 wide, s is 960 / 1280 = 0.75. The camera's size becomes 3.6 / 0.75 =
        // 4.8, so world objects shrink by the same share and stay behind their captions. The limit
        // of 1 keeps the board from growing on wide screens.
        float s = std::min(1.0f, Canvas::canvasSize().x / kBoardW);
        b->SetLocalScale({s, s, 1});
        c->orthographicSize = kBoardH / 2 / kUnitsPerWorld / s;
    };
    // The panels form rows with gaps of 8: the first ends at 44 + 260 = 304, the second runs from
    // 312 to 512 and the third from 520 to 712. The right edges come to 1272, which leaves the
    // same 8 at the side.
    BuildTextStyles(Panel(board, "TextStyles", {644, 44, 628, 260}, "Text styles"));
    BuildFills(Panel(board, "Fills", {8, 312, 340, 200}, "Images and fill methods"));
    BuildButtons(Panel(board, "Buttons", {356, 312, 280, 200}, "Buttons"));
    BuildTogglesAndLayouts(Panel(board, "Toggles", {644, 312, 312, 200}, "Toggles and layout groups"));
    BuildScrollRect(Panel(board, "Scroll", {964, 312, 308, 200}, "Scroll rect with a mask"));
    BuildSnapList(Panel(board, "Snap", {8, 520, 416, 192}, "Snapping list"));
    BuildTouchControls(Panel(board, "Touch", {432, 520, 416, 192}, "Touch controls"));
    BuildTweens(Panel(board, "Tweens", {856, 520, 416, 192}, "Tweens"));
}

int RegisterGalleryScene(Gallery kind) {
    // The builder runs when the scene is loaded, not here, so kind is captured by value. The hook
    // is also looked up at that later moment and may be assigned after registration. If it is
    // still empty, the art request logs a warning and falls through to the engine gallery instead
    // of an empty screen.
    SceneManager::Register(kGallerySceneIndex, "Gallery", [kind] {
        if (kind == Gallery::Art) {
            if (ArtGalleryHook()) {
                ArtGalleryHook()();
                return;
            }
            log::Warn("[Gallery] The art kit has no gallery yet");
        }
        BuildUiGallery();
    });
    // The index goes back to the caller so that it can be passed straight to
    // SceneManager::LoadScene.
    return kGallerySceneIndex;
}

}  // namespace kf::app
