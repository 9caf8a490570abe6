/*
 * Fills the player's input record for one frame. UpdateInput chooses between the tutorial, where
 * each button is masked by its gate, and the fight, where the locks and cooldowns held by
 * InputNote filter the presses; outside both the record is left untouched. The fight path also
 * raises the notices that explain a refused press.
 */
#include "combat/input_manager.hpp"

#include <cmath>

#include "combat/base_character.hpp"
#include "combat/battle_buttons.hpp"
#include "combat/battle_links.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/input_note.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

InputManager::InputManager() { BattleButtons::RegisterDefaults(); }

using engine::Input;

namespace {
bool Open(const TutObj& gate) { return gate.active; }

bool PlayerJumping() {
    // A missing fighter or move controller counts as not jumping, so the notices in UpdateFight
    // are not held back.
    BaseCharacter* p = BattleLinks::PlayerFighter();
    if (!p) return false;
    FighterMoveController2D* m = p->moveHandler.Get();
    return m && m->isJump();
}
}  // namespace

void InputManager::Normalise() {
    // Only the direction survives: a half tilt of (0.3, 0.4) has length 0.5 and becomes (0.6,
    // 0.8), the same as a full tilt that way.
    const float len = std::sqrt(moveX * moveX + moveY * moveY);
    // The small threshold keeps a centred stick from being divided by zero or blown up from noise
    // into a full push.
    if (len > 1e-6f) {
        moveX /= len;
        moveY /= len;
    } else {
        moveX = moveY = 0;
    }
}

void InputManager::UpdateInput() {
    if (TutorialScene::isTutorial)
        UpdateTutorial();
    else if (BattleLinks::IsFighting())
        UpdateFight();
}

void InputManager::UpdateTutorial() {
    // Without the tutorial's scene object every gate reads as closed.
    static const TutObj kClosed{};
    // Looked up on each call, so the gates follow the scene object as it appears or goes away.
    TutorialScene* tut = TutorialScene::Find();
    auto gate = [&](TutObj TutorialScene::*g) -> const TutObj& { return tut ? tut->*g : kClosed; };
    if (Open(gate(&TutorialScene::objMoveJoystic))) {
        moveX = Input::GetAxis("Horizontal");
        moveY = Input::GetAxis("Vertical");
    }
    Normalise();
    attack = Input::GetButtonDown("ATK") && Open(gate(&TutorialScene::objATK));
    ki = Input::GetButtonDown("KI") && Open(gate(&TutorialScene::objKi));
    ultimate = Input::GetButtonDown("ULTIMATE") && Open(gate(&TutorialScene::objUltimate));
    teleport = Input::GetButtonDown("TELEPORT") && Open(gate(&TutorialScene::objTeleport));
    blockPress = Input::GetButtonDown("BLOCK") && Open(gate(&TutorialScene::objBlock));
    blockHold = Input::GetButton("BLOCK") && Open(gate(&TutorialScene::objBlock));
    charge = Input::GetButton("CHARGE") && Open(gate(&TutorialScene::objCharge));
    ultra = Input::GetButtonDown("ULTRA") && Open(gate(&TutorialScene::objUltra));
    screenTab = Input::GetButtonDown("SCREEN_TAB");
}

void InputManager::UpdateFight() {
    InputNote& note = InputNote::I();
    const float dt = engine::Time::deltaTime();
    // Ticked before the buttons are read, so a cooldown that runs out in this frame already lets a
    // press through.
    if (note.coolDownUltimate.Enable()) note.coolDownUltimate.OnUpdate(dt);
    if (note.coolDownUltra.Enable()) note.coolDownUltra.OnUpdate(dt);

    moveX = Input::GetAxis("Horizontal");
    moveY = Input::GetAxis("Vertical");
    Normalise();
    attack = Input::GetButtonDown("ATK");

    const bool kiDown = Input::GetButtonDown("KI");
    // A press during the cooldown is dropped here, before the lock is looked at, so it raises no
    // message about KI.
    const bool ultimateAvail = Input::GetButtonDown("ULTIMATE") && !note.coolDownUltimate.Enable();
    const bool ultraAvail = Input::GetButtonDown("ULTRA") && !note.coolDownUltra.Enable();
    const bool teleDown = Input::GetButtonDown("TELEPORT");
    ki = kiDown && !note.lockKi.Enable();
    ultimate = ultimateAvail && !note.lockUltimate.Enable();
    ultra = ultraAvail && !note.lockUltra.Enable() && unlockUltra_;
    teleport = teleDown && !note.lockFlash.Enable();

    blockPress = Input::GetButtonDown("BLOCK");
    blockHold = Input::GetButton("BLOCK");
    charge = Input::GetButton("CHARGE");
    screenTab = Input::GetButtonDown("SCREEN_TAB");

    // A lock that is on only because the fighter is in the air says nothing.
    const bool grounded = !PlayerJumping();
    // Ultimate pressed in the air while locked is refused silently; the same press on the ground
    // shows the notice. KI and teleport have no such exception.
    const bool notEnough =
        (kiDown && note.lockKi.Enable()) || (ultimateAvail && note.lockUltimate.Enable() && grounded) ||
        (teleDown && note.lockFlash.Enable()) || (ultraAvail && note.lockUltra.Enable() && unlockUltra_ && grounded);
    if (notEnough) note.ShowNoti(engine::Localization::Get("Other.NotEnoughKI"));
    // A press of ultra gives this message or the KI one but never both, since the KI case requires
    // unlockUltra_.
    if (ultraAvail && !unlockUltra_) note.ShowNoti(engine::Localization::Get("Other.RequireLevel10"));
}

}  // namespace kf
