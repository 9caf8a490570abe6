/*
 * Builds the language list as a dimmed root with a panel of tappable rows, and runs it from
 * opening to closing. A tap on a row goes through OnSelectLang, which stores the choice, moves the
 * mark, switches the text table and then calls Hide. Deactivating the root leads to OnDisable,
 * where the caller's callback runs, so a choice and the X button end the same way. Languages are
 * known by a stored number and by a row, and LanguageFlags converts between the two.
 */
#include "menus/popup_language.hpp"

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "menus/language_flags.hpp"

namespace kf {

void PopupLanguage::Show(std::function<void()> callback) {
    _callback = std::move(callback);
    isShow = true;
    // The mark is set from the stored number before the list becomes active; with nothing stored,
    // the current language's number is used instead.
    OnResetBgSelect(engine::Prefs::GetInt(kLanguageKey, LanguageFlags::CurrentLanguageNumber()));
    gameObject()->SetActive(true);
}

// The callback is not called here: switching the object off triggers OnDisable, which runs it.
void PopupLanguage::Hide() {
    isShow = false;
    gameObject()->SetActive(false);
}

void PopupLanguage::OnSelectLang(int id) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Limits the id to a valid row: 3 stays 3, while -1 or kRows becomes row 0, so the lookups
    // below never get a row outside the table.
    const int row = id >= 1 && id < LanguageFlags::kRows ? id : 0;
    const int value = LanguageFlags::LanguageOfRow(row);
    engine::Prefs::SetInt(kLanguageKey, value);
    OnResetBgSelect(value);
    engine::Localization::SetLanguage(LanguageFlags::TableOfRow(row));
    // Hiding comes last because it runs the callback, which must find the new language already
    // stored and in use.
    Hide();
}

void PopupLanguage::OnResetBgSelect(int language) {
    const int selected = LanguageFlags::RowOfLanguage(language);
    for (size_t i = 0; i < bgSelect.size(); ++i) {
        engine::Image* bg = bgSelect[i].Get();
        // Both sprites are needed to tell the rows apart; with fewer than two, or a row without
        // its image, the background stays as it is.
        if (!bg || bgSelectCountry.size() < 2) continue;
        bg->SetSprite(bgSelectCountry[static_cast<int>(i) == selected ? 1 : 0]);
    }
}

// Clears isShow here too, since the object can be switched off without Hide. The callback stays
// stored until the next Show replaces it.
void PopupLanguage::OnDisable() {
    isShow = false;
    // A copy: the callback may show the list again and replace itself.
    auto callback = _callback;
    if (callback) callback();
}

namespace {
using engine::GameObject;
using engine::Vector2;
}  // namespace

GameObject* PopupLanguage::Build(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupLanguage", parent);
    flowui::AddColourImage(root, engine::Color{0, 0, 0, 0.55f});  // catches taps under the list
    auto* popup = root->AddComponent<PopupLanguage>();
    popup->bgSelectCountry = {art::ArtSprites::Get("ui/tab_off"), art::ArtSprites::Get("ui/tab_on")};
    GameObject* panel = flowui::Node("Content", root->transform(), {520, 560});
    panel->AddComponent<art::SkinPanel>();
    engine::Ref<PopupLanguage> ref = popup;
    for (int row = 0; row < LanguageFlags::kRows; ++row) {
        // Rows are 98 apart and centred on the panel: row 0 sits at y 196, row 2 at 0 and row 4 at
        // -196.
        GameObject* go =
            flowui::Node("Lang" + std::to_string(row), panel->transform(), {440, 86}, {0, 196.0f - 98.0f * row});
        auto* bg = go->AddComponent<engine::Image>();
        bg->SetSprite(popup->bgSelectCountry[0]);
        popup->bgSelect.push_back(bg);
        auto* b = go->AddComponent<engine::Button>();
        b->transition = engine::SelectionTransition::Scale;
        // The handler holds a Ref and checks it at the tap, so a list that has been destroyed is
        // not called.
        b->onClick.AddListener([ref, row] {
            if (PopupLanguage* p = ref.Get()) p->OnSelectLang(row);
        });
        GameObject* flag = flowui::Node("Flag", go->transform(), {84, 56}, {-150, 0});
        auto* img = flag->AddComponent<engine::Image>();
        img->SetSprite(LanguageFlags::FlagOfRow(row));
        img->preserveAspect = true;
        // The flag lies over the row's button, so it must let taps through to it.
        img->raycastTarget = false;
        engine::Text* name = flowui::Label("Name", go->transform(), {260, 60}, {50, 0}, 32.0f, true);
        name->alignment = engine::TextAnchor::MiddleLeft;
        name->SetText(LanguageFlags::NameOfRow(row));
    }
    engine::Text* x = nullptr;
    engine::Button* close = flowui::MakeButton("BtnBack", panel->transform(), {236, 256}, false, &x, {60, 60});
    x->SetText("X");
    close->onClick.AddListener([ref] {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        if (PopupLanguage* p = ref.Get()) p->Hide();
    });
    return root;
}

}  // namespace kf
