/*
 * Draws one side's battle panel and turns the values pushed into it into bar fills, digits and
 * fades. Awake picks the side from the object's anchor and BuildLook creates the widget tree once;
 * from then on the setters write through Refs that stay empty on a bare object. The HP bar state
 * and the hit series live in hpBar_ and counter_, which ApplyBars and ApplyCounter copy to the
 * pictures, both at once on a change and from Update as time passes. HP, the KI fill and the
 * member id may arrive before the look exists: they are stored and applied at the end of
 * BuildLook.
 */
#include "combat/hub.hpp"

#include <algorithm>
#include <string>

#include "art/icons_registry.hpp"
#include "combat/base_character.hpp"
#include "combat/char_hub.hpp"
#include "combat/hero_progress.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Transform;
using engine::Vector2;

namespace {

constexpr Vector2 kLookSize{560, 300};
// The panel's pieces, placed by their centre: x inward from the screen edge, y down from the top.
constexpr float kPortrait = 124;
constexpr Vector2 kPortraitAt{70, -72};
constexpr float kBarsX = 138;  // where the bars start, inward from the edge
constexpr Vector2 kHpSize{370, 38};
constexpr float kHpY = -54;
constexpr Vector2 kKiSize{270, 24};
constexpr float kKiY = -96;
constexpr float kButtonsY = -160;
constexpr float kButton = 72;
constexpr float kCounterY = -248;

// A node whose anchor is the look's outer top corner; `at` is its centre in panel units.
GameObject* Place(const char* name, Transform* parent, Vector2 size, Vector2 at, float side) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    // side is +1 for the left panel and -1 for the right one, so this picks the top left or the
    // top right corner of the parent.
    rt->SetAnchor({side > 0 ? 0.0f : 1.0f, 1.0f});
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
    // Only x is mirrored: the portrait's (70, -72) becomes 70 right of the left corner or 70 left
    // of the right corner, and 72 below the top in both cases.
    rt->anchoredPosition = {at.x * side, at.y};
    return go;
}

Image* Sprite(const char* name, Transform* parent, const char* sprite, Vector2 size, Vector2 at, float side) {
    auto* img = Place(name, parent, size, at, side)->AddComponent<Image>();
    img->SetSprite(art::ArtSprites::Get(sprite));
    // The pictures are decoration and must not take pointer hits, or they could swallow touches
    // meant for something under them.
    img->raycastTarget = false;
    return img;
}

Image* Bar(const char* name, Transform* parent, const char* sprite, Vector2 size, Vector2 at, float side) {
    Image* img = Sprite(name, parent, sprite, size, at, side);
    // With a filled image the bar is cropped by SetFillAmount, so its size and centre stay fixed
    // while the value changes.
    img->type = engine::ImageType::Filled;
    img->fillMethod = engine::FillMethod::Horizontal;
    // A bar empties toward the portrait: the player's from the right, the enemy's from the left.
    img->fillOrigin = side > 0 ? engine::FillOrigin::Left : engine::FillOrigin::Right;
    return img;
}

Text* Label(const char* name, Transform* parent, Vector2 size, Vector2 at, float side, float fontSize, Color color) {
    auto* t = Place(name, parent, size, at, side)->AddComponent<Text>();
    t->fontSize = fontSize;
    t->fontStyle = engine::FontStyle::Bold;
    t->color = color;
    t->outline = true;
    t->outlineWidth = 3;
    t->outlineColor = Color::Hex(0x0A0A12);
    t->wrap = false;
    t->raycastTarget = false;
    return t;
}

}  // namespace

void Hub::Awake() {
    engine::RectTransform* rt = gameObject()->rectTransform();
    if (!rt) return;
    // The side follows where the battle screen anchored the panel.
    BuildLook(rt->anchorMin.x < 0.5f);
}

void Hub::BuildLook(bool isPlayer) {
    // Stored ahead of the guard so that a bare object knows its side too; ShowHit needs it to find
    // the attacker.
    isPlayer_ = isPlayer;
    if (built_ || !gameObject()->rectTransform()) return;
    // Must be set before the SetAvatar call at the end, which stops early while this is false.
    built_ = true;
    const float side = isPlayer ? 1.0f : -1.0f;

    GameObject* look = GameObject::CreateUI("HubLook", transform());
    auto* lrt = look->rectTransform();
    // Anchor and pivot share the same corner, so the area sits flush in it and extends inward and
    // down. The pieces below are measured from that corner.
    lrt->SetAnchor({isPlayer ? 0.0f : 1.0f, 1.0f});
    lrt->pivot = {isPlayer ? 0.0f : 1.0f, 1.0f};
    lrt->sizeDelta = kLookSize;
    lrt->anchoredPosition = {0, 0};
    Transform* t = look->transform();

    // A dark band behind the name and the bars keeps them legible over any arena.
    auto* band =
        Place("Band", t, {kHpSize.x + 100, 112}, {kBarsX + kHpSize.x * 0.5f - 10, -62}, side)->AddComponent<Image>();
    // The band is 470 wide around x 313, so it spans 78 to 548 and begins behind the portrait,
    // whose inner edge is at 70 + 62 = 132.
    band->shape = engine::ImageShape::RoundedRect;
    band->cornerRadius = 18;
    band->useGradient = true;
    band->gradientTop = Color{0.08f, 0.1f, 0.2f, 0.78f};
    band->gradientBottom = Color{0.03f, 0.04f, 0.1f, 0.62f};
    band->outlineWidth = 2;
    band->outlineColor = Color{1, 1, 1, 0.12f};
    band->raycastTarget = false;

    // Name and bars.
    Text* name =
        Label("Name", t, {kHpSize.x, 28}, {kBarsX + kHpSize.x * 0.5f + 8, -20}, side, 22, Color::Hex(0xFFFFFF));
    // Place mirrors the box but not the text inside it, so the alignment is flipped by hand to
    // keep the name next to the portrait.
    name->alignment = isPlayer ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    TXT_NAME = name;
    // kBarsX is the bar's outer edge while Place wants a centre, hence the half width: 138 + 185 =
    // 323, a bar from 138 to 508.
    const Vector2 hpAt{kBarsX + kHpSize.x * 0.5f, kHpY};
    // The order of creation is the order of drawing: the track first, then the trailing bar, then
    // the HP bar on top, so the trailing colour shows only where HP has just been lost.
    Sprite("HpTrack", t, "ui/bar_track", kHpSize, hpAt, side);
    IMG_DELAYHP = Bar("DelayHp", t, "ui/bar_hp_delay", kHpSize, hpAt, side);
    IMG_HP = Bar("Hp", t, "ui/bar_hp", kHpSize, hpAt, side);
    const Vector2 kiAt{kBarsX + kKiSize.x * 0.5f, kKiY};
    Sprite("KiTrack", t, "ui/bar_track", kKiSize, kiAt, side);
    IMG_KI = Bar("Ki", t, "ui/bar_ki", kKiSize, kiAt, side);
    // Quarter marks on the KI bar.
    for (int i = 1; i < 4; ++i) {
        // The marks divide the bar inside a margin of 4 at each end: 142 + 262 * i / 4 gives
        // 207.5, 273 and 338.5.
        const float x = kBarsX + 4 + (kKiSize.x - 8) * static_cast<float>(i) / 4.0f;
        auto* tick = Place("KiTick", t, {3, kKiSize.y - 8}, {x, kKiY}, side)->AddComponent<Image>();
        tick->color = Color{0.02f, 0.04f, 0.1f, 0.55f};
        tick->raycastTarget = false;
    }
    // The KI number in a round badge at the bar's inner end.
    const Vector2 badgeAt{kBarsX + kKiSize.x + 42, kKiY};
    // The bar ends at 138 + 270 = 408 and the badge spans 413 to 487, which leaves a gap of 5
    // between them.
    auto* badge = Place("KiBadge", t, {74, 36}, badgeAt, side)->AddComponent<Image>();
    badge->shape = engine::ImageShape::RoundedRect;
    badge->cornerRadius = 18;
    badge->useGradient = true;
    badge->gradientTop = Color::Hex(0x1E5AA8);
    badge->gradientBottom = Color::Hex(0x0E2A5A);
    badge->outlineWidth = 3;
    badge->outlineColor = Color::Hex(0x0A0A12);
    badge->raycastTarget = false;
    Text* ki = Label("TxtKi", t, {74, 34}, badgeAt, side, 24, Color::Hex(0xBFF6FF));
    ki->SetText("0");
    TXT_KI = ki;
    Text* kiTag = Label("KiTag", t, {40, 20}, {kBarsX + 24, kKiY - 1}, side, 15, Color::Hex(0xE8FCFF));
    kiTag->SetText("KI");

    // The portrait in its frame.
    auto* plate = Place("AvatarBack", t, {kPortrait, kPortrait}, kPortraitAt, side)->AddComponent<Image>();
    // Plate, portrait and ring share one centre with sizes 124, 110 and 130, so the plate shows as
    // a rim around the portrait and the ring covers the plate's edge.
    plate->shape = engine::ImageShape::Circle;
    plate->useGradient = true;
    plate->gradientTop = isPlayer ? Color::Hex(0x2A5AA8) : Color::Hex(0xA83A2A);
    plate->gradientBottom = isPlayer ? Color::Hex(0x0E1E44) : Color::Hex(0x440E12);
    plate->color = Color::white();
    plate->raycastTarget = false;
    plate->shadowOffset = {0, -5};
    auto* avatar =
        Place("Avatar", t, {kPortrait - 14, kPortrait - 14}, kPortraitAt, side)->AddComponent<PortraitImage>();
    avatar->raycastTarget = false;
    IMG_AVATAR = avatar;
    auto* frame = Place("AvatarFrame", t, {kPortrait + 6, kPortrait + 6}, kPortraitAt, side)->AddComponent<RingFrame>();
    frame->thickness = 8;
    frame->color = isPlayer ? Color::Hex(0x4FC3FF) : Color::Hex(0xFF5A4F);
    frame->raycastTarget = false;
    // The side tag on the frame.
    auto* tagBack = Place("SideTag", t, {52, 26}, {kPortraitAt.x, kPortraitAt.y - kPortrait * 0.5f + 2}, side)
                        ->AddComponent<Image>();
    // The tag's centre is at y -72 - 62 + 2 = -132, just above the plate's lower edge at -134, so
    // it straddles the bottom of the frame.
    tagBack->shape = engine::ImageShape::RoundedRect;
    tagBack->cornerRadius = 10;
    tagBack->color = isPlayer ? Color::Hex(0x1E8AE8) : Color::Hex(0xE8322A);
    tagBack->outlineWidth = 3;
    tagBack->outlineColor = Color::Hex(0x0A0A12);
    tagBack->raycastTarget = false;
    Label("SideTagText", t, {52, 24}, {kPortraitAt.x, kPortraitAt.y - kPortrait * 0.5f + 2}, side, 16, Color::white())
        ->SetText(isPlayer ? "P1" : "CPU");

    // The member buttons of the benched members.
    if (btnChars.empty()) {
        // Runs only when btnChars is empty, so buttons assigned beforehand are kept. The centres
        // fall at x 184 and 278, a step of 94 for buttons 72 wide.
        for (int i = 0; i < kMemberButtons; ++i) {
            GameObject* go = Place("CharHub", t, {kButton, kButton + 16},
                                   {kBarsX + 46 + static_cast<float>(i) * (kButton + 22), kButtonsY}, side);
            auto* b = go->AddComponent<CharHub>();
            b->BuildLook(kButton);
            btnChars.emplace_back(b);
            // Nothing to show until the fighter names a member.
            go->SetActive(false);
        }
    }

    // The hit counter: two digits and "HITS", in reading order on both sides.
    GameObject* counter = Place("HitCounter", t, {230, 90}, {kBarsX + 60, kCounterY}, side);
    hitRoot = counter->transform();
    hitGroup_ = counter->AddComponent<engine::CanvasGroup>();
    Transform* ct = counter->transform();
    auto digit = [&](const char* n, float x) {
        auto* img = GameObject::CreateUI(n, ct)->AddComponent<Image>();
        // These offsets are relative to the counter's middle and are not multiplied by side;
        // mirroring them would put the units before the tens on the enemy's panel.
        auto* rt = img->rectTransform();
        rt->SetAnchor({0.5f, 0.5f});
        rt->sizeDelta = {60, 76};
        rt->anchoredPosition = {x, 0};
        img->SetSprite(art::ArtSprites::Get("ui/num_0"));
        img->preserveAspect = true;
        img->raycastTarget = false;
        return img;
    };
    Image* tens = digit("Tens", -82);
    Image* units = digit("Units", -36);
    // Units go first, the reverse of the order on screen, because ApplyCounter pairs index 0 with
    // unitsDigit().
    imgNumHits = {units, tens};
    auto* hits = GameObject::CreateUI("TxtHits", ct)->AddComponent<Text>();
    auto* hrt = hits->rectTransform();
    hrt->SetAnchor({0.5f, 0.5f});
    hrt->sizeDelta = {120, 40};
    hrt->anchoredPosition = {48, -12};
    hits->fontSize = 32;
    hits->fontStyle = engine::FontStyle::Bold;
    hits->color = Color::Hex(0xFFE04A);
    hits->outline = true;
    hits->outlineWidth = 4;
    hits->outlineColor = Color::Hex(0x5A1A08);
    hits->wrap = false;
    hits->alignment = engine::TextAnchor::MiddleLeft;
    hits->raycastTarget = false;
    hits->SetText("HITS");
    // Hidden until ApplyCounter finds both time left and a hit to show.
    counter->SetActive(false);

    // Hands over what was set before the pictures existed. An avatarId_ of -1 means no member has
    // been named yet, so the portrait and name are left alone.
    ApplyBars();
    if (avatarId_ >= 0) SetAvatar(avatarId_, avatarHero_);
}

void Hub::SetHp(float fill) {
    // hpBar_ holds both the new ratio and the trailing one; applying them right away shows the
    // change without waiting for the next Update.
    hpBar_.SetHp(fill);
    ApplyBars();
}

void Hub::SetKi(int kiText, float fill) {
    kiText_ = kiText;
    // The raw value is kept and only the picture is clamped: a fill of 1.2 draws a full bar while
    // kiFill() still returns 1.2. The number is passed separately and is not derived from the
    // fill.
    kiFill_ = fill;
    if (Text* t = TXT_KI.Get()) t->SetText(std::to_string(kiText));
    if (Image* img = IMG_KI.Get()) img->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void Hub::ShowHit() {
    // A panel that does not count hits leaves here, so neither the series nor hits_ changes.
    if (!isShowHit) return;
    // Stays false when there is no match manager or no attacker; the blow is still counted, just
    // not as a strong one.
    bool strong = false;
    if (auto* match = engine::FindObjectOfType<InGameManager>()) {
        // The attacker is the other side's fighter.
        if (BaseCharacter* attacker = (isPlayer_ ? match->npcP2 : match->playerP1).Get())
            strong = attacker->isStrongSkill;
    }
    counter_.Count(engine::Time::time(), strong);
    // Nothing in this class resets hits_, so it is a running total, whereas the number on screen
    // comes from counter_.
    ++hits_;
    // Each hit restarts the full 1.4 s and the pop, so a steady series keeps the counter visible.
    // Both timers must be set before ApplyCounter reads them.
    hitShowLeft_ = kHitShowSeconds;
    hitPop_ = 0;
    ApplyCounter();
}

bool Hub::hitCounterVisible() const {
    // Reads the object's real state instead of the timer, and answers false when the look was
    // never built.
    Transform* t = hitRoot.Get();
    return t && t->gameObject()->activeSelf();
}

void Hub::SetAvatar(int charId, bool isHero) {
    // Remembered even before the look exists, because BuildLook repeats this call from the stored
    // pair.
    avatarId_ = charId;
    avatarHero_ = isHero;
    if (!built_) return;
    engine::Sprite s;
    // When no portrait is found the previous picture stays.
    if (MemberPortrait(charId, isHero, s)) SetAvatar(s);
    std::string name;
    // Heroes and fighters of the NPC roster have separate tables, so the same id can mean
    // different members; isHero selects the table.
    if (isHero) {
        if (ConfigDataManager::configHeroData)
            if (const HeroDataRecord* h = HeroProgress::Hero(charId)) name = h->name;
    } else if (const auto& roster = ConfigDataManager::configFighterNPC) {
        if (const ConfigFighterRecord* r = roster->At(charId, "Hub")) name = r->name_show;
    }
    // An unknown member or an unloaded table leaves name empty, and the old text is kept instead
    // of being blanked.
    if (Text* t = TXT_NAME.Get(); t && !name.empty()) t->SetText(name);
}

void Hub::SetAvatar(const engine::Sprite& portrait) {
    // Swaps the picture alone: the name and the stored member id stay as they were.
    if (PortraitImage* img = IMG_AVATAR.Get()) img->SetSprite(portrait);
}

void Hub::ApplyBars() {
    // Each picture is checked by itself, so this does nothing on a bare object and may be called
    // at any time.
    if (Image* hp = IMG_HP.Get()) hp->SetFillAmount(std::clamp(hpBar_.hpFill, 0.0f, 1.0f));
    if (Image* d = IMG_DELAYHP.Get()) d->SetFillAmount(std::clamp(hpBar_.delayFill, 0.0f, 1.0f));
    if (Image* ki = IMG_KI.Get()) ki->SetFillAmount(std::clamp(kiFill_, 0.0f, 1.0f));
}

void Hub::ApplyCounter() {
    Transform* root = hitRoot.Get();
    if (!root) return;
    const bool on = hitShowLeft_ > 0 && counter_.hitCount() > 0;
    // The state is compared first so that SetActive runs only on a real change, not on every frame
    // the counter is up.
    if (root->gameObject()->activeSelf() != on) root->gameObject()->SetActive(on);
    if (!on) return;
    // imgNumHits is public and filled by BuildLook, so its size is checked before indexing.
    if (imgNumHits.size() >= 2) {
        if (Image* u = imgNumHits[0].Get())
            u->SetSprite(art::ArtSprites::Get("ui/num_" + std::to_string(counter_.unitsDigit())));
        if (Image* te = imgNumHits[1].Get())
            te->SetSprite(art::ArtSprites::Get("ui/num_" + std::to_string(counter_.tensDigit())));
    }
    // The pop: large on the hit, settling within a tenth of a second; the fade in the last 0.3 s.
    const float pop = 1.0f + 0.45f * std::max(0.0f, 1.0f - hitPop_ / 0.12f);
    root->SetLocalScale({pop, pop, 1});
    // With 0.15 s left the alpha is 0.5; above 0.3 s the ratio exceeds 1 and is clamped to fully
    // opaque.
    if (engine::CanvasGroup* g = hitGroup_.Get()) g->alpha = std::clamp(hitShowLeft_ / 0.3f, 0.0f, 1.0f);
}

void Hub::Update() {
    const float dt = engine::Time::deltaTime();
    // The trailing bar moves with time and not only on SetHp, so the bars are ticked and redrawn
    // on every frame.
    hpBar_.Tick(dt);
    ApplyBars();
    if (hitShowLeft_ > 0) {
        // The frame that takes the timer to zero or below still reaches ApplyCounter, which hides
        // the counter; later frames skip the block.
        hitShowLeft_ -= dt;
        hitPop_ += dt;
        ApplyCounter();
    }
}

}  // namespace kf
