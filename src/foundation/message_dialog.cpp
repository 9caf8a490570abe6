/*
 * Puts the shown record's text into the label and closes the dialog on back.
 */
#include "foundation/message_dialog.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

void MessageDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    auto* p = dynamic_cast<MessageDialogParams*>(dialogParams.get());
    // A null or differently typed record clears the text.
    if (auto* t = msg.Get()) t->SetText(p ? p->msg : std::string());
}

void MessageDialog::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

}  // namespace kf
