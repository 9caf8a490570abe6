#include "flow/global_gui.hpp"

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

// One loading cover: a night backdrop, a glowing emblem, the loading text, the bar and its percent.
template <class T>
T* BuildCover(const char* name, engine::Transform* canvas, Color tint) {
    GameObject* root = flowui::FullSizeNode(name, canvas);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x0b0f1c));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x1b2444);
    bg->gradientBottom = Color::Hex(0x06080f);
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    GameObject* art = flowui::Node("Emblem", root->transform(), {220, 220}, {0, 90});
    auto* glow = flowui::AddColourImage(art, tint);
    glow->shape = engine::ImageShape::Circle;
    glow->raycastTarget = false;
    GameObject* extra = flowui::Node("Obj", root->transform(), {700, 8}, {0, -40});
    flowui::AddColourImage(extra, Color{tint.r, tint.g, tint.b, 0.5f})->raycastTarget = false;
    auto* cover = root->AddComponent<T>();
    cover->canv = group;
    cover->sklGraphic = glow;
    cover->obj = extra;
    cover->textLoading = flowui::Label("TextLoading", root->transform(), {700, 50}, {0, -90}, 34.0f, true);
    cover->imgProgress = flowui::Bar("Progress", root->transform(), {640, 26}, {0, -150}, tint);
    cover->imgProgress->SetFillAmount(0);
    cover->progressTx = flowui::Label("ProgressTx", root->transform(), {200, 40}, {0, -190}, 26.0f);
    root->SetActive(false);
    return cover;
}

}  // namespace

GlobalGUI* GlobalGUI::Build() {
    if (IsInstanceValid()) return &I();
    FoundationTemplates::EnsureRegistered();
    GameObject* root = GameObject::CreateUI("GlobalGUI");
    root->AddComponent<GlobalData>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    auto* gui = root->AddComponent<GlobalGUI>();
    gui->loadBattle = BuildCover<LoadBattle>("LoadBattle", root->transform(), Color::Hex(0xff8a3d));
    gui->loadMainMenu = BuildCover<LoadMainMenu>("LoadMainMenu", root->transform(), Color::Hex(0x4fc3ff));
    if (GameObject* fade = engine::Instantiate("ui/Global/LoadUIView", root->transform()))
        gui->loadUIView = fade->GetComponent<LoadUIView>();
    singleton = gui;
    return gui;
}

}  // namespace kf
