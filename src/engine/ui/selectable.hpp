#pragma once
// Base of the widgets a player presses (buttons, toggles): the interactable switch and the pressed,
// normal and disabled looks (a tint and a slight shrink while held, grey when switched off).
#include "engine/core/object.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

namespace kf::engine {

enum class SelectionTransition { None, ColorTint, Scale, TintAndScale };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    SelectionTransition transition = SelectionTransition::TintAndScale;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.85f, 0.85f, 0.85f, 1.0f};
    // Grey look while not interactable.
    bool greyWhenDisabled = true;
    float pressedScale = 0.94f;
    // Canvas units the widget and everything on it is drawn lower while held (the skin's pressed
    // look); pointers still find it where it stands.
    float pressedDrop = 0.0f;

    // The widget that takes the tint; the Graphic on the same object when not set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) {
        targetGraphic_ = g;
        ApplyLook();
    }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // How far down the widget is drawn now.
    float drawDrop() const { return pressed_ && interactable_ ? pressedDrop : 0.0f; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    // Brings tint, grey and scale in line with the current state.
    void ApplyLook();

private:
    void SetPressed(bool on);
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    Vector3 restScale_{1, 1, 1};
};

}  // namespace kf::engine
