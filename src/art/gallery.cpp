/*
 * Builds the gallery's pages as live scene objects. BuildArtGallery registers the effect templates
 * and sprites, wraps the page number and hands over to a page builder, which calls StartPage for a
 * root, camera and canvas and then hangs arenas, fighters and effects under that root. Page keeps
 * the camera centre and size so that ToCanvas can put captions beside world objects. One-shot
 * effects are kept going by a Repeater added next to their playback component. The page order is
 * spelled out separately in the count, the name and the build function, so a new page has to be
 * added to all three.
 */
#include "art/gallery.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "art/arena.hpp"
#include "art/art_library.hpp"
#include "art/effects.hpp"
#include "art/effects_renderers.hpp"
#include "art/fighter_looks.hpp"
#include "art/fighter_pose.hpp"
#include "art/fighter_rig.hpp"
#include "art/icons_registry.hpp"
#include "art/skill_cut_in.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui.hpp"

namespace kf::art {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {

// A fighter standing in its pose, for judging effects against a body.
class PosedFighter : public FxRenderer {
public:
    // Shared with the HeroRig cache; while it is null, Draw paints nothing.
    std::shared_ptr<engine::SkeletonData> data;
    std::string skin, animation = "idle_1_1";
    bool flip = false;
    void Draw(engine::DrawList& list) override {
        if (!data) return;
        list.PushTransform(LocalToWorld());
        PoseOptions o;
        // Undoes the battle scale the rig was built at: 100 design units * (2.5 / 15 / 100) * 15
        // gives a fighter 2.5 world units tall.
        o.scale = FighterRig::kSpriteScale;
        o.flipX = flip;
        DrawFighterPose(list, data, skin, animation, age_, true, o);
        list.PopTransform();
    }
};

// Restarts an effect over and over, so one-shot effects can be looked at.
class Repeater : public engine::Component {
public:
    float period = 1.0f;
    // Time since the last restart. Repeat may start it above zero, which brings the first restart
    // forward.
    float t = 0;
    void Update() override {
        t += engine::Time::deltaTime();
        if (t < period) return;
        // Starting again from zero drops any overshoot, so a long frame causes one restart and not
        // several.
        t = 0;
        if (auto* p = gameObject()->GetComponent<EffectPlayback>()) p->Restart();
    }
};

// What a page builder needs after StartPage. The pointers do not own their objects, and `cam` and
// `size` must stay equal to the camera's own values, since ToCanvas works from them.
struct Page {
    GameObject* root;
    Transform* canvas;
    Vector2 cam;
    float size;
};

Page StartPage(const char* name, Vector2 cam, float size, Color clear) {
    Page p{};
    p.root = GameObject::Create(std::string("ArtGallery_") + name);
    GameObject* camGo = GameObject::Create("Main Camera", p.root->transform());
    camGo->tag = "MainCamera";
    // Place and Fighter put their objects at z = 0, so the camera stands back from that plane.
    camGo->transform()->SetPosition({cam.x, cam.y, -30});
    auto* c = camGo->AddComponent<engine::Camera>();
    // Half the visible height in world units: 5.4 shows 10.8 units from bottom to top.
    c->orthographicSize = size;
    c->backgroundColor = clear;
    GameObject* canvas = GameObject::CreateUI("Canvas", p.root->transform());
    canvas->AddComponent<engine::Canvas>()->sortOrder = 10;
    engine::UI::InstallOverlay();
    p.canvas = canvas->transform();
    p.cam = cam;
    p.size = size;
    return p;
}

// Puts bold outlined text on the canvas. The anchor is the lower left corner and the pivot the
// middle of the left edge, so `at` is where the text starts, at half its height; size 20 gives a
// box 420 by 32.
void Label(Transform* canvas, const std::string& text, Vector2 at, float size = 20, Color color = Color::white()) {
    GameObject* go = GameObject::CreateUI("Label", canvas);
    auto* rt = go->rectTransform();
    rt->SetAnchor({0, 0});
    rt->pivot = {0, 0.5f};
    rt->anchoredPosition = at;
    rt->sizeDelta = {420, size * 1.6f};
    auto* t = go->AddComponent<engine::Text>();
    t->alignment = engine::TextAnchor::MiddleLeft;
    t->text = text;
    t->fontSize = size;
    t->fontStyle = engine::FontStyle::Bold;
    t->color = color;
    t->outline = true;
    t->raycastTarget = false;
}

// Canvas point of a world point on the page's camera.
Vector2 ToCanvas(const Page& p, Vector2 w) {
    // Canvas units per world unit: the reference height spread over the full view height. A point
    // `size` above the camera centre thus lands half the reference height above the canvas middle.
    float ppu = engine::Canvas::kReferenceHeight / (2 * p.size);
    Vector2 cs = engine::Canvas::canvasSize();
    return {cs.x / 2 + (w.x - p.cam.x) * ppu, cs.y / 2 + (w.y - p.cam.y) * ppu};
}

// The position is worked out once, while the page is built, so a caption does not follow a camera
// that moves or zooms later.
void WorldLabel(const Page& p, const std::string& text, Vector2 world, float size = 18) {
    Label(p.canvas, text, ToCanvas(p, world), size);
}

// Overwrites the rotation and scale the object came with; a scaleX of -1 mirrors it. `go` must not
// be null, which Build checks first.
GameObject* Place(GameObject* go, Vector2 at, float rot = 0, float scaleX = 1) {
    go->transform()->SetPosition({at.x, at.y, 0});
    go->transform()->SetLocalRotationZ(rot);
    go->transform()->SetLocalScale({scaleX, 1, 1});
    return go;
}

// Returns null when no object comes back for `path`, so callers test the result or pass it to
// Repeat, which accepts null.
GameObject* Build(const char* path, Transform* parent, Vector2 at, float rot = 0, float scaleX = 1) {
    GameObject* go = engine::Templates::Build(path, parent);
    return go ? Place(go, at, rot, scaleX) : nullptr;
}

void Repeat(GameObject* go, float period, float phase = 0) {
    if (!go) return;
    auto* r = go->AddComponent<Repeater>();
    r->period = period;
    // The first restart comes after period - phase seconds: period 1.0 with phase 0.9 restarts
    // after 0.1 s, then once a second.
    r->t = phase;
}

// Rigs are kept for the whole run, so going back to a page does not build them again. A slot
// belongs to one hero only while ids stay within 0 to 31; the pages here use 0 to 14.
std::shared_ptr<engine::SkeletonData> HeroRig(int heroId) {
    static std::vector<std::shared_ptr<engine::SkeletonData>> cache(32);
    auto& d = cache[static_cast<size_t>(heroId) % cache.size()];
    if (!d) d = ArtLibrary::BuildHeroRig(heroId, FighterRig::kBattleUnitsPerDesign);
    return d;
}

// The skin picks the hero's form on the shared rig, so several fighters of one hero can use the
// same skeleton data.
GameObject* Fighter(Transform* parent, int heroId, int form, Vector2 at, const char* anim, bool flip = false) {
    GameObject* go = GameObject::Create("Fighter", parent);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* f = go->AddComponent<PosedFighter>();
    f->data = HeroRig(heroId);
    f->skin = FighterLooks::HeroSkinName(heroId, form);
    f->animation = anim;
    f->flip = flip;
    return go;
}

GameObject* EffectsPage() {
    Page p = StartPage("effects", {0, 2.6f}, 5.4f, Color::black());
    Transform* r = p.root->transform();
    ArenaBuilder::Build(0, r);
    struct Slot {
        const char* aura;
        const char* ground;
        Color color;
        int hero, form;
        const char* label;
    };
    // A null `ground` means that the column shows its aura without a ground effect.
    const Slot slots[] = {
        {Effects::kAura, Effects::kChargeGround1, Effects::Style("blue").glow, 0, 0, "charge aura"},
        {Effects::kAuraTransform, Effects::kChargeGround2, Effects::Style("gold").glow, 1, 2, "transformation"},
        {Effects::kAuraSuper, nullptr, Effects::Style("violet").glow, 2, 4, "super aura"},
    };
    // The three columns stand at x = -7.2, -3.8 and -0.4, which leaves the right side free for the
    // landing and smash effects.
    float x = -7.2f;
    for (const Slot& s : slots) {
        if (s.ground) Build(s.ground, r, {x, 0});
        GameObject* aura = Build(s.aura, r, {x, 0});
        // The tint goes on the sprite renderer of the aura's root object; a missing aura or
        // renderer is skipped.
        if (auto* sr = aura ? aura->GetComponent<engine::SpriteRenderer>() : nullptr) sr->color = s.color;
        Fighter(r, s.hero, s.form, {x, 0}, "buff_power_2_2_2");
        WorldLabel(p, s.label, {x - 1.4f, -1.2f});
        x += 3.4f;
    }
    Fighter(r, 3, 1, {3.4f, 0}, "Jump_Down_1");
    // The phase sits just below the period, so the dust restarts about 0.1 s after the page opens.
    // The smash and the switch flash follow at about 0.15 and 0.22 s, so the three do not start
    // together.
    Repeat(Build(Effects::kJumpDust, r, {3.4f, 0}), 1.0f, 0.9f);
    Repeat(Build(Effects::kGroundSmash, r, {6.6f, 0}), 1.3f, 1.15f);
    Repeat(Build(Effects::kSwitchFlash, r, {8.4f, 0}), 1.2f, 0.98f);
    WorldLabel(p, "landing dust", {2.3f, -1.2f});
    WorldLabel(p, "ground smash", {5.6f, -1.2f});
    WorldLabel(p, "switch", {8.0f, -2.0f});
    // Sparks and blasts in the air.
    struct Air {
        const char* path;
        Vector2 at;
        float rot;
        const char* label;
    };
    const Air air[] = {
        {Effects::kHitSpark, {-7.0f, 5.8f}, 0, "hit"},     {Effects::kHitSparkHeavy, {-4.4f, 5.8f}, 0, "heavy hit"},
        {Effects::kBlockSpark, {-1.6f, 5.8f}, 0, "block"}, {"Fx/KiImpact_gold", {1.2f, 5.8f}, 0, "blast impact"},
        {"Fx/MuzzleFlash_red", {3.6f, 5.8f}, 0, "muzzle"},
    };
    for (const Air& a : air) {
        // With period 0.9 and phase 0.64 the whole row restarts after about 0.26 s and then stays
        // in step.
        Repeat(Build(a.path, r, a.at, a.rot), 0.9f, 0.64f);
        WorldLabel(p, a.label, a.at + Vector2{-0.8f, -1.3f});
    }
    Build(Effects::kKiBlast, r, {6.6f, 5.8f});
    // A scaleX of -1 makes this blast face the other way from the one above it.
    Build("Fx/KiBlast_red", r, {7.6f, 4.3f}, 0, -1);
    WorldLabel(p, "blasts", {5.6f, 4.4f});
    Repeat(Build(Effects::kMoveDust, r, {-0.5f, 0}), 0.6f, 0.5f);
    Label(p.canvas, "EFFECTS", {24, 680}, 26);
    return p.root;
}

GameObject* SkillsPage() {
    Page p = StartPage("skills", {0, 3.0f}, 6.0f, Color::black());
    Transform* r = p.root->transform();
    ArenaBuilder::Build(5, r);
    // The growing beam, as the skill moves its tip.
    Fighter(r, 0, 3, {-8.5f, 0}, "Skill_Ultimate_1");
    GameObject* beam = Build(Effects::kBeam, r, {-7.6f, 1.5f});
    // SetPosition takes a world point, so the beam runs 9.1 units from x = -7.6 to 1.5, where the
    // impact below is placed too. The template must have a child named "endPoint", as the lookup
    // is not tested.
    if (beam) beam->transform()->Find("endPoint")->SetPosition({1.5f, 1.5f, 0});
    Build("Fx/KiImpact", r, {1.5f, 1.5f});
    WorldLabel(p, "beam", {-3.5f, 0.3f});
    // The ball and the sweep.
    Build("Fx/EnergyBall_gold", r, {6.0f, 5.0f});
    WorldLabel(p, "energy ball", {5.0f, 3.1f});
    Fighter(r, 4, 2, {9.0f, 0}, "Skill_Ultra_1", true);
    Build("Fx/SweepBeam_violet", r, {9.0f, 1.6f}, 35);
    WorldLabel(p, "sweep", {9.2f, 1.0f});
    Build("Fx/Lightning_white", r, {-9.0f, 7.4f});
    WorldLabel(p, "lightning", {-9.0f, 6.6f});
    GameObject* finger = Build("Fx/FingerBeam_pink", r, {-9.0f, 5.6f});
    if (finger) {
        const float len = 6.0f, cap = 0.26f, tip = 0.45f;
        // The middle piece fills what the cap and the tip leave over: 6.0 - 0.26 - 0.45 = 5.29.
        float s = len - cap - tip;
        Transform* mid = finger->transform()->Find("midPoint");
        mid->SetLocalScale({s, 1, 1});
        // The texture scale follows the stretch, so the pattern keeps its density instead of being
        // pulled long.
        mid->gameObject()->GetComponent<engine::SpriteRenderer>()->uvScale = {s, 1};
        finger->transform()->Find("endPoint")->SetLocalPosition({len, 0, 0});
    }
    WorldLabel(p, "finger beam", {-6.5f, 4.4f});
    const char* units[] = {"Fx/UnitOrb_green", "Fx/UnitBlade_red", "Fx/UnitSpear_gold"};
    for (int i = 0; i < 3; ++i) Build(units[i], r, {-0.5f + i * 2.2f, 7.2f - i * 0.3f}, -10);
    Build("Fx/UnitMeteor_red", r, {6.2f, 7.6f});
    WorldLabel(p, "summoned units", {0.6f, 5.9f});
    Label(p.canvas, "SKILLS", {24, 680}, 26);
    return p.root;
}

GameObject* CutInPage() {
    Page p = StartPage("cutin", {0, 2.6f}, 5.4f, Color::black());
    ArenaBuilder::Build(3, p.root->transform());
    // The battle's cut-in, the player's where the battle shows it and the enemy's below it, a
    // quarter second into their animations.
    const std::vector<engine::Sprite> bands = SkillCutIn::Backgrounds();
    // Reads bands[0] for the player and bands[1] for the enemy, so Backgrounds must supply at
    // least two sprites.
    for (int i = 0; i < 2; ++i) {
        SkillCutIn::Parts parts = SkillCutIn::Build(p.canvas);
        parts.background->SetSprite(bands[static_cast<size_t>(i)]);
        parts.skeleton->SetAnimation(0, i == 0 ? SkillCutIn::kPlayerAnim : SkillCutIn::kEnemyAnim, false);
        // Advance has to come after SetAnimation, since it moves the animation that was just set.
        parts.skeleton->Advance(0.25f);
        // The enemy's band is anchored to 12 to 42 percent of its parent's height, clear of the
        // player's.
        if (i == 1)
            if (Transform* band = parts.root->transform()->Find("Band"))
                band->gameObject()->rectTransform()->SetAnchors({0, 0.12f}, {1, 0.42f});
    }
    Label(p.canvas, "CUT-IN (player / enemy)", {24, 680}, 26);
    return p.root;
}

GameObject* ArenaPage(int id) {
    Page p = StartPage("arena", {0, 2.2f}, 5.0f, Color::black());
    Transform* r = p.root->transform();
    ArenaBuilder::Build(id, r);
    const auto b = ArenaBuilder::BoundsOf(id);
    // Heroes and forms vary with the arena: id 7 shows hero 7 in form 2 against hero 12 in form 4.
    // The offset of 5 within 15 means the two sides are never the same hero.
    Fighter(r, id % 15, id % 5, b.p1Spawn, "idle_1_1");
    Fighter(r, (id + 5) % 15, (id + 2) % 5, b.p2Spawn, "idle_1_1", true);
    Label(p.canvas, ArenaBuilder::PrefabName(id) + "  " + ArenaBuilder::Mood(id), {24, 680}, 24);
    return p.root;
}

}  // namespace

// Effects, skills and cut-in come first, then the arenas, then icons and UI.
int ArtGalleryPageCount() { return 3 + ArenaBuilder::kArenaCount + 2; }

std::string ArtGalleryPageName(int page) {
    int n = ArtGalleryPageCount();
    // The remainder keeps the sign of `page` in C++, so n is added before the second one. With 13
    // pages, -1 becomes 12, the last page.
    page = ((page % n) + n) % n;
    if (page == 0) return "effects";
    if (page == 1) return "skills";
    if (page == 2) return "cutin";
    // Names count arenas from 1 while ArenaPage takes ids from 0, so page 3 is "arena 1" here and
    // ArenaPage(0) in BuildArtGallery.
    if (page < 3 + ArenaBuilder::kArenaCount) return "arena " + std::to_string(page - 2);
    return page == n - 2 ? "icons" : "ui";
}

GameObject* BuildArtGallery(int page) {
    // Must run before a page is built, because the builders create their effects by template path.
    Effects::RegisterAll();
    ArtSprites::Build();
    int n = ArtGalleryPageCount();
    page = ((page % n) + n) % n;
    if (page == 0) return EffectsPage();
    if (page == 1) return SkillsPage();
    if (page == 2) return CutInPage();
    if (page < 3 + ArenaBuilder::kArenaCount) return ArenaPage(page - 3);
    if (page == n - 2) {
        Page p = StartPage("icons", {0, 0}, 5, Color::Hex(0x1C2236));
        UiSkin::BuildIconSheet(p.canvas);
        return p.root;
    }
    Page p = StartPage("ui", {0, 0}, 5, Color::Hex(0x1C2236));
    UiSkin::BuildSampleScreen(p.canvas);
    return p.root;
}

}  // namespace kf::art
