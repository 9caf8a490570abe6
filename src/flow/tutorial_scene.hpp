#pragma once
// The first-battle tutorial: the battle scene's lessons, which open the player's controls one at a
// time, wait until each is used as asked while the enemy stands passive, and then hand the fight
// over to the normal start. While the tutorial runs, a control gives input only once its lesson has
// opened its gate. The tutorial also arms the screen guides the new player meets in the menus.
#include <array>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/tutorial_flags.hpp"

namespace kf::engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace kf::engine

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

    // The guide flags armed when the tutorial starts (1 = the guide is due).
    static constexpr std::array<const char*, 9> kArmedGuides{"DailyGift",     "SelectModeView", "SelectLevelView",
                                                             "StoryModeView", "BoosterDialog",  "SelectMapView",
                                                             "Epickey",       "MenuView",       "tutorial_campaign"};

    TutObj objMoveJoystic;
    TutObj objATK;
    TutObj objBlock;
    TutObj objChangeHero;
    TutObj objKi;
    TutObj objTeleport;
    TutObj objCharge;
    TutObj objUltimate;
    TutObj objUltra;
    engine::Ref<engine::Transform> tfATK, tfBlock, tfKI, tfTele, tfCharge, tfUltimate, tfUltra;
    engine::Ref<engine::GameObject> objTargetNPC;  // the marker on the enemy in the move lesson
    engine::Ref<engine::Text> txtMoveHere;
    float targetMoveDistance = 3.0f;  // world units to the enemy that end the move lesson
    engine::Ref<engine::GameObject> objFxSelectChange;
    engine::Ref<engine::GameObject> objAlert;  // shown while the fight is handed over
    engine::Ref<engine::GameObject> objLock;   // the tutorial's overlay
    std::vector<LocalizeMono> localizeMonos;
    engine::Ref<engine::RectTransform> rtfBlockControl;  // the tutorial's area, inset on tall screens

    // The tutorial scene's instance, or null outside the tutorial scene (never creates one).
    static TutorialScene* Find();
    // Builds the tutorial's marker, banner, overlay and lesson texts over the battle HUD and hands
    // it the HUD's control buttons (under control), hidden until their lessons.
    static TutorialScene* Build(engine::Transform* hud, engine::Transform* control);

    // Opens the gate and shows its highlight.
    void UnlockUIObj(TutObj& obj);
    // Closes the gate and hides the banner and the gate's highlight.
    void LockUIObj(TutObj& obj);
    // Opens every battle control's gate except the hero switch.
    void UnlockAll();
    void Localize();
    // The lessons, from the live fight to the hand-over.
    engine::Routine StartTutorial();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The lesson's text under the overlay's band (none: hidden).
    void ShowLesson(const char* key);
    const std::string& lessonKey() const { return lessonKey_; }

private:
    bool completed_ = false;  // tutorial_complete is logged once
    std::string lessonKey_;
    engine::Ref<engine::GameObject> objLesson_;
    engine::Ref<engine::Text> txtLesson_;
};

}  // namespace kf
