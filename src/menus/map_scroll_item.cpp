/*
 * Switches a chapter card between its locked and open looks. Both methods set the same widgets, so
 * either can follow the other on a reused card, and both clear the selection and reset the scale.
 */
#include "menus/map_scroll_item.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

void MapScrollItem::ShowLock() {
    isLocked_ = true;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(true);
    if (engine::GameObject* sel = objSelect.Get()) sel->SetActive(false);
    // Only the tint changes here; the grey switch is left as it was, and Show clears it.
    if (engine::Image* icon = imgIcon.Get()) icon->color = colorLocked;
    if (engine::Image* info = imgInfo.Get()) info->gameObject()->SetActive(false);
    transform()->SetLocalScale({1, 1, 1});
}

void MapScrollItem::Show(const std::string& progress) {
    isLocked_ = false;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(false);
    if (engine::GameObject* sel = objSelect.Get()) sel->SetActive(false);
    if (engine::Image* icon = imgIcon.Get()) {
        icon->grey = false;
        icon->color = colorDf;
    }
    if (engine::Image* info = imgInfo.Get()) {
        // Needed because ShowLock turns the whole badge object off.
        info->gameObject()->SetActive(true);
        info->grey = false;
    }
    if (!progress.empty())
        if (engine::Text* t = txtProgress.Get()) t->SetText(progress);
    transform()->SetLocalScale({1, 1, 1});
}

}  // namespace kf
