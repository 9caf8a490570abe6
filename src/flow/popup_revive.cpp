/*
 * Runs one revival offer from its showing to its outcome and builds its nodes. OnShow freezes game
 * time, picks the first-time or the normal panel and starts a countdown that Update runs on
 * unscaled time. Each button handler asks Open() first, and an accepted choice ends in Revival or
 * Lose. Both set outcome_ before hiding the popup, because OnDisable treats an outcome that is
 * still open as a loss. showing_ numbers the showings, so that a late video answer or a delayed
 * step of an earlier one can be recognised. OnDisable lets time run again.
 */
#include "flow/popup_revive.hpp"

#include <cmath>
#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
// The callback is moved into whichever service is asked, so it must not be used here afterwards.
void AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (PopupRevive::videoRequest)
        PopupRevive::videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace

namespace Wait = engine::Wait;
using Mission = ConfigDailyMissionRecord::TypeMission;

namespace {
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }
void Click() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
// Switches the button's whole object, so its label and icon disappear with it. An empty reference
// is ignored.
void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* x = b.Get()) x->gameObject()->SetActive(on);
}
}  // namespace

// The talent's share is added to a base of 0.3: a talent of 0.25 gives 0.55 and reads 55%.
std::string PopupRevive::RevivePercent(float recoverTalent) {
    // Rounded: 0.3f x 100 is 30.000002 in floats, shown as 30.
    const long pct = std::lround((static_cast<double>(recoverTalent) + 0.3) * 100.0);
    return std::to_string(pct) + "%";
}

void PopupRevive::OnShow() {
    // With the scale at 0, anything timed in this popup has to use real or unscaled time, as
    // IEStart and Update do.
    engine::Time::SetTimeScale(0);
    gameObject()->SetActive(true);
    // Raised on every showing, so a callback that kept the previous number no longer matches.
    ++showing_;
    outcome_ = Outcome::Open;
    videoPending_ = false;
    isPause = false;
    // Holds Update back until IEStart has filled the bar and set this to true.
    isInit = false;
    timer = kSeconds;
    for (const LocalizeMono& l : localizeMonos) l.OnShow();
    if (InGameManager* m = Match()) m->isFighting = false;
    DataManager& dm = DataManager::I();
    // A one-time switch: the first showing stores 1 and offers the free panel, and later showings
    // take the normal one even if the free revival was declined.
    if (engine::Prefs::GetInt(kTutorialKey, 0) != 0) {
        SetShown(objNormal, true);
        SetShown(objTutorial, false);
        const int free = dm.saveData.freeRevival;
        if (engine::Text* t = txtFreeRevival.Get()) t->SetText("x" + std::to_string(free));
        // The stored-revival and gem buttons share one spot in the panel, so exactly one of them
        // is shown: with 2 stored the gem button is hidden, with 0 it returns.
        SetShown(btnFreeRevival, free > 0);
        SetShown(btnReviveGem, free <= 0);
    } else {
        engine::Prefs::SetInt(kTutorialKey, 1);
        SetShown(objTutorial, true);
        SetShown(objNormal, false);
    }
    const auto& talents = ConfigDataManager::configTalentData;
    // Without a talent table the share counts as 0, and the text promises the base 30%.
    const float recover = talents ? talents->GetTalentValue(ETalent::RECOVER) : 0.0f;
    if (engine::Text* t = txtDesc.Get())
        t->SetText(engine::Localization::Get("Other.ReviveWith", RevivePercent(recover)));
    if (engine::Text* t = txtTitle.Get()) t->SetText(engine::Localization::Get("Other.Revive"));
    // An IEStart still waiting from an earlier showing is dropped before a new one starts.
    StopAllRoutines();
    StartRoutine(IEStart());
}

// Prepares the bar and the colour of the price, then holds the decline button back for three real
// seconds, so that it cannot be tapped by reflex when the popup appears.
engine::Routine PopupRevive::IEStart() {
    const int showing = showing_;
    if (engine::Text* t = txtGem.Get())
        t->color = DataManager::I().diamond() < kGemPrice ? engine::Color::Hex(0xff5050) : engine::Color::white();
    SetShown(btnNoThank, false);
    if (engine::Image* img = imgProgress.Get()) img->SetFillAmount(1);
    isInit = true;
    co_await Wait::Realtime(3.0f);
    // Checked again after the wait, since a choice may have been made or another showing begun in
    // the meantime.
    if (showing == showing_ && outcome_ == Outcome::Open) SetShown(btnNoThank, true);
}

void PopupRevive::Update() {
    if (!isInit || isPause || outcome_ != Outcome::Open) return;
    // Scaled time would add nothing here, because OnShow stopped it. With 2.5 of the 10 seconds
    // left the bar stands at 0.25, and below zero it is held at 0.
    timer -= engine::Time::unscaledDeltaTime();
    if (engine::Image* img = imgProgress.Get()) img->SetFillAmount(timer > 0 ? timer / kSeconds : 0);
    if (timer <= 0) {
        isPause = true;
        Lose();
    }
}

// The outcome is set before the object is hidden, or OnDisable would record a loss. Hiding also
// restarts time, so the match gets Reborn with the clock running.
void PopupRevive::Revival() {
    outcome_ = Outcome::Revived;
    gameObject()->SetActive(false);
    if (InGameManager* m = Match()) m->Reborn();
}

// Keeps the same order as Revival, then tells the match and the battle GUI separately that the
// fight was lost. Either may be absent.
void PopupRevive::Lose() {
    outcome_ = Outcome::Lost;
    gameObject()->SetActive(false);
    if (InGameManager* m = Match()) m->BattleEnd(false);
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->ActEndFight(false);
}

void PopupRevive::OnFree() {
    if (!Open()) return;
    Click();
    isPause = true;
    DataManager::I().UpdateDailyMission(Mission::REVIVE, 1);
    Revival();
}

void PopupRevive::OnGem() {
    if (!Open()) return;
    Click();
    DataManager& dm = DataManager::I();
    if (dm.diamond() < kGemPrice) return;  // the red price says so; the countdown goes on
    isPause = true;
    {
        // Price and daily mission are stored in one commit, and the revival follows only after it.
        engine::Prefs::Transaction tx;
        dm.SpendDiamond(kGemPrice, kLocation);
        dm.UpdateDailyMission(Mission::REVIVE, 1);
        tx.Commit();
    }
    Revival();
}

// The spending call is itself the test for a stored revival. isPause is set only after it
// succeeds, so a refused tap leaves the countdown running.
void PopupRevive::OnFreeRevival() {
    if (!Open()) return;
    Click();
    DataManager& dm = DataManager::I();
    {
        engine::Prefs::Transaction tx;
        if (!dm.SpendFreeRevival(kLocation)) return;  // none stored: nothing happens
        dm.UpdateDailyMission(Mission::REVIVE, 1);
        tx.Commit();
    }
    isPause = true;
    Revival();
}

void PopupRevive::OnVideo() {
    if (!Open()) return;
    isPause = true;
    Click();
    // Set before the request, because an answer given inside the call would otherwise be dropped
    // by the callback's check. While it is set, Open() is false and the other handlers refuse as
    // well.
    videoPending_ = true;
    for (const auto& b : {btnRevive, btnReviveGem, btnFree, btnNoThank})
        if (engine::Button* x = b.Get()) x->SetInteractable(false);
    engine::Ref<PopupRevive> self = this;
    const int showing = showing_;
    AskVideo("PopupRevive", [self, showing](bool watched) {
        PopupRevive* p = self.Get();
        // Accepts only the first answer to this very showing, and only while it is undecided.
        if (!p || p->showing_ != showing || !p->videoPending_ || p->outcome_ != Outcome::Open) return;
        p->videoPending_ = false;
        // Done for either answer, since OnShow does not make these buttons tappable again for a
        // later showing.
        for (const auto& b : {p->btnRevive, p->btnReviveGem, p->btnFree, p->btnNoThank})
            if (engine::Button* x = b.Get()) x->SetInteractable(true);
        if (watched) {
            DataManager::I().UpdateDailyMission(Mission::REVIVE, 1);
            p->Revival();
        } else {
            p->isPause = false;  // the countdown goes on where it stopped
        }
    });
}

void PopupRevive::OnDecline() {
    if (!Open()) return;
    isPause = true;
    Click();
    Lose();
}

// Every way of closing passes here, so time cannot stay frozen after the popup. In the undecided
// case only the fields change; the match is not told of a defeat.
void PopupRevive::OnDisable() {
    engine::Time::SetTimeScale(1);
    isInit = false;
    // Gone without a choice (a scene change): a late video answer finds no showing.
    if (outcome_ == Outcome::Open) {
        outcome_ = Outcome::Lost;
        ++showing_;
    }
}

namespace {
using engine::Color;
using engine::GameObject;

// Builds one button of the two panels. A null key leaves the label out of localizeMonos, which
// suits the labels that carry a number. With an icon the label moves right: the 44 wide icon at
// -80 ends at -58, and the 150 wide label centred on 24 begins at -51.
engine::Button* Action(const char* name, engine::Transform* parent, engine::Vector2 pos, bool warm, const char* key,
                       const char* icon, engine::Text** valueOut, engine::Ref<PopupRevive> ref,
                       void (PopupRevive::*fn)()) {
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &label, {250, 84});
    if (key) {
        LocalizeMono l;
        l.textsLocalize = label;
        l.key = key;
        l.typeText = TypeText::ABC;
        ref->localizeMonos.push_back(l);
    }
    if (icon) {
        GameObject* iconGo = flowui::Node("Icon", b->transform(), {44, 44}, {-80, 0});
        auto* img = iconGo->AddComponent<engine::Image>();
        img->SetSprite(art::Sprites::Get(icon));
        img->preserveAspect = true;
        label->rectTransform()->anchoredPosition = {24, 0};
        label->rectTransform()->sizeDelta = {150, 60};
    }
    if (valueOut) *valueOut = label;
    b->onClick.AddListener([ref, fn] {
        if (PopupRevive* p = ref.Get()) (p->*fn)();
    });
    return b;
}

// The tutorial and normal panels occupy the same place and both are built; OnShow chooses which
// one is visible.
GameObject* BuildPopupRevive(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupRevive", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.72f});
    auto* p = root->AddComponent<PopupRevive>();
    engine::Ref<PopupRevive> ref = p;
    GameObject* panel = flowui::Node("Content", root->transform(), {760, 480}, {0, 10});
    panel->AddComponent<art::SkinPanel>();
    engine::Transform* c = panel->transform();
    p->txtTitle = flowui::Label("Title", c, {600, 70}, {0, 182}, 52.0f, true);
    p->txtTitle->color = Color::Hex(0xffe26a);
    p->txtTitle->outline = true;
    p->txtDesc = flowui::Label("Desc", c, {660, 80}, {0, 104}, 28.0f);
    p->txtDesc->color = Color::Hex(0xc8d2f0);
    p->imgProgress = flowui::Bar("Countdown", c, {560, 26}, {0, 40}, Color::Hex(0x4fd1ff));

    // The first-time panel: one free revival.
    GameObject* tut = flowui::Node("Tutorial", c, {700, 200}, {0, -80});
    p->objTutorial = tut;
    engine::Text* tutText = flowui::Label("Explain", tut->transform(), {660, 60}, {0, 44}, 24.0f);
    tutText->color = Color::Hex(0xc8d2f0);
    LocalizeMono explain;
    explain.textsLocalize = tutText;
    explain.key = "Revive.FirstTime";
    explain.typeText = TypeText::Abc;
    p->localizeMonos.push_back(explain);
    p->btnFree =
        Action("BtnFree", tut->transform(), {0, -40}, true, "Revive.Free", nullptr, nullptr, ref, &PopupRevive::OnFree);

    // The normal panel: gems (or a stored free revival) and video.
    GameObject* normal = flowui::Node("Normal", c, {700, 200}, {0, -80});
    p->objNormal = normal;
    engine::Text* gemValue = nullptr;
    p->btnReviveGem = Action("BtnReviveGem", normal->transform(), {-140, 0}, false, nullptr, "icon/gem", &gemValue, ref,
                             &PopupRevive::OnGem);
    // Taken from the same constant that OnGem charges, so the label and the price cannot drift
    // apart.
    gemValue->SetText(std::to_string(PopupRevive::kGemPrice));
    p->txtGem = gemValue;
    engine::Text* freeValue = nullptr;
    p->btnFreeRevival = Action("BtnFreeRevival", normal->transform(), {-140, 0}, false, nullptr, "icon/life",
                               &freeValue, ref, &PopupRevive::OnFreeRevival)
                            ->gameObject();
    p->txtFreeRevival = freeValue;
    engine::Text* videoValue = nullptr;
    p->btnRevive = Action("BtnRevive", normal->transform(), {140, 0}, true, "Revive.Video", "icon/video", &videoValue,
                          ref, &PopupRevive::OnVideo);

    engine::Text* no = flowui::Label("NoThanks", c, {300, 40}, {0, -196}, 26.0f);
    no->color = Color::Hex(0xb0b8d0);
    LocalizeMono noKey;
    noKey.textsLocalize = no;
    noKey.key = "Win.NoThanks";
    noKey.typeText = TypeText::Abc;
    p->localizeMonos.push_back(noKey);
    no->raycastTarget = true;  // a text takes no taps of its own: this one is the button
    p->btnNoThank = no->gameObject()->AddComponent<engine::Button>();
    p->btnNoThank->onClick.AddListener([ref] {
        if (PopupRevive* x = ref.Get()) x->OnDecline();
    });
    return root;
}
}  // namespace

void PopupRevive::RegisterTemplate() {
    if (!engine::Templates::Has(ViewManager::kPopupRevive))
        engine::Templates::Register(ViewManager::kPopupRevive, BuildPopupRevive);
}

}  // namespace kf
