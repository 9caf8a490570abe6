#include "combat/char_hub.hpp"

#include "engine/core/time.hpp"

namespace kf {

void CharHub::Show(int slot_, int charId_, float hpFill_, bool isPlayer_, std::function<void(int)> action) {
    slot = slot_;
    charId = charId_;
    hpFill = hpFill_ > 0 ? hpFill_ : 0;
    isPlayer = isPlayer_;
    onSelect = std::move(action);
}

void CharHub::StartDelay(float seconds) { delayLeft_ = seconds; }

bool CharHub::selectable() const { return hpFill > 0 && delayLeft_ <= 0 && onSelect != nullptr; }

bool CharHub::Press() {
    if (!selectable()) return false;
    onSelect(slot);
    return true;
}

void CharHub::Update() {
    if (delayLeft_ > 0) delayLeft_ -= engine::Time::deltaTime();
}

}  // namespace kf
