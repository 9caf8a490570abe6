/*
 * Presents a lost fight, routes the popup's buttons and assembles its node tree. Show resets the
 * state for a new showing; a button then either claims the single way out through TakeWayOut or
 * opens a dialog on top. Leave carries out the exit to the menu scene, optionally after an ad, and
 * hides the popup last. The handlers share leaving_: once it is set, every button handler returns
 * early until the next Show, or until a booster dialog closes with the popup still up. The device
 * back key runs through a handler that is registered only while the popup is enabled.
 */
#include "flow/popup_lose.hpp"

#include <memory>
#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/popup_win.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/timed_schedules.hpp"
#include "menus/select_map_view.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace {
// Looked up afresh on every call, so no pointer to a match is kept across a scene change. The
// result can be null and callers test it.
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }
void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }
}  // namespace

// Reads only the first record of the upgrade table and answers false while a table is not loaded
// or the hero is unknown or locked. Fragments are tested first, then the price against the balance
// of its own currency. Equality is enough: a price of 500 gold passes with exactly 500 in hand. A
// currency other than gold or gems gives false.
bool PopupLose::CanUpgradeNow(int hero) {
    const auto& heroes = ConfigDataManager::configHeroData;
    const auto& upgrades = ConfigDataManager::configHeroUpgrade;
    if (!heroes || !upgrades || upgrades->records.empty()) return false;
    const HeroDataRecord* h = heroes->At(hero, "PopupLose");
    if (!h || !h->getUnlocked()) return false;
    const ConfigUpgradeHeroRecord& up = upgrades->records.front();
    DataManager& dm = DataManager::I();
    if (dm.GetFragment(hero) < up.GetFragmentUpgrade(hero)) return false;
    const Cost c = up.GetCostUpgrade(hero).GetCoin();
    if (c.currencyType == CurrencyType::GOLD) return dm.gold() >= c.value;
    if (c.currencyType == CurrencyType::GEM) return dm.diamond() >= c.value;
    return false;
}

void PopupLose::Localize() {
    for (const LocalizeMono& l : localizeMonos) l.OnShow();
}

// The object is activated first, because TakeWayOut refuses every exit while the popup is
// inactive.
void PopupLose::Show() {
    gameObject()->SetActive(true);
    leaving_ = false;
    Localize();
    AudioManager::I().StopMusic();
    AudioManager::I().PlaySound(MenuSoundIndex::POPUP_LOSE);
    auto user = CurrentUser::main();
    // Without a user or a free-spin schedule the dot stays hidden; with both it shows once the
    // schedule is not counting down.
    const bool spinReady = user && user->_FreeSpinVideoSchedule && !user->_FreeSpinVideoSchedule->IsCounDown();
    if (engine::GameObject* n = noteSpin.Get()) n->SetActive(spinReady);

    GameManager& gm = GameManager::I();
    TutorialView1* guide = tutorialView.Get();
    const std::string key = guide && !guide->viewname.empty() ? guide->viewname : std::string(kGuideKey);
    // Only a stored 0 turns into 1, so a guide that was armed before is not armed a second time.
    // This comes before guide->OnShow below, so that a guide armed by this loss can start in the
    // same showing.
    if (CanUpgradeNow(gm.player()) && engine::Prefs::GetInt(key, 0) == 0) engine::Prefs::SetInt(key, 1);
    // This dot looks at the whole roster, while the guide above depends on the hero who has just
    // lost.
    if (engine::GameObject* n = noteUpgrade.Get()) n->SetActive(PopupWin::AnyHeroUpgradable());
    if (guide) guide->OnShow();
    if (InGameManager* m = Match()) m->isFighting = false;
    // Nothing in this popup moves the selection, so it still names the level that was lost.
    AnalyticsManager::winrate(
        std::to_string(GameManager::GetLevelCurrent(SelectMapView::LevelSelected, SelectMapView::MapSelected)), "lose",
        "");
    // The grey tint is only a hint, as the button stays clickable and OnTalents answers with a
    // message. A total level of 4 is grey, 5 is white.
    if (engine::Image* img = imgTalent.Get())
        img->color = TalentsOpen(gm.GetTotalLevel()) ? engine::Color::white() : engine::Color{0.45f, 0.45f, 0.5f, 1};
}

// Tests and claims in one step: the first caller gets true, and later ones get false until
// leaving_ is cleared. An inactive popup is refused too, which stops a tap or key that arrives
// after Off.
bool PopupLose::TakeWayOut() {
    if (leaving_ || !gameObject()->activeInHierarchy()) return false;
    leaving_ = true;
    return true;
}

void PopupLose::Off() { gameObject()->SetActive(false); }

// The exit is a callback because an ad may stand before it. It holds a Ref instead of this, since
// the popup can be gone when the ad ends. The target view is handed over before the match changes
// scene.
void PopupLose::Leave(ViewIndex to, bool interstitial) {
    engine::Ref<PopupLose> self = this;
    auto go = [self, to] {
        GameManager::I().ClearToMenu(to, nullptr);
        if (InGameManager* m = Match()) m->ChangeScene();
        if (PopupLose* p = self.Get()) p->Off();
    };
    if (interstitial)
        AdsManager::I().ShowInterstitial(go);
    else
        go();
}

void PopupLose::OnHome() {
    if (!TakeWayOut()) return;
    Click();
    Leave(ViewIndex::MenuView, true);
}

// The way out is claimed only provisionally here, as the player may still back out of the booster
// dialog. The dialog receives this popup's object and the level and map to play again.
void PopupLose::OnReplay() {
    if (!TakeWayOut()) return;
    Click();
    auto p = std::make_shared<BoosterDialogParams>();
    p->eType = BoosterDialogParams::EType::REPLAY;
    p->objDestroy = gameObject();
    p->PrevLevel = SelectMapView::LevelSelected;
    p->PrevMap = SelectMapView::MapSelected;
    DialogManager::Show(DialogIndex::BoosterDialog, p);
    // Closing the booster dialog without playing brings the choice back.
    if (BaseDialog* d = DialogManager::CurrentDialog(); d && d->isShow) {
        engine::Ref<PopupLose> self = this;
        // If the popup has been taken down by the time the dialog closes, the flag is left set; it
        // is released only for a popup that is still on screen.
        d->AddOnClose([self] {
            if (PopupLose* l = self.Get(); l && l->gameObject()->activeInHierarchy()) l->leaving_ = false;
        });
    } else {
        // No dialog came up, so no close will arrive to release the flag. Without this line the
        // popup would ignore all its buttons.
        leaving_ = false;
    }
}

void PopupLose::OnSpine() {
    if (!TakeWayOut()) return;
    Click();
    Leave(ViewIndex::CasinoView, true);
}

void PopupLose::OnUpgrade() {
    if (!TakeWayOut()) return;
    Click();
    TutorialView1* guide = tutorialView.Get();
    // While the guide runs, this tap is also the step it waits for: the guide is advanced first
    // and the shop opens without an ad in between.
    if (guide && guide->isTutorialRunning) {
        guide->OnNextTutorial.Invoke();
        Leave(ViewIndex::ShopView, false);
    } else {
        Leave(ViewIndex::ShopView, true);
    }
}

// Opens on top of the popup without claiming a way out, so the other choices can still be used
// afterwards.
void PopupLose::OnConvert() {
    if (leaving_) return;
    Click();
    DialogManager::Show(DialogIndex::PopupConvert);
}

void PopupLose::OnTalents() {
    if (leaving_) return;
    Click();
    if (TalentsOpen(GameManager::I().GetTotalLevel())) {
        DialogManager::Show(DialogIndex::popupTalent);
        return;
    }
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = engine::Localization::Get("Other.WarningFeature", "5", "1", engine::Localization::Get("Other.Talents"));
    DialogManager::Show(DialogIndex::MessageDialog, p);
}

void PopupLose::OnShowCoinPacks() {
    if (leaving_) return;
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

void PopupLose::OnShowGemPacks() {
    if (leaving_) return;
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

void PopupLose::OnBackKey() {
    if (TutorialView1* guide = tutorialView.Get(); guide && guide->isTutorialRunning) {
        guide->OnNextTutorial.Invoke();
        return;
    }
    // The manager is checked for existence before its current dialog is asked for.
    if (DialogManager::IsInstanceValid()) {
        if (BaseDialog* d = DialogManager::CurrentDialog(); d && d->isShow) {
            // A dialog marked isSkipDevice stays open, yet the key counts as used. Otherwise the
            // popup underneath would go home behind the dialog.
            if (!d->isSkipDevice) DialogManager::Hide();
            return;
        }
    }
    OnHome();
}

// A backHandler_ of 0 means that none is registered, so enabling twice adds no second handler.
void PopupLose::OnEnable() {
    if (backHandler_) return;
    engine::Ref<PopupLose> self = this;
    // Registered after the battle's own handler, so asked first while the popup is up.
    backHandler_ = engine::EventSystem::PushBackHandler([self] {
        PopupLose* p = self.Get();
        if (!p || !p->gameObject()->activeInHierarchy()) return false;
        p->OnBackKey();
        return true;
    });
}

// Resetting to 0 lets the next OnEnable register again; a stale number would make it return early.
void PopupLose::OnDisable() {
    if (backHandler_) engine::EventSystem::RemoveBackHandler(backHandler_);
    backHandler_ = 0;
}

namespace {
using engine::Color;
using engine::GameObject;

LocalizeMono KeyOf(engine::Text* t, const char* key) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = TypeText::ABC;
    return l;
}

// Builds a dimmed full-size root with the component, a centre panel with four boxes in a row, two
// exit buttons below and the upgrade guide. Every listener holds a Ref and does nothing once the
// popup is gone.
GameObject* BuildPopupLose(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupLose", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.7f});
    auto* p = root->AddComponent<PopupLose>();
    engine::Ref<PopupLose> ref = p;
    GameObject* panel = flowui::Node("Content", root->transform(), {820, 540}, {0, 0});
    panel->AddComponent<art::SkinPanel>();
    engine::Transform* c = panel->transform();
    engine::Text* title = flowui::Label("Title", c, {600, 70}, {0, 220}, 54.0f, true);
    title->color = Color::Hex(0xb0b8d0);
    title->outline = true;
    p->localizeMonos.push_back(KeyOf(title, "Lose.Title"));
    engine::Text* tip = flowui::Label("Tip", c, {700, 60}, {0, 150}, 26.0f);
    tip->color = Color::Hex(0xc8d2f0);
    LocalizeMono t = KeyOf(tip, "Lose.Tip");
    t.typeText = TypeText::Abc;
    p->localizeMonos.push_back(t);
    // One row for each box, with the handler as a member pointer. Boxes are 160 wide and stand 180
    // apart, which leaves gaps of 20 and spans 700 of the panel's 820.
    struct Way {
        const char* name;
        const char* key;
        const char* icon;
        float x, y;
        void (PopupLose::*fn)();
    } ways[] = {{"BtnUpgrade", "Lose.Upgrade", "icon/fragment", -270, 30, &PopupLose::OnUpgrade},
                {"BtnSpin", "Lose.Spin", "icon/spin_ticket", -90, 30, &PopupLose::OnSpine},
                {"BtnConvert", "Lose.Convert", "icon/soul_stone", 90, 30, &PopupLose::OnConvert},
                {"BtnTalent", "Lose.Talents", "icon/star", 270, 30, &PopupLose::OnTalents}};
    for (const Way& w : ways) {
        GameObject* box = flowui::Node(w.name, c, {160, 150}, {w.x, w.y});
        auto* skin = box->AddComponent<art::SkinPanel>();
        skin->style = art::UiSkin::DarkPanel();
        auto* b = box->AddComponent<engine::Button>();
        GameObject* iconGo = flowui::Node("Icon", box->transform(), {72, 72}, {0, 22});
        auto* icon = iconGo->AddComponent<engine::Image>();
        icon->SetSprite(art::Sprites::Get(w.icon));
        icon->preserveAspect = true;
        engine::Text* label = flowui::Label("Label", box->transform(), {150, 40}, {0, -46}, 22.0f, true);
        label->outline = true;
        p->localizeMonos.push_back(KeyOf(label, w.key));
        auto fn = w.fn;
        b->onClick.AddListener([ref, fn] {
            if (PopupLose* x = ref.Get()) (x->*fn)();
        });
        if (fn == &PopupLose::OnTalents) p->imgTalent = icon;
        // Only these two boxes carry a dot. It starts hidden, and Show decides about it on each
        // showing.
        if (fn == &PopupLose::OnUpgrade || fn == &PopupLose::OnSpine) {
            GameObject* dot = flowui::Node("Note", box->transform(), {24, 24}, {66, 62});
            flowui::AddColourImage(dot, Color::Hex(0xff3b3b), 12);
            dot->SetActive(false);
            (fn == &PopupLose::OnUpgrade ? p->noteUpgrade : p->noteSpin) = dot;
        }
    }
    struct Exit {
        const char* name;
        const char* key;
        float x;
        bool warm;
        void (PopupLose::*fn)();
    } exits[] = {{"BtnHome", "Lose.Home", -150, false, &PopupLose::OnHome},
                 {"BtnReplay", "Lose.Replay", 150, true, &PopupLose::OnReplay}};
    for (const Exit& e : exits) {
        engine::Text* label = nullptr;
        engine::Button* b = flowui::MakeButton(e.name, c, {e.x, -180}, e.warm, &label, {260, 84});
        p->localizeMonos.push_back(KeyOf(label, e.key));
        auto fn = e.fn;
        b->onClick.AddListener([ref, fn] {
            if (PopupLose* x = ref.Get()) (x->*fn)();
        });
    }
    // The box is found by its node name, so renaming BtnUpgrade in the table above has to be
    // repeated here.
    p->tutorialView =
        PopupWin::BuildGuide(root, c->Find("BtnUpgrade"), PopupLose::kGuideKey, "Tutorial.Lose.Upgrade", {-120, -80});
    return root;
}
}  // namespace

void PopupLose::RegisterTemplate() {
    if (!engine::Templates::Has(ViewManager::kPopupLose))
        engine::Templates::Register(ViewManager::kPopupLose, BuildPopupLose);
}

}  // namespace kf
