#pragma once
// A pressable widget: runs its click listeners when tapped, or when pressed from code.
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace kf::engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    // Runs the click listeners as a tap would: only while the button is interactable.
    // Returns whether they ran.
    bool Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace kf::engine
