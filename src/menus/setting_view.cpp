/*
 * Builds the settings dialog and keeps its captions, flag and switch sprites in step with the
 * stored values. Build lays out the nodes and writes their references into the component, Setup
 * fills the texts and binds the switches, and WalkIn binds the back button and starts following
 * the balances. A switch handler changes the stored flag first and then redraws its sprite from
 * that flag, so the store stays the one source of truth. The balance subscription is the one
 * resource to give back, and both WalkOut and OnDestroy do so.
 */
#include "menus/setting_view.hpp"

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/global_gui.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/game_notifications_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "menus/language_flags.hpp"
#include "menus/popup_language.hpp"
#include "menus/social_page_values.hpp"

namespace kf {

// The address is copied into a member here, and OnFB tests that member rather than the constant.
void SettingView::Awake() {
    BaseDialog::Awake();
    urlPage = settings::kSocialPageUrl;
}

// Needs the references that Build stored; a missing widget is skipped. It may run more than once
// on the same dialog, so it replaces the switch listeners instead of adding to them.
void SettingView::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(std::move(dialogParams));
    if (auto* t = txtVersion.Get()) t->SetText("v." + engine::Platform::applicationVersion());
    // The stored number wins; the language in use now is the fallback when none has been stored
    // yet.
    OnResetBgSelect(engine::Prefs::GetInt(PopupLanguage::kLanguageKey, LanguageFlags::CurrentLanguageNumber()));
    RefreshSwitches();
    engine::Ref<SettingView> self = this;
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (SettingView::*fn)()) {
        engine::Button* b = button.Get();
        if (!b) return;
        // Without this a second Setup would leave two listeners on a switch, and one click would
        // flip the flag twice: on, off, on again, with no visible change.
        b->onClick.RemoveAllListeners();
        // The listener keeps its own copy of the reference, since the local one ends with Setup,
        // and resolves it at click time, so a click after the dialog is gone does nothing.
        b->onClick.AddListener([self, fn] {
            if (SettingView* v = self.Get()) (v->*fn)();
        });
    };
    bind(btnSound, &SettingView::OnSoundChange);
    bind(btnMusic, &SettingView::OnMusicChange);
    bind(btnVibrate, &SettingView::OnVibrateChange);
    bind(btnNotification, &SettingView::OnNotificationChange);
}

// Ends the loading cover if the global GUI exists, then makes the dialog live: the back button,
// the current balances and a subscription for later changes.
void SettingView::WalkIn() {
    BaseDialog::WalkIn();
    if (GlobalGUI::IsInstanceValid())
        if (LoadUIView* cover = GlobalGUI::I().loadUIView.Get()) cover->EndLoadView(nullptr);
    engine::Ref<SettingView> self = this;
    if (engine::Button* b = btnBack.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (SettingView* v = self.Get()) v->OnClose();
        });
    }
    // The subscription reports changes from now on, so the present balances have to be written
    // once by hand.
    OnChangeMoney();
    // Drops a subscription left from an earlier WalkIn. Otherwise its id would be overwritten
    // below and it could no longer be removed.
    StopMoneyRefresh();
    moneyListener_ = DataManager::I().OnItemChange.Add([self] {
        if (SettingView* v = self.Get()) v->OnChangeMoney();
    });
}

// A closed dialog no longer needs to follow the balances; the next WalkIn subscribes again.
void SettingView::WalkOut() {
    BaseDialog::WalkOut();
    StopMoneyRefresh();
}

// Covers a dialog destroyed without walking out first. After a normal WalkOut the id is already 0
// and the call returns at once.
void SettingView::OnDestroy() {
    StopMoneyRefresh();
    BaseDialog::OnDestroy();
}

// An id of 0 means no subscription, which makes repeated calls harmless. The id is cleared even
// when the data manager is already gone, as can happen while the game shuts down, because there is
// then nothing to remove it from.
void SettingView::StopMoneyRefresh() {
    if (moneyListener_ == 0) return;
    if (DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(moneyListener_);
    moneyListener_ = 0;
}

// The sprite belongs to the image on the button's own object. A missing button or image leaves the
// display as it was.
void SettingView::ShowSwitch(engine::Button* button, bool on) {
    if (!button) return;
    if (auto* img = button->gameObject()->GetComponent<engine::Image>()) img->SetSprite(on ? sprOn : sprOff);
}

// Replaces the on sprite that Build gave the four switches with the one for the stored state.
void SettingView::RefreshSwitches() {
    DataManager& data = DataManager::I();
    ShowSwitch(btnSound.Get(), data.isSoundOn());
    ShowSwitch(btnMusic.Get(), data.isMusicOn());
    ShowSwitch(btnVibrate.Get(), data.isVibrateOn());
    ShowSwitch(btnNotification.Get(), data.isNotification());
}

void SettingView::OnSoundChange() {
    DataManager& data = DataManager::I();
    // Switched first, so turning sound on is heard and turning it off is not.
    data.SetSoundOn(!data.isSoundOn());
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Reads the flag back instead of reusing the requested value, so the sprite shows what was
    // really stored.
    ShowSwitch(btnSound.Get(), data.isSoundOn());
}

// Changes the flag and the playback together: the new flag decides whether the menu track starts
// or the music stops, so the change is heard at once.
void SettingView::OnMusicChange() {
    AudioManager& audio = AudioManager::I();
    audio.PlaySound(MenuSoundIndex::CLICK);
    DataManager& data = DataManager::I();
    data.SetMusicOn(!data.isMusicOn());
    if (data.isMusicOn())
        audio.PlayMusic(MusicIndex::MENU);
    else
        audio.StopMusic();
    ShowSwitch(btnMusic.Get(), data.isMusicOn());
}

void SettingView::OnVibrateChange() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DataManager& data = DataManager::I();
    data.SetVibrateOn(!data.isVibrateOn());
    ShowSwitch(btnVibrate.Get(), data.isVibrateOn());
}

// Unlike the other switches, this one goes through the notifications manager and not straight to
// the data manager. The sprite still follows the flag the data manager holds after that call.
void SettingView::OnNotificationChange() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    GameNotificationsManager::I().SetEnableNotification(!DataManager::I().isNotification());
    ShowSwitch(btnNotification.Get(), DataManager::I().isNotification());
}

// The callback given to the list takes no value. It reads the stored language number again, so the
// flag and the name follow whatever the list has saved.
void SettingView::OnShowTableLang() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    engine::Ref<SettingView> self = this;
    DialogManager::I().ShowPopupLanguage([self] {
        if (SettingView* v = self.Get())
            v->OnResetBgSelect(
                engine::Prefs::GetInt(PopupLanguage::kLanguageKey, LanguageFlags::CurrentLanguageNumber()));
    });
}

// Rows and language numbers are different scales: the argument is a row, while the preference
// holds a language number.
void SettingView::OnSelectLang(int id) {
    // Rows 1 to kRows - 1 are kept and everything else becomes row 0, so -1 and kRows both select
    // the first row.
    const int row = id >= 1 && id < LanguageFlags::kRows ? id : 0;
    const int value = LanguageFlags::LanguageOfRow(row);
    // The table has to be switched before OnResetBgSelect, which looks the caption up in the table
    // in use.
    engine::Localization::SetLanguage(LanguageFlags::TableOfRow(row));
    engine::Prefs::SetInt(PopupLanguage::kLanguageKey, value);
    OnResetBgSelect(value);
}

// Converts the language number to a row, then uses that row for both flag and name. A row past the
// end of the flag list keeps the old flag but still changes the name.
void SettingView::OnResetBgSelect(int language) {
    const int row = LanguageFlags::RowOfLanguage(language);
    if (auto* img = imgCountryCurrent.Get(); img && row < static_cast<int>(spritesFlag.size()))
        img->SetSprite(spritesFlag[static_cast<size_t>(row)]);
    if (auto* t = txtCountryCurrent.Get()) t->SetText(LanguageFlags::NameOfRow(row));
    // This caption is not in localizeMonos, so it gets its text here, at Setup and after a
    // language change.
    if (auto* t = txtLanguage.Get()) t->SetText(engine::Localization::Get("Setting.Language"));
}

// Runs once from WalkIn and then from the item listener for as long as the dialog is subscribed.
void SettingView::OnChangeMoney() {
    if (auto* t = txtCoin.Get()) t->SetText(std::to_string(DataManager::I().gold()));
    if (auto* t = txtGem.Get()) t->SetText(std::to_string(DataManager::I().diamond()));
}

void SettingView::OnClose() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}

void SettingView::OnFB() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (urlPage.empty()) {
        engine::log::Info("[SettingView] This build has no social page (KF_SOCIAL_PAGE_URL is empty)");
        return;
    }
    // The social network's app would take the page first where the device can list its installed
    // apps; the desktop cannot, so the page opens in the browser (the address is checked there).
    engine::Platform::OpenURL(urlPage);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// A plain picture that keeps its proportions and lets clicks pass through to what lies beneath.
engine::Image* Icon(const std::string& name, Transform* parent, const char* sprite, Vector2 size, Vector2 pos) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Adds a listener without clearing earlier ones, which suits the freshly made buttons of Build.
// The switches and the back button are bound in Setup and WalkIn instead.
template <class Fn>
void OnClick(engine::Button* b, engine::Ref<SettingView> ref, Fn fn) {
    b->onClick.AddListener([ref, fn] {
        if (SettingView* v = ref.Get()) (v->*fn)();
    });
}
}  // namespace

// The component goes onto the root before the widgets are made, so that they can be written into
// its fields as they appear. Texts with a fixed key are listed in localizeMonos; the version,
// balances and country name are filled in later.
GameObject* SettingView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("SettingView", parent);
    flowui::AddColourImage(root, engine::Color{0, 0, 0, 0.6f});
    GameObject* panelGo = flowui::Node("Content", root->transform(), {980, 600});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    auto* v = root->AddComponent<SettingView>();
    engine::Ref<SettingView> ref = v;
    v->sprOn = art::ArtSprites::Get("ui/toggle_on");
    v->sprOff = art::ArtSprites::Get("ui/toggle_off");
    // Pushed in row order, because OnResetBgSelect uses the row as the index.
    for (int row = 0; row < LanguageFlags::kRows; ++row) v->spritesFlag.push_back(LanguageFlags::FlagOfRow(row));

    engine::Text* title = flowui::Label("Title", panel, {420, 64}, {0, 246}, 44.0f, true);
    v->localizeMonos.push_back(LocalizeMono::Key(title, "Setting.Title", TypeText::ABC));

    engine::Text* x = nullptr;
    v->btnBack = flowui::MakeButton("BtnBack", panel, {-436, 246}, false, &x, {72, 72});
    x->SetText("X");

    // Balances, top right.
    Icon("IconCoin", panel, "icon/coin", {40, 40}, {196, 246});
    v->txtCoin = flowui::Label("TxtCoin", panel, {110, 40}, {270, 246}, 26.0f, true);
    v->txtCoin->alignment = engine::TextAnchor::MiddleLeft;
    Icon("IconGem", panel, "icon/gem", {40, 40}, {340, 246});
    v->txtGem = flowui::Label("TxtGem", panel, {110, 40}, {414, 246}, 26.0f, true);
    v->txtGem->alignment = engine::TextAnchor::MiddleLeft;

    // The four switches, left column.
    struct Switch {
        const char* name;
        const char* key;
        // A pointer to member tells the loop which field receives the new button; Setup later
        // binds the handler through that field.
        engine::Ref<engine::Button> SettingView::*button;
    } switches[] = {{"Sound", "Setting.Sound", &SettingView::btnSound},
                    {"Music", "Setting.Music", &SettingView::btnMusic},
                    {"Vibrate", "Setting.Vibrate", &SettingView::btnVibrate},
                    {"Notification", "Setting.Notification", &SettingView::btnNotification}};
    float y = 140;
    for (const Switch& s : switches) {
        GameObject* rowGo = flowui::Node(std::string("Row") + s.name, panel, {420, 84}, {-230, y});
        flowui::AddColourImage(rowGo, engine::Color{0.04f, 0.06f, 0.14f, 0.45f}, 14)->raycastTarget = false;
        engine::Text* label = flowui::Label("Label", rowGo->transform(), {250, 60}, {-70, 0}, 30.0f);
        label->alignment = engine::TextAnchor::MiddleLeft;
        v->localizeMonos.push_back(LocalizeMono::Key(label, s.key, TypeText::Abc));
        GameObject* sw = flowui::Node(std::string("Btn") + s.name, rowGo->transform(), {120, 60}, {136, 0});
        auto* img = sw->AddComponent<engine::Image>();
        img->SetSprite(v->sprOn);
        img->preserveAspect = true;
        auto* b = sw->AddComponent<engine::Button>();
        b->transition = engine::SelectionTransition::Scale;
        v->*s.button = b;
        // The rows land at 140, 40, -60 and -160. Being 84 high, they leave a gap of 16 between
        // them.
        y -= 100;
    }

    // The language row, right column.
    v->txtLanguage = flowui::Label("TxtLanguage", panel, {380, 44}, {230, 160}, 28.0f);
    engine::Button* lang = flowui::MakeButton("BtnLanguage", panel, {230, 92}, false, nullptr, {380, 84});
    // The button's own caption is switched off, since the flag and the country name take its
    // place.
    if (auto* t = lang->transform()->Find("Text")) t->gameObject()->SetActive(false);
    GameObject* flag = flowui::Node("Flag", lang->transform(), {78, 52}, {-120, 0});
    v->imgCountryCurrent = flag->AddComponent<engine::Image>();
    v->imgCountryCurrent->preserveAspect = true;
    v->imgCountryCurrent->raycastTarget = false;
    v->txtCountryCurrent = flowui::Label("TxtCountry", lang->transform(), {230, 56}, {50, 0}, 30.0f, true);
    v->txtCountryCurrent->alignment = engine::TextAnchor::MiddleLeft;
    OnClick(lang, ref, &SettingView::OnShowTableLang);

    struct Action {
        const char* name;
        const char* key;
        float y;
        bool warm;
        void (SettingView::*fn)();
    } actions[] = {{"BtnFB", "Setting.Social", -20, true, &SettingView::OnFB},
                   {"BtnCredit", "Setting.Credit", -120, false, &SettingView::OnCredit},
                   {"BtnGiftCode", "Setting.GiftCode", -220, false, &SettingView::OnGiftCode}};
    for (const Action& a : actions) {
        // MakeButton hands its caption back through this pointer, and the localization entry below
        // needs it.
        engine::Text* label = nullptr;
        engine::Button* b = flowui::MakeButton(a.name, panel, {230, a.y}, a.warm, &label, {380, 80});
        v->localizeMonos.push_back(LocalizeMono::Key(label, a.key, TypeText::ABC));
        OnClick(b, ref, a.fn);
    }

    v->txtVersion = flowui::Label("TxtVersion", panel, {240, 34}, {-340, -262}, 22.0f);
    v->txtVersion->alignment = engine::TextAnchor::MiddleLeft;
    v->txtVersion->color = engine::Color{1, 1, 1, 0.7f};
    return root;
}

}  // namespace kf
