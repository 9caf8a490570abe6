#pragma once
// The battle's control overlay: the lock looks of the energy-blast, ultimate, ultra and teleport
// buttons, the cooldown fills of the ultimate and ultra buttons, the short floating notices shown when
// a pressed skill cannot be used, and the skill icons of the active hero.
#include <string>

#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf::engine {
class GameObject;
class Image;
class Text;
}  // namespace kf::engine

namespace kf {

// The lock of one skill button: a locked button shows its lock picture and its presses are dropped.
struct LockInput {
    std::string touchButton;                       // the on-screen button's virtual button name
    engine::Ref<engine::Image> touchButtonSprite;  // the button's neutral picture
    engine::Ref<engine::Image> pressedImage;       // the picture shown while it is pressed
    engine::Sprite spriteLock;
    engine::Sprite normalSprite;
    bool enable = false;

    bool Enable() const { return enable; }
    // Stores the flag and dresses the button: lock picture and no pressed look while locked.
    void SetEnable(bool locked);
};

// The cooldown of one skill button: an overlay with a radial fill and the seconds left.
struct CoolDownSkill {
    std::string touchButton;  // the on-screen button that shows the fill too
    engine::Ref<engine::GameObject> objCoolDown;
    engine::Ref<engine::Image> imgCoolDown;
    engine::Ref<engine::Text> txtCoolDown;
    bool _enable = false;
    float _coolDown = 0;
    float _time = 0;

    bool Enable() const { return _enable; }
    // Starts (enable) or stops the cooldown; nothing happens in the tutorial.
    void Active(float time, bool enable);
    void OnUpdate(float deltaTime);

private:
    void ShowFill(float fill);
};

class InputNote : public SingletonMono<InputNote> {
public:
    LockInput lockUltra;
    LockInput lockUltimate;
    LockInput lockKi;
    LockInput lockFlash;
    engine::Ref<engine::Text> txtNoti;  // the notice template, kept inactive
    CoolDownSkill coolDownUltimate;
    CoolDownSkill coolDownUltra;

    // Shows a floating notice for 2 s; notices in quick succession stack as separate copies.
    void ShowNoti(const std::string& noti);
    // Dresses the ultimate and ultra buttons with the active hero's icons.
    void SetIconSkill();

    // Notices shown so far and the last text (the overlay's own record).
    int notiCount() const { return notiCount_; }
    const std::string& lastNoti() const { return lastNoti_; }

protected:
    void Awake() override;
    void Start() override;

private:
    int notiCount_ = 0;
    std::string lastNoti_;
};

// "2.3": one decimal, as the cooldown and switch-delay counters show seconds.
std::string FormatSecondsOneDecimal(float seconds);
// The shortest plain form of a number ("5", "2.5").
std::string FormatNumber(float value);

}  // namespace kf
