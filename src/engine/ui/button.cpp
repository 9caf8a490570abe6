/*
 * Runs the click listeners while interactable, and marks the pointer event used only then.
 */
#include "engine/ui/button.hpp"

namespace kf::engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (Press()) e.Use();
}

}  // namespace kf::engine
