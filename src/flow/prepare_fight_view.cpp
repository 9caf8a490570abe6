/*
 * Shows both teams before a battle and then starts it without any input. Setup reads the hero and
 * enemy ids from GameManager and fills the six fighter slots, PreWalkIn sizes the two sides, and
 * WalkedIn starts the music and the Effect routine, which handles the boss banner, waits and hands
 * over to the loading cover. WalkedOut stops that routine. The rest builds the banner's rig and
 * the view's node tree, whose refs and "VS" tag the methods rely on.
 */
#include "flow/prepare_fight_view.hpp"

#include <algorithm>

#include "art/rank_art.hpp"
#include "art/ui_skin.hpp"
#include "combat/fx_hero.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_battle.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/select_map_view.hpp"

namespace kf {

namespace {
constexpr const char* kBossBannerPath = "ui/Intro/BossBanner";

// The pattern must contain "{0}": find would otherwise return npos and replace would throw. With
// kEnemyPath and id 7 the result is "characters/DataAssets/Enemys/7".
std::string PathFor(const char* pattern, int id) {
    std::string p = pattern;
    p.replace(p.find("{0}"), 3, std::to_string(id));
    return p;
}
}  // namespace

// The camera size runs from the centre to the top edge, hence the half: a canvas 720 high at scale
// 0.01 gives 3.6. Without a camera or a parent canvas nothing changes.
void PrepareFightView::Start() {
    // The enemy camera, when a layout gives one, frames exactly the canvas height.
    if (engine::Camera* cam = camP2.Get())
        if (auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>())
            if (auto* rt = canvas->gameObject()->rectTransform())
                cam->orthographicSize = rt->sizeDelta.y * 0.5f * canvas->transform()->localScale().y;
}

// Fills one slot from the hero table or the enemy table. The skeleton is required, while the slot
// node, aura effect, glow and name are each skipped when their ref is empty.
void PrepareFightView::ShowFighter(CharUI& ui, int id, bool enemy) {
    engine::SkeletonGraphic* g = ui.skeleton.Get();
    if (!g) return;
    // Aura, body and name are siblings under the slot node, so the body's parent is what must be
    // switched to hide all three together.
    engine::GameObject* slot =
        g->gameObject()->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr;
    if (id < 0) {
        // An empty team slot (the tutorial's third) shows nobody.
        engine::log::Infof("[PrepareFightView] {} slot empty; nobody shows there", enemy ? "Enemy" : "Player");
        if (slot) slot->SetActive(false);
        return;
    }
    // These values stand when the table is not loaded or yields no record: the fighter is then
    // still attempted, with an empty skin name, rank 0 and a blank name.
    std::string skin;
    int rank = 0;
    std::string name;
    if (enemy) {
        const auto& roster = ConfigDataManager::configFighterNPC;
        const ConfigFighterRecord* r = roster ? roster->At(id, "PrepareFightView") : nullptr;
        if (r) {
            skin = r->skin_name;
            rank = static_cast<int>(r->rank);
            name = r->name_show;
        }
    } else {
        const auto& heroes = ConfigDataManager::configHeroData;
        const HeroDataRecord* h = heroes ? heroes->At(id, "PrepareFightView") : nullptr;
        if (h) {
            skin = h->getSkin();
            rank = static_cast<int>(h->getRank());
            name = h->name;
        }
    }
    // An earlier Setup may have hidden this slot for a negative id, so it is switched on again for
    // a real fighter.
    if (slot) slot->SetActive(true);
    g->skeletonDataAsset = engine::SkeletonLibrary::Get(PathFor(enemy ? kEnemyPath : kPlayerPath, id));
    g->initialSkinName = skin;
    g->startingAnimation.clear();
    // Asset and skin are set before this rebuild so that it picks them up. On failure the method
    // ends here, leaving animation, aura and name untouched.
    if (!g->Initialize(true)) return;
    // Enemies stand on the right and are mirrored to look towards the player's side.
    g->SetFlipX(enemy);
    g->SetAnimation(0, kIdle, true);
    if (FxHero* fx = ui.fxHero.Get()) fx->OnShow(rank);
    if (engine::Image* aura = ui.aura.Get()) {
        engine::Color c = art::RankArt::Color(rank);
        c.a = 0.8f;
        aura->color = c;
    }
    if (engine::Text* t = ui.txtName.Get()) t->SetText(name);
}

void PrepareFightView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    GameManager& gm = GameManager::I();
    isBoss = gm.isLevelBoss(SelectMapView::LevelSelected);
    // Index k is the same slot in the ids and in the UI arrays. Hero ids and enemy ids belong to
    // different tables, so the flag passed to ShowFighter has to match the side.
    const int players[3] = {gm.player(), gm.player2(), gm.player3()};
    const int enemies[3] = {gm.npc, gm.npc2, gm.npc3};
    for (size_t k = 0; k < 3; ++k) {
        ShowFighter(p1UIs[k], players[k], false);
        ShowFighter(p2UIs[k], enemies[k], true);
    }
}

bool PrepareFightView::PreWalkIn() {
    UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    // Each side's trio fits its half of the screen: narrower screens (a tablet) draw them smaller.
    if (auto* rt = gameObject()->rectTransform()) {
        // A screen 960 wide leaves 480 a side, so the scale is 480 / 600 = 0.8. At 1280 the ratio
        // passes 1 and min keeps the full size. It is worked out anew at each walk-in.
        const float half = rt->size().x * 0.5f;
        const float scale = std::min(1.0f, half / kSideWidth);
        for (auto* side : {tfP1.Get(), tfP2.Get()})
            if (side) side->SetLocalScale({scale, scale, 1});
    }
    return View::PreWalkIn();
}

// The first call has to come while the object is still active. WalkedIn hides it for a boss, and
// the kept ref is what lets a later ordinary fight show it again.
engine::GameObject* PrepareFightView::VsObject() {
    // Looked up once and kept: a hidden object is not found by its tag again.
    if (!vs_) vs_ = engine::GameObject::FindWithTag("VS");
    return vs_.Get();
}

void PrepareFightView::WalkedIn() {
    View::WalkedIn();
    isBoss = GameManager::I().isLevelBoss(SelectMapView::LevelSelected);
    UI2DManager::I().PlayVS();
    AudioManager::I().PlayMusic(MusicIndex::PREPARE);
    // The old routine is stopped first, or two countdowns could run side by side and each would
    // call EnterBattle.
    StopRoutine(effect_);
    effect_ = StartRoutine(Effect());
    // Set in both directions, so that an ordinary fight following a boss fight gets its "VS" back.
    if (engine::GameObject* vs = VsObject()) vs->SetActive(!isBoss);
}

// With or without a boss the battle starts 0.5 + 3 = 3.5 seconds after the walk-in; only the
// banner step in between depends on isBoss.
engine::Routine PrepareFightView::Effect() {
    co_await engine::Wait::Seconds(kBannerDelay);
    if (engine::SkeletonGraphic* banner = spineBoss.Get()) {
        banner->gameObject()->SetActive(isBoss);
        if (isBoss && banner->Initialize(true)) {
            banner->SetAnimation(0, bossStart, false);
            // The idle loop is queued on the same track behind the opening, which plays once. The
            // opening takes 0.6 of the 3 seconds held, leaving 2.4, about two turns of the 1.2
            // second idle.
            if (auto* state = banner->state()) state->AddAnimation(0, bossIdle, true, 0);
        }
    }
    co_await engine::Wait::Seconds(kHoldSeconds);
    EnterBattle();
}

// The switch to EmptyView is passed to the cover as a callback rather than made here, so the cover
// determines when this view goes away.
void PrepareFightView::EnterBattle() {
    if (LoadBattle* cover = GlobalGUI::I().loadBattle.Get())
        cover->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
}

void PrepareFightView::WalkedOut() {
    View::WalkedOut();
    // Without this a view left early would still reach EnterBattle when its wait ran out.
    StopRoutine(effect_);
    AudioManager::I().StopMusic();
    if (engine::SkeletonGraphic* banner = spineBoss.Get()) banner->gameObject()->SetActive(false);
}

// ---- the boss banner ------------------------------------------------------------------------------

void PrepareFightView::RegisterBossBanner() {
    // Both RegisterTemplate and the layout builder call this, so the second call must find the rig
    // and return.
    if (engine::SkeletonLibrary::Has(kBossBannerPath)) return;
    using engine::Attachment;
    using engine::Color;
    auto data = std::make_shared<engine::SkeletonData>("BossBanner");
    data->AddBone("root");
    data->AddBone("banner", "root");
    // The crest hangs 70 above the banner bone as its child: it follows the banner's scale and
    // rotation and can still pulse by itself in the idle.
    data->AddBone("crest", "banner", {0, 70, 0, 1, 1, 0});
    data->AddSlot("glow", "banner", "glow", Color{1, 0.35f, 0.15f, 0.8f}, true);
    // Both tail slots use the attachment name "tail", but shapes are set per slot, so each side
    // gets its own polygon, mirrored in x.
    data->AddSlot("tailL", "banner", "tail");
    data->AddSlot("tailR", "banner", "tail");
    data->AddSlot("ribbon", "banner", "ribbon");
    data->AddSlot("stripe", "banner", "stripe");
    data->AddSlot("crest", "crest", "crest");
    data->AddSlot("gem", "crest", "gem");
    const Color red = Color::Hex(0xb3122a), dark = Color::Hex(0x2a0508), gold = Color::Hex(0xffc93c);
    data->SetAttachment("default", "glow", "glow",
                        Attachment::Ellipse({0, 0}, 330, 110).Fill(Color{1, 0.5f, 0.2f, 0.3f}));
    data->SetAttachment("default", "tailL", "tail",
                        Attachment::Polygon({{-300, 40}, {-370, 40}, {-340, 0}, {-370, -40}, {-300, -40}})
                            .Fill(Color::Hex(0x7a0c1c))
                            .Outline(dark, 5));
    data->SetAttachment("default", "tailR", "tail",
                        Attachment::Polygon({{300, 40}, {370, 40}, {340, 0}, {370, -40}, {300, -40}})
                            .Fill(Color::Hex(0x7a0c1c))
                            .Outline(dark, 5));
    data->SetAttachment("default", "ribbon", "ribbon",
                        Attachment::RoundRect({0, 0}, 620, 110, 18).Fill(red).Outline(dark, 6));
    data->SetAttachment("default", "stripe", "stripe", Attachment::RoundRect({0, -40}, 600, 12, 6).Fill(gold));
    data->SetAttachment(
        "default", "crest", "crest",
        Attachment::Polygon({{0, 50}, {46, 18}, {34, -30}, {-34, -30}, {-46, 18}}).Fill(gold).Outline(dark, 5));
    data->SetAttachment("default", "gem", "gem", Attachment::Circle({0, 4}, 14).Fill(red).Outline(dark, 3));
    using engine::KeyEase;
    // The banner grows from a tenth of its size, overshoots to 1.2 and settles at scale 1 with no
    // rotation, the pose in which boss_idle begins.
    data->Animate("boss_start", 0.6f)
        .Scale("banner", {{0, 0.1f, 0.1f}, {0.35f, 1.2f, 1.2f, KeyEase::OutBack}, {0.6f, 1, 1, KeyEase::InOutQuad}})
        .Rotate("banner", {{0, -12}, {0.35f, 3, KeyEase::OutQuad}, {0.6f, 0}})
        .Colour("glow", {{0, Color{1, 1, 1, 1}}, {0.6f, Color{1, 0.35f, 0.15f, 0.8f}}});
    // Every track ends on the values it starts with, so the loop wraps at 1.2 seconds without a
    // jump. Keep first and last keys equal when changing them.
    data->Animate("boss_idle", 1.2f)
        .Scale("banner", {{0, 1, 1}, {0.6f, 1.04f, 1.04f, KeyEase::InOutSine}, {1.2f, 1, 1, KeyEase::InOutSine}})
        .Scale("crest", {{0, 1, 1}, {0.3f, 1.12f, 1.12f, KeyEase::OutQuad}, {1.2f, 1, 1}})
        .Colour("glow", {{0, Color{1, 0.35f, 0.15f, 0.5f}},
                         {0.6f, Color{1, 0.55f, 0.2f, 0.9f}},
                         {1.2f, Color{1, 0.35f, 0.15f, 0.5f}}});
    engine::SkeletonLibrary::Register(kBossBannerPath, data);
}

// ---- layout ---------------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Positions are written for the player and mirrored through sx: the second slot stands at x -125
// for the player and at 125 for the enemy.
PrepareFightView::CharUI BuildFighter(Transform* side, int k, bool enemy) {
    const float sx = enemy ? -1.0f : 1.0f;
    // Slot 1 stands in front, the others behind it.
    const Vector2 at[3] = {{sx * 35, -90}, {sx * -125, -50}, {sx * 190, -50}};
    const float scale[3] = {0.95f, 0.8f, 0.8f};
    GameObject* slot = flowui::Node("Slot" + std::to_string(k + 1), side, {240 * scale[k], 360 * scale[k]}, at[k]);
    PrepareFightView::CharUI ui;
    GameObject* auraGo = flowui::Node("Aura", slot->transform(), {300 * scale[k], 420 * scale[k]}, {0, 10});
    auto* aura = auraGo->AddComponent<engine::Image>();
    aura->SetSprite(engine::Sprite::FromTexture(engine::Textures::RadialFalloff()));
    aura->raycastTarget = false;
    ui.aura = aura;
    ui.fxHero = auraGo->AddComponent<FxHero>();
    GameObject* body = flowui::Node("Fighter", slot->transform(), {240 * scale[k], 360 * scale[k]});
    auto* g = body->AddComponent<engine::SkeletonGraphic>();
    // Scale and offset shrink with the slot to keep the figure in proportion to its node: at 0.8
    // they become 1440 and -132.
    g->pixelsPerUnit = 1800 * scale[k];
    g->offset = {0, -165 * scale[k]};
    ui.skeleton = g;
    engine::Text* name =
        flowui::Label("Name", slot->transform(), {250, 34}, {0, -190 * scale[k]}, 24.0f * scale[k], true);
    name->outline = true;
    ui.txtName = name;
    return ui;
}

GameObject* BuildPrepareFightView(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PrepareFightView", parent);
    auto* view = root->AddComponent<PrepareFightView>();
    // Blue for the player's half, red for the enemy's, meeting in a bright seam.
    for (int side = 0; side < 2; ++side) {
        GameObject* half = GameObject::CreateUI(side == 0 ? "BgP1" : "BgP2", root->transform());
        auto* rt = half->rectTransform();
        // With sizeDelta zero the rect equals its anchors, so each half covers exactly 50% of the
        // width on any screen.
        rt->SetAnchors({side == 0 ? 0.0f : 0.5f, 0}, {side == 0 ? 0.5f : 1.0f, 1});
        rt->sizeDelta = {0, 0};
        auto* img = half->AddComponent<engine::Image>();
        img->shape = engine::ImageShape::RoundedRect;
        img->cornerRadius = 0;
        img->useGradient = true;
        img->gradientTop = side == 0 ? Color::Hex(0x2d5bd1) : Color::Hex(0xc8323a);
        img->gradientBottom = side == 0 ? Color::Hex(0x0a1433) : Color::Hex(0x33080d);
        img->raycastTarget = false;
    }
    GameObject* seam = flowui::Node("Seam", root->transform(), {14, 760});
    auto* seamImg = flowui::AddColourImage(seam, Color{1, 0.93f, 0.7f, 0.85f});
    seamImg->raycastTarget = false;
    seam->transform()->SetLocalRotationZ(8);
    GameObject* floor = GameObject::CreateUI("Floor", root->transform());
    floor->rectTransform()->SetAnchors({0, 0}, {1, 0.22f});
    floor->rectTransform()->sizeDelta = {0, 0};
    flowui::AddColourImage(floor, Color{0, 0, 0, 0.35f})->raycastTarget = false;

    for (int side = 0; side < 2; ++side) {
        const bool enemy = side == 1;
        GameObject* group = flowui::Node(enemy ? "P2" : "P1", root->transform(), {520, 400});
        auto* rt = group->rectTransform();
        // The anchors at 0.25 and 0.75 are the middles of the two halves. PreWalkIn later scales
        // these same groups.
        rt->SetAnchor({enemy ? 0.75f : 0.25f, 0.5f});
        rt->anchoredPosition = {0, 10};
        (enemy ? view->tfP2 : view->tfP1) = rt;
        for (int k = 2; k >= 0; --k) {  // the front fighter drawn last
            PrepareFightView::CharUI ui = BuildFighter(group->transform(), k, enemy);
            (enemy ? view->p2UIs : view->p1UIs)[static_cast<size_t>(k)] = ui;
        }
    }

    engine::Text* vs = flowui::Label("VS", root->transform(), {360, 220}, {0, 40}, 190.0f, true);
    vs->SetText("VS");
    vs->color = Color::Hex(0xffd23f);
    vs->outline = true;
    vs->outlineWidth = 6;
    vs->outlineColor = Color::Hex(0x3a1600);
    // VsObject finds the label by this tag, not by its name or a ref, so the two strings must stay
    // the same.
    vs->gameObject()->tag = "VS";

    // The rig has to be registered before the Get below asks for it by path.
    PrepareFightView::RegisterBossBanner();
    GameObject* banner = flowui::Node("SpineBoss", root->transform(), {760, 200}, {0, 200});
    auto* g = banner->AddComponent<engine::SkeletonGraphic>();
    // One rig unit is one pixel here, so the banner's tails, reaching from -370 to 370, fit the
    // node's width of 760.
    g->pixelsPerUnit = 1;
    g->skeletonDataAsset = engine::SkeletonLibrary::Get(kBossBannerPath);
    // The word is a child of the node, not part of the rig: it appears and hides with the banner
    // but does not follow the bone animation.
    engine::Text* boss = flowui::Label("Text", banner->transform(), {560, 100}, {0, -6}, 80.0f, true);
    boss->SetText("BOSS");
    boss->color = Color::Hex(0xffe9a8);
    boss->outline = true;
    boss->outlineWidth = 5;
    boss->outlineColor = Color::Hex(0x2a0508);
    // Hidden until Effect switches it on for a boss.
    banner->SetActive(false);
    view->spineBoss = g;
    return root;
}
}  // namespace

void PrepareFightView::RegisterTemplate() {
    RegisterBossBanner();
    const std::string path = std::string(ViewManager::kViewRoot) + "/PrepareFightView";
    // A layout already registered under this path is kept, and the one built here is then not
    // used.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildPrepareFightView);
}

}  // namespace kf
