/*
 * Sets the canvas's draw order once at start; each show activates the object first, then passes
 * the side to the banner.
 */
#include "combat/fx_skill.hpp"

#include "combat/high_light_skill.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace kf {

void FxSkill::Start() {
    if (engine::Canvas* c = myCanvas.Get()) c->sortOrder = kSortOrder;
}

void FxSkill::OnShow(bool isPlayer) {
    gameObject()->SetActive(true);
    if (HighLightSkill* hl = hlSkill.Get()) hl->OnShowFx(isPlayer);
}

}  // namespace kf
