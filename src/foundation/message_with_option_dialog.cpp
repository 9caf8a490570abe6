/*
 * Fills the message and both button labels from one record, and runs the caller's callbacks only
 * after the dialog is hidden.
 */
#include "foundation/message_with_option_dialog.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

void MessageWithOptionDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    auto* p = dynamic_cast<MessageWithOptionDialogParams*>(dialogParams.get());
    // Stands in for a null or differently typed record, so the code below still overwrites what
    // the last showing left.
    MessageWithOptionDialogParams none;
    if (!p) p = &none;
    if (auto* t = msg.Get()) t->SetText(p->msg);
    OnOptionButton = p->OnOptionButton;
    OnBackButton = p->OnBackButton;
    if (auto* b = optionButton.Get()) {
        // Without this a reused instance would run one more listener per showing.
        b->onClick.RemoveAllListeners();
        engine::Ref<MessageWithOptionDialog> self = this;
        b->onClick.AddListener([self] {
            AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
            // Taken before hiding: closing may show another dialog that reuses this one.
            auto* d = self.Get();
            auto option = d ? d->OnOptionButton : nullptr;
            DialogManager::Hide();
            if (option) option();
        });
    }
    if (auto* t = optionText.Get()) t->SetText(p->option);
    if (auto* t = okText.Get()) {
        // Taken once: by the next Setup the label may hold a record's text.
        if (!templateOkText_) templateOkText_ = t->text;
        t->SetText(p->defaultOption.empty() ? *templateOkText_ : p->defaultOption);
    }
}

void MessageWithOptionDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Copied first, since hiding may lead to another Setup that replaces OnBackButton.
    auto back = OnBackButton;
    DialogManager::Hide();
    if (back) back();
}

}  // namespace kf
