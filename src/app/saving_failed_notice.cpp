/*
 * Polls at the end of each frame until a DialogManager exists, then shows one message dialog and
 * stops polling.
 */
#include "app/saving_failed_notice.hpp"

#include <memory>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"

namespace kf::app {

void ShowSavingFailedNotice() {
    if (!engine::Prefs::SavingFailed()) return;
    // The hook must know its own id to remove itself, but AddHook returns that id after the lambda
    // is made, so both share it through this pointer.
    auto hook = std::make_shared<engine::Engine::HookId>(0);
    *hook = engine::Engine::I().AddHook(engine::FrameStep::EndOfFrame, [hook] {
        if (!engine::FindObjectOfType<DialogManager>()) return;
        // Removed before the dialog is shown, so the message cannot come up twice.
        engine::Engine::I().RemoveHook(*hook);
        auto params = std::make_shared<MessageDialogParams>();
        params->msg = engine::Localization::Get("Dialog.SavingFailed.Message");
        DialogManager::Show(DialogIndex::MessageDialog, params);
        engine::log::Warn("[App] Told the player that this run's progress cannot be saved");
    });
}

}  // namespace kf::app
