/*
 * Asks a question and reports the answer: either button plays a click, hides the dialog, then runs
 * the callback, if any, that Setup took from the params.
 */
#include "foundation/yes_no_dialog.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

void YesNoDialog::Setup(std::shared_ptr<DialogParams> dialogParams) {
    auto* p = dynamic_cast<YesNoDialogParams*>(dialogParams.get());
    if (auto* t = msg.Get()) t->SetText(p ? p->msg : std::string());
    OnYesButton = p ? p->OnYesOption : nullptr;
    OnNoButton = p ? p->OnNoOption : nullptr;
}

void YesNoDialog::OnYes() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Copied first: a callback that opens this dialog again makes Setup overwrite the member
    // during the call.
    auto yes = OnYesButton;
    DialogManager::Hide();
    if (yes) yes();
}

void YesNoDialog::OnNo() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    auto no = OnNoButton;
    DialogManager::Hide();
    if (no) no();
}

}  // namespace kf
