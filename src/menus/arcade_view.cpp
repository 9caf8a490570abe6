/*
 * Lets the player pick a fighter, a difficulty and an arena, then starts the fight. Build makes
 * the nodes and wires the buttons, Setup places the parts for the device and refreshes the hero
 * list, and WalkedIn fills in the last chosen hero, the title and the reward. A picked hero is
 * saved at once but reaches GameManager only when the fight button is pressed, while the arena is
 * written to GameManager on every press of the stage button.
 */
#include "menus/arcade_view.hpp"

#include "art/sprites.hpp"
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
#include "foundation/this_platform.hpp"
#include "menus/menu_road.hpp"
#include "menus/mode_screen_parts.hpp"

namespace kf {

namespace {
// Gives 0 when the arena table is not loaded, which OnChangeStage turns into arena 0.
int BattleMapCount() {
    const auto& maps = ConfigDataManager::configBattleMap;
    return maps ? static_cast<int>(maps->records.size()) : 0;
}
}  // namespace

void ArcadeView::Start() {
    if (engine::Button* b = btnSelectMode.Get()) {
        // The listener holds a Ref and looks the view up at press time, so a press does nothing
        // once the view can no longer be found.
        engine::Ref<ArcadeView> self = this;
        b->onClick.AddListener([self] {
            if (ArcadeView* v = self.Get()) v->OnChangeDifficult();
        });
    }
}

void ArcadeView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    auto x = [](engine::Ref<engine::RectTransform>& rt, float value) {
        if (auto* r = rt.Get()) r->anchoredPosition.x = value;
    };
    // A tablet moves only the two panels; the back button and the balance stay where Build put
    // them. On other devices a notch pushes everything further in from the sides, for example the
    // back button from 54 to 96 and the coins from -130 to -190.
    if (ThisPlatform::IsTablet()) {
        x(tfP1, 144);
        x(tfP2, -147);
    } else {
        const bool notch = ThisPlatform::IsIphoneX();
        x(tfButtonBack, notch ? 96.0f : 54.0f);
        x(tfCoin, notch ? -190.0f : -130.0f);
        x(tfP1, notch ? 320.0f : 261.0f);
        x(tfP2, notch ? -320.0f : -210.0f);
    }
    if (auto* t = LBL_GOLD.Get()) t->SetText(std::to_string(DataManager::I().gold()));
    // Setup runs on each visit, but the tiles are made once. The lock check is repeated every
    // time, so a hero unlocked since the last visit can be picked.
    if (!fighterListMade) InitFighterList();
    CheckUnlockData();
}

void ArcadeView::InitFighterList() {
    fighterList = modeui::InitFighterList(fighterListContent.Get());
    fighterListMade = true;
}

// The first callback gets a hero index and picks that hero. The second ignores its index, because
// the locked message is the same for every hero.
void ArcadeView::CheckUnlockData() {
    engine::Ref<ArcadeView> self = this;
    modeui::CheckUnlockData(
        fighterList,
        [self](int i) {
            if (ArcadeView* v = self.Get()) v->OnChooseFighter(i);
        },
        [](int) { modeui::ShowLockedHero(engine::Localization::Get("Mode.WarriorLocked"), "Mode.Shop"); });
}

// The 2D layer is switched to the arcade set before the base class prepares the walk-in; with no
// UI2DManager running this step is skipped.
bool ArcadeView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

void ArcadeView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    GameManager& gm = GameManager::I();
    gm.map = 0;
    const auto& heroes = ConfigDataManager::configHeroData;
    int k = DataManager::I().saveData.lastHeroChoose;
    // The saved index may not fit the table. With 12 heroes 0 to 11 pass, while -1 or 12 fall back
    // to 0. With no table at all k is also 0, and OnChooseFighter then returns without changing
    // anything.
    if (!heroes || k < 0 || k >= static_cast<int>(heroes->records.size())) {
        engine::log::Warnf("[ArcadeView] The last chosen hero {} is not in the hero table; hero 0 is shown", k);
        k = 0;
    }
    // Goes through the normal pick, so a fallback to hero 0 is also written to the save.
    OnChooseFighter(k);
    menuroad::LiftCurtain();
    if (auto* t = txtMode.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    OnShowReward();
    // Only these two modes set a title; in any other mode the label keeps its text.
    if (auto* t = txtTitleMode.Get()) {
        if (gm.gameMode == GameMode::SURVIVAL) t->SetText(modeui::ModeTitle(GameMode::SURVIVAL));
        if (gm.gameMode == GameMode::ARCADE) t->SetText(modeui::ModeTitle(GameMode::ARCADE));
    }
    if (engine::Button* b = btnShowIAP.Get()) {
        // This runs on every visit. Without the clearing, listeners would pile up and a press on
        // the third visit would call OnShowCoinPacks three times.
        b->onClick.RemoveAllListeners();
        engine::Ref<ArcadeView> self = this;
        b->onClick.AddListener([self] {
            if (ArcadeView* v = self.Get()) v->OnShowCoinPacks();
        });
    }
}

void ArcadeView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
}

void ArcadeView::OnChooseFighter(int chooseIndex) {
    const auto& heroes = ConfigDataManager::configHeroData;
    const HeroDataRecord* h = heroes ? heroes->At(chooseIndex, "ArcadeView") : nullptr;
    // Leaving here, before anything is touched, keeps the earlier pick, its mark and the save as
    // they were when the hero has no record.
    if (!h) return;
    modeui::ShowPortrait(charImage.Get(), chooseIndex, h->getSkin(), false);
    // The old mark is cleared before the new one is set. When the same hero is picked again both
    // indexes are equal, and the other order would leave that tile unmarked.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(fighterList.size()))
        if (CharacterItem* item = fighterList[static_cast<size_t>(currentIndex)].Get()) item->SetChoosed(false);
    if (chooseIndex < static_cast<int>(fighterList.size()))
        if (CharacterItem* item = fighterList[static_cast<size_t>(chooseIndex)].Get()) item->SetChoosed(true);
    currentIndex = chooseIndex;
    DataManager& dm = DataManager::I();
    dm.saveData.lastHeroChoose = chooseIndex;
    // Saved on each pick, so the choice is kept even if the player leaves without fighting.
    dm.SaveGameData();
    if (auto* t = txtNameP1.Get()) t->SetText(h->name);
    modeui::ShowAura(auraP1.Get(), fxHeroP1.Get(), static_cast<int>(h->getRank()));
}

void ArcadeView::OnChangeDifficult() {
    if (auto* panel = objSelectMode.Get()) panel->SetActive(true);
    // Marks are matched by position, so objModeActive must follow the numeric order of
    // GameDifficult: difficulty 2 lights entry 2 and turns the others off.
    for (size_t i = 0; i < objModeActive.size(); ++i)
        if (auto* go = objModeActive[i].Get()) go->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficult));
}

void ArcadeView::OnSelectDifficult(int dif) {
    // A number outside 0 to 3 is ignored and leaves the panel open. A valid one closes it and
    // refreshes the reward, which depends on the difficulty; the marks are updated the next time
    // the panel opens.
    if (dif < 0 || dif > 3) return;
    currentDifficult = static_cast<GameDifficult>(dif);
    if (auto* t = txtMode.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    if (auto* panel = objSelectMode.Get()) panel->SetActive(false);
    OnShowReward();
}

// The text depends on both mode and difficulty, so call this after either changes.
void ArcadeView::OnShowReward() {
    if (auto* t = txtReward.Get())
        t->SetText(modeui::RewardText(GameManager::I().gameMode, currentDifficult, "ArcadeView"));
}

void ArcadeView::OnChangeStage() {
    const int count = BattleMapCount();
    ++currentMap;
    // Wraps to the first arena: with three arenas the presses give 1, 2, 0. With an empty table
    // the count is 0, so the index returns to 0 at once.
    if (currentMap >= count) currentMap = 0;
    GameManager::I().map = currentMap;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void ArcadeView::OnFight() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    GameManager& gm = GameManager::I();
    // Set before the branch, so the player's hero is in place whether the fight starts right here
    // or the booster dialog comes first.
    gm.SetPlayer(currentIndex);
    if (gm.gameMode == GameMode::TRANING)
        gm.OnPlay();
    else
        DialogManager::Show(DialogIndex::BoosterDialog);
}

void ArcadeView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // Names the main menu outright instead of going back through the view history.
    menuroad::SwitchThroughCurtain(ViewIndex::MenuView);
}

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* ArcadeView::Build(engine::Transform* parent) {
    using engine::Color;
    using engine::GameObject;
    GameObject* root = flowui::FullSizeNode("ArcadeView", parent);
    modeui::Backdrop(root, Color::Hex(0x5a2a2a), Color::Hex(0x160a0a));
    auto* v = root->AddComponent<ArcadeView>();
    engine::Ref<ArcadeView> ref = v;
    // Turns a member function into a button listener that finds the view again on each press,
    // rather than keeping the raw pointer v.
    auto call = [ref](void (ArcadeView::*fn)()) {
        return [ref, fn] {
            if (ArcadeView* s = ref.Get()) (s->*fn)();
        };
    };
    engine::Transform* tf = root->transform();
    v->tfButtonBack = modeui::BuildBackButton(tf, call(&ArcadeView::OnBack));
    engine::Ref<engine::Button> store;
    v->tfCoin = modeui::BuildBalance(tf, &v->LBL_GOLD, nullptr, &store);
    v->btnShowIAP = store;
    v->txtTitleMode = modeui::KeyLabel(v, tf, "TxtTitleMode", nullptr, {500, 56}, {0, 310}, 40.0f, true);
    v->txtTitleMode->color = Color::Hex(0xffd34a);

    // The picked hero, left; the hero list, right.
    GameObject* p1 = flowui::Node("P1", tf, {300, 420}, {0, -10});
    p1->rectTransform()->SetAnchor({0, 0.5f});
    v->tfP1 = p1->rectTransform();
    modeui::Portrait portrait = modeui::BuildPortrait(p1->transform(), "Portrait", {0, 0}, false);
    v->charImage = portrait.skeleton;
    v->txtNameP1 = portrait.name;
    v->auraP1 = portrait.aura;
    v->fxHeroP1 = portrait.fx;
    GameObject* p2 = flowui::Node("P2", tf, {520, 376}, {0, 40});
    p2->rectTransform()->SetAnchor({1, 0.5f});
    // With anchor and pivot both on the right edge, the x set in Setup is the gap to the screen's
    // right side: -210 leaves 210 units, and the panel's 520 width extends left from there.
    p2->rectTransform()->pivot = {1, 0.5f};
    v->tfP2 = p2->rectTransform();
    p2->AddComponent<art::SkinPanel>();
    GameObject* content = flowui::Node("Content", p2->transform(), {480, 342});
    v->fighterListContent = content->transform();

    // The difficulty with its reward, the stage and the fight button, bottom.
    modeui::DifficultyPanel dif = modeui::BuildDifficultyPanel(v, tf, {-20, -250}, [ref](int d) {
        if (ArcadeView* s = ref.Get()) {
            // The sound is played here and not in OnSelectDifficult, so calling that method from
            // code is silent.
            AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
            s->OnSelectDifficult(d);
        }
    });
    v->btnSelectMode = dif.button;
    v->txtMode = dif.caption;
    v->objSelectMode = dif.panel;
    v->objModeActive = dif.actives;
    GameObject* reward = flowui::Node("Reward", tf, {200, 60}, {-20, -190});
    engine::Text* rewardText = flowui::Label("TxtReward", reward->transform(), {160, 50}, {18, 0}, 28.0f, true);
    rewardText->outline = true;
    v->txtReward = rewardText;
    GameObject* coin = flowui::Node("Icon", reward->transform(), {44, 44}, {-70, 0});
    auto* coinImg = coin->AddComponent<engine::Image>();
    coinImg->SetSprite(art::Sprites::Get("icon/coin"));
    coinImg->preserveAspect = true;
    modeui::ActionButton(v, tf, "BtnStage", "Mode.Stage", {210, -250}, false, call(&ArcadeView::OnChangeStage),
                         {200, 70});
    modeui::ActionButton(v, tf, "BtnFight", "Mode.Fight", {460, -250}, true, call(&ArcadeView::OnFight), {260, 90});
    return root;
}

}  // namespace kf
