#include "flow/menu_placeholder_view.hpp"

#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "menus/select_map_view.hpp"
#include "progression/daily_task_panel.hpp"

namespace kf {

void MenuPlaceholderView::OnQuickBattle() {
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::VERSUS;
    // A trio of the roster other than the player's hero.
    gm.arcadeLastEnemy.clear();
    // Each draw lands in gm.npc and would be lost to the next one, so it is copied out in between,
    // while arcadeLastEnemy lists those drawn so far. Draws of 4, 7 and 2 end as npc 4, npc2 7 and
    // npc3 2, with the first kept aside in a local until the end.
    gm.RandomNewEnemy();
    gm.arcadeLastEnemy = {gm.npc};
    const int first = gm.npc;
    gm.RandomNewEnemy();
    gm.npc2 = gm.npc;
    gm.arcadeLastEnemy.push_back(gm.npc);
    gm.RandomNewEnemy();
    gm.npc3 = gm.npc;
    gm.npc = first;
    // The list served only these draws; left filled, it would carry this trio over into the next
    // use of the arcade list.
    gm.arcadeLastEnemy.clear();
    // The first story level until the chapter map chooses one.
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    // Comes after the trio, the map and the level, so that all of them are in place when the AI is
    // set and the dialog opens.
    gm.SetEnemyAI();
    DialogManager::Show(DialogIndex::BoosterDialog);
}

void MenuPlaceholderView::WalkedIn() {
    View::WalkedIn();
    // A screen that closed with the loading curtain in (the credits) leaves it to the menu.
    if (!GlobalGUI::IsInstanceValid()) return;
    // Only an active curtain is ended. No callback is needed, since the menu beneath is already in
    // place.
    if (LoadUIView* cover = GlobalGUI::I().loadUIView.Get(); cover && cover->gameObject()->activeSelf())
        cover->EndLoadView(nullptr);
}

void MenuPlaceholderView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    // The day change goes first, so that the panel is checked against the new day's tasks and not
    // yesterday's.
    if (DataManager::IsInstanceValid()) DataManager::I().CheckResetNewDay();
    if (DailyTaskPanel* p = dailyTaskPanel.Get()) p->CheckDailyTask();
}

void MenuPlaceholderView::OnDailyTasks() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DailyTaskPanel* p = dailyTaskPanel.Get();
    if (!p) return;
    if (p->IsOpen()) {
        p->Close();
    } else {
        // Checked again just before opening, because progress may have changed since Setup ran.
        p->ReCheckDailyTask();
        p->Open();
    }
}

void MenuPlaceholderView::OnCasino() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Captures nothing of this view, so it can run later from the curtain even if the view has
    // closed by then. Without a curtain the switch happens at once.
    auto go = [] { ViewManager::SwitchView(ViewIndex::CasinoView); };
    LoadUIView* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
    if (cover)
        cover->StartoadView(go);
    else
        go();
}

namespace {
using engine::GameObject;

// Returns the root for the view system to place; the buttons, labels and task panel all hang
// beneath it.
GameObject* BuildMenuPlaceholder(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("MenuView", parent);
    auto* bg = flowui::AddColourImage(root, engine::Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = engine::Color::Hex(0x2b3a6b);
    bg->gradientBottom = engine::Color::Hex(0x0b0f1c);
    bg->shape = engine::ImageShape::RoundedRect;
    // A rounded shape with radius 0 has square corners, so the gradient fills the screen right
    // into them.
    bg->cornerRadius = 0;
    auto* view = root->AddComponent<MenuPlaceholderView>();
    GameObject* panel = flowui::Node("Content", root->transform(), {820, 380});
    panel->AddComponent<art::SkinPanel>();
    engine::Text* title = flowui::Label("Title", panel->transform(), {760, 70}, {0, 120}, 48.0f, true);
    title->SetText("KESTRAFEL");
    engine::Text* note = flowui::Label("Note", panel->transform(), {740, 120}, {0, 20}, 28.0f);
    // The text is given as a key, not as fixed words, so that it can follow the chosen language.
    view->localizeMonos.push_back(LocalizeMono::Key(note, "Menu.Placeholder", TypeText::Abc));
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton("BtnQuickBattle", panel->transform(), {0, -110}, true, &label, {340, 84});
    view->localizeMonos.push_back(LocalizeMono::Key(label, "Menu.QuickBattle", TypeText::Abc));
    // The listeners hold this reference instead of a bare pointer: a click that arrives after the
    // view is gone finds null and does nothing.
    engine::Ref<MenuPlaceholderView> ref = view;
    b->onClick.AddListener([ref] {
        if (MenuPlaceholderView* v = ref.Get()) v->OnQuickBattle();
    });
    // The store and the lives dialog, until the main menu's own buttons reach them.
    engine::Text* storeLabel = nullptr;
    // Store and lives sit 220 apart and are 200 wide, which leaves a gap of 20 between them.
    engine::Button* store =
        flowui::MakeButton("BtnStore", root->transform(), {-520, 300}, false, &storeLabel, {200, 72});
    view->localizeMonos.push_back(LocalizeMono::Key(storeLabel, "Menu.Store", TypeText::Abc));
    store->onClick.AddListener([ref] {
        // OnShowChest, like OnShowTicket below, is inherited from View.
        if (MenuPlaceholderView* v = ref.Get()) v->OnShowChest();
    });
    engine::Text* livesLabel = nullptr;
    engine::Button* lives =
        flowui::MakeButton("BtnLives", root->transform(), {-300, 300}, false, &livesLabel, {200, 72});
    view->localizeMonos.push_back(LocalizeMono::Key(livesLabel, "Menu.Lives", TypeText::Abc));
    lives->onClick.AddListener([ref] {
        if (MenuPlaceholderView* v = ref.Get()) v->OnShowTicket();
    });
    // The settings, top right, as the hub has them.
    engine::Text* settings = nullptr;
    engine::Button* s = flowui::MakeButton("BtnSetting", root->transform(), {0, 0}, false, &settings, {220, 72});
    // Anchored to the corner, so the offset counts from there and the button keeps its place at
    // other screen widths.
    s->gameObject()->rectTransform()->SetAnchor({1, 1});
    s->gameObject()->rectTransform()->anchoredPosition = {-140, -60};
    view->localizeMonos.push_back(LocalizeMono::Key(settings, "Setting.Title", TypeText::Abc));
    s->onClick.AddListener([] {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        DialogManager::Show(DialogIndex::SettingView);
    });
    // The daily tasks and the casino, bottom right, until the hub carries them.
    engine::Text* tasks = nullptr;
    engine::Button* t = flowui::MakeButton("BtnDailyTask", root->transform(), {0, 0}, false, &tasks, {220, 72});
    t->gameObject()->rectTransform()->SetAnchor({1, 0});
    t->gameObject()->rectTransform()->anchoredPosition = {-140, 60};
    view->localizeMonos.push_back(LocalizeMono::Key(tasks, "Menu.DailyTasks", TypeText::Abc));
    t->onClick.AddListener([ref] {
        if (MenuPlaceholderView* v = ref.Get()) v->OnDailyTasks();
    });
    engine::Text* casinoLabel = nullptr;
    engine::Button* c = flowui::MakeButton("BtnCasino", root->transform(), {0, 0}, true, &casinoLabel, {220, 72});
    c->gameObject()->rectTransform()->SetAnchor({1, 0});
    // 240 to the left of the daily tasks button; at a width of 220 that leaves a gap of 20.
    c->gameObject()->rectTransform()->anchoredPosition = {-380, 60};
    view->localizeMonos.push_back(LocalizeMono::Key(casinoLabel, "Menu.Casino", TypeText::Abc));
    c->onClick.AddListener([ref] {
        if (MenuPlaceholderView* v = ref.Get()) v->OnCasino();
    });
    // If no panel is built, dailyTaskPanel stays unset; the button then only clicks, and Setup
    // skips the check.
    if (GameObject* panel = engine::Templates::Build(DailyTaskPanel::kTemplate, root->transform()))
        view->dailyTaskPanel = panel->GetComponentInChildren<DailyTaskPanel>();
    return root;
}
}  // namespace

void MenuPlaceholderView::RegisterTemplate() {
    const std::string path = std::string(ViewManager::kViewRoot) + "/MenuView";
    // The first registration of the path stands, so the real menu has to register before this one
    // to be used.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildMenuPlaceholder);
}

}  // namespace kf
