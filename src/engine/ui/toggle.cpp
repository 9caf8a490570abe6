/*
 * Every change of value passes through Set, which stores it, updates the mark, has the group
 * switch the others off and tells the listeners last.
 */
#include "engine/ui/toggle.hpp"

#include "engine/ui/toggle_group.hpp"

namespace kf::engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    // Stored before the group and the listeners run, so they read the new value and a repeated
    // call with it returns at once.
    isOn_ = on;
    ShowMark();
    if (on && g) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMark() {
    if (Graphic* m = graphic_.Get()) m->SetEnabled(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = g;
    if (g) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this, false);
    }
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    ToggleGroup* g = group_.Get();
    // Still counts as a press, so the click is used up.
    if (isOn_ && g && !g->allowSwitchOff) return true;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (Press()) e.Use();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

}  // namespace kf::engine
