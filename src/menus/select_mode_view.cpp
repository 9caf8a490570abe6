/*
 * Lets the player pick a game mode and a difficulty and then start. Build lays out the cards and
 * wires the buttons, Setup fits the row to the device, and ShowMode redraws from currentGameMode
 * and currentDifficult after a change to either. The choice reaches GameManager when OnGo runs,
 * which then opens the chapter map. A running guide is stepped by the same handlers, and the coin
 * and gem figures follow the item-change event between WalkedIn and WalkedOut.
 */
#include "menus/select_mode_view.hpp"

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/tutorial_view1.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_road.hpp"
#include "menus/mode_screen_parts.hpp"

namespace kf {

// Both branches set scale and spacing outright, so the result does not depend on what an earlier
// Setup left behind.
void SelectModeView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    engine::Transform* content = tfContent.Get();
    engine::LayoutGroup* row = horizontal.Get();
    if (ThisPlatform::IsTablet()) {
        if (content) content->SetLocalScale({0.8f, 0.8f, 1});
        if (row) row->spacing = -70;
    } else {
        if (content) content->SetLocalScale({1, 1, 1});
        // Negative spacing lets the card rectangles overlap: 250 wide cards at -58 start 192
        // apart, so five of them span 4 * 192 + 250 = 1018 of the 1200 wide row.
        if (row) row->spacing = -58;
        const bool notch = ThisPlatform::IsIphoneX();
        // With a notch the back button and the balance move inwards from their sides, by 46 and
        // 60.
        if (auto* rt = tfButtonBack.Get()) rt->anchoredPosition.x = notch ? 100.0f : 54.0f;
        if (auto* rt = tfCoin.Get()) rt->anchoredPosition.x = notch ? -190.0f : -130.0f;
    }
    ShowMode();
}

// Redraws the info panel and the selection ring from the current mode and difficulty. Without a
// config row the name and rule go blank, while the difficulty is still shown.
void SelectModeView::ShowMode() {
    const ConfigGameModeRecord* row = GameManager::GameModeRow(currentGameMode, currentDifficult, "SelectModeView");
    if (auto* t = LBL_MODE_NAME.Get())
        t->SetText(row ? engine::Localization::Get("Mode.Name", engine::Localization::Get("Mode.Name." + row->name))
                       : std::string());
    if (auto* t = LBL_RULE.Get()) t->SetText(row ? engine::Localization::Get(row->rule) : std::string());
    if (auto* t = LBL_DIFFICULT.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    for (auto& b : BTN_MODES)
        if (engine::Button* btn = b.Get())
            if (auto* img = btn->gameObject()->GetComponent<engine::Image>()) img->color = engine::Color::white();
    // Compares the ring's index with the mode's numeric value, so the cards must be built in
    // GameMode order.
    for (size_t i = 0; i < imgActives.size(); ++i)
        if (auto* go = imgActives[i].Get()) go->SetActive(static_cast<int>(i) == static_cast<int>(currentGameMode));
}

bool SelectModeView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

void SelectModeView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    menuroad::LiftCurtain();
    if (TutorialView1* g = tutorialView.Get()) g->OnShow();
    // Filled once by hand, because the event below reports later changes and not the present
    // balance.
    OnRefreshItem();
    // The flag keeps a repeated WalkedIn from subscribing twice.
    if (!listening_) {
        engine::Ref<SelectModeView> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (SelectModeView* v = self.Get()) v->OnRefreshItem();
        });
        listening_ = true;
    }
}

void SelectModeView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
    // The data manager may already be gone, in which case there is nothing to unsubscribe from.
    // The flag is cleared either way, so the next WalkedIn subscribes again.
    if (listening_ && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    listening_ = false;
}

void SelectModeView::OnRefreshItem() {
    const DataManager& dm = DataManager::I();
    if (auto* t = txtCoin.Get()) t->SetText(std::to_string(dm.gold()));
    if (auto* t = txtGem.Get()) t->SetText(std::to_string(dm.diamond()));
}

// Takes the card's index as the mode. Modes other than VERSUS end at the message: the current mode
// stays and a running guide does not advance.
void SelectModeView::OnSelectMode(int mode) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (mode != static_cast<int>(GameMode::VERSUS)) {
        modeui::ShowMessage(engine::Localization::Get("Mode.ComingSoon"));
        return;
    }
    currentGameMode = GameMode::VERSUS;
    ShowMode();
    NextGuideStep();
}

void SelectModeView::OnDifficultChange() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // Steps through the four difficulties and wraps: 2 becomes 3, and 3 becomes (3 + 1) % 4 = 0.
    currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % 4);
    DataManager::I().SaveGameData();
    ShowMode();
}

// Commits the mode to GameManager; tapping a card does not do that. The screen changes for VERSUS
// alone.
void SelectModeView::OnGo() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    GameManager::I().gameMode = currentGameMode;
    NextGuideStep();
    if (currentGameMode == GameMode::VERSUS) menuroad::SwitchThroughCurtain(ViewIndex::SelectMapView);
}

// Does nothing when no guide is running, so the handlers can call it unconditionally.
void SelectModeView::NextGuideStep() {
    if (TutorialView1* g = tutorialView.Get(); g && g->isTutorialRunning) g->OnNextTutorial.Invoke();
}

// A running guide takes the back action first and the screen stays. The on-screen back button is
// wired to GoBack instead and leaves even during the guide.
void SelectModeView::OnBack() {
    if (TutorialView1* g = tutorialView.Get(); g && g->isTutorialRunning) {
        g->OnNextTutorial.Invoke();
        return;
    }
    GoBack();
}

void SelectModeView::GoBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // The view change is passed as a callback, so the curtain decides when it happens.
    menuroad::ThroughCurtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* SelectModeView::Build(engine::Transform* parent) {
    using engine::Color;
    using engine::GameObject;
    using engine::Vector2;
    GameObject* root = flowui::FullSizeNode("SelectModeView", parent);
    modeui::Backdrop(root, Color::Hex(0x1f3a66), Color::Hex(0x0a1224));
    auto* v = root->AddComponent<SelectModeView>();
    engine::Ref<SelectModeView> ref = v;
    // Turns a member function into a button callback. It holds a Ref, so a press after the view is
    // gone does nothing.
    auto call = [ref](void (SelectModeView::*fn)()) {
        return [ref, fn] {
            if (SelectModeView* s = ref.Get()) (s->*fn)();
        };
    };
    engine::Transform* tf = root->transform();
    v->tfButtonBack = modeui::BuildBackButton(tf, call(&SelectModeView::GoBack));
    v->tfCoin = modeui::BuildBalance(tf, &v->txtCoin, &v->txtGem);

    // The modes, one card each, in GameMode order.
    GameObject* content = flowui::Node("Content", tf, {1200, 300}, {0, 90});
    v->tfContent = content->transform();
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    v->horizontal = row;
    // A row's index becomes the value given to OnSelectMode and the index of its ring, so
    // reordering rows would change which mode a card selects. The loop below expects five rows.
    struct ModeCard {
        const char* key;
        const char* icon;
    } cards[5] = {{"Mode.Name.ARCADE", "icon/star"},
                  {"Mode.Name.STORY", "icon/life"},
                  {"Mode.Name.SURVIVAL", "icon/soul_stone"},
                  {"Mode.Name.TRAINING", "btn/attack"},
                  {"Mode.Name.TOURNAMENT", "icon/spin_ticket"}};
    for (int m = 0; m < 5; ++m) {
        GameObject* card = flowui::Node(std::string("BtnMode") + std::to_string(m), content->transform(), {250, 280});
        auto* face = card->AddComponent<engine::Image>();
        face->shape = engine::ImageShape::RoundedRect;
        face->cornerRadius = 18;
        face->useGradient = true;
        // Card 1, the story card the guide points at, gets warm colours; the others are blue-grey.
        face->gradientTop = m == 1 ? Color::Hex(0xffb23f) : Color::Hex(0x5a6a8a);
        face->gradientBottom = m == 1 ? Color::Hex(0xc05a1a) : Color::Hex(0x2a3350);
        face->outlineWidth = 3;
        face->outlineColor = Color::Hex(0x0b0f1c);
        GameObject* active = flowui::Node("Active", card->transform(), {250, 280});
        auto* ring = flowui::AddColourImage(active, Color{1, 1, 1, 0.08f}, 18);
        ring->outlineWidth = 8;
        ring->outlineColor = Color::Hex(0xfff4b0);
        ring->raycastTarget = false;
        // ShowMode turns on the ring of the current mode later.
        active->SetActive(false);
        v->imgActives.push_back(active);
        GameObject* iconGo = flowui::Node("Icon", card->transform(), {110, 110}, {0, 40});
        auto* icon = iconGo->AddComponent<engine::Image>();
        icon->SetSprite(art::Sprites::Get(cards[m].icon));
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        // The label ignores raycasts so that a tap on the name reaches the card's button.
        modeui::KeyLabel(v, card->transform(), "Name", cards[m].key, {190, 50}, {0, -70}, 26.0f, true)->raycastTarget =
            false;
        auto* btn = card->AddComponent<engine::Button>();
        btn->transition = engine::SelectionTransition::Scale;
        // m is captured by value, so each card keeps its own index after the loop ends.
        btn->onClick.AddListener([ref, m] {
            if (SelectModeView* s = ref.Get()) s->OnSelectMode(m);
        });
        v->BTN_MODES.push_back(btn);
    }

    // The chosen mode: name, rule, difficulty, and go.
    GameObject* info = flowui::Node("Info", tf, {760, 200}, {-190, -230});
    info->AddComponent<art::SkinPanel>();
    v->LBL_MODE_NAME = flowui::Label("LblModeName", info->transform(), {600, 50}, {0, 64}, 34.0f, true);
    v->LBL_MODE_NAME->outline = true;
    v->LBL_MODE_NAME->color = Color::Hex(0xffd34a);
    v->LBL_RULE = flowui::Label("LblRule", info->transform(), {700, 110}, {0, -30}, 24.0f);
    v->LBL_RULE->outline = true;
    engine::Text* difLabel = nullptr;
    engine::Button* difBtn = flowui::MakeButton("BtnDifficult", tf, {400, -190}, false, &difLabel, {200, 64});
    difLabel->fontSize = 24.0f;
    // MakeButton hands back the label it created; ShowMode writes the difficulty into it.
    v->LBL_DIFFICULT = difLabel;
    difBtn->onClick.AddListener(call(&SelectModeView::OnDifficultChange));
    engine::Button* go =
        modeui::ActionButton(v, tf, "BtnGo", "Mode.Go", {400, -280}, true, call(&SelectModeView::OnGo), {200, 80});
    (void)go;
    // The guide: the story card, then go.
    v->tutorialView = modeui::BuildGuide(
        root, kGuideKey,
        {{v->BTN_MODES[1]->transform(), "Tutorial.SelectMode.Story"}, {go->transform(), "Tutorial.SelectMode.Go"}});
    // Gives the guide the layout group that positions the story card, its first target.
    if (TutorialView1* g = v->tutorialView.Get()) g->layouts.push_back(row);
    return root;
}

}  // namespace kf
