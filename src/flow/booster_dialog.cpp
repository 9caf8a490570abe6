/*
 * Runs the dialog where the player picks a team of three, buys boosters and pays for the next
 * battle, and builds its widget tree in code. The team lives in GameManager; the slots and cards
 * are drawings of it, so a change has to update both. Setup restores the parameters, WalkIn fills
 * the dialog from the current level and team, and clicks go through OnBtnChange and
 * OnClickHeroCard, which end in CheckPlay. OnNext charges lives or a ticket once per showing, then
 * starts the battle directly or through AfterInterstitial. RegisterTemplate makes the builder at
 * the end available to the dialog system.
 */
#include "flow/booster_dialog.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/buy_booster_dialog.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/life_system_task.hpp"
#include "foundation/view_manager.hpp"
#include "menus/hero_ui_manager.hpp"
#include "menus/select_hero_item.hpp"
#include "menus/select_map_view.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
using engine::Localization;

// Show and Put skip an empty reference, so a layout that leaves out a widget still works.
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* go = o.Get()) go->SetActive(on);
}
void Put(const engine::Ref<engine::Text>& t, std::string s) {
    if (engine::Text* text = t.Get()) text->SetText(std::move(s));
}
// Without a loaded talent table the bonus is 0 and the captions show the base value alone.
float Talent(ETalent talent) {
    const auto& t = ConfigDataManager::configTalentData;
    return t ? t->GetTalentValue(talent) : 0.0f;
}
// Type 0 is power, 1 is health and any other value is ki. The boxes in BuildBoosters and the
// arrays in UpdateUI follow the same order.
bool& Flag(GameManager& gm, int type) { return type == 0 ? gm.BoostPower : type == 1 ? gm.BoostHp : gm.BoostKi; }

// Back to the main scene from wherever the dialog was opened (the battle's result popups).
void ToMainScene() {
    // While a match exists, the scene change is left to it; the cover or a plain load serves only
    // when there is none.
    if (auto* match = engine::FindObjectOfType<InGameManager>()) {
        match->ChangeScene();
        return;
    }
    if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get())
        cover->ShowBackground(SceneIndex::MainScene);
    else
        engine::SceneManager::LoadScene(SceneIndex::MainScene);
}

void ToChapterMap() {
    // The chapter map is chosen before the scene changes, and the popups are reset last.
    GameManager::I().ClearToMenu(ViewIndex::SelectMapView, nullptr);
    ToMainScene();
    ViewManager::I().OnResetPopup();
}

// Guards the index into ListEnemyId; an empty list has no trio for any level.
bool HasTrioFor(int level) { return level >= 0 && level < static_cast<int>(SelectLevelView::ListEnemyId.size()); }
}  // namespace

// ---- pure rules ---------------------------------------------------------------------------------

std::vector<BoosterDialog::HeroInfo> BoosterDialog::OrderHeroes(std::vector<HeroInfo> heroes) {
    // Owned heroes come first by falling rank, and locked ones keep their table order. With hero 0
    // locked, hero 1 owned at rank 2 and hero 2 owned at rank 4, the order is 2, 1, 0. The stable
    // sort also keeps owned heroes of equal rank in table order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroInfo& a, const HeroInfo& b) {
        if (a.unlock != b.unlock) return a.unlock;
        if (a.unlock) return a.rank > b.rank;
        return false;
    });
    return heroes;
}

std::string BoosterDialog::BoostPercent(float talent, float base) {
    // Worked in double and rounded to hundredths: 0.2f + 0 printed times 100 would read 20.000002.
    const double v = std::round((static_cast<double>(talent) + static_cast<double>(base)) * 10000.0) / 100.0;
    // A talent of 0.125 on a base of 0.2 gives 3250 after rounding, then 32.5 in the caption.
    return fmt::format("{}", v);
}

// The story price rises by two per difficulty step: 5, 7, 9 for 0, 1, 2. Other modes get 20,
// though OnNext takes a ticket instead in a tournament.
int BoosterDialog::LivesFor(bool story, int dif) { return story ? dif * 2 + 5 : 20; }

int BoosterDialog::RoundIndex(int storedRound) {
    if (storedRound >= 0 && storedRound <= 3) return storedRound;
    engine::log::Warnf("[BoosterDialog] Tournament round {} is no round; the caption shows the nearest", storedRound);
    // The result indexes the round captions, so a stored 5 becomes 3 and a stored -1 becomes 0.
    return std::clamp(storedRound, 0, 3);
}

std::array<int, 3> BoosterDialog::Shuffle(std::array<int, 3> ids) {
    auto& rng = engine::Random::Game();
    // Position 0 is drawn from all three, then position 1 from the two left over, and the last one
    // follows. With {7, 8, 9}, first = 2 gives {9, 8, 7} and second = 2 then gives {9, 7, 8}. The
    // indexes stay in range as long as Range leaves out its upper bound.
    const int first = rng.Range(0, 3);
    std::swap(ids[0], ids[static_cast<size_t>(first)]);
    const int second = 1 + rng.Range(0, 2);
    std::swap(ids[1], ids[static_cast<size_t>(second)]);
    return ids;
}

// ---- the slots ------------------------------------------------------------------------------------

int BoosterDialog::SlotHero(int slot) const {
    // A negative hero id stands for an empty slot. A slot other than 0 or 1 reads the third
    // player, so callers keep to 0..2.
    const GameManager& gm = GameManager::I();
    return slot == 0 ? gm.player() : slot == 1 ? gm.player2() : gm.player3();
}

void BoosterDialog::SetSlotHero(int slot, int hero) {
    GameManager& gm = GameManager::I();
    if (slot == 0)
        gm.SetPlayer(hero);
    else if (slot == 1)
        gm.SetPlayer2(hero);
    else
        gm.SetPlayer3(hero);
}

bool& BoosterDialog::SlotFlag(int slot) {
    return slot == 0 ? isChangeHero1 : slot == 1 ? isChangeHero2 : isChangeHero3;
}

void BoosterDialog::MarkSlot(int slot, bool empty) {
    // Changes the drawing and the flag only; the team itself is changed by SetSlotHero, which
    // callers that alter it must call as well.
    SlotFlag(slot) = empty;
    if (engine::Button* b = btnChangeHeros[static_cast<size_t>(slot)].Get()) {
        if (auto* img = b->GetComponent<engine::Image>()) img->color = empty ? engine::Color::white() : _colorHide;
        // An empty slot shows the plus in white and takes no clicks, while a filled one can be
        // clicked to clear it.
        b->SetInteractable(!empty);
    }
    // Only emptying touches the portrait here. For a filled slot the caller shows the hero through
    // OnShow.
    if (empty)
        if (HeroUIManager* p = heroUIManagers[static_cast<size_t>(slot)].Get()) p->gameObject()->SetActive(false);
}

// ---- dialog operations ----------------------------------------------------------------------------

void BoosterDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(dialogParams);
    _params = nullptr;
    // Each showing may be charged once, so the mark is cleared here and not when the dialog
    // closes.
    charged_ = false;
    const int scene = engine::SceneManager::activeSceneIndex();
    // The cached parameters belong to one scene. Dropping them on a scene change keeps a dialog
    // opened from the menus from acting on the parameters of an earlier battle.
    if (scene != currentScene) {
        currentScene = scene;
        _paramsCache = nullptr;
    }
    // Only parameters of the booster type replace the cache, so a second Setup in the same scene
    // without them still knows about the next level or replay.
    if (auto p = std::dynamic_pointer_cast<BoosterDialogParams>(dialogParams)) _paramsCache = p;
    _params = _paramsCache;
    UpdateUI();
    // With no talent bonus the damage caption shows 20 and the health caption 30, from the bases
    // 0.2 and 0.3.
    Put(txtBoosterDMG, Localization::Get("Booster.DmgCaption", BoostPercent(Talent(ETalent::DMG_BOOSTER), 0.2f)));
    Put(txtBoosterHp, Localization::Get("Booster.HpCaption", BoostPercent(Talent(ETalent::HP_BOOSTER), 0.3f)));
    CheckPlay();
}

void BoosterDialog::UpdateUI() {
    GameManager& gm = GameManager::I();
    for (int i = 0; i < 3; ++i) {
        // The buy button and the tick share one place in the box, so exactly one of them is
        // switched on.
        const bool bought = Flag(gm, i);
        Show(objButtons[static_cast<size_t>(i)], !bought);
        Show(objTicks[static_cast<size_t>(i)], bought);
    }
}

void BoosterDialog::CheckPlay() {
    const GameManager& gm = GameManager::I();
    _canPlay = gm.player() >= 0 && gm.player2() >= 0 && gm.player3() >= 0;
    // The grey face is only a picture: the button stays clickable so that OnNext can tell the
    // player heroes are missing.
    if (engine::Button* b = btnPlay.Get())
        if (auto* img = b->GetComponent<engine::Image>())
            img->SetSprite(art::Sprites::Get(_canPlay ? sprPlayNormal : sprPlayGray));
}

void BoosterDialog::WalkIn() {
    BaseDialog::WalkIn();
    if (TutorialView1* guide = tutorialView.Get()) guide->OnShow();
    GameManager& gm = GameManager::I();
    const int level = SelectMapView::LevelSelected;
    const int map = SelectMapView::MapSelected;
    const int coin = gm.GetCoinReward(level, map);
    const int gem = gm.GetGemReward(level, map);
    const int hero = gm.GetHeroReward(level, map);
    Put(txtRewardCoin, std::to_string(coin));
    Put(txtRewardGem, std::to_string(gem));
    Put(txtRewardHero, "x" + std::to_string(hero));

    const bool story = gm.gameMode == GameMode::VERSUS;
    Show(objInfoStar, story);
    Show(objLayoutReward, story);
    Show(objLabelReward, story);
    // Must be set before the price is written below; OnNext compares and charges this same field.
    LifeSpend = LivesFor(story, gm.dif());
    if (story) {
        Show(objRewardHero, hero > 0);
        Show(objRewardCoin, coin > 0);
        Show(objRewardGem, gem > 0);
        // Stored indexes start at 0, so map 0 with level 4 is shown as 1-5.
        Put(txtLevel,
            Localization::Get("Heroes.Level") + " " + std::to_string(map + 1) + "-" + std::to_string(level + 1));
    } else {
        Show(objRewardHero, false);
        Show(objRewardCoin, false);
        Show(objRewardGem, false);
        const int r = RoundIndex(DataManager::I().tournamentData.roundCurrent);
        Put(txtLevel, engine::unicode::ToUpper(Localization::Get(nameRound[static_cast<size_t>(r)])));
    }
    if (engine::Text* t = txtLifeSpend.Get()) t->gameObject()->SetActive(story);

    // The hero cards: owned heroes first, the strongest first.
    std::vector<HeroInfo> heroes;
    if (const auto& table = ConfigDataManager::configHeroData)
        for (size_t i = 0; i < table->records.size(); ++i) {
            const HeroDataRecord& h = table->records[i];
            // A hero's id is its row in the table. It is stored before sorting, because the
            // position in the sorted list no longer tells it.
            heroes.push_back({static_cast<int>(i), static_cast<int>(h.getRank()), h.getUnlocked()});
        }
    heroes = OrderHeroes(std::move(heroes));
    engine::Ref<BoosterDialog> self = this;
    for (size_t i = 0; i < selectHeroItems.size(); ++i) {
        SelectHeroItem* card = selectHeroItems[i].Get();
        if (!card) continue;
        // Spare cards are hidden when there are fewer heroes than cards; with more heroes, the
        // ones at the end of the order get no card.
        if (i >= heroes.size()) {
            card->gameObject()->SetActive(false);
            continue;
        }
        card->fighterIndex = heroes[i].id;
        // The card gets the dialog's reaction to a click as a callback. It holds a Ref, so a card
        // that outlives the dialog does nothing.
        card->OnShow([self](SelectHeroItem* c) {
            if (BoosterDialog* d = self.Get()) d->OnClickHeroCard(c);
        });
        const int id = card->fighterIndex;
        // The marks are taken from the team, so reopening the dialog shows the heroes already
        // picked.
        if (id == gm.player() || id == gm.player2() || id == gm.player3())
            card->OnSelectedCard();
        else
            card->UnSelectedCard();
    }

    for (int i = 0; i < 3; ++i) {
        engine::Button* b = btnChangeHeros[static_cast<size_t>(i)].Get();
        if (!b) continue;
        // WalkIn runs at each showing; without clearing, the listeners would pile up and one click
        // would clear the slot several times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, i] {
            AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
            if (BoosterDialog* d = self.Get()) d->OnBtnChange(i);
        });
    }
    for (int k = 0; k < 3; ++k) {
        const int h = SlotHero(k);
        if (h < 0) {
            MarkSlot(k, true);
        } else {
            // The slot is marked before the portrait is shown, since MarkSlot does not switch the
            // portrait on itself.
            MarkSlot(k, false);
            if (HeroUIManager* p = heroUIManagers[static_cast<size_t>(k)].Get()) p->OnShow(h, true);
        }
    }
    Put(txtLifeSpend, std::to_string(LifeSpend));
    CheckPlay();
}

void BoosterDialog::WalkOut() { BaseDialog::WalkOut(); }

void BoosterDialog::OnBtnChange(int id) {
    if (id < 0 || id > 2) return;
    // The hero is read before the slot is cleared, because the search for its card below needs the
    // id.
    const int hero = SlotHero(id);
    MarkSlot(id, true);
    for (const auto& ref : selectHeroItems)
        if (SelectHeroItem* card = ref.Get(); card && card->fighterIndex == hero) {
            card->UnSelectedCard();
            break;
        }
    SetSlotHero(id, -1);
    CheckPlay();
}

void BoosterDialog::OnClickHeroCard(SelectHeroItem* card) {
    if (!card) return;
    // During the guide a click on a card moves it on, even when the click changes nothing in the
    // team.
    if (TutorialView1* guide = tutorialView.Get(); guide && guide->isTutorialRunning) guide->OnNextTutorial.Invoke();
    if (card->isSelected()) {
        card->UnSelectedCard();
        // Clears every slot holding this hero, so no copy stays in the team after its card is
        // unmarked.
        for (int k = 0; k < 3; ++k)
            if (SlotHero(k) == card->fighterIndex) {
                MarkSlot(k, true);
                SetSlotHero(k, -1);
            }
    } else {
        // Takes the first empty slot: with heroes 4, -1, 2 the new one goes to slot 1. With a full
        // team slot stays -1 and the click changes nothing until a hero is removed.
        int slot = -1;
        for (int k = 0; k < 3 && slot < 0; ++k)
            if (SlotHero(k) < 0) slot = k;
        if (slot >= 0) {
            MarkSlot(slot, false);
            SetSlotHero(slot, card->fighterIndex);
            card->OnSelectedCard();
            if (HeroUIManager* p = heroUIManagers[static_cast<size_t>(slot)].Get()) p->OnShow(card->fighterIndex, true);
        }
    }
    CheckPlay();
}

void BoosterDialog::AdsBoost(int boostType) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    auto params = std::make_shared<BuyBoosterParams>();
    // The index is held to 0..2 before the cast, so the buy dialog gets one of the three booster
    // types.
    params->boosterType = static_cast<BoosterType>(std::clamp(boostType, 0, 2));
    DialogManager::Show(DialogIndex::BuyBoosterDialog, params);
}

void BoosterDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}

void BoosterDialog::OnNext() {
    if (TutorialView1* guide = tutorialView.Get(); guide && guide->isTutorialRunning) guide->OnNextTutorial.Invoke();
    // The team is checked before anything is paid, so a grey button costs nothing.
    if (!_canPlay) {
        auto msg = std::make_shared<MessageDialogParams>();
        msg->msg = Localization::Get(kNotEnoughHeroKey);
        DialogManager::Show(DialogIndex::MessageDialog, msg);
        return;
    }
    if (charged_) return;  // a second tap of the same showing
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    GameManager& gm = GameManager::I();
    // A copy of its own, so the callback after the interstitial keeps these parameters even if
    // another Setup replaces the field.
    std::shared_ptr<BoosterDialogParams> params = _params;

    // A next level that starts no battle is not charged: the chapter is over, or the level map never
    // gave the trios (a battle started from the command line).
    if (params && params->eType == BoosterDialogParams::EType::NEXT) {
        const bool noTrio = !params->isBackToWorldMap && !HasTrioFor(SelectMapView::LevelSelected);
        if (noTrio)
            engine::log::Warnf("[BoosterDialog] No enemy trio for level {}; back to the chapter map, nothing charged",
                               SelectMapView::LevelSelected);
        if (params->isBackToWorldMap || noTrio) {
            // Nothing has been paid here, but the mark still stops a second tap from asking for
            // another interstitial.
            charged_ = true;
            DialogManager::Hide();
            AdsManager::I().ShowInterstitial([] { ToChapterMap(); });
            return;
        }
    }

    if (gm.gameMode == GameMode::TOURNAMENT) {
        DataManager& dm = DataManager::I();
        // With no ticket left the method ends before charged_ is set, and the dialog stays open.
        const int tickets = dm.TournamentTicket();
        if (tickets <= 0) return;
        dm.SetTournamentTicket(tickets - 1);
    } else {
        auto user = CurrentUser::main();
        LifeSystemTask* lives = user ? user->lifeSystem.get() : nullptr;
        if (!lives) return;
        // Having exactly the price is enough: 5 lives pay for a price of 5, while 4 open the life
        // popup and leave the count as it was.
        if (lives->LifeCurrent() < LifeSpend) {
            DialogManager::Show(DialogIndex::PopupLife);
            return;
        }
        lives->AddLife(-LifeSpend);
    }
    // Set only after payment succeeded, so a try that failed for lack of lives can be repeated in
    // the same showing.
    charged_ = true;
    DialogManager::Hide();
    if (params) {
        engine::Ref<BoosterDialog> self = this;
        AdsManager::I().ShowInterstitial([self, params] {
            if (BoosterDialog* d = self.Get()) d->AfterInterstitial(params);
        });
    } else {
        // Without parameters there is no finished match to follow, so OnPlay starts the chosen
        // battle at once. With them, AfterInterstitial prepares the next match or the replay.
        engine::log::Info("no ads");
        gm.OnPlay();
    }
}

void BoosterDialog::AfterInterstitial(std::shared_ptr<BoosterDialogParams> params) {
    GameManager& gm = GameManager::I();
    using EType = BoosterDialogParams::EType;
    if (params->eType == EType::NEXT) {
        const int level = SelectMapView::LevelSelected;
        // Checked again right before the list is indexed, because the selected level is read anew
        // after the interstitial.
        if (!HasTrioFor(level)) {
            ToChapterMap();
            return;
        }
        const auto& t = SelectLevelView::ListEnemyId[static_cast<size_t>(level)];
        // The trio of the level stays the same while the order in which its members are assigned
        // changes from match to match.
        const auto ids = Shuffle({t.id, t.id2, t.id3});
        gm.npc = ids[0];
        gm.npc2 = ids[1];
        gm.npc3 = ids[2];
    } else if (params->eType == EType::REPLAY) {
        // A replay meets the same three opponents in a new order. The level and map go back to
        // those of the match being replayed.
        const auto ids = Shuffle({gm.npc, gm.npc2, gm.npc3});
        gm.npc = ids[0];
        gm.npc2 = ids[1];
        gm.npc3 = ids[2];
        SelectMapView::LevelSelected = params->PrevLevel;
        SelectMapView::MapSelected = params->PrevMap;
    } else {
        // Any other type ends here, before the match is reset or the scene changes.
        return;
    }
    // The match state is reset before the scene loads, so the battle starts from fresh values.
    if (gm.gameMode == GameMode::VERSUS)
        gm.ResetVernusMatch();
    else
        gm.ResetNewMatch();
    ToMainScene();
    ViewManager::I().OnResetPopup();
}

// ---- layout ---------------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 kPanel{940, 660};
constexpr int kCardColumns = 8;
// Two rows of kCardColumns. This is also the largest number of heroes the dialog can show, as
// WalkIn fills existing cards and adds none.
constexpr int kCards = 16;

engine::Image* Icon(const std::string& name, Transform* parent, const char* sprite, Vector2 size, Vector2 pos) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    // Icons let taps through to the button or card they lie on.
    img->raycastTarget = false;
    return img;
}

art::SkinPanel* Frame(GameObject* go, bool dark) {
    auto* p = go->AddComponent<art::SkinPanel>();
    p->style = dark ? art::UiSkin::DarkPanel() : art::UiSkin::Panel();
    return p;
}

// An empty team slot: a dashed frame with a plus, baked once.
const char* EmptySlotSprite() {
    static const char* kName = "ui/booster_slot_empty";
    // The name is the key of the baked picture, so building the dialog again reuses it. The size
    // matches a team slot.
    if (!art::ArtSprites::Has(kName))
        art::ArtSprites::Bake(kName, 150, 200, [](engine::DrawList& l) {
            l.AddRoundedRect({4, 4, 142, 192}, 16, Color{1, 1, 1, 0.10f});
            l.AddRoundedRectOutline({4, 4, 142, 192}, 16, 4, Color{1, 1, 1, 0.55f});
            l.AddCircle({75, 100}, 30, Color{1, 1, 1, 0.18f});
            // Two bars of equal length cross at the centre, (75, 100), to form the plus.
            l.AddLine({75, 80}, {75, 120}, 8, Color{1, 1, 1, 0.85f});
            l.AddLine({55, 100}, {95, 100}, 8, Color{1, 1, 1, 0.85f});
        });
    return kName;
}

template <class F>
void OnClick(engine::Button* b, engine::Ref<BoosterDialog> d, F fn) {
    // The widgets may outlast the dialog, so the listener checks the Ref before it calls.
    b->onClick.AddListener([d, fn] {
        if (BoosterDialog* dialog = d.Get()) fn(*dialog);
    });
}

void BuildSlots(BoosterDialog* d, Transform* content) {
    GameObject* team = flowui::Node("Team", content, {500, 230}, {-200, 120});
    for (int k = 0; k < 3; ++k) {
        // The slots sit at x = -160, 0 and 160, which leaves 10 units between frames 150 wide.
        GameObject* slot =
            flowui::Node("Slot" + std::to_string(k + 1), team->transform(), {150, 200}, {-160.0f + 160 * k, 0});
        Frame(slot, true);
        GameObject* portrait = flowui::Node("Portrait", slot->transform(), {150, 200});
        auto* graphic = portrait->AddComponent<engine::SkeletonGraphic>();
        graphic->pixelsPerUnit = 40;
        graphic->offset = {0, -94};
        auto* hero = portrait->AddComponent<HeroUIManager>();
        hero->skeleton = graphic;
        hero->UseArtKitNames();
        // Hidden until a hero is put into the slot, so an empty one shows only the plus.
        portrait->SetActive(false);
        d->heroUIManagers[static_cast<size_t>(k)] = hero;
        // One button serves both states: MarkSlot recolours it and turns clicks on or off, and
        // WalkIn attaches its listener.
        GameObject* btnGo = flowui::Node("BtnChange", slot->transform(), {150, 200});
        auto* img = btnGo->AddComponent<engine::Image>();
        img->SetSprite(art::Sprites::Get(EmptySlotSprite()));
        auto* btn = btnGo->AddComponent<engine::Button>();
        btn->transition = engine::SelectionTransition::Scale;
        d->btnChangeHeros[static_cast<size_t>(k)] = btn;
        engine::Text* n = flowui::Label("Number", slot->transform(), {40, 30}, {-55, 80}, 22.0f, true);
        n->SetText(std::to_string(k + 1));
        n->outline = true;
    }
}

void BuildRewards(BoosterDialog* d, Transform* content) {
    GameObject* info = flowui::Node("InfoStar", content, {380, 50}, {255, 215});
    d->objInfoStar = info;
    // Three stars centred on the row, at x = -60, 0 and 60.
    for (int i = 0; i < 3; ++i)
        Icon("Star" + std::to_string(i), info->transform(), "icon/star", {44, 44}, {-60.0f + 60 * i, 0});
    engine::Text* label = flowui::Label("LabelReward", content, {380, 36}, {255, 165}, 26.0f, true);
    d->objLabelReward = label->gameObject();
    d->localizeMonos.push_back(LocalizeMono::Key(label, "Booster.Reward", TypeText::ABC));
    GameObject* layout = flowui::Node("LayoutReward", content, {380, 110}, {255, 85});
    Frame(layout, true);
    d->objLayoutReward = layout;
    struct Entry {
        const char* name;
        const char* icon;
        float x;
        // Pointers to members tie each row to the two dialog fields it fills, so one loop can
        // build all three rewards. A new reward needs its row here and its handling in WalkIn.
        engine::Ref<engine::GameObject> BoosterDialog::*obj;
        engine::Ref<engine::Text> BoosterDialog::*text;
    } entries[] = {{"RewardCoin", "icon/coin", -120, &BoosterDialog::objRewardCoin, &BoosterDialog::txtRewardCoin},
                   {"RewardGem", "icon/gem", 0, &BoosterDialog::objRewardGem, &BoosterDialog::txtRewardGem},
                   {"RewardHero", "icon/fragment", 120, &BoosterDialog::objRewardHero, &BoosterDialog::txtRewardHero}};
    for (const Entry& e : entries) {
        GameObject* go = flowui::Node(e.name, layout->transform(), {110, 100}, {e.x, 0});
        Icon("Icon", go->transform(), e.icon, {52, 52}, {0, 18});
        engine::Text* t = flowui::Label("Value", go->transform(), {110, 32}, {0, -30}, 26.0f, true);
        t->outline = true;
        (d->*e.obj) = go;
        (d->*e.text) = t;
    }
}

void BuildCards(BoosterDialog* d, Transform* content) {
    GameObject* grid = flowui::Node("Cards", content, {880, 240}, {0, -100});
    Frame(grid, true);
    for (int i = 0; i < kCards; ++i) {
        // Cards fill row by row: card 10 is row 1, column 2, which places it at x = -385 + 220 =
        // -165 and y = 57 - 114 = -57.
        const int row = i / kCardColumns, col = i % kCardColumns;
        GameObject* card = flowui::Node("Card" + std::to_string(i), grid->transform(), {100, 108},
                                        {-385.0f + 110 * col, 57.0f - 114 * row});
        auto* item = card->AddComponent<SelectHeroItem>();
        auto* bg = card->AddComponent<engine::Image>();
        item->imgBackground = bg;
        GameObject* face = flowui::Node("Fighter", card->transform(), {92, 92}, {0, 2});
        auto* faceImg = face->AddComponent<engine::Image>();
        faceImg->preserveAspect = true;
        faceImg->raycastTarget = false;
        item->img_fighter = faceImg;
        item->imgRank = Icon("Rank", card->transform(), "rank_0", {38, 38}, {-34, 38});
        GameObject* lock = flowui::Node("Lock", card->transform(), {40, 40}, {30, -34});
        Icon("Icon", lock->transform(), "icon/lock", {40, 40}, {});
        item->objLock = lock;
        GameObject* mark = flowui::Node("Selected", card->transform(), {100, 108});
        auto* ring = mark->AddComponent<engine::Image>();
        ring->shape = engine::ImageShape::RoundedRect;
        ring->cornerRadius = 12;
        ring->color = Color{0.4f, 1.0f, 0.5f, 0.1f};
        ring->outlineWidth = 5;
        ring->outlineColor = Color::Hex(0x6cff7a);
        // The ring covers the whole card, so it must not catch the taps meant for the card's
        // button.
        ring->raycastTarget = false;
        GameObject* tickGo = flowui::Node("Tick", mark->transform(), {34, 34}, {34, -38});
        auto* tickDisc = flowui::AddColourImage(tickGo, Color::Hex(0x2fbf4f));
        tickDisc->shape = engine::ImageShape::Circle;
        tickDisc->raycastTarget = false;
        engine::Text* tickMark = flowui::Label("Mark", tickGo->transform(), {34, 34}, {}, 24.0f, true);
        tickMark->SetText("\u2713");
        // Cards start unmarked; WalkIn marks the ones in the team.
        mark->SetActive(false);
        item->objSelected = mark;
        auto* btn = card->AddComponent<engine::Button>();
        btn->transition = engine::SelectionTransition::Scale;
        engine::Ref<SelectHeroItem> ref = item;
        btn->onClick.AddListener([ref] {
            if (SelectHeroItem* c = ref.Get()) {
                AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
                // The click goes to the card first; the dialog's own part is the callback that
                // WalkIn hands over.
                c->OnClick();
            }
        });
        d->selectHeroItems.push_back(item);
    }
}

void BuildBoosters(BoosterDialog* d, Transform* content) {
    GameObject* row = flowui::Node("Boosters", content, {640, 100}, {-140, -275});
    // The position in these arrays is the booster type passed to AdsBoost and used by UpdateUI, so
    // both arrays must keep the order power, health, ki.
    const char* icons[3] = {"btn/attack", "icon/life", "btn/ki"};
    const char* names[3] = {"BoosterDMG", "BoosterHP", "BoosterKI"};
    engine::Ref<BoosterDialog> ref = d;
    for (int i = 0; i < 3; ++i) {
        GameObject* box = flowui::Node(names[i], row->transform(), {200, 92}, {-215.0f + 215 * i, 0});
        Frame(box, true);
        Icon("Icon", box->transform(), icons[i], {52, 52}, {-68, 0});
        engine::Text* caption = flowui::Label("Caption", box->transform(), {92, 64}, {-2, 0}, 22.0f, true);
        caption->outline = true;
        if (i == 0) d->txtBoosterDMG = caption;
        if (i == 1) d->txtBoosterHp = caption;
        // The ki caption is a fixed text and follows the language by itself. The other two carry a
        // percentage and are written by Setup.
        if (i == 2) d->localizeMonos.push_back(LocalizeMono::Key(caption, "Booster.KiCaption", TypeText::ABC));
        engine::Text* plus = nullptr;
        engine::Button* buy = flowui::MakeButton("BtnBuy", box->transform(), {68, 0}, true, &plus, {50, 50});
        plus->SetText("+");
        OnClick(buy, ref, [i](BoosterDialog& dialog) { dialog.AdsBoost(i); });
        d->objButtons[static_cast<size_t>(i)] = buy->gameObject();
        GameObject* tick = flowui::Node("Tick", box->transform(), {50, 50}, {68, 0});
        auto* disc = flowui::AddColourImage(tick, Color::Hex(0x2fbf4f));
        disc->shape = engine::ImageShape::Circle;
        disc->outlineWidth = 3;
        disc->outlineColor = Color::Hex(0x0b2a12);
        engine::Text* mark = flowui::Label("Mark", tick->transform(), {48, 48}, {}, 30.0f, true);
        mark->SetText("\u2713");
        // The tick lies where the buy button is and stays off until UpdateUI finds the booster
        // bought.
        tick->SetActive(false);
        d->objTicks[static_cast<size_t>(i)] = tick;
    }
}

// The booster dialog's guide: the team, the hero cards, then the play button.
void BuildGuide(BoosterDialog* d, GameObject* root, Transform* content) {
    // The guide covers the whole dialog with a dim layer, so a tap outside the lifted element
    // reaches the skip button and not the widgets below.
    GameObject* guideGo = flowui::FullSizeNode("Tutorial", root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = "BoosterDialog";
    guide->imgRoot = dim;
    // A tap beside the lifted element goes on to the next step.
    auto* skip = guideGo->AddComponent<engine::Button>();
    skip->transition = engine::SelectionTransition::None;
    engine::Ref<TutorialView1> gref = guide;
    skip->onClick.AddListener([gref] {
        if (TutorialView1* g = gref.Get()) g->OnNextTutorial.Invoke();
    });
    GameObject* lift = flowui::Node("Lift", guideGo->transform(), kPanel);
    // The lift node has the size of the panel and both are centred on the root, so positions
    // inside one match positions inside the other.
    guide->tfParent = lift->transform();
    struct Step {
        const char* element;
        const char* key;
        Vector2 at;
    } steps[] = {{"Team", "Tutorial.Booster.Team", {255, 120}},
                 {"Cards", "Tutorial.Booster.Cards", {0, 140}},
                 {"BtnPlay", "Tutorial.Booster.Play", {-120, -180}}};
    for (const Step& s : steps) {
        // The steps find their elements by node name, so these have to be built already, and
        // renaming Team, Cards or BtnPlay in the builders would break the step.
        guide->tfShowTuts.push_back(content->Find(s.element));
        GameObject* msg = flowui::Node(std::string("Msg") + s.element, lift->transform(), {400, 120}, s.at);
        auto* panel = msg->AddComponent<art::SkinPanel>();
        art::PanelStyle paper = art::UiSkin::Panel();
        paper.top = Color::Hex(0xfdf6e3);
        paper.bottom = Color::Hex(0xe6d9b8);
        panel->style = paper;
        engine::Text* t = flowui::Label("Text", msg->transform(), {370, 100}, {}, 26.0f, true);
        t->color = Color::Hex(0x2a2a3a);
        t->shadow = false;
        d->localizeMonos.push_back(LocalizeMono::Key(t, s.key, TypeText::Abc));
        t->SetText(Localization::Get(s.key));
        msg->SetActive(false);
        // Messages and elements are added in the same pass, so equal indexes in the two lists
        // belong to the same step.
        guide->objMessages.push_back(msg);
    }
    guide->timeDelay = {0.3f, 0.1f, 0.1f, 0.1f};
    // Called after the loop, once the list of elements to lift is complete.
    guide->RememberHomes();
    guideGo->SetActive(false);
    d->tutorialView = guide;
}

GameObject* BuildBoosterDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("BoosterDialog", parent);
    root->rectTransform()->StretchToParent();
    // The dark image fills the parent and dims what lies behind the panel.
    root->AddComponent<engine::Image>()->color = Color{0, 0, 0, 0.6f};
    GameObject* content = flowui::Node("Content", root->transform(), kPanel);
    content->AddComponent<art::SkinPanel>();
    // The component is added before the parts are built, because the helpers below store their
    // widgets in its fields.
    auto* d = root->AddComponent<BoosterDialog>();
    engine::Ref<BoosterDialog> ref = d;

    GameObject* top = flowui::Node("TopUI", content->transform(), {900, 70}, {0, 285});
    d->objTopUI = top;
    engine::Text* level = flowui::Label("TxtLevel", top->transform(), {520, 60}, {0, 0}, 40.0f, true);
    level->outline = true;
    level->color = Color::Hex(0xffe26a);
    d->txtLevel = level;
    engine::Text* x = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", top->transform(), {-405, 0}, false, &x, {64, 64});
    x->SetText("X");
    OnClick(back, ref, [](BoosterDialog& dialog) { dialog.OnBack(); });
    // The heart rides on the cost label, so both go when the cost is not shown.
    engine::Text* lives = flowui::Label("TxtLifeSpend", top->transform(), {80, 50}, {400, 0}, 36.0f, true);
    lives->outline = true;
    Icon("Icon", lives->transform(), "icon/life", {52, 52}, {-70, 0});
    d->txtLifeSpend = lives;

    BuildSlots(d, content->transform());
    BuildRewards(d, content->transform());
    BuildCards(d, content->transform());
    BuildBoosters(d, content->transform());

    engine::Text* play = nullptr;
    engine::Button* btnPlay = flowui::MakeButton("BtnPlay", content->transform(), {340, -275}, true, &play, {220, 92});
    // The play button's face is its image: normal for a full team, grey otherwise.
    if (auto* face = btnPlay->GetComponent<art::SkinButton>()) face->SetEnabled(false);
    // Starts with the normal face; CheckPlay swaps the sprite on this same image whenever the team
    // changes.
    btnPlay->gameObject()->AddComponent<engine::Image>()->SetSprite(art::Sprites::Get(d->sprPlayNormal));
    d->localizeMonos.push_back(LocalizeMono::Key(play, "Booster.Play", TypeText::ABC));
    OnClick(btnPlay, ref, [](BoosterDialog& dialog) { dialog.OnNext(); });
    d->btnPlay = btnPlay;

    // Comes last because it looks up the team, the cards and the play button by name.
    BuildGuide(d, root, content->transform());
    return root;
}
}  // namespace

void BoosterDialog::RegisterTemplate() {
    const std::string path = std::string(DialogManager::kDialogRoot) + "/BoosterDialog";
    // Registers the builder without running it, and the check lets this be called again without
    // registering the path twice.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildBoosterDialog);
}

}  // namespace kf
