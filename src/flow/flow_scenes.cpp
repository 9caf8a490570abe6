/*
 * Builds the boot, main, battle and tutorial scenes entirely in code. Each builder first registers
 * the templates and sets the static tutorial flag, then creates a camera, its canvases and the
 * screen layers. The normal battle and the tutorial share one builder and differ only in the flag
 * and the added lessons. Objects whose components depend on links to other objects are held
 * inactive while those links are filled in, and are switched on at the end, so the order of the
 * steps matters.
 */
#include "flow/flow_scenes.hpp"

#include "art/arena.hpp"
#include "art/art_library.hpp"
#include "art/effects.hpp"
#include "art/skill_cut_in.hpp"
#include "combat/camera_fx_handle.hpp"
#include "combat/camera_shake.hpp"
#include "combat/fx_skill.hpp"
#include "combat/high_light_skill.hpp"
#include "combat/hub.hpp"
#include "combat/skill_templates.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_controls.hpp"
#include "flow/battle_hud.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/buy_booster_dialog.hpp"
#include "flow/fighter_templates.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/pause_view.hpp"
#include "flow/popup_lose.hpp"
#include "flow/popup_revive.hpp"
#include "flow/popup_win.hpp"
#include "flow/prepare_fight_view.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/game_notifications_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/map_info.hpp"
#include "foundation/profile_assistant.hpp"
#include "foundation/true_time.hpp"
#include "foundation/view_manager.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// A null parent puts the camera at the top of the scene, as the boot and main scenes do; the
// battle hangs it under its camera rig.
engine::Camera* MakeCamera(Transform* parent, Color bg) {
    GameObject* camObj = GameObject::Create("Main Camera", parent);
    camObj->tag = "MainCamera";
    camObj->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = bg;
    return cam;
}

// The sort order stacks the canvases: in a battle the HUD uses 10 and the views 20, so pause and
// help cover the HUD.
GameObject* MakeCanvas(const char* name, int sortOrder) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return root;
}

// A side's status panel in its top corner (the enemy's mirrored); the panel draws its own look.
Hub* BuildSidePanel(Transform* parent, bool player) {
    // Mirrors the offset. The player's panel is pinned by its top left corner at (20, -16), the
    // enemy's by its top right corner at (-20, -16), so both keep the same margin.
    const float sx = player ? 1.0f : -1.0f;
    GameObject* panel = flowui::Node(player ? "P1Hub" : "P2Hub", parent, {470, 110});
    auto* rt = panel->rectTransform();
    rt->SetAnchor({player ? 0.0f : 1.0f, 1.0f});
    rt->pivot = {player ? 0.0f : 1.0f, 1.0f};
    rt->anchoredPosition = {sx * 20, -16};
    return panel->AddComponent<Hub>();
}

GameObject* CentredText(const char* name, Transform* parent, const char* key, float size, Color color,
                        std::vector<LocalizeMono>* keys) {
    engine::Text* t = flowui::Label(name, parent, {900, 140}, {0, 60}, size, true);
    t->color = color;
    t->outline = true;
    t->outlineWidth = 4;
    if (key && keys) keys->push_back(LocalizeMono::Key(t, key, TypeText::ABC));
    // Written at once, so the label already holds its text in the current language when it is
    // first shown. A null key leaves it without text.
    if (key) t->SetText(engine::Localization::Get(key));
    t->gameObject()->SetActive(false);
    return t->gameObject();
}

// The cut-in overlay of a highlighted skill: its own canvas with the art kit's band and rig, and the
// cut-in's animations and backgrounds for the player (0) and the enemy (1). Starts hidden.
FxSkill* BuildSkillHighlight() {
    GameObject* root = MakeCanvas("FxSkill", FxSkill::kSortOrder);
    auto* fx = root->AddComponent<FxSkill>();
    fx->myCanvas = root->GetComponent<engine::Canvas>();
    art::SkillCutIn::Parts parts = art::SkillCutIn::Build(root->transform());
    // The highlight component sits on the art kit's root, while FxSkill sits on the canvas and
    // reaches it through hlSkill.
    auto* hl = parts.root->AddComponent<HighLightSkill>();
    hl->skeletonAnimation = parts.skeleton;
    hl->anim = art::SkillCutIn::kPlayerAnim;
    hl->anim_boss = art::SkillCutIn::kEnemyAnim;
    hl->imgBG = parts.background;
    hl->sprites_bg = art::SkillCutIn::Backgrounds();
    fx->hlSkill = hl;
    root->SetActive(false);
    return fx;
}

void BuildBattle(bool tutorial) {
    FlowScenes::RegisterTemplates();
    // The flag is static and outlives the scene, so every scene builder sets it; otherwise a
    // battle after the tutorial would still count as one.
    TutorialScene::isTutorial = tutorial;

    GameObject* rig = GameObject::Create("CameraRig");
    auto* fx = rig->AddComponent<CameraFxHandle>();
    // The view keeps a strip of floor under the fighters' feet, clear of the battle controls.
    fx->mapOverscan = 2.5f;
    engine::Camera* cam = MakeCamera(rig->transform(), Color::Hex(0x101422));
    fx->mainCamera = cam;
    // The shake works on the camera's own transform, a child of the rig, so it stays apart from
    // the rig's position.
    auto* shake = cam->gameObject()->AddComponent<CameraShake>();
    shake->camTransform = cam->transform();
    fx->shake = shake;

    // The views over the battle (pause, help) and the dialogs; the result popups open under it.
    GameObject* viewsCanvas = MakeCanvas("ViewCanvas", 20);
    FoundationTemplates::BuildScreenLayers(viewsCanvas->transform(), ViewIndex::EmptyView);

    GameObject* hudCanvas = MakeCanvas("InGameGUI", 10);
    GameObject* all = flowui::FullSizeNode("HUD", hudCanvas->transform());
    FxSkill* highlight = BuildSkillHighlight();

    GameObject* matchObj = GameObject::Create("InGameManager");
    // Inactive while runsBattle and fxSkill are set and the HUD is built. It is switched on in the
    // last line of this function.
    matchObj->SetActive(false);
    auto* match = matchObj->AddComponent<InGameManager>();
    match->runsBattle = true;
    match->fxSkill = highlight;

    // Off until the panels, clock, controls and banners are linked, so that InGameGUI and
    // BattleHud do not run with half their fields empty.
    hudCanvas->SetActive(false);
    auto* gui = hudCanvas->AddComponent<InGameGUI>();
    auto* hud = hudCanvas->AddComponent<BattleHud>();
    gui->p1Hub = BuildSidePanel(all->transform(), true);
    gui->p2Hub = BuildSidePanel(all->transform(), false);
    engine::Text* clock = flowui::Label("Time", all->transform(), {160, 50}, {0, 0}, 34.0f, true);
    // The label was created at (0, 0); once anchored to the top centre, its position counts from
    // there, so -50 means 50 units below the upper edge.
    clock->rectTransform()->SetAnchor({0.5f, 1.0f});
    clock->rectTransform()->anchoredPosition = {0, -50};
    hud->txtTime = clock;

    GameObject* control = flowui::FullSizeNode("Control", all->transform());
    gui->tfControl = control->transform();
    hud->tfControl = control->rectTransform();
    // Has to come before the tutorial's Build, whose lessons work on the controls created here.
    BattleControls::Build(control->transform());
    // The first battle's lessons open the controls one at a time.
    if (tutorial) TutorialScene::Build(all->transform(), control->transform());

    engine::Text* pauseLabel = nullptr;
    engine::Button* pauseBtn = flowui::MakeButton("BtnPause", all->transform(), {0, 0}, false, &pauseLabel, {76, 76});
    pauseBtn->gameObject()->rectTransform()->SetAnchor({0.5f, 1.0f});
    pauseBtn->gameObject()->rectTransform()->anchoredPosition = {0, -110};
    pauseLabel->SetText("II");
    engine::Ref<BattleHud> hudRef = hud;
    pauseBtn->onClick.AddListener([hudRef] {
        if (BattleHud* h = hudRef.Get()) h->OnPause();
    });
    // Starts hidden; the GUI holds it as menuBtn to show it later.
    pauseBtn->gameObject()->SetActive(false);
    gui->menuBtn = pauseBtn->gameObject();

    std::vector<LocalizeMono> keys;
    GameObject* push = CentredText("PushBtn", all->transform(), "Battle.Push", 56.0f, Color::Hex(0xffe26a), &keys);
    gui->pushBtn = push;
    // The banner, like the two result texts below, is a child of the canvas and not of the HUD
    // node.
    hud->skePlay = CentredText("Banner", hudCanvas->transform(), "Battle.Fight", 110.0f, Color::Hex(0xffb23f), nullptr)
                       ->GetComponent<engine::Text>();
    hud->winImg = CentredText("WinImg", hudCanvas->transform(), "Battle.YouWin", 96.0f, Color::Hex(0xffe26a), &keys);
    hud->loseImg = CentredText("LoseImg", hudCanvas->transform(), "Battle.YouLose", 96.0f, Color::Hex(0xb0b8d0), &keys);
    // Lists the HUD node alone, so hiding what is in this list leaves the banner and the win and
    // lose texts visible.
    gui->tfAllUI = {all->transform()};
    // The HUD goes first, so it is complete and active by the time the match object comes alive.
    hudCanvas->SetActive(true);
    matchObj->SetActive(true);
}

}  // namespace

// Each scene builder calls this, so it runs many times in one session and every registration in
// the list must bear being repeated. A new dialog or popup template belongs here to be available
// in all the scenes.
void FlowScenes::RegisterTemplates() {
    FoundationTemplates::EnsureRegistered();
    PauseView::RegisterTemplate();
    BoosterDialog::RegisterTemplate();
    BuyBoosterDialog::RegisterTemplate();
    PrepareFightView::RegisterTemplate();
    PopupWin::RegisterTemplate();
    PopupLose::RegisterTemplate();
    PopupRevive::RegisterTemplate();
    PopupShowCardHero::RegisterTemplate();
    FighterTemplates::EnsureRegistered();
    // The arena builder receives the map data step as a callback, called with the arena and its
    // map id.
    art::ArenaBuilder::RegisterTemplates([](engine::GameObject* arena, int mapId) { MapInfo::AddTo(arena, mapId); });
    art::Effects::RegisterAll();
    SkillTemplates::EnsureRegistered();
}

void FlowScenes::BuildBootScene() {
    RegisterTemplates();
    TutorialScene::isTutorial = false;
    MakeCamera(nullptr, Color::Hex(0x0b0f1c));

    // The managers that live for the whole run.
    GameObject* managers = GameObject::Create("GameManager");
    // The order of these components matters: the profile has to be current before the later
    // managers read from it, so a new one that needs stored data goes after ProfileAssistant.
    managers->AddComponent<GlobalData>();
    // The stored profile (timers and lives) becomes current before anything reads it.
    managers->AddComponent<ProfileAssistant>();
    managers->AddComponent<ConfigDataManager>();
    managers->AddComponent<DataManager>();
    managers->AddComponent<GameManager>();
    // The game clock: reads the device clock once, then counts the profile's timers and lives down.
    managers->AddComponent<TrueTime>();
    // The result is dropped on purpose: the call makes the accessor run during boot instead of at
    // some first use later on. The same goes for the ads and notification managers below.
    AudioManager::I();
    auto* analytics = GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    AdsManager::I();
    GameNotificationsManager::I();
    GlobalGUI::Build();

    GameObject* canvas = MakeCanvas("BootCanvas", 0);
    GameObject* screen = flowui::FullSizeNode("Screen", canvas->transform());
    auto* bg = flowui::AddColourImage(screen, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x2b3a6b);
    bg->gradientBottom = Color::Hex(0x06080f);
    bg->shape = engine::ImageShape::RoundedRect;
    // A rounded rectangle with radius 0 keeps square corners, so the gradient fills the whole
    // screen.
    bg->cornerRadius = 0;
    engine::Text* title = flowui::Label("Title", screen->transform(), {900, 140}, {0, 140}, 110.0f, true);
    title->SetText("KESTRAFEL");
    title->color = Color::Hex(0xffb23f);
    title->outline = true;
    title->outlineWidth = 4;

    GameObject* boot = GameObject::Create("BootGameManager");
    // Held inactive until its texts, button, pools and callback are set, because its start-up code
    // works with them.
    boot->SetActive(false);
    auto* b = boot->AddComponent<BootGameManager>();
    b->analytics = analytics;
    b->txtVersion = flowui::Label("TxtVersion", screen->transform(), {300, 30}, {-470, -330}, 20.0f);
    b->txtVersion2 = flowui::Label("TxtVersion2", screen->transform(), {300, 30}, {470, -330}, 20.0f);
    GameObject* fake = flowui::Node("FakeLoading", screen->transform(), {520, 10}, {0, -120});
    flowui::AddColourImage(fake, Color{1, 1, 1, 0.25f}, 4);
    b->objFakeLoading = fake;
    engine::Text* loading = nullptr;
    engine::Button* play = flowui::MakeButton("BtnPlay", screen->transform(), {0, -220}, true, &loading, {460, 96});
    // The play button's own label doubles as the loading text, and the button's transform is what
    // pulses, so label and button move together.
    b->txtLoading = loading;
    b->animTxtLoading = play->transform();
    b->btnPlay = play;
    engine::Ref<BootGameManager> ref = b;
    play->onClick.AddListener([ref] {
        if (BootGameManager* g = ref.Get()) g->InitGame();
    });
    // Copied at this moment: bootReady has to be set before the boot scene is built, and a later
    // change does not reach this component.
    b->onReady = bootReady;

    // The update dialogs show over the boot screen.
    ScreenLayers layers = FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::EmptyView);
    // Either layer may be null, in which case the matching pool reference stays empty.
    if (layers.views) b->poolView = layers.views->view_Pool;
    if (layers.dialogs) b->poolDialog = layers.dialogs->dialog_Pool;
    // Comes last, after the pools are assigned, so the start-up chain finds them.
    boot->SetActive(true);
}

void FlowScenes::BuildMainScene() {
    RegisterTemplates();
    // Clears the flag when the player comes back from the tutorial.
    TutorialScene::isTutorial = false;
    MakeCamera(nullptr, Color::Hex(0x141a30));
    GameObject* canvas = MakeCanvas("MainCanvas", 0);
    // Opens on the empty view: this builder makes only the camera, the canvas and the layers, and
    // the actual screens are shown into those layers later.
    FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::EmptyView);
}

// Both battle scenes go through BuildBattle, so a change to the layout there reaches the tutorial
// as well.
void FlowScenes::BuildBattleScene() { BuildBattle(false); }

void FlowScenes::BuildTutorialScene() { BuildBattle(true); }

}  // namespace kf
