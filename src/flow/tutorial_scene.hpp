#pragma once
// The first-battle tutorial's run flags, read by heroes, the AI and the HUD, and the tutorial scene's
// gates of the battle controls: while the tutorial runs, a control gives input only once its lesson
// has opened its gate. (The scripted lessons belong to the tutorial itself.)
#include "engine/core/object.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/tutorial_flags.hpp"

namespace kf::engine {
class GameObject;
}

namespace kf {

// One gated control of the tutorial: its highlight and whether its lesson has opened it.
struct TutObj {
    engine::Ref<engine::GameObject> fxObj;  // optional highlight
    bool active = false;
};

class TutorialScene : public SingletonMono<TutorialScene> {
public:
    // The run flags (kept in TutorialFlags, where the profile records and the services read them).
    inline static bool& isTutorial = TutorialFlags::isTutorial;
    inline static bool& isTutorialUI = TutorialFlags::isTutorialUI;
    inline static bool& isChangeHero = TutorialFlags::isChangeHero;

    TutObj objMoveJoystic;
    TutObj objATK;
    TutObj objBlock;
    TutObj objChangeHero;
    TutObj objKi;
    TutObj objTeleport;
    TutObj objCharge;
    TutObj objUltimate;
    TutObj objUltra;
    engine::Ref<engine::GameObject> objAlert;

    // The tutorial scene's instance, or null outside the tutorial scene (never creates one).
    static TutorialScene* Find();

    // Opens the gate and shows its highlight.
    void UnlockUIObj(TutObj& obj);
    // Closes the gate and hides the banner and the gate's highlight.
    void LockUIObj(TutObj& obj);
    // Opens every battle control's gate except the hero switch.
    void UnlockAll();
};

}  // namespace kf
