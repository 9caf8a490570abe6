/*
 * Keeps a widget's tint, grey state and scale in step with its interactable and pressed flags.
 * Pointer and lifecycle events change the flags, and ApplyLook derives the whole look from them.
 * It also runs in LateUpdate, so it must give the same result when repeated; scaled_ records
 * whether the shrink is already applied.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kf::engine {

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A widget switched off while held must not come back pressed when it is switched on again.
    if (!on) SetPressed(false);
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::SetPressed(bool on) {
    if (pressed_ == on) return;
    pressed_ = on;
    ApplyLook();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(PointerEventData&) { SetPressed(false); }

void Selectable::Awake() { ApplyLook(); }
void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::LateUpdate() { ApplyLook(); }  // canvas groups above may have changed

void Selectable::ApplyLook() {
    bool usable = interactable_ && CanvasGroup::AllowsInteraction(transform());
    bool tint = transition == SelectionTransition::ColorTint || transition == SelectionTransition::TintAndScale;
    bool scale = transition == SelectionTransition::Scale || transition == SelectionTransition::TintAndScale;
    if (Graphic* g = targetGraphic()) {
        Color c = !usable ? disabledColor : pressed_ ? pressedColor : normalColor;
        g->SetStateTint(tint ? c : Color::white());
        g->SetStateGrey(!usable && greyWhenDisabled);
    }
    bool shrink = scale && pressed_ && usable && isActiveAndEnabled();
    // The resting scale is saved only on entering the shrink. Without scaled_, each frame of
    // holding would shrink the widget again, from 0.94 to about 0.88 and on down.
    if (shrink && !scaled_) {
        restScale_ = transform()->localScale();
        transform()->SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
        scaled_ = true;
    } else if (!shrink && scaled_) {
        transform()->SetLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace kf::engine
