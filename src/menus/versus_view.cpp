/*
 * Runs a two-step confirm on a view whose nodes Build creates in code and leaves in Refs, which
 * the other methods look up again at each use and skip when they come back null. Setup fills both
 * sides from the game state, and WalkedIn puts the pick back to the first side and stage 0. From
 * there two flags carry the state, with opposite senses: p1Choose is true while the first side has
 * still to confirm, p2Choose is true once the second side counts as confirmed. Label keys, button
 * looks, the two middle panels and the start button are set separately by the handlers, so a new
 * transition has to move them together.
 */
#include "menus/versus_view.hpp"

#include <string_view>

#include "art/ui_skin.hpp"
#include "combat/fx_hero.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/menu_road.hpp"
#include "menus/mode_screen_parts.hpp"

namespace kf {

namespace {
// These are localization keys, and the view also keeps them as state: OnP2ChooseDone compares the
// stored key with kWaiting to tell whether the second side may act yet.
constexpr const char* kSelect = "Mode.Select";
constexpr const char* kCancel = "Mode.Cancel";
constexpr const char* kWaiting = "Mode.Waiting";

// Gives 0 while the table is not loaded; Build then makes no stage buttons and OnChangeStage stays
// on stage 0.
int BattleMapCount() {
    const auto& maps = ConfigDataManager::configBattleMap;
    return maps ? static_cast<int>(maps->records.size()) : 0;
}
// An absent table or row gives an empty name instead of failing, so callers can pass the result
// straight to SetText.
std::string StageName(int row) {
    const auto& maps = ConfigDataManager::configBattleMap;
    const ConfigBattleMapRecord* r = maps ? maps->At(row, "VersusView") : nullptr;
    return r ? r->name : std::string();
}
}  // namespace

// Returns the localization key, such as "Mode.Select", not the translated text on the button; it
// is empty until SetSelectLabels has run once.
std::string VersusView::labelP1() const { return keyP1_; }
std::string VersusView::labelP2() const { return keyP2_; }

// Build stores the difficulty button but leaves its opening click to be wired here, so
// btnSelectMode has to be set before Start runs. The handler holds a Ref and looks the view up at
// click time, so a click that finds no view does nothing.
void VersusView::Start() {
    if (engine::Button* b = btnSelectMode.Get()) {
        engine::Ref<VersusView> self = this;
        b->onClick.AddListener([self] {
            if (VersusView* v = self.Get()) v->OnChangeDifficult();
        });
    }
}

void VersusView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    if (auto* t = LBL_GOLD.Get()) t->SetText(std::to_string(DataManager::I().gold()));
    // The flag keeps a repeated Setup from building a second set of tiles.
    if (!fighterListMade) InitFighterList();
    SetStartLive(false);
    // The two sides are the teams the fight will use: the game state's active hero and enemy.
    GameManager& gm = GameManager::I();
    const auto& heroes = ConfigDataManager::configHeroData;
    // A side whose record is not found keeps whatever its portrait, aura and name showed before.
    if (const HeroDataRecord* h = heroes ? heroes->At(gm.player(), "VersusView") : nullptr) {
        modeui::ShowPortrait(P1Image.Get(), gm.player(), h->getSkin(), false);
        modeui::ShowAura(auraP1.Get(), fxHeroP1.Get(), static_cast<int>(h->getRank()));
        if (auto* t = txtNameP1.Get()) t->SetText(h->name);
    }
    const auto& roster = ConfigDataManager::configFighterNPC;
    // The enemy number is a row of the NPC table, while the player number above is a row of the
    // hero table; the two are not interchangeable.
    if (const ConfigFighterRecord* e = roster ? roster->At(gm.npc, "VersusView") : nullptr) {
        modeui::ShowPortrait(P2Image.Get(), gm.npc, e->skin_name, true);
        modeui::ShowAura(auraP2.Get(), fxHeroP2.Get(), static_cast<int>(e->rank));
        if (auto* t = txtNameP2.Get()) t->SetText(e->name_show);
    }
}

void VersusView::InitFighterList() {
    fighterList = modeui::InitFighterList(fighterListContent.Get());
    fighterListMade = true;
    // The items stay unfilled: blank tiles.
    for (auto& ref : fighterList)
        if (CharacterItem* item = ref.Get()) {
            // Only the tinted, half-transparent background stays visible; portrait, rank and lock
            // are switched off so that a tile does not show template content.
            if (auto* bg = item->imgBackground.Get()) bg->color = engine::Color{0.3f, 0.35f, 0.5f, 0.5f};
            if (auto* img = item->img_fighter.Get()) img->gameObject()->SetActive(false);
            if (auto* rank = item->imgRank.Get()) rank->gameObject()->SetActive(false);
            if (auto* lock = item->objLock.Get()) lock->SetActive(false);
        }
    modeui::ArrangeGrid(fighterListContent.Get());
}

bool VersusView::PreWalkIn() {
    // The check keeps the view usable where no 2D manager exists; the walk-in result comes from
    // the base class either way.
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

void VersusView::WalkedIn() {
    View::WalkedIn();
    // Has to come before OnSelectBackground below: it sets the game state's map to 0, so that call
    // marks the first stage whatever was picked on an earlier visit.
    ResetData();
    menuroad::LiftCurtain();
    if (auto* t = txtMode.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    OnShowReward();
    p1Choose = true;
    p2Choose = false;
    SetSelectLabels(kSelect, kWaiting);
    GameManager& gm = GameManager::I();
    if (auto* t = txtTitleMode.Get()) {
        // In modes other than these two the title keeps its previous text.
        if (gm.gameMode == GameMode::TRANING) t->SetText(modeui::ModeTitle(GameMode::TRANING));
        if (gm.gameMode == GameMode::VERSUS) t->SetText(modeui::ModeTitle(GameMode::VERSUS));
    }
    OnSelectBackground(gm.map);
    PlayHero("movein_selecthero");
    PlayBackground("selectmap_out");
}

void VersusView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void VersusView::ResetData() {
    GameManager::I().map = 0;
    if (auto* t = stageName.Get()) t->SetText(StageName(0));
    p1Choose = true;
    p2Choose = false;
    SetSelectLabels(kSelect, kWaiting);
}

void VersusView::OnSelectBackground(int index) {
    // The limit is the number of buttons Build made, one per map row. With no buttons even index 0
    // is refused, and the map in the game state is left as it was.
    if (index < 0 || index >= static_cast<int>(imgSelectBackgroundActive.size())) {
        engine::log::Warnf("[VersusView] No stage button {} ({} stages); the stage stays", index,
                           imgSelectBackgroundActive.size());
        return;
    }
    // Goes through the whole row, so the previous marker goes off in the same pass that lights the
    // new one.
    for (size_t i = 0; i < imgSelectBackgroundActive.size(); ++i)
        if (auto* go = imgSelectBackgroundActive[i].Get()) go->SetActive(static_cast<int>(i) == index);
    GameManager::I().map = index;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void VersusView::OnChangeStage() {
    ++currentMap;
    // Wraps after the last row: with 3 maps the presses give 1, 2, 0. With no maps the result is 0
    // as well.
    if (currentMap >= BattleMapCount()) currentMap = 0;
    GameManager::I().map = currentMap;
    if (auto* t = stageName.Get()) t->SetText(StageName(currentMap));
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void VersusView::OnChangeDifficult() {
    if (auto* panel = objSelectMode.Get()) panel->SetActive(true);
    // Markers are matched by position, so objModeActive must be in the numeric order of
    // GameDifficult.
    for (size_t i = 0; i < objModeActive.size(); ++i)
        if (auto* go = objModeActive[i].Get()) go->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficult));
}

void VersusView::OnSelectDifficult(int dif) {
    // Accepts 0 to 3. Another number, such as 4, returns before anything changes, so the panel
    // stays open and the old difficulty holds.
    if (dif < 0 || dif > 3) return;
    currentDifficult = static_cast<GameDifficult>(dif);
    if (auto* t = txtMode.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    if (auto* panel = objSelectMode.Get()) panel->SetActive(false);
    // Must follow the assignment of currentDifficult, because the reward text is worked out from
    // it.
    OnShowReward();
}

void VersusView::OnShowReward() {
    if (auto* t = txtReward.Get())
        t->SetText(modeui::RewardText(GameManager::I().gameMode, currentDifficult, "VersusView"));
}

void VersusView::OnP1ChooseDone() {
    const bool was = p1Choose;
    // Toggles between confirm and cancel. The first press takes p1Choose from true to false and
    // hands the turn to the second side; the next press takes it back to true and withdraws the
    // second side's confirmation too.
    p1Choose = !p1Choose;
    if (was) {
        SetSelectLabels(kCancel, kSelect);
        SetButtonLooks(0, 1);
        // Training needs no press from the second side: this sets the flag that StartGame tests.
        if (GameManager::I().gameMode == GameMode::TRANING) p2Choose = true;
    } else {
        SetSelectLabels(kSelect, kWaiting);
        p2Choose = false;
        SetStartLive(false);
        PlayHero("movein_selecthero");
        PlayBackground("selectmap_out");
        SetButtonLooks(1, 0);
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void VersusView::OnP2ChooseDone() {
    // While the second button reads "waiting", the first side has not confirmed, so the press is
    // dropped before any flag or label changes.
    if (keyP2_ == kWaiting) return;
    const bool was = p2Choose;
    p2Choose = !p2Choose;
    // The first side stays on "cancel" in both cases. The second shows "select" after its
    // confirmation is withdrawn and "cancel" after it is given.
    SetSelectLabels(kCancel, was ? kSelect : kCancel);
    if (was) {
        SetButtonLooks(0, 1);
        SetStartLive(false);
        PlayHero("movein_selecthero");
        PlayBackground("selectmap_out");
    } else {
        // Neither side has a turn left, so both buttons go idle. The stage row then takes the
        // place of the hero panel.
        SetButtonLooks(0, 0);
        SetStartLive(true);
        PlayBackground("selectmap");
        PlayHero("moveout_selecthero");
    }
}

void VersusView::StartGame() {
    // This test is what holds the fight back; SetStartLive changes only how the button looks.
    if (!p2Choose) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Training goes straight to play, while other modes pass through the booster dialog first.
    if (GameManager::I().gameMode == GameMode::TRANING)
        GameManager::I().OnPlay();
    else
        DialogManager::Show(DialogIndex::BoosterDialog);
}

void VersusView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // Leaves for the menu only while the first side is still choosing. After any confirmation one
    // press returns to that point, undoing both sides at once.
    if (p1Choose) {
        menuroad::SwitchThroughCurtain(ViewIndex::MenuView);
        return;
    }
    SetSelectLabels(kSelect, kWaiting);
    p1Choose = true;
    p2Choose = false;
    SetStartLive(false);
    PlayHero("movein_selecthero");
    PlayBackground("selectmap_out");
    SetButtonLooks(1, 0);
}

void VersusView::SetStartLive(bool live) {
    // Recorded before the image is looked up, so startLive() answers correctly even without a
    // button.
    startLive_ = live;
    if (engine::Image* img = skelButtonStart.Get()) {
        img->grey = !live;
        // Finds the glow by the node name given in Build; renaming it there would leave the glow
        // unswitched.
        if (auto* pulse = img->transform()->Find("Pulse")) pulse->gameObject()->SetActive(live);
    }
}

// The state names act as a switch: "movein_selecthero" shows the panel and any other name hides
// it.
void VersusView::PlayHero(const char* state) {
    if (auto* go = animSeletHero.Get()) go->SetActive(std::string_view(state) == "movein_selecthero");
}

// Here "selectmap" shows the stage row and any other name, "selectmap_out" included, hides it. The
// row covers the same area as the hero panel, so calls to the two methods go in opposite pairs.
void VersusView::PlayBackground(const char* state) {
    if (auto* go = animSelectBackground.Get()) go->SetActive(std::string_view(state) == "selectmap");
}

// Keeps the keys beside the translated texts, so that tests on the state do not depend on the
// language.
void VersusView::SetSelectLabels(const char* p1Key, const char* p2Key) {
    keyP1_ = p1Key;
    keyP2_ = p2Key;
    if (auto* t = txtSelectP1.Get()) t->SetText(engine::Localization::Get(p1Key));
    if (auto* t = txtSelectP2.Get()) t->SetText(engine::Localization::Get(p2Key));
}

// The arguments index spriteButtonSelect directly, without a range check, so they must be 0 (idle)
// or 1 (that side's turn).
void VersusView::SetButtonLooks(int p1, int p2) {
    if (auto* img = imgButtonSelectP1.Get()) img->color = spriteButtonSelect[p1];
    if (auto* img = imgButtonSelectP2.Get()) img->color = spriteButtonSelect[p2];
}

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* VersusView::Build(engine::Transform* parent) {
    using engine::Color;
    using engine::GameObject;
    using engine::Vector2;
    GameObject* root = flowui::FullSizeNode("VersusView", parent);
    modeui::Backdrop(root, Color::Hex(0x1f4a5a), Color::Hex(0x08161c));
    auto* v = root->AddComponent<VersusView>();
    engine::Ref<VersusView> ref = v;
    // Turns a member function into a click handler that holds a Ref by value. The handler outlives
    // Build, so it must not capture Build's locals by reference.
    auto call = [ref](void (VersusView::*fn)()) {
        return [ref, fn] {
            if (VersusView* s = ref.Get()) (s->*fn)();
        };
    };
    engine::Transform* tf = root->transform();
    modeui::BuildBackButton(tf, call(&VersusView::OnBack));
    modeui::BuildBalance(tf, &v->LBL_GOLD, nullptr);
    v->txtTitleMode = modeui::KeyLabel(v, tf, "TxtTitleMode", nullptr, {500, 56}, {0, 310}, 40.0f, true);
    v->txtTitleMode->color = Color::Hex(0xffd34a);

    // The two sides with their confirm buttons.
    modeui::Portrait p1 = modeui::BuildPortrait(tf, "P1", {-430, -10}, false);
    modeui::Portrait p2 = modeui::BuildPortrait(tf, "P2", {430, -10}, true);
    v->P1Image = p1.skeleton;
    v->fxHeroP1 = p1.fx;
    v->auraP1 = p1.aura;
    v->txtNameP1 = p1.name;
    v->P2Image = p2.skeleton;
    v->fxHeroP2 = p2.fx;
    v->auraP2 = p2.aura;
    v->txtNameP2 = p2.name;
    // Capturing by reference is fine here because this helper runs only inside Build; the click
    // handler it installs comes from `call`, which copies what it needs.
    auto confirm = [&](const char* name, float x, void (VersusView::*fn)(), engine::Ref<engine::Text>* label,
                       engine::Ref<engine::Image>* look) {
        GameObject* go = flowui::Node(name, tf, {200, 70}, {x, -280});
        auto* img = flowui::AddColourImage(go, v->spriteButtonSelect[0], 16);
        img->outlineWidth = 3;
        img->outlineColor = Color::Hex(0x0b0f1c);
        *look = img;
        auto* b = go->AddComponent<engine::Button>();
        b->transition = engine::SelectionTransition::Scale;
        b->onClick.AddListener(call(fn));
        engine::Text* t = flowui::Label("Text", go->transform(), {190, 60}, {}, 28.0f, true);
        t->outline = true;
        // Keeps the label from taking presses meant for the button beneath it.
        t->raycastTarget = false;
        *label = t;
    };
    confirm("BtnSelectP1", -430, &VersusView::OnP1ChooseDone, &v->txtSelectP1, &v->imgButtonSelectP1);
    confirm("BtnSelectP2", 430, &VersusView::OnP2ChooseDone, &v->txtSelectP2, &v->imgButtonSelectP2);
    // Both buttons were just made with the idle look; the first side begins, so its button gets
    // the turn colour.
    v->imgButtonSelectP1->color = v->spriteButtonSelect[1];

    // The hero panel (blank tiles) and the stage row share the middle.
    GameObject* heroPanel = flowui::Node("HeroPanel", tf, {520, 376}, {0, 40});
    heroPanel->AddComponent<art::SkinPanel>();
    GameObject* content = flowui::Node("Content", heroPanel->transform(), {480, 342});
    v->fighterListContent = content->transform();
    v->animSeletHero = heroPanel;
    GameObject* stageRow = flowui::Node("StageRow", tf, {520, 376}, {0, 40});
    stageRow->AddComponent<art::SkinPanel>();
    const int maps = BattleMapCount();
    for (int i = 0; i < maps; ++i) {
        // Four columns, 130 apart, with rows 140 apart. Stage 5 falls in column 1 of row 1: x =
        // -195 + 130 = -65, y = 70 - 140 = -70.
        const float x = -195.0f + 130.0f * static_cast<float>(i % 4);
        const float y = 70.0f - 140.0f * static_cast<float>(i / 4);
        GameObject* b = flowui::Node("Stage" + std::to_string(i), stageRow->transform(), {118, 118}, {x, y});
        auto* img = flowui::AddColourImage(b, Color::white(), 12);
        img->useGradient = true;
        const Color hues[4] = {Color::Hex(0xb0603a), Color::Hex(0x3a8ab0), Color::Hex(0x8a5ab0), Color::Hex(0x5ab07a)};
        img->gradientTop = hues[i % 4];
        img->gradientBottom = Color::Hex(0x141a2a);
        engine::Text* n = flowui::Label("Name", b->transform(), {112, 60}, {0, -22}, 15.0f, true);
        n->SetText(StageName(i));
        n->outline = true;
        n->raycastTarget = false;
        GameObject* active = flowui::Node("Active", b->transform(), {124, 124});
        auto* ring = flowui::AddColourImage(active, Color{1, 1, 1, 0.05f}, 14);
        ring->outlineWidth = 5;
        ring->outlineColor = Color::Hex(0xffe26a);
        ring->raycastTarget = false;
        active->SetActive(false);
        // Pushed in loop order, so a marker's position equals the map row its button passes to
        // OnSelectBackground.
        v->imgSelectBackgroundActive.push_back(active);
        auto* btn = b->AddComponent<engine::Button>();
        btn->transition = engine::SelectionTransition::Scale;
        btn->onClick.AddListener([ref, i] {
            if (VersusView* s = ref.Get()) s->OnSelectBackground(i);
        });
    }
    // The stage row starts hidden because the hero panel occupies the same place and is shown
    // first.
    stageRow->SetActive(false);
    v->animSelectBackground = stageRow;

    // The stage name and button, the difficulty with its reward, and the start button.
    v->stageName = flowui::Label("StageName", tf, {360, 40}, {0, 245}, 28.0f, true);
    v->stageName->outline = true;
    modeui::ActionButton(v, tf, "BtnStage", "Mode.Stage", {-160, -190}, false, call(&VersusView::OnChangeStage),
                         {180, 64});
    modeui::DifficultyPanel dif = modeui::BuildDifficultyPanel(v, tf, {60, -190}, [ref](int d) {
        if (VersusView* s = ref.Get()) {
            // The sound belongs to the press, so it is played here; OnSelectDifficult itself is
            // silent.
            AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
            s->OnSelectDifficult(d);
        }
    });
    v->btnSelectMode = dif.button;
    v->txtMode = dif.caption;
    v->objSelectMode = dif.panel;
    v->objModeActive = dif.actives;
    v->txtReward = flowui::Label("TxtReward", tf, {180, 44}, {230, -190}, 26.0f, true);
    v->txtReward->outline = true;
    GameObject* start = flowui::Node("BtnStart", tf, {260, 86}, {0, -280});
    auto* startImg = flowui::AddColourImage(start, Color::white(), 20);
    startImg->useGradient = true;
    startImg->gradientTop = Color::Hex(0xffc04a);
    startImg->gradientBottom = Color::Hex(0xd0501a);
    startImg->outlineWidth = 3;
    startImg->outlineColor = Color::Hex(0x2a1408);
    v->skelButtonStart = startImg;
    // SetStartLive looks this child up by its name.
    GameObject* pulse = flowui::Node("Pulse", start->transform(), {270, 96});
    auto* glow = flowui::AddColourImage(pulse, Color{1, 0.9f, 0.5f, 0.15f}, 24);
    glow->raycastTarget = false;
    auto* sb = start->AddComponent<engine::Button>();
    sb->transition = engine::SelectionTransition::Scale;
    sb->onClick.AddListener(call(&VersusView::StartGame));
    modeui::KeyLabel(v, start->transform(), "Text", "Mode.Start", {240, 70}, {}, 34.0f, true)->raycastTarget = false;
    return root;
}

}  // namespace kf
