/*
 * Shows one fighter's picture over a glow, with a single button to go on. Build lays out the nodes
 * and keeps the image in newFighterImage; Setup fills it on each visit from the fighter record
 * selected by GameManager's npc. OnOK then switches to the arcade view.
 */
#include "menus/unlock_fighter_view.hpp"

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_road.hpp"
#include "menus/mode_screen_parts.hpp"

namespace kf {

void UnlockFighterView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    engine::Image* img = newFighterImage.Get();
    if (!img) return;
    const auto& roster = ConfigDataManager::configFighterNPC;
    // A roster that is not loaded and an id without a record both end as null, and the picture is
    // hidden for them instead of showing an old one.
    const ConfigFighterRecord* e = roster ? roster->At(GameManager::I().npc, "UnlockFighterView") : nullptr;
    if (!e) {
        img->gameObject()->SetActive(false);
        return;
    }
    // Needed because the view can be set up again: an earlier visit without a record may have
    // switched the object off.
    img->gameObject()->SetActive(true);
    img->SetSprite(art::Sprites::Get("UI/Intro/" + e->image));
}

bool UnlockFighterView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    // The base class decides whether the walk-in goes ahead; this override only picks the
    // interface set first.
    return View::PreWalkIn();
}

void UnlockFighterView::WalkedIn() {
    View::WalkedIn();
    menuroad::LiftCurtain();
}

void UnlockFighterView::OnOK() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    ViewManager::SwitchView(ViewIndex::ArcadeView);
}

engine::GameObject* UnlockFighterView::Build(engine::Transform* parent) {
    using engine::Color;
    engine::GameObject* root = flowui::FullSizeNode("UnlockFighterView", parent);
    modeui::Backdrop(root, Color::Hex(0x3a2a6a), Color::Hex(0x0c0818));
    auto* v = root->AddComponent<UnlockFighterView>();
    engine::Ref<UnlockFighterView> ref = v;
    engine::Transform* tf = root->transform();
    engine::Text* title = modeui::KeyLabel(v, tf, "Title", "UnlockFighter.Title", {700, 70}, {0, 290}, 52.0f, true);
    title->color = Color::Hex(0xffd34a);
    // Created before the fighter node at the same centre, so it lies behind. At 620 against 420 it
    // shows as a rim around the picture.
    engine::GameObject* glowGo = flowui::Node("Glow", tf, {620, 620}, {0, 10});
    auto* glow = glowGo->AddComponent<engine::Image>();
    glow->SetSprite(engine::Sprite::FromTexture(engine::Textures::RadialFalloff()));
    glow->color = Color{1.0f, 0.8f, 0.3f, 0.6f};
    glow->raycastTarget = false;
    engine::GameObject* pic = flowui::Node("NewFighter", tf, {420, 420}, {0, 10});
    auto* img = pic->AddComponent<engine::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    v->newFighterImage = img;
    modeui::ActionButton(v, tf, "BtnOK", "Common.OK", {0, -280}, true, [ref] {
        if (UnlockFighterView* u = ref.Get()) u->OnOK();
    });
    return root;
}

}  // namespace kf
