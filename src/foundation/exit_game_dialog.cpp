/*
 * Either quits the application outright, or plays the click sound and hides the current dialog
 * through DialogManager.
 */
#include "foundation/exit_game_dialog.hpp"

#include "engine/platform/platform.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

void ExitGameDialog::OnOK() { engine::Platform::Quit(); }

void ExitGameDialog::OnCancel() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
}

}  // namespace kf
