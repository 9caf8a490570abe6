#pragma once
// An on/off widget; tapping flips it. In a group, switching one on switches the others off.
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace kf::engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Changes the value; listeners hear of a change (and the group switches the others off).
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    // The mark shown while on (enabled while on, disabled while off).
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);

    // Flips the toggle as a tap would (a toggle that is on in a group that needs one on stays on).
    // Returns whether it was interactable.
    bool Press();
    void OnPointerClick(PointerEventData& e) override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowMark();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace kf::engine
