/*
 * Shows a level's state from the save data and turns a press into a selection. SelectLevelGroup's
 * Start calls Show, which keeps the lock state in _unlock; OnMouseDown only sets isOnMouse, and
 * LateUpdate acts on it, so a tap counts only after Show has run.
 */
#include "menus/select_level_node.hpp"

#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "menus/select_map_view.hpp"

namespace kf {

void SelectLevelNode::Show(int mapId) {
    const int d = GameManager::I().dif();
    auto& data = DataManager::I();
    _unlock = data.OnGetUnlockLevel(levelId, d, mapId) == 1;
    const bool done = data.GetCompletedLevel(levelId, d, mapId);
    for (auto* ref : {&spriteRenderer, &spriteRenderer2, &spriteRenderer3})
        if (engine::Image* img = ref->Get()) img->grey = !_unlock;
    if (isLevelBoss) {
        if (engine::GameObject* reward = objReward.Get()) reward->SetActive(!done);
        if (engine::Image* boss = renderBoss.Get()) {
            boss->SetSprite(spriteBoss[_unlock ? 1 : 0]);
            boss->grey = !_unlock;
        }
    }
    for (int st = 0; st < static_cast<int>(starRenderers.size()) && st < 3; ++st) {
        engine::Image* star = starRenderers[static_cast<size_t>(st)].Get();
        if (!star) continue;
        star->gameObject()->SetActive(done);
        // Stars not earned on a completed level stay visible but grey.
        star->grey = data.GetStarLevel(levelId, d, mapId, st) == 0;
    }
}

void SelectLevelNode::LateUpdate() {
    if (!isOnMouse) return;
    // Cleared before the lock test, so a press on a locked node sounds once and does not repeat in
    // the next frame.
    isOnMouse = false;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (!_unlock) return;
    SelectMapView::LevelSelected = levelId;
    onClick.Invoke();
}

}  // namespace kf
