/*
 * Runs the screen shown before a story battle, where the player picks a hero and a difficulty,
 * sees the enemy and starts. Build lays out the nodes, Setup fills the hero list and its locks,
 * Start runs the short routine that may open the guide, and WalkedIn brings hero, enemy,
 * difficulty and balances up to date. A chosen hero is saved at once, so the next visit opens with
 * it. While a guide runs, choosing a hero, starting or going back also moves it one step on.
 */
#include "menus/story_mode_view.hpp"

#include <memory>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "combat/fx_hero.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/clip.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/tutorial_view1.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/this_platform.hpp"
#include "menus/menu_road.hpp"
#include "menus/select_map_view.hpp"

namespace kf {

namespace {
// Gives null when the hero table is not loaded, so callers test the result before using it.
const HeroDataRecord* Hero(int id) {
    const auto& heroes = ConfigDataManager::configHeroData;
    return heroes ? heroes->At(id, "StoryModeView") : nullptr;
}
// An unloaded table counts as 0 heroes, which makes the range check in WalkedIn refuse any saved
// index.
int HeroCount() {
    const auto& heroes = ConfigDataManager::configHeroData;
    return heroes ? static_cast<int>(heroes->records.size()) : 0;
}
// A rank outside the list of badge sprites leaves the badge as it is.
void ShowRankBadge(engine::Image* img, int rank) {
    if (!img) return;
    const auto& names = GameManager::I().spriteRanks;
    if (rank >= 0 && rank < static_cast<int>(names.size()))
        img->SetSprite(art::Sprites::Get(names[static_cast<size_t>(rank)]));
}
}  // namespace

// The answer belongs to the level now selected on the map, so it has to be asked again after
// another level is chosen.
bool StoryModeView::IsDifficultOpen(int dif) {
    return DataManager::I().OnGetUnlockLevel(SelectMapView::LevelSelected, dif, 1) == 1;
}

// Levels 8 to 37 are reordered through the table and the others stand for themselves: 7 gives 7, 8
// gives 13, 10 gives 8, 37 gives 12 and 38 gives 38. The table holds each number from 8 to 37
// once, so no two levels share a result; keep that when editing it.
int StoryModeView::GetFighter(int level) {
    static constexpr int kMiddle[30] = {13, 14, 8,  15, 16, 17, 23, 25, 31, 18, 32, 19, 20, 33, 34,
                                        35, 26, 27, 21, 28, 36, 29, 37, 22, 30, 9,  10, 11, 24, 12};
    if (level < 8 || level > 37) return level;
    return kMiddle[level - 8];
}

void StoryModeView::Start() { StartRoutine(IEStart()); }

// Sets up the badge, the difficulty button and the corner positions without waiting. It goes on to
// the guide only if there is one and its preference is marked pending.
engine::Routine StoryModeView::IEStart() {
    if (const HeroDataRecord* h = Hero(GameManager::I().player()))
        ShowRankBadge(imgRank.Get(), static_cast<int>(h->getRank()));
    if (engine::Button* b = btnSelectMode.Get()) {
        engine::Ref<StoryModeView> self = this;
        b->onClick.AddListener([self] {
            if (StoryModeView* v = self.Get()) v->OnChangeDifficult();
        });
    }
    // On a phone with a notch both corner groups move inward: the back button from 54 to 96 and
    // the balances from -130 to -190.
    const bool notch = ThisPlatform::IsIphoneX();
    if (auto* rt = tfButtonBack.Get()) rt->anchoredPosition.x = notch ? 96.0f : 54.0f;
    if (auto* rt = tfCoin.Get()) rt->anchoredPosition.x = notch ? -190.0f : -130.0f;
    TutorialView1* guide = tutorialView.Get();
    if (!guide || engine::Prefs::GetInt(guide->viewname, 0) != TutorialView1::kPending) co_return;
    // A full-size, almost clear panel covers the screen during the wait, to keep early taps from
    // the hero list and the start button.
    if (auto* block = panelBlock.Get()) block->SetActive(true);
    co_await engine::Wait::Seconds(2.0f);
    // Fetched again, because the guide may have been destroyed during the two seconds and the old
    // pointer would then dangle.
    guide = tutorialView.Get();
    if (!guide) co_return;
    guide->OnShowTutIndex0(fighterListContent.Get());
    guide->OnShow();
    if (auto* block = panelBlock.Get()) block->SetActive(false);
}

// The list items are made once, but their locks are checked on every Setup, so a hero unlocked in
// between becomes selectable.
void StoryModeView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    if (!fighterListMade) InitFighterList();
    CheckUnlockData();
}

void StoryModeView::InitFighterList() {
    fighterList = modeui::InitFighterList(fighterListContent.Get());
    fighterListMade = true;
}

// Gives the list two callbacks, one that selects a hero and one that explains why a hero is
// locked. Both hold a reference to the view and do nothing once it is gone.
void StoryModeView::CheckUnlockData() {
    engine::Ref<StoryModeView> self = this;
    modeui::CheckUnlockData(
        fighterList,
        [self](int i) {
            StoryModeView* v = self.Get();
            if (!v) return;
            // The choice is applied and saved before the guide moves on.
            v->OnChooseFighter(i);
            v->NextGuideStep();
        },
        [self](int i) {
            StoryModeView* v = self.Get();
            if (!v || i < 0 || i >= static_cast<int>(v->fighterList.size())) return;
            CharacterItem* item = v->fighterList[static_cast<size_t>(i)].Get();
            // A missing item gives an empty name, and the message is still shown.
            const std::string name = item ? engine::unicode::ToUpper(item->_name) : std::string();
            modeui::ShowLockedHero(engine::Localization::Get("Mode.HeroLocked", name), "Mode.Unlock");
        });
}

bool StoryModeView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return View::PreWalkIn();
}

// The difficulty is settled before its caption is written, and the saved hero index is checked
// before it is used.
void StoryModeView::WalkedIn() {
    View::WalkedIn();
    AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    menuroad::LiftCurtain();
    // Takes the lowest open difficulty: with 0 closed and 1 and 2 open it picks 1. If none is
    // open, the earlier value stays.
    for (int d = 0; d < 4; ++d)
        if (IsDifficultOpen(d)) {
            currentDifficult = static_cast<GameDifficult>(d);
            break;
        }
    int k = DataManager::I().saveData.lastHeroChoose;
    if (k < 0 || k >= HeroCount()) {
        engine::log::Warnf("[StoryModeView] The last chosen hero {} is not in the hero table; hero 0 is shown", k);
        k = 0;
    }
    // This also saves the hero, so an index corrected to 0 above replaces the bad one in the save
    // data, provided hero 0 exists.
    OnChooseFighter(k);
    if (auto* t = txtMode.Get()) t->SetText(modeui::DifficultyText(currentDifficult));
    OnChooserP2();
    // Map and level are counted from 0 but shown from 1, so map 0 with level 4 reads 1.5 after the
    // prefix.
    if (auto* t = txtLevel.Get())
        t->SetText(engine::Localization::Get("Heroes.LevelShort") + std::to_string(SelectMapView::MapSelected + 1) +
                   "." + std::to_string(SelectMapView::LevelSelected + 1));
    OnRefreshItem();
    // Guards against a second subscription if the view walks in twice without walking out.
    if (!listening_) {
        engine::Ref<StoryModeView> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (StoryModeView* v = self.Get()) v->OnRefreshItem();
        });
        listening_ = true;
    }
}

void StoryModeView::WalkedOut() {
    View::WalkedOut();
    AudioManager::I().StopMusic();
    if (listening_ && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    // Cleared even if the data manager is already gone, so that the next WalkedIn subscribes
    // afresh.
    listening_ = false;
}

// Shows the hero on the player's side, moves the mark in the list and saves the choice. An unknown
// hero returns before anything changes, so the earlier selection stays both on screen and in the
// save data.
void StoryModeView::OnChooseFighter(int chooseIndex) {
    const HeroDataRecord* h = Hero(chooseIndex);
    if (!h) return;
    modeui::ShowPortrait(P1Image.Get(), chooseIndex, h->getSkin(), false);
    // The old mark is removed before the new one is set. In the other order, choosing the same
    // hero again would leave it unmarked.
    if (currentIndex >= 0 && currentIndex < static_cast<int>(fighterList.size()))
        if (CharacterItem* item = fighterList[static_cast<size_t>(currentIndex)].Get()) item->SetChoosed(false);
    if (chooseIndex < static_cast<int>(fighterList.size()))
        if (CharacterItem* item = fighterList[static_cast<size_t>(chooseIndex)].Get()) item->SetChoosed(true);
    currentIndex = chooseIndex;
    DataManager& dm = DataManager::I();
    dm.saveData.lastHeroChoose = chooseIndex;
    dm.SaveGameData();
    if (auto* t = txtNameP1.Get()) t->SetText(h->name);
    const int rank = static_cast<int>(h->getRank());
    modeui::ShowAura(auraP1.Get(), fxHeroP1.Get(), rank);
    ShowRankBadge(imgRank.Get(), rank);
}

// The enemy comes from the game manager's npc number, so that has to be set before this view walks
// in.
void StoryModeView::OnChooserP2() {
    const auto& roster = ConfigDataManager::configFighterNPC;
    const int npc = GameManager::I().npc;
    const ConfigFighterRecord* e = roster ? roster->At(npc, "StoryModeView") : nullptr;
    if (!e) {
        // Nobody stands on the enemy's side rather than a wrong fighter.
        if (auto* g = P2Image.Get()) g->gameObject()->SetActive(false);
        if (auto* t = txtNameP2.Get()) t->SetText("");
        return;
    }
    // An earlier visit without an enemy record may have hidden the portrait.
    if (auto* g = P2Image.Get()) g->gameObject()->SetActive(true);
    modeui::ShowPortrait(P2Image.Get(), npc, e->skin_name, true);
    if (auto* t = txtNameP2.Get()) t->SetText(e->name_show);
    modeui::ShowAura(auraP2.Get(), fxHeroP2.Get(), static_cast<int>(e->rank));
}

void StoryModeView::OnRefreshItem() {
    const DataManager& dm = DataManager::I();
    if (auto* t = txtCoin.Get()) t->SetText(std::to_string(dm.gold()));
    if (auto* t = txtGem.Get()) t->SetText(std::to_string(dm.diamond()));
}

// Flips between open and closed: the arrow turns over by a y scale of -1, the hero list slides
// away or back, and the panel appears or goes.
void StoryModeView::OnChangeDifficult() {
    isShowSelectDif = !isShowSelectDif;
    if (auto* arrow = tfArrow.Get()) {
        engine::Vector3 s = arrow->localScale();
        s.y = isShowSelectDif ? -1.0f : 1.0f;
        arrow->SetLocalScale(s);
    }
    if (engine::Animator* anim = animSeletHero.Get()) {
        // Build leaves the animator disabled, so it has to be enabled before a state can play.
        anim->SetEnabled(true);
        anim->Play(isShowSelectDif ? "moveout_selecthero" : "movein_selecthero");
    }
    if (auto* panel = objSelectMode.Get()) panel->SetActive(isShowSelectDif);
    // The lock colour is more than decoration, since OnSelectDifficult reads it back to tell
    // whether a difficulty may be chosen.
    for (size_t d = 0; d < txtDifs.size(); ++d)
        if (auto* t = txtDifs[d].Get(); t && !IsDifficultOpen(static_cast<int>(d))) t->color = colorLock;
}

// Closes the list first, whether or not the choice is accepted. That call also paints the locked
// texts, so the colour test below sees the present locks.
void StoryModeView::OnSelectDifficult(int dif) {
    OnChangeDifficult();
    if (dif < 0 || dif >= static_cast<int>(txtDifs.size())) return;
    engine::Text* t = txtDifs[static_cast<size_t>(dif)].Get();
    if (t && !(t->color == colorLock)) {
        currentDifficult = static_cast<GameDifficult>(dif);
        if (auto* m = txtMode.Get()) m->SetText(modeui::DifficultyText(currentDifficult));
    } else {
        // A locked choice leaves the difficulty unchanged, and the message names the current one:
        // with 0 selected, tapping a locked 2 shows the name of 0.
        modeui::ShowMessage(engine::Localization::Get("StoryMode.WinFirst", modeui::DifficultyText(currentDifficult)));
    }
}

// Training starts at once, while the other modes go through the booster dialog first.
void StoryModeView::StartGame() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (GameManager::I().gameMode == GameMode::TRANING)
        GameManager::I().OnPlay();
    else
        DialogManager::Show(DialogIndex::BoosterDialog);
    NextGuideStep();
}

// Does nothing unless a guide is running, so the normal handlers can call it without asking.
void StoryModeView::NextGuideStep() {
    if (TutorialView1* g = tutorialView.Get(); g && g->isTutorialRunning) g->OnNextTutorial.Invoke();
}

// A running guide takes the press for itself, and the view is left only when none is running.
void StoryModeView::OnBack() {
    if (TutorialView1* g = tutorialView.Get(); g && g->isTutorialRunning) {
        g->OnNextTutorial.Invoke();
        return;
    }
    GoBack();
}

void StoryModeView::GoBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    menuroad::SwitchThroughCurtain(ViewIndex::SelectLevelView);
}

// ---- layout -----------------------------------------------------------------------------------

engine::GameObject* StoryModeView::Build(engine::Transform* parent) {
    using engine::Color;
    using engine::GameObject;
    using engine::Vector2;
    GameObject* root = flowui::FullSizeNode("StoryModeView", parent);
    modeui::Backdrop(root, Color::Hex(0x30245a), Color::Hex(0x0d0a1e));
    auto* v = root->AddComponent<StoryModeView>();
    engine::Ref<StoryModeView> ref = v;
    // Turns a member function into a plain callback that holds a reference, so a press after the
    // view is destroyed is ignored.
    auto call = [ref](void (StoryModeView::*fn)()) {
        return [ref, fn] {
            if (StoryModeView* s = ref.Get()) (s->*fn)();
        };
    };
    engine::Transform* tf = root->transform();

    v->tfButtonBack = modeui::BuildBackButton(tf, call(&StoryModeView::GoBack));
    v->tfCoin = modeui::BuildBalance(tf, &v->txtCoin, &v->txtGem);
    engine::Text* title = modeui::KeyLabel(v, tf, "Title", "Mode.Title.STORY", {500, 50}, {0, 318}, 38.0f, true);
    title->color = Color::Hex(0xffd34a);
    // Has no localization key, because WalkedIn composes the text from the map and level numbers.
    v->txtLevel = modeui::KeyLabel(v, tf, "TxtLevel", nullptr, {400, 40}, {0, 272}, 28.0f, true);

    // The hero list, left.
    GameObject* listPanel = flowui::Node("HeroPanel", tf, {520, 376}, {-330, 10});
    listPanel->AddComponent<art::SkinPanel>();
    GameObject* content = flowui::Node("Content", listPanel->transform(), {480, 342});
    v->fighterListContent = content->transform();
    // It slides out to the left while the difficulty list is open over its place, and back after.
    {
        // The home position must equal the one given to HeroPanel above, or the list would jump
        // when a slide begins or ends. The clips find the panel by its node name, and
        // OnChangeDifficult plays the states by theirs, so renaming either means changing both
        // places.
        const engine::Vector3 home{-330, 10, 0}, out{-1000, 10, 0};
        auto moveOut = std::make_shared<engine::AnimationClip>("moveout_selecthero");
        moveOut->AddPositionKey("HeroPanel", 0.0f, home).AddPositionKey("HeroPanel", 0.25f, out);
        auto moveIn = std::make_shared<engine::AnimationClip>("movein_selecthero");
        moveIn->AddPositionKey("HeroPanel", 0.0f, out).AddPositionKey("HeroPanel", 0.25f, home);
        auto* anim = root->AddComponent<engine::Animator>();
        anim->AddState("movein_selecthero", moveIn);
        anim->AddState("moveout_selecthero", moveOut);
        anim->SetEnabled(false);  // the panel stays as laid out until the difficulty list first opens
        v->animSeletHero = anim;
    }

    // The two fighters, right.
    GameObject* stage = flowui::Node("Fighters", tf, {640, 460}, {300, -10});
    modeui::Portrait p1 = modeui::BuildPortrait(stage->transform(), "P1", {-150, 0}, false);
    modeui::Portrait p2 = modeui::BuildPortrait(stage->transform(), "P2", {160, 0}, true);
    v->P1Image = p1.skeleton;
    v->fxHeroP1 = p1.fx;
    v->auraP1 = p1.aura;
    v->txtNameP1 = p1.name;
    v->P2Image = p2.skeleton;
    v->fxHeroP2 = p2.fx;
    v->auraP2 = p2.aura;
    v->txtNameP2 = p2.name;
    engine::Text* vs = flowui::Label("Vs", stage->transform(), {120, 80}, {5, 40}, 60.0f, true);
    vs->SetText("VS");
    vs->color = Color::Hex(0xff6a3a);
    vs->outline = true;
    GameObject* rankGo = flowui::Node("Rank", stage->transform(), {64, 64}, {-250, 150});
    auto* rankImg = rankGo->AddComponent<engine::Image>();
    rankImg->preserveAspect = true;
    rankImg->raycastTarget = false;
    v->imgRank = rankImg;

    // The difficulty and the start button, bottom.
    modeui::DifficultyPanel dif = modeui::BuildDifficultyPanel(v, tf, {-330, -250}, [ref](int d) {
        if (StoryModeView* s = ref.Get()) {
            AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
            s->OnSelectDifficult(d);
        }
    });
    v->btnSelectMode = dif.button;
    v->txtMode = dif.caption;
    v->objSelectMode = dif.panel;
    // The position in this list is the difficulty number, which is how OnChangeDifficult and
    // OnSelectDifficult look a text up.
    v->txtDifs = dif.texts;
    v->tfArrow = dif.arrow;
    engine::Button* start = modeui::ActionButton(v, tf, "BtnStart", "Mode.Start", {300, -290}, true,
                                                 call(&StoryModeView::StartGame), {280, 90});
    (void)start;

    // The guide: the first hero of the list, then the start button.
    v->tutorialView = modeui::BuildGuide(
        root, kGuideKey,
        {{content->transform(), "Tutorial.StoryMode.Hero"}, {start->transform(), "Tutorial.StoryMode.Start"}});
    // Stays hidden until IEStart needs it. An alpha of 0.01 makes the cover practically invisible
    // while it is active.
    GameObject* block = flowui::FullSizeNode("PanelBlock", tf);
    flowui::AddColourImage(block, Color{0, 0, 0, 0.01f});
    block->SetActive(false);
    v->panelBlock = block;
    return root;
}

}  // namespace kf
