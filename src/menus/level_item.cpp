/*
 * Fills one level button and answers its taps. OnShow stores the level and its lock state, updates
 * whichever widgets are bound and connects the button to OnPlayLevel, which later acts on the
 * stored lock state.
 */
#include "menus/level_item.hpp"

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "menus/select_level_view.hpp"

namespace kf {

void LevelItem::OnShow(int level, bool unlocked, SelectLevelView* view) {
    Level = level;
    isUnlocked = unlocked;
    selectLevelView = view;
    gameObject()->SetActive(true);
    // Levels count from 0 in code and from 1 on screen, so level 0 reads "1".
    if (engine::Text* t = txtLevel.Get()) t->SetText(std::to_string(level + 1));
    if (engine::GameObject* mark = objUnlocked.Get()) mark->SetActive(unlocked);
    if (engine::Button* b = btnSelected.Get()) {
        // An item can be shown again with another level; without clearing first, one tap would
        // call OnPlayLevel once per earlier OnShow.
        b->onClick.RemoveAllListeners();
        engine::Ref<LevelItem> ref = this;
        b->onClick.AddListener([ref] {
            if (LevelItem* item = ref.Get()) item->OnPlayLevel();
        });
    }
}

void LevelItem::OnSelected(bool isSelected) {
    if (engine::Image* img = imgSelected.Get()) img->SetEnabled(isSelected);
}

void LevelItem::OnPlayLevel() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (isUnlocked) {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        return;
    }
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = "This level hasn't unlocked!";
    DialogManager::Show(DialogIndex::MessageDialog, params);
}

}  // namespace kf
