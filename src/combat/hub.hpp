#pragma once
// A side's status widget as the fighter drives it: the HP bar, the KI bar and number, the hit counter,
// the active member's avatar and the member buttons of the benched members.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class CharHub;

class Hub : public engine::Component {
public:
    std::vector<engine::Ref<CharHub>> btnChars;  // one per benched member

    void SetHp(float fill) { hpFill_ = fill; }
    void SetKi(int kiText, float fill) {
        kiText_ = kiText;
        kiFill_ = fill;
    }
    // A blow landed on this side: the combo counter counts it.
    void ShowHit() { ++hits_; }
    void SetAvatar(int charId, bool isHero) {
        avatarId_ = charId;
        avatarHero_ = isHero;
    }

    float hpFill() const { return hpFill_; }
    float kiFill() const { return kiFill_; }
    int kiText() const { return kiText_; }
    int hitsShown() const { return hits_; }
    int avatarId() const { return avatarId_; }
    bool avatarIsHero() const { return avatarHero_; }

private:
    float hpFill_ = 1;
    float kiFill_ = 0;
    int kiText_ = 0;
    int hits_ = 0;
    int avatarId_ = -1;
    bool avatarHero_ = false;
};

}  // namespace kf
