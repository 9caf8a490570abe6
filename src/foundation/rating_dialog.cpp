#include "foundation/rating_dialog.hpp"

#include "engine/platform/platform.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "services/analytics_manager.hpp"
#include "services/remote_values.hpp"

namespace kf {

bool RatingDialog::OpenStorePage() {
    std::string id = appIdSource ? appIdSource() : AnalyticsManager::Remote().app_id_android();
    if (id.empty()) id = kDefaultAppId;
    return engine::Platform::OpenURL("market://details?id=" + id);
}

void RatingDialog::OnYes() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    DialogManager::Hide();
    DataManager& data = DataManager::I();
    data.saveData.ratingCounter = kRatingDone;
    data.SaveGameData();
    OpenStorePage();
}

void RatingDialog::OnNo() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide();
    auto thanks = std::make_shared<MessageDialogParams>();
    thanks->msg = "Thanks you!";
    DialogManager::Show(DialogIndex::MessageDialog, thanks);
}

}  // namespace kf
