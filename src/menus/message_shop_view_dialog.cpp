/*
 * Shows a fragment count against the count needed and leads the player on to the chest or
 * conversion popup. Build creates the node tree and stores references to the parts that change.
 * Setup later writes the message, the count, the bar and the chest note from the parameters and
 * connects the three buttons, so those buttons do nothing until Setup has run. Each button handler
 * hides this dialog, and the two shortcuts then show the next popup.
 */
#include "menus/message_shop_view_dialog.hpp"

#include <algorithm>

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/timed_schedules.hpp"

namespace kf {

// With 30 of 40 the fill is 0.75; with 50 of 40 the ratio 1.25 is clamped to 1. The test for the
// target comes first because it also keeps the division away from zero.
float MessageShopViewDialog::FragmentFill(int current, int target) {
    if (target <= 0) return 1.0f;
    return std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.0f, 1.0f);
}

// The answer is false only when both chest timers are counting down and neither kind of key is
// held. With both timers running, 0 common keys and 1 epic key, it is true. A missing user or
// schedule counts as not waiting, so it also gives true.
bool MessageShopViewDialog::CanOpenChest() {
    auto user = CurrentUser::main();
    const bool commonWaits = user && user->_CommonChestSchedule && user->_CommonChestSchedule->IsCounDown();
    const bool epicWaits = user && user->_EpicChestSchedule && user->_EpicChestSchedule->IsCounDown();
    const DataManager& data = DataManager::I();
    return !(commonWaits && epicWaits && data.commonkey() <= 0 && data.epickey() <= 0);
}

void MessageShopViewDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    // No opening animation: the base set-up is not run.
    auto* p = dynamic_cast<MessageShopViewDialogParams*>(dialogParams.get());
    // Parameters that are null or of another type fall back to 0 of 0 and an empty message. The
    // dialog then shows "0/0" with a full bar, because FragmentFill treats a target of 0 as met.
    const int current = p ? p->value_fragment_current : 0;
    const int target = p ? p->value_fragment_target : 0;
    if (auto* t = msg.Get()) t->SetText(p ? p->desc_warning : std::string());
    engine::Ref<MessageShopViewDialog> self = this;
    // Old listeners are removed first so that running Setup again on the same dialog does not make
    // one click call its handler twice. The click handler keeps its own copy of the reference,
    // since the local one ends with Setup, and does nothing if the dialog can no longer be found
    // through it.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (MessageShopViewDialog::*fn)()) {
        engine::Button* b = button.Get();
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, fn] {
            if (MessageShopViewDialog* d = self.Get()) (d->*fn)();
        });
    };
    bind(btnBack, &MessageShopViewDialog::OnBack);
    bind(btnOK, &MessageShopViewDialog::OnOpenChest);
    bind(btnConvert, &MessageShopViewDialog::OnOpenConvert);
    if (auto* t = txtValue.Get()) t->SetText(std::to_string(current) + "/" + std::to_string(target));
    if (auto* bar = imgProgress.Get()) bar->SetFillAmount(FragmentFill(current, target));
    // The note is decided once per Setup, so a timer that runs out while the dialog is open does
    // not change it here.
    if (auto* note = objChestNote.Get()) note->SetActive(CanOpenChest());
}

void MessageShopViewDialog::OnOpenChest() {
    DialogManager::Hide(this);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // The popup is told to open on its chest section, whatever the parameters of this dialog held.
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::CHEST));
}

void MessageShopViewDialog::OnOpenConvert() {
    DialogManager::Hide(this);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupConvert);
}

void MessageShopViewDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

}  // namespace

// The component sits on the full-size root rather than on the panel, so hiding the dialog concerns
// the dimmed background as well. Texts with a key go into localizeMonos; the message and the count
// are left blank here because Setup writes them.
GameObject* MessageShopViewDialog::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("MessageShopViewDialog", parent);
    flowui::AddColourImage(root, engine::Color{0, 0, 0, 0.6f});
    GameObject* panelGo = flowui::Node("Content", root->transform(), {760, 470});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    auto* d = root->AddComponent<MessageShopViewDialog>();

    engine::Text* title = flowui::Label("Title", panel, {560, 60}, {0, 186}, 38.0f, true);
    d->localizeMonos.push_back(LocalizeMono::Key(title, "MessageShop.Title", TypeText::ABC));
    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", panel, {-330, 186}, false, &x, {68, 68});
    x->SetText("X");

    d->msg = flowui::Label("Msg", panel, {640, 110}, {0, 96}, 28.0f);

    GameObject* icon = flowui::Node("IconFragment", panel, {56, 56}, {-290, 10});
    auto* img = icon->AddComponent<engine::Image>();
    img->SetSprite(art::ArtSprites::Get("icon/fragment"));
    img->preserveAspect = true;
    img->raycastTarget = false;
    d->imgProgress = flowui::Bar("Progress", panel, {500, 40}, {20, 10}, engine::Color::Hex(0x5ec8ff));
    // The label has the same centre as the bar, (20, 10), so the count reads on top of the fill;
    // the outline keeps it legible over both the filled and the empty part.
    d->txtValue = flowui::Label("TxtValue", panel, {200, 40}, {20, 10}, 28.0f, true);
    d->txtValue->outline = true;

    GameObject* note = flowui::Node("ChestNote", panel, {600, 44}, {0, -58});
    flowui::AddColourImage(note, engine::Color{1.0f, 0.85f, 0.3f, 0.18f}, 12)->raycastTarget = false;
    engine::Text* noteText = flowui::Label("Text", note->transform(), {580, 40}, {}, 24.0f);
    noteText->color = engine::Color::Hex(0xffe26a);
    d->localizeMonos.push_back(LocalizeMono::Key(noteText, "MessageShop.ChestNote", TypeText::Abc));
    d->objChestNote = note;

    engine::Text* ok = nullptr;
    engine::Text* convert = nullptr;
    d->btnOK = flowui::MakeButton("BtnOK", panel, {-160, -160}, true, &ok, {290, 84});
    d->localizeMonos.push_back(LocalizeMono::Key(ok, "MessageShop.OpenChest", TypeText::ABC));
    d->btnConvert = flowui::MakeButton("BtnConvert", panel, {160, -160}, false, &convert, {290, 84});
    d->localizeMonos.push_back(LocalizeMono::Key(convert, "MessageShop.Convert", TypeText::ABC));
    ok->wrap = false;  // one line, shrunk to fit
    convert->wrap = false;
    return root;
}

}  // namespace kf
