/*
 * Handles the two answers to the rating prompt, hiding it before anything else is shown. Yes
 * stores the final counter and then opens the store page; no leaves the counter as it is and shows
 * a thank-you message.
 */
#include "foundation/rating_dialog.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/store_page.hpp"

namespace kf {

void RatingDialog::OnYes() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    DialogManager::Hide();
    DataManager& data = DataManager::I();
    data.saveData.ratingCounter = kRatingDone;
    data.SaveGameData();
    StorePage::Open();
}

void RatingDialog::OnNo() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    auto thanks = std::make_shared<MessageDialogParams>();
    thanks->msg = "Thanks you!";
    DialogManager::Show(DialogIndex::MessageDialog, thanks);
}

}  // namespace kf
