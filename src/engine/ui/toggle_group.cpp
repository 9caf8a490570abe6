/*
 * Holds weak lists of toggles that add and remove themselves, and switches the others off when one
 * reports itself on. Switching off goes back through the toggle's own setter, which calls the
 * group only for a switch to on, so the two don't recurse.
 */
#include "engine/ui/toggle_group.hpp"

#include "engine/ui/toggle.hpp"

namespace kf::engine {

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    // toggles() returns a copy, so a listener that registers or unregisters a toggle doesn't
    // disturb this loop.
    for (Toggle* t : toggles()) {
        if (t == on || !t->isOn()) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // The setters below ignore this flag; it matters to listeners that call Press or
    // EnsureValidState meanwhile.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    if (allowSwitchOff || all.empty() || AnyTogglesOn()) return;
    all.front()->SetIsOn(true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace kf::engine
