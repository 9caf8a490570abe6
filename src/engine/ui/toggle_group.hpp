#pragma once
// Keeps one toggle of a set switched on at a time (or none, when allowSwitchOff).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Switches off every other toggle of the group (their listeners hear it).
    void NotifyToggleOn(Toggle* on, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The first toggle that is on; null when none.
    Toggle* GetFirstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    // With switching off not allowed, makes sure one toggle is on (the first one).
    void EnsureValidState();

    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace kf::engine
