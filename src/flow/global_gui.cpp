/*
 * Creates the overlay canvas that carries the two loading covers and the view-loading fade, and
 * publishes it as the GlobalGUI singleton. Both covers come from one template function that
 * differs only in component type, tint and sprites. Each is built complete but inactive and
 * transparent, with its pieces handed to the cover component, which other code then uses to show
 * or hide it. Build can be called repeatedly: a valid instance is returned as it is.
 */
#include "flow/global_gui.hpp"

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/global_data.hpp"
#include "foundation/load_ui_view.hpp"

namespace kf {

namespace {

using engine::Color;
using engine::GameObject;

// What differs between covers; everything else in the layout is shared, so a change in BuildCover
// affects both.
struct CoverLook {
    Color tint;           // glow behind the emblem and the bar's light
    const char* emblem;   // art kit sprite at the centre
    const char* barFill;  // skin sprite of the filled bar
};

// One loading cover in the boot screen's dress: the night gradient and the gold title, a glowing
// emblem from the art kit, and a skinned card holding the loading text, the bar and its percent.
template <class T>
T* BuildCover(const char* name, engine::Transform* canvas, const CoverLook& look) {
    GameObject* root = flowui::FullSizeNode(name, canvas);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Starts transparent as well as inactive, so activating the root does not by itself make the
    // cover visible.
    group->alpha = 0;
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x2b3a6b);
    bg->gradientBottom = Color::Hex(0x06080f);
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    engine::Text* title = flowui::Label("Title", root->transform(), {900, 120}, {0, 230}, 96.0f, true);
    title->SetText("KESTRAFEL");
    title->color = Color::Hex(0xffb23f);
    title->outline = true;
    title->outlineWidth = 4;

    // A soft glow of light rings behind the emblem.
    for (float size : {240.0f, 190.0f, 145.0f}) {
        // The circles share one centre, so their light adds up inwards: with ordinary alpha
        // blending the outer band has 9% tint and the middle, under all three, about 25%.
        GameObject* ring = flowui::Node("Glow", root->transform(), {size, size}, {0, 30});
        auto* glow = flowui::AddColourImage(ring, look.tint.WithAlpha(0.09f));
        glow->shape = engine::ImageShape::Circle;
        glow->raycastTarget = false;
    }
    GameObject* art = flowui::Node("Emblem", root->transform(), {130, 130}, {0, 30});
    auto* emblem = art->AddComponent<engine::Image>();
    emblem->SetSprite(art::ArtSprites::Get(look.emblem));
    emblem->preserveAspect = true;
    emblem->raycastTarget = false;

    GameObject* card = flowui::Node("Obj", root->transform(), {760, 180}, {0, -205});
    card->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    // T must have the fields canv, sklGraphic, obj, textLoading, imgProgress and progressTx, since
    // the pieces are assigned by those names.
    auto* cover = root->AddComponent<T>();
    cover->canv = group;
    cover->sklGraphic = emblem;
    cover->obj = card;
    cover->textLoading = flowui::Label("TextLoading", card->transform(), {680, 50}, {0, 46}, 34.0f, true);
    // The track is shifted left to make room for the percent: it spans -320 to 240 on the card,
    // and the percent label spans 245 to 355, inside the card's edge at 380.
    GameObject* track = flowui::Node("Progress", card->transform(), {560, 34}, {-40, -28});
    auto* trackImg = track->AddComponent<engine::Image>();
    trackImg->SetSprite(art::ArtSprites::Get("ui/bar_track"));
    trackImg->raycastTarget = false;
    // Leaves six units of track at each end and five above and below.
    GameObject* fill = flowui::Node("Fill", track->transform(), {548, 24});
    auto* fillImg = fill->AddComponent<engine::Image>();
    fillImg->SetSprite(art::ArtSprites::Get(look.barFill));
    fillImg->type = engine::ImageType::Filled;
    fillImg->fillMethod = engine::FillMethod::Horizontal;
    fillImg->raycastTarget = false;
    cover->imgProgress = fillImg;
    cover->imgProgress->SetFillAmount(0);
    cover->progressTx = flowui::Label("ProgressTx", card->transform(), {110, 40}, {300, -28}, 28.0f, true);
    root->SetActive(false);
    return cover;
}

}  // namespace

GlobalGUI* GlobalGUI::Build() {
    if (IsInstanceValid()) return &I();
    // Must precede the Instantiate call below, which looks the fade up by its template name.
    FoundationTemplates::EnsureRegistered();
    GameObject* root = GameObject::CreateUI("GlobalGUI");
    root->AddComponent<GlobalData>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    auto* gui = root->AddComponent<GlobalGUI>();
    gui->loadBattle =
        BuildCover<LoadBattle>("LoadBattle", root->transform(), {Color::Hex(0xff8a3d), "btn/ultimate", "ui/bar_hp"});
    gui->loadMainMenu =
        BuildCover<LoadMainMenu>("LoadMainMenu", root->transform(), {Color::Hex(0x4fc3ff), "icon/star", "ui/bar_ki"});
    // A fade that cannot be created leaves loadUIView unset, and the covers still work.
    if (GameObject* fade = engine::Instantiate("ui/Global/LoadUIView", root->transform()))
        gui->loadUIView = fade->GetComponent<LoadUIView>();
    // Set only after the covers are attached, so code that reaches the GUI through this assignment
    // finds them in place.
    singleton = gui;
    return gui;
}

}  // namespace kf
