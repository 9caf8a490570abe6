#pragma once
// A side's status widget as the fighter drives it: the HP bar, the KI bar and number, the hit counter,
// the active member's avatar and the member buttons of the benched members.
//
// On a UI object the panel draws itself in its top corner (the left one for the player, mirrored in
// the right one for the enemy; the side follows the object's anchor): the active member's portrait in
// a round frame, the name, the HP bar with the trailing damage bar behind it, the KI bar with its
// number, one round member button per benched member and, under them, the hit counter ("07 HITS")
// that pops on each hit taken and fades a moment after the series' last one. On a bare object it only
// keeps the values.
#include <vector>

#include "combat/status_widgets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf {

class CharHub;
class PortraitImage;

class Hub : public engine::Component {
public:
    std::vector<engine::Ref<CharHub>> btnChars;  // one per benched member

    // Whether this panel counts hits; how long the counter stays after the series' last hit.
    bool isShowHit = true;
    static constexpr float kHitShowSeconds = 1.4f;
    static constexpr int kMemberButtons = 2;

    // The pictures (made by BuildLook; empty on a bare object).
    engine::Ref<PortraitImage> IMG_AVATAR;
    engine::Ref<engine::Image> IMG_HP;
    engine::Ref<engine::Image> IMG_DELAYHP;
    engine::Ref<engine::Text> TXT_KI;
    engine::Ref<engine::Image> IMG_KI;
    engine::Ref<engine::Text> TXT_NAME;
    engine::Ref<engine::Transform> hitRoot;              // the counter, shown for a moment after a hit
    std::vector<engine::Ref<engine::Image>> imgNumHits;  // [0] units digit, [1] tens digit

    // A new HP ratio 0..1; the trailing bar keeps the old one for a moment, then catches up.
    void SetHp(float fill);
    void SetMaxHp(float) {}
    void SetKi(int kiText, float fill);
    // A blow landed on this side: the combo counter counts it.
    void ShowHit();
    // The active member: its portrait and name.
    void SetAvatar(int charId, bool isHero);
    void SetAvatar(const engine::Sprite& portrait);

    float hpFill() const { return hpBar_.hpFill; }
    float delayHpFill() const { return hpBar_.delayFill; }
    float kiFill() const { return kiFill_; }
    int kiText() const { return kiText_; }
    int hitsShown() const { return hits_; }
    // The series the counter shows (at most 99) and whether it is on screen now.
    const HitCounter& hitCounter() const { return counter_; }
    HitCounter& hitCounter() { return counter_; }
    bool hitCounterVisible() const;
    int avatarId() const { return avatarId_; }
    bool avatarIsHero() const { return avatarHero_; }
    bool isPlayerSide() const { return isPlayer_; }

    // Builds the pictures under this object, on the player's (left) or the enemy's (right) side, with
    // its member buttons (once; nothing on a non-UI object).
    void BuildLook(bool isPlayer);

    void Awake() override;
    void Update() override;

private:
    void ApplyBars();
    void ApplyCounter();

    TrailingHpBar hpBar_;
    HitCounter counter_;
    float kiFill_ = 0;
    int kiText_ = 0;
    int hits_ = 0;
    int avatarId_ = -1;
    bool avatarHero_ = false;
    bool isPlayer_ = true;
    bool built_ = false;
    float hitShowLeft_ = 0;  // seconds the counter stays
    float hitPop_ = 0;       // seconds since the last pop
    engine::Ref<engine::CanvasGroup> hitGroup_;
};

}  // namespace kf
