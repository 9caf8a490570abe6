/*
 * Draws and runs one round member button: its portrait, frame, HP bar, switch delay and lock.
 * BuildLook creates the pictures once, Show and StartDelay change the state, and Refresh copies
 * that state onto the pictures. Update advances the delay and refreshes while it runs. A tap goes
 * through Press, which checks the state again before calling the stored action. The two Graphic
 * classes build their own geometry, and MemberPortrait picks the sprite by name.
 */
#include "combat/char_hub.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/fighter_looks.hpp"
#include "art/sprites.hpp"
#include "combat/hero_progress.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

// ---------------------------------------------------------------------------------------------

void PortraitImage::Draw(engine::DrawList& list, float alpha) {
    if (!hasSprite_) return;
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return;
    const bool greyLook = grey || stateGrey();
    Color col = DrawColor(alpha, greyLook);
    if (col.a <= 0) return;
    const Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    std::vector<Vector2> ring;
    const float kPi = 3.14159265f;
    // A circle takes its radius from the shorter side, so in an oblong rect it stays round and is
    // centred.
    if (cornerRadius < 0) {
        const float rad = std::min(r.width, r.height) * 0.5f;
        for (int i = 0; i < 48; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / 48.0f;
            ring.push_back({c.x + std::cos(a) * rad, c.y + std::sin(a) * rad});
        }
    } else {
        // The radius is capped at half of each side, so opposite corners can't overlap.
        const float rad = std::min({cornerRadius, r.width * 0.5f, r.height * 0.5f});
        // The corners run anticlockwise from the upper right to match the angles below: corner k
        // sweeps the quarter turn starting at k times 90 degrees. Another order would make the
        // outline cross itself.
        const Vector2 corners[4] = {{r.x + r.width - rad, r.y + r.height - rad},
                                    {r.x + rad, r.y + r.height - rad},
                                    {r.x + rad, r.y + rad},
                                    {r.x + r.width - rad, r.y + rad}};
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i <= 6; ++i) {
                float a = kPi * 0.5f * (static_cast<float>(k) + static_cast<float>(i) / 6.0f);
                ring.push_back({corners[k].x + std::cos(a) * rad, corners[k].y + std::sin(a) * rad});
            }
    }
    // Texture coordinates come from the whole rect, so the outline crops the picture instead of
    // squeezing it into the shape.
    auto uvOf = [&](Vector2 p) {
        // local y grows upwards and the sprite's top row (uv.y) is its upper edge
        return Vector2{sprite_.uv.x + (p.x - r.x) / r.width * sprite_.uv.width,
                       sprite_.uv.y + (1.0f - (p.y - r.y) / r.height) * sprite_.uv.height};
    };
    std::vector<engine::Vertex> v;
    std::vector<uint32_t> idx;
    // Vertex 0 is the centre, and the outline points follow from index 1. That offset is why the
    // triangles below add 1.
    v.push_back({c, col, uvOf(c)});
    for (Vector2 p : ring) v.push_back({p, col, uvOf(p)});
    const auto n = static_cast<uint32_t>(ring.size());
    for (uint32_t i = 0; i < n; ++i) {
        idx.push_back(0);
        idx.push_back(1 + i);
        // The modulo joins the last outline point back to the first; without it the final wedge
        // would stay open.
        idx.push_back(1 + (i + 1) % n);
    }
    engine::TextureId tex = greyLook ? engine::Textures::Grey(sprite_.texture) : sprite_.texture;
    list.AddTriangles(v.data(), v.size(), idx.data(), idx.size(), tex);
}

void RingFrame::Draw(engine::DrawList& list, float alpha) {
    Rect r = rectTransform()->rect();
    const float rad = std::min(r.width, r.height) * 0.5f;
    if (rad <= 0) return;
    Color col = DrawColor(alpha, grey);
    if (col.a <= 0) return;
    Color e = edge;
    // The edge has a colour of its own, so it takes on the ring's alpha to fade along with it.
    e.a *= col.a;
    const Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Both rings share this radius. At thickness 6 the dark band is 11 wide, so mid lies 5.5
    // inside the rim and 2.5 of dark shows on either side of the colour.
    const float mid = rad - (thickness + 5) * 0.5f;
    list.AddRing(c, mid, thickness + 5, e);
    const float shown = std::clamp(progress, 0.0f, 1.0f);
    if (shown >= 1) {
        list.AddRing(c, mid, thickness, col);
    } else {
        // Only the alpha of this colour is used, so the unfilled part fades with the graphic but
        // keeps its own tint.
        Color dim = DrawColor(alpha, grey);
        dim = Color{dimColor.r, dimColor.g, dimColor.b, dimColor.a * dim.a};
        list.AddRing(c, mid, thickness, dim);
        if (shown > 0) {
            const float kTop = 1.5707963f;
            std::vector<Vector2> band;
            // The segment count follows the arc's length: half a ring takes 24. At least 2 are
            // kept, so a sliver of progress still forms a line.
            const int n = std::max(2, static_cast<int>(48 * shown));
            for (int i = 0; i <= n; ++i) {
                // Starting at the top and subtracting the angle goes clockwise, since y grows
                // upwards here.
                float a = kTop - 6.2831853f * shown * static_cast<float>(i) / static_cast<float>(n);
                band.push_back({c.x + std::cos(a) * mid, c.y + std::sin(a) * mid});
            }
            list.AddPolyline(band, thickness, col);
        }
    }
    // The glint: a short light arc along the upper left of the band.
    std::vector<Vector2> arc;
    // The arc spans 1.75 to 2.75 radians, about 100 to 158 degrees, which starts just left of the
    // top.
    for (int i = 0; i <= 10; ++i) {
        float a = 1.75f + 1.0f * static_cast<float>(i) / 10.0f;
        arc.push_back({c.x + std::cos(a) * (mid + thickness * 0.15f), c.y + std::sin(a) * (mid + thickness * 0.15f)});
    }
    Color glint{1, 1, 1, 0.6f * col.a};
    list.AddPolyline(arc, std::max(1.5f, thickness * 0.3f), glint);
}

// Tries names from the most specific to the most general and checks that each exists. On false,
// out is left untouched.
bool MemberPortrait(int charId, bool isHero, engine::Sprite& out) {
    if (charId < 0) return false;
    std::string name;
    if (isHero) {
        // The hero record names its card by form ("portrait2_<hero>_<form>"); the HUD takes the bust
        // of the same form.
        const HeroDataRecord* h = ConfigDataManager::configHeroData ? HeroProgress::Hero(charId) : nullptr;
        if (h) {
            name = h->getSprite2(true);
            // Cuts the ten characters of the prefix, so "portrait2_x_1" becomes "portrait_x_1". If
            // that bust doesn't exist, the card named by the record is kept.
            if (name.rfind("portrait2_", 0) == 0) {
                std::string bust = "portrait_" + name.substr(10);
                if (art::Sprites::Has(bust)) name = bust;
            }
        }
        // Reached when there is no record or its sprite is missing. It falls back to the hero's
        // form 0, and ids beyond the known heroes fail here rather than reach HeroKey.
        if (name.empty() || !art::Sprites::Has(name)) {
            if (charId >= art::FighterLooks::kHeroCount) return false;
            name = "portrait_" + art::FighterLooks::HeroKey(charId) + "_0";
        }
    } else {
        name = "char_" + std::to_string(charId);
        // The second naming counts from one: id 4 tries "char_4" first, then "enemy_5".
        if (!art::Sprites::Has(name)) name = "enemy_" + std::to_string(charId + 1);
    }
    if (!art::Sprites::Has(name)) return false;
    out = art::Sprites::Get(name);
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Anchor and pivot are both centred, so at is the offset from the parent's centre to the child's
// centre.
GameObject* Child(const char* name, engine::Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchor({0.5f, 0.5f});
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    return go;
}

engine::Image* Disc(const char* name, engine::Transform* parent, float d, Color c, Vector2 at = {0, 0}) {
    auto* img = Child(name, parent, {d, d}, at)->AddComponent<engine::Image>();
    img->shape = engine::ImageShape::Circle;
    img->color = c;
    img->raycastTarget = false;
    return img;
}

}  // namespace

// On an object without a RectTransform no pictures are made, but the state, delay and Press still
// work, because Refresh returns early.
void CharHub::Awake() {
    if (gameObject()->rectTransform()) BuildLook();
}

void CharHub::BuildLook(float d) {
    engine::RectTransform* rt = gameObject()->rectTransform();
    if (built_ || !rt) return;
    built_ = true;
    // The size is the argument if positive, else the object's width, else 76.
    if (d <= 0) d = rt->sizeDelta.x > 0 ? rt->sizeDelta.x : 76.0f;
    engine::Transform* t = transform();
    // The extra 16 makes room for the HP bar, and the round parts are shifted up 8 to suit. At d =
    // 76 the rect reaches down to -46 and the bar's track spans -43 to -29.
    rt->sizeDelta = {d, d + 16};

    // The tap area and the button: a dark round back that catches the pointer.
    engine::Image* back = Disc("Back", t, d + 6, Color::Hex(0x0A0A12), {0, 8});
    // Disc switches pointer hits off, so they are turned back on here. The other pictures leave
    // them off, so a tap anywhere on the button reaches this disc.
    back->raycastTarget = true;
    back->shadowOffset = {0, -4};
    auto* btn = gameObject()->AddComponent<engine::Button>();
    btn->SetTargetGraphic(back);
    btn->greyWhenDisabled = false;  // the lock look is drawn by Refresh
    btn->onClick.AddListener([this] { Press(); });
    btnSelect = btn;

    Disc("Inner", t, d - 6, Color::Hex(0x1E2438), {0, 8});
    auto* icon = Child("Icon", t, {d - 12, d - 12}, {0, 8})->AddComponent<PortraitImage>();
    icon->raycastTarget = false;
    imgIcon = icon;

    // The frame: a bright ring with a dark edge on either side.
    auto* ring = Child("Vien", t, {d, d}, {0, 8})->AddComponent<RingFrame>();
    ring->thickness = 6;
    ring->color = vienColor;
    ring->raycastTarget = false;
    imgVien = ring;

    // The switch delay: a dark sweep that shrinks clockwise, and the seconds left.
    engine::Image* delay = Disc("Delay", t, d - 12, Color{0.02f, 0.03f, 0.08f, 0.62f}, {0, 8});
    delay->type = engine::ImageType::Filled;
    delay->fillMethod = engine::FillMethod::Radial360;
    delay->fillOrigin = engine::FillOrigin::RadialTop;
    // The fill is laid anticlockwise from the top, so its free edge moves clockwise as the amount
    // falls.
    delay->fillClockwise = false;
    delay->SetFillAmount(0);
    delay->gameObject()->SetActive(false);
    imgDelay = delay;
    auto* txt = Child("TxtDelay", t, {d, 36}, {0, 8})->AddComponent<engine::Text>();
    txt->fontSize = d * 0.34f;
    txt->fontStyle = engine::FontStyle::Bold;
    txt->color = Color::white();
    txt->outline = true;
    txt->outlineWidth = 3;
    txt->outlineColor = Color::Hex(0x0A0A12);
    txt->wrap = false;
    txt->raycastTarget = false;
    txt->gameObject()->SetActive(false);
    txtDelay = txt;

    // A fallen member: a red cross over the grey portrait.
    auto* lock = Child("Lock", t, {d * 0.46f, d * 0.46f}, {0, 8})->AddComponent<engine::Image>();
    lock->SetSprite(art::Sprites::Get("icon/lock"));
    lock->preserveAspect = true;
    lock->raycastTarget = false;
    lock->gameObject()->SetActive(false);
    imgLock = lock;

    // The member's HP under the button.
    const float bw = d * 0.9f;
    // The track is 6 wider and 6 taller than the bar inside it, which leaves a dark border of 3
    // all round.
    auto* track = Child("HpTrack", t, {bw + 6, 14}, {0, -(d * 0.5f) + 2})->AddComponent<engine::Image>();
    track->shape = engine::ImageShape::RoundedRect;
    track->cornerRadius = 7;
    track->color = Color::Hex(0x0A0A12);
    track->raycastTarget = false;
    auto* hp = Child("HpProgress", track->transform(), {bw, 8})->AddComponent<engine::Image>();
    hp->shape = engine::ImageShape::RoundedRect;
    hp->cornerRadius = 4;
    hp->useGradient = true;
    hp->gradientTop = Color::Hex(0x9CFF5A);
    hp->gradientBottom = Color::Hex(0x2AB830);
    hp->type = engine::ImageType::Filled;
    hp->fillOrigin = engine::FillOrigin::Left;
    hp->raycastTarget = false;
    imgHpProgress = hp;
    // HP, delay and lock may have been set before the pictures existed, so they are applied now.
    Refresh();
}

void CharHub::Show(int slot_, int charId_, float hpFill_, bool isPlayer_, std::function<void(int)> action) {
    slot = slot_;
    charId = charId_;
    // Written as a test for greater than zero so that a NaN fill also ends up as 0, a fallen
    // member.
    hpFill = hpFill_ > 0 ? hpFill_ : 0;
    isPlayer = isPlayer_;
    // The enemy's buttons never take a press.
    onSelect = isPlayer_ ? std::move(action) : nullptr;
    if (built_) {
        engine::Sprite s;
        if (PortraitImage* icon = imgIcon.Get(); icon && MemberPortrait(charId, isPlayer, s)) icon->SetSprite(s);
        gameObject()->SetActive(slot >= 0);
    }
    Refresh();
}

void CharHub::StartDelay(float seconds) {
    delay_.Start(seconds, canSelect());
    Refresh();
}

bool CharHub::selectable() const { return hpFill > 0 && delay_._delay <= 0 && onSelect != nullptr; }

// Checks for itself instead of relying on the button's state, so calls from code obey the same
// rules as taps. The action receives the slot, not the character id, and the result tells whether
// it ran.
bool CharHub::Press() {
    if (!selectable()) return false;
    onSelect(slot);
    return true;
}

void CharHub::Update() {
    // Tick stands on the left of the || so that it runs every frame; swapped, it would be skipped
    // while the delay is running.
    if (delay_.Tick(engine::Time::deltaTime()) || delay_.running()) Refresh();
}

// Safe to call repeatedly, since it derives each look from the current state. Every picture is
// checked before use because its reference may be empty.
void CharHub::Refresh() {
    if (!built_) return;
    const bool alive = canSelect();
    const bool waiting = delay_.running();
    if (PortraitImage* icon = imgIcon.Get()) {
        icon->grey = !alive;
        icon->color = alive ? Color::white() : Color{0.75f, 0.75f, 0.75f, 1};
    }
    if (RingFrame* ring = imgVien.Get()) {
        // The frame of a member who can be switched in glows all round; while the delay runs it fills
        // up clockwise as the delay ends.
        ring->color = alive ? vienColor : vienDeadColor;
        // With a quarter of the delay left, the ring is three quarters full. A fallen member gets
        // a full ring in the dead colour, even during a delay.
        ring->progress = alive && waiting ? 1.0f - delay_.fill() : 1.0f;
    }
    if (engine::Image* hp = imgHpProgress.Get()) {
        hp->SetFillAmount(hpFill);
        // Below 30 percent the bar turns from green to orange and red; exactly 0.3 is still green.
        const bool low = hpFill < 0.3f;
        hp->gradientTop = low ? Color::Hex(0xFFB04A) : Color::Hex(0x9CFF5A);
        hp->gradientBottom = low ? Color::Hex(0xE83A2A) : Color::Hex(0x2AB830);
    }
    if (engine::Image* d = imgDelay.Get()) {
        d->gameObject()->SetActive(waiting);
        d->SetFillAmount(delay_.fill());
    }
    if (engine::Text* t = txtDelay.Get()) {
        t->gameObject()->SetActive(waiting);
        t->SetText(delay_.text());
    }
    // The lock follows HP alone, so a living enemy's button shows none although it can't be
    // pressed.
    if (engine::Image* l = imgLock.Get()) l->gameObject()->SetActive(!alive);
    if (engine::Button* b = btnSelect.Get()) {
        // Enabled follows the delay only, while interactable also covers a fallen member or a
        // missing action.
        b->SetEnabled(!waiting);
        b->SetInteractable(selectable());
    }
}

}  // namespace kf
