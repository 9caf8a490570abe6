#pragma once
// One member button of a side's status widget: which member it stands for, that member's HP, and the
// switch delay after a member change. A fallen member's button is grey and cannot be pressed.
//
// On a UI object the button draws itself: the member's portrait in a round frame (gold while the
// member can fight, dark once fallen), a small HP bar under it, and while the switch delay runs a dark
// sweep over the portrait with the seconds left. A tap asks the fighter to switch that member in.
#include <functional>
#include <string>

#include "combat/status_widgets.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/graphic.hpp"

namespace kf::engine {
class Button;
class Image;
class Text;
}  // namespace kf::engine

namespace kf {

// A portrait cut to a circle (cornerRadius < 0) or to a rounded square; grey on request.
class PortraitImage : public engine::Graphic {
public:
    float cornerRadius = -1;  // < 0: a circle
    bool grey = false;

    void SetSprite(const engine::Sprite& s) {
        sprite_ = s;
        hasSprite_ = true;
    }
    bool hasSprite() const { return hasSprite_; }
    const engine::Sprite& sprite() const { return sprite_; }

    void Draw(engine::DrawList& list, float alpha) override;

private:
    engine::Sprite sprite_;
    bool hasSprite_ = false;
};

// A round frame: a coloured ring (the Graphic's colour) between two dark edges, with a light glint on
// its upper left.
class RingFrame : public engine::Graphic {
public:
    float thickness = 6;
    engine::Color edge = engine::Color::Hex(0x0A0A12);
    bool grey = false;
    // Share of the ring drawn in its colour, clockwise from the top; the rest in `dimColor`.
    float progress = 1;
    engine::Color dimColor = engine::Color::Hex(0x3A3E4E);

    void Draw(engine::DrawList& list, float alpha) override;
};

// The portrait sprite of a member: the hero's bust (by the hero record's current form) or the enemy's.
// False when nothing fits.
bool MemberPortrait(int charId, bool isHero, engine::Sprite& out);

class CharHub : public engine::Component {
public:
    int slot = -1;
    int charId = -1;
    float hpFill = 0;
    bool isPlayer = false;
    std::function<void(int slot)> onSelect;  // empty for the enemy's buttons

    // The pictures (made by BuildLook on a UI object; empty on a bare one).
    engine::Ref<PortraitImage> imgIcon;
    engine::Ref<engine::Image> imgHpProgress;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<RingFrame> imgVien;  // the round frame
    engine::Ref<engine::Image> imgDelay;
    engine::Ref<engine::Text> txtDelay;
    engine::Ref<engine::Image> imgLock;
    engine::Color vienColor = engine::Color::Hex(0xF2B632);      // frame of a member able to fight
    engine::Color vienDeadColor = engine::Color::Hex(0x55555E);  // frame of a fallen member

    // Shows the button for a member: slot, id, HP fill, side and the action a press runs. A slot of -1
    // hides the button.
    void Show(int slot, int charId, float hpFill, bool isPlayer, std::function<void(int)> action);
    // The button cannot be pressed for the next `seconds` of scaled time (only a member able to fight
    // waits; a fallen one stays locked anyway).
    void StartDelay(float seconds);
    float delayLeft() const { return delay_._delay; }
    // The delay overlay's fill (1 right after a switch, 0 once the delay ended).
    float delayFill() const { return delay_.fill(); }
    std::string delayText() const { return delay_.text(); }
    // The member has HP left.
    bool canSelect() const { return hpFill > 0; }
    // Pressable: a living member, no delay running, an action set.
    bool selectable() const;
    // Drawn locked (grey, no press) right now.
    bool lockedLook() const { return !selectable(); }
    // A press: runs the action with the slot when the button is pressable.
    bool Press();

    // Builds the round button's pictures under this object (once; nothing on a non-UI object).
    void BuildLook(float diameter = 0);  // 0: the object's width
    // Brings the pictures in line with the state.
    void Refresh();

    void Awake() override;
    void Update() override;

private:
    SwitchDelay delay_;
    bool built_ = false;
};

}  // namespace kf
