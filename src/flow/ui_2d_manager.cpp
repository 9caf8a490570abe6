/*
 * Switches between background sets by activating one entry of UIList, and remembers its index so
 * that PlayVS can find the shown set.
 */
#include "flow/ui_2d_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

void UI2DManager::ShowUI(int ui) {
    idUI = ui;
    for (int i = 0; i < static_cast<int>(UIList.size()); ++i)
        if (engine::GameObject* set = UIList[static_cast<size_t>(i)].Get()) set->SetActive(i == ui);
}

void UI2DManager::PlayVS() {
    // ShowUI stores its argument unchecked, so idUI may be negative or past the end when no set is
    // shown.
    if (idUI < 0 || idUI >= static_cast<int>(UIList.size())) return;
    engine::GameObject* set = UIList[static_cast<size_t>(idUI)].Get();
    if (!set) return;
    if (auto* animator = set->GetComponentInChildren<engine::Animator>()) animator->Play("VS");
}

}  // namespace kf
